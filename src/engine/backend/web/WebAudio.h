#pragma once
// The browser's audio output: the engine's mixer fills short blocks that are queued on one
// streaming OpenAL source (emscripten's OpenAL plays them through Web Audio). A page has no
// audio thread, so the main loop tops the queue up once per frame (Pump); the queue holds a
// little more than a slow frame, so a stall of a few frames is heard as a gap, never as a
// hang. Browsers keep the audio context suspended until the player first touches, clicks
// or types; the page glue resumes it then.

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <functional>
#include <vector>

namespace engine {

class WebAudio {
 public:
  /// Fills `frames` interleaved stereo float frames.
  using Mix = std::function<void(float* out, int frames)>;
  /// Frames per queued block: 20 ms at 48 kHz.
  static constexpr int kBlockFrames = 960;
  /// Blocks in the queue: 100 ms, enough to ride over a few slow frames.
  static constexpr int kBlocks = 5;

  WebAudio() = default;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;
  ~WebAudio() { Close(); }

  /// Opens the default device at `rate` Hz and queues the first blocks; false (logged) when
  /// the browser has no audio.
  bool Open(int rate, Mix mix);
  /// Refills the blocks the source has played, and restarts it when it ran dry (a frame
  /// stalled or the tab was away); while the browser still holds the audio, moves the
  /// voices on by the time passed. Called once per frame.
  void Pump();
  void Close();
  bool isOpen() const { return source_ != 0; }

 private:
  /// Mixes one block into `buffer` and queues it.
  void Queue(ALuint buffer);

  Mix mix_;
  int rate_ = 0;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  ALuint source_ = 0;
  std::array<ALuint, kBlocks> buffers_{};
  std::vector<float> block_;
  double lastPump_ = 0;  ///< seconds of the page's clock at the last Pump
  double owed_ = 0;      ///< frames the held audio has yet to move the voices on by
};

}  // namespace engine
