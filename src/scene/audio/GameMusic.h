#pragma once
// The two music loops. Each is a whole number of bars at a tempo whose beat is a whole
// number of samples, and everything ringing past the last bar (releases, echoes, reverb)
// is folded back onto the first, so the loop point cannot be heard.

#include "engine/audio/AudioClip.h"

class GameMusic {
 public:
  /// The home-screen track: a slow lo-fi progression with a soft bass, a gentle melody and
  /// brushed drums (84 BPM, 8 bars, stereo).
  static engine::PcmBuffer Hall();
  /// The match track: a brighter, driving but unobtrusive groove (112 BPM, 8 bars, stereo).
  static engine::PcmBuffer Room();
};
