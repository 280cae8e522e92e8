#pragma once
// The recording of a headless run: a header of settings, the player's inputs by frame and
// the arena hash at the end. A text file, one item a line:
//
//   glowcoil-replay 1
//   seed 2026            mode battle      crowd 1      video close      autopilot 1
//   frames 3600          (each of these once, on a line of its own, before the inputs)
//   d 0 0x1.111112p-6    the frame delta from frame 0 on
//   s 3 -0x1.ed2cfcp-1 -0x1.131cdp-2    a steering direction at frame 3
//   v 9 2                the speed factor (1 or 2) from frame 9 on
//   hash c306fe7e61726575   the last line
//
// Floats are written in hexadecimal so they read back to the same bits. A recording comes
// from outside the program: reading one checks every line and bounds its length and the
// number of lines, so a wrong file (a device, a truncated or edited recording) is refused
// with the line it failed on.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "headless/HeadlessMatch.h"

/// One recorded input, applied before the frame `frame` runs.
struct InputRecord {
  int64_t frame = 0;
  enum Kind : char { Steer = 's', Speed = 'v', Delta = 'd' } kind = Steer;
  float x = 0, y = 0;  ///< Steer: direction; Delta: x is the new frame delta in seconds
  int factor = 1;      ///< Speed
};

struct MatchRecording {
  /// Longest line read; the longest a writer makes is under 60 characters.
  static constexpr size_t kMaxLineLength = 256;
  /// Most lines in one recording, and so most inputs (days of simulated play with the bot).
  static constexpr size_t kMaxLines = 10'000'000;
  /// Most frames in one recording, the same bound as --frames.
  static constexpr int64_t kMaxFrames = 1'000'000'000;

  /// The settings that decide the run: mode, seed, crowd, video, autopilot and frames.
  HeadlessMatchOptions options;
  std::vector<InputRecord> inputs;
  /// The arena state hash at the end, 16 lowercase hexadecimal digits.
  std::string hash;

  /// Whether the recording is within the bounds that Read accepts.
  bool Fits() const;
  /// Writes the recording of `options.frames` frames; false when the stream failed.
  bool Write(std::ostream& out) const;
  /// Reads a recording from `in`; `name` (the file) heads every error. False with the reason
  /// in `why` for anything that is not a whole recording; then the members are unspecified.
  bool Read(std::istream& in, const std::string& name, std::string* why);
};
