#pragma once
// The desktop audio device: opens SDL's default output as stereo float at a fixed rate and
// lets its callback pull mixed blocks (Platform::AudioMix) on SDL's audio thread. SDL
// converts when the hardware runs at another rate, so the mixer sees one rate always.

#include <functional>

namespace engine {

class SdlAudio {
 public:
  /// Fills `frames` interleaved stereo float frames; runs on the audio thread.
  using Mix = std::function<void(float* out, int frames)>;

  SdlAudio() = default;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() { Close(); }

  /// Opens the device at `rate` Hz and starts calling `mix`. False, with a log line, when
  /// there is no usable device; the caller then drives the mixer silently (SilentAudio) so
  /// sounds still end.
  bool Open(int rate, Mix mix);
  /// Stops the callback and closes the device; safe to call twice.
  void Close();
  bool isOpen() const { return device_ != 0; }

 private:
  static void Pull(void* self, unsigned char* stream, int len);

  Mix mix_;
  unsigned device_ = 0;  ///< SDL_AudioDeviceID
  bool initialised_ = false;
};

}  // namespace engine
