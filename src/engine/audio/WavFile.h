#pragma once
// Writes clip data as a 16-bit PCM WAV file, to listen to or inspect synthesised sounds.

#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
 public:
  /// Writes `pcm` to `path` at 44100 Hz (samples clamped to [-1, 1]); false when the file
  /// cannot be written.
  static bool Write(const std::string& path, const PcmBuffer& pcm);
};

}  // namespace engine
