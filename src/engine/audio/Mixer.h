#pragma once
// The software mixer: a fixed set of voices, each playing one sample buffer with its own
// volume and pitch (linear resampling), summed into stereo float with a soft clipper so loud
// moments bend instead of cracking. The game talks to it on the main thread; the audio
// device (SDL callback) pulls blocks with Render on its own thread. Both sides meet under
// one short lock, and the device side never allocates or frees: sample buffers of ended
// voices are released on the main thread when their slot is reused. Headless runs never
// open a device and call Advance instead, so voices still end on time in silence.

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/AudioClip.h"

namespace engine {

/// A voice started by Mixer::Play. Stale ids (of a slot reused since) read as not playing.
struct VoiceId {
  uint32_t slot = 0;
  uint32_t gen = 0;  ///< 0 is "no voice"
  explicit operator bool() const { return gen != 0; }
  bool operator==(const VoiceId&) const = default;
};

/// How a voice starts.
struct VoiceParams {
  float volume = 1;   ///< linear gain, 0..1 (values above 1 are allowed and amplify)
  float pitch = 1;    ///< playback rate; 2 is an octave up and half the duration
  bool loop = false;  ///< wrap at the end instead of ending
};

class Mixer {
 public:
  /// Voices that can sound at once; a Play beyond this steals nothing and returns no voice.
  static constexpr int kMaxVoices = 64;

  /// The mixer of the run (the SDL device and the headless driver both feed this one).
  static Mixer& Instance();

  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// Starts a voice over `pcm`; returns no voice when pcm is empty or every slot is busy.
  VoiceId Play(std::shared_ptr<const PcmBuffer> pcm, const VoiceParams& params);
  /// Stops a voice; it fades out over a few milliseconds so the cut does not click, and
  /// reads as not playing at once.
  void Stop(VoiceId id);
  void StopAll();
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  void SetLoop(VoiceId id, bool loop);
  bool IsPlaying(VoiceId id) const;
  /// Seconds into the voice's buffer (at the buffer's own rate), 0 for no voice.
  double Position(VoiceId id) const;
  /// Voices started and not yet ended or stopped.
  int PlayingCount() const;

  /// The rate of the device's output; clips are resampled from 44100 Hz to it.
  void SetOutputRate(int hz);
  /// A gain on the whole mix (1 by default).
  void SetMasterVolume(float v);

  /// Audio thread: mixes `frames` stereo frames into `out` (interleaved L R, overwritten).
  void Render(float* out, int frames);
  /// Headless: advances every voice by `frames` output frames without producing sound.
  void Advance(int frames);

  /// The soft clipper of the mix: unity below 0.8, bending smoothly toward +-0.99 above.
  static float SoftClip(float x);

 private:
  enum class State : uint8_t { Free, Playing, Stopping, Ended };
  struct Voice {
    std::shared_ptr<const PcmBuffer> pcm;  ///< released on the main thread only
    const float* data = nullptr;
    int frames = 0;
    int channels = 1;
    double pos = 0;
    float pitch = 1;
    float target = 1;  ///< gain the voice glides to
    float gain = 1;    ///< gain now (smoothed so volume changes do not zip)
    bool loop = false;
    State state = State::Free;
    uint32_t gen = 0;
    int fade = 0;  ///< frames left of a stop's fade-out
  };
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  /// Moves one voice on by `frames` output frames, mixing into `out` when it is not null.
  void Step(Voice& v, float* out, int frames);

  mutable std::mutex mu_;
  Voice voices_[kMaxVoices];
  uint32_t nextGen_ = 1;
  double rateRatio_ = 1;  ///< clip rate / output rate
  float master_ = 1;
  float smoothing_;  ///< per-frame gain smoothing coefficient
};

}  // namespace engine
