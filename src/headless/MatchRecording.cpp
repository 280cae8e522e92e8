/*
 * Writes a headless run's settings, inputs and end hash as text and reads them back under strict
 * limits. The reader takes one bounded line at a time, splits it into tokens and tells a setting
 * from an input by the length of the first token. The frame count has to come before the first
 * input, because the frame numbers of the inputs are checked against it. Reading resets the
 * recording first and fills it line by line, so a read that fails midway leaves it partly filled.
 */
#include "headless/MatchRecording.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>

#include "engine/core/TextNumber.h"

namespace {

constexpr const char* kMagic = "glowcoil-replay 1";
// The lines besides the inputs: the magic line, six settings and the hash.
constexpr size_t kFixedLines = 8;

// Widening to double is exact and %a drops no bits, so ParseFinite gets the same float back, where
// a short decimal form could round.
std::string HexFloat(float v) {
  char b[48];
  std::snprintf(b, sizeof b, "%a", double(v));
  return b;
}

/// A finite float, written as the writer writes it (hexadecimal) or in decimal.
bool ParseFinite(std::string_view s, float* out) {
  if (s.empty()) return false;
  // strtof needs a terminated string, which a view into the line is not. Stopping before the end
  // of the copy refuses "1.5x", and the finite test refuses "inf", "nan" and "1e99".
  std::string t(s);
  char* end = nullptr;
  float v = std::strtof(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

bool IsHash(std::string_view s) {
  return s.size() == 16 && s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Splits at spaces; a run of them makes no empty token. The views point into the caller's line, so
// they are good only until that line is refilled.
std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    size_t j = line.find(' ', i);
    if (j == std::string_view::npos) j = line.size();
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

enum class LineRead { Ok, End, TooLong };

/// One line without its '\n', at most `max` characters.
LineRead ReadLine(std::istream& in, size_t max, std::string* line) {
  line->clear();
  // Going to the buffer directly lets the length be checked before a character is stored, so a
  // source without line breaks cannot fill the memory.
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    int c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) return line->empty() ? LineRead::End : LineRead::Ok;
    if (c == '\n') return LineRead::Ok;
    // The newline is tested first, so a line of exactly `max` characters still passes and one
    // character more is too long.
    if (line->size() == max) return LineRead::TooLong;
    line->push_back(char(c));
  }
}

/// The line as an error shows it: bytes that would not print become '?'.
std::string Printable(const std::string& line) {
  std::string out = line;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
  return out;
}

/// One input line ("s 3 x y", "v 9 2", "d 0 dt"); the frame must lie before `frames`.
bool ParseInput(const std::vector<std::string_view>& t, int64_t frames, InputRecord* r) {
  // The caller has already made sure of two tokens, so t[1] exists. With 3600 frames the frame
  // number may be 0 to 3599.
  if (t[0].size() != 1) return false;
  const char kind = t[0][0];
  if (!engine::ParseWhole<int64_t>(t[1], 0, frames - 1, &r->frame)) return false;
  switch (kind) {
    case InputRecord::Steer:
      r->kind = InputRecord::Steer;
      return t.size() == 4 && ParseFinite(t[2], &r->x) && ParseFinite(t[3], &r->y);
    case InputRecord::Speed:
      r->kind = InputRecord::Speed;
      return t.size() == 3 && engine::ParseWhole(t[2], 1, 2, &r->factor);
    case InputRecord::Delta:
      r->kind = InputRecord::Delta;
      return t.size() == 3 && ParseFinite(t[2], &r->x) && r->x > 0 && r->x <= 1;
    default:
      return false;
  }
}

}  // namespace

bool MatchRecording::Fits() const {
  // The eight fixed lines count against the line limit too, which leaves room for 9,999,992
  // inputs.
  return inputs.size() + kFixedLines <= kMaxLines && options.frames >= 1 && options.frames <= kMaxFrames;
}

bool MatchRecording::Write(std::ostream& f) const {
  f << kMagic << "\n"
    << "seed " << options.seed << "\n"
    << "mode " << HeadlessMatch::ModeName(options.mode) << "\n"
    << "crowd " << options.crowd << "\n"
    << "video " << options.video << "\n"
    << "autopilot " << (options.autopilot ? 1 : 0) << "\n"
    << "frames " << options.frames << "\n";
  // The inputs follow the frame count because Read needs it to accept them. They go out in the
  // order held, and Read refuses a frame lower than the one before it.
  for (const InputRecord& r : inputs) {
    f << char(r.kind) << ' ' << r.frame;
    if (r.kind == InputRecord::Steer) f << ' ' << HexFloat(r.x) << ' ' << HexFloat(r.y);
    if (r.kind == InputRecord::Speed) f << ' ' << r.factor;
    if (r.kind == InputRecord::Delta) f << ' ' << HexFloat(r.x);
    f << '\n';
  }
  f << "hash " << hash << "\n";
  return bool(f);
}

bool MatchRecording::Read(std::istream& in, const std::string& name, std::string* why) {
  options = HeadlessMatchOptions();
  inputs.clear();
  hash.clear();
  std::string line;
  if (ReadLine(in, kMaxLineLength, &line) != LineRead::Ok || line != kMagic)
    return *why = name + " is not a recording", false;
  std::set<std::string, std::less<>> seen;  // header keys read so far
  size_t lineNo = 1;
  for (;;) {
    LineRead got = ReadLine(in, kMaxLineLength, &line);
    if (got == LineRead::End) break;
    ++lineNo;
    auto fail = [&](const std::string& what) {
      why->assign(name).append(":").append(std::to_string(lineNo)).append(": ").append(what);
      return false;
    };
    if (lineNo > kMaxLines) return fail("more than " + std::to_string(kMaxLines) + " lines");
    if (got == LineRead::TooLong)
      return fail("line longer than " + std::to_string(kMaxLineLength) + " characters");
    // Tested before blank lines are skipped, so even an empty line after the hash is refused.
    if (!hash.empty()) return fail("nothing may follow the hash: " + Printable(line));
    const std::vector<std::string_view> t = Tokens(line);
    if (t.empty()) continue;
    const bool header = t[0].size() > 1;
    if (header) {
      const std::string_view key = t[0];
      if (key != "hash" && !inputs.empty()) return fail(std::string(key) + " after the inputs");
      if (!seen.insert(std::string(key)).second) return fail(std::string(key) + " given twice");
    } else if (!seen.count("frames")) {
      return fail("an input before the frame count");
    }
    if (t.size() < 2) return fail("bad line: " + Printable(line));
    bool ok = t.size() == 2;
    if (t[0] == "seed") {
      ok = ok && engine::ParseWhole<uint64_t>(t[1], 0, UINT64_MAX, &options.seed);
    } else if (t[0] == "mode") {
      ok = ok && HeadlessMatch::ParseMode(std::string(t[1]), &options.mode);
    } else if (t[0] == "crowd") {
      ok = ok && engine::ParseWhole(t[1], 1, 100, &options.crowd);
    } else if (t[0] == "video") {
      options.video = t[1];
      // The parsed answer is dropped: the call checks the word, and the recording keeps the text
      // itself.
      KestrelPlatBridge::SimAnswer answer;
      ok = ok && HeadlessMatch::ParseVideo(options.video, &answer);
    } else if (t[0] == "autopilot") {
      int a = 0;
      ok = ok && engine::ParseWhole(t[1], 0, 1, &a);
      options.autopilot = a == 1;
    } else if (t[0] == "frames") {
      ok = ok && engine::ParseWhole<int64_t>(t[1], 1, kMaxFrames, &options.frames);
    } else if (t[0] == "hash") {
      ok = ok && IsHash(t[1]);
      if (ok) hash = t[1];
    } else if (!header) {
      InputRecord r;
      ok = ParseInput(t, options.frames, &r);
      // Equal frames pass, since several inputs may belong to one frame.
      if (ok && !inputs.empty() && r.frame < inputs.back().frame) return fail("inputs out of frame order");
      if (ok) inputs.push_back(r);
    } else {
      ok = false;
    }
    if (!ok) return fail("bad line: " + Printable(line));
  }
  // A missing seed, mode, crowd, video or autopilot line keeps its default; a missing frame count
  // or hash is an error.
  if (!seen.count("frames")) return *why = name + " has no frame count", false;
  if (hash.empty()) return *why = name + " has no end hash (cut short?)", false;
  options.seconds = 0;
  return true;
}
