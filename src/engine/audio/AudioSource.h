#pragma once
// A sound source on a scene object: one clip with loop, volume, pitch and mute, played from
// the start (Play) or as extra one-shots that overlap (PlayOneShot). Volume, pitch and mute
// act at once on everything the source is playing. Playback stops when the source is
// disabled or destroyed.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();

  /// The clip Play starts (owned by the clip registry; may be null).
  const AudioClip* clip = nullptr;

  bool loop() const { return loop_; }
  void SetLoop(bool on);
  /// Linear volume 0..1.
  float volume() const { return volume_; }
  void SetVolume(float v);
  /// Playback rate (1 normal; 2 an octave up).
  float pitch() const { return pitch_; }
  void SetPitch(float p);
  bool mute() const { return mute_; }
  void SetMute(bool on);

  /// Starts `clip` from its beginning, replacing what Play started before (one-shots go on).
  /// A clip still being made on a worker starts once it is ready, so the frame goes on.
  void Play();
  /// Plays `c` once on top of whatever sounds, at volume() * volumeScale.
  void PlayOneShot(const AudioClip* c, float volumeScale = 1);
  /// Stops the clip and every one-shot.
  void Stop();
  /// True while the clip or any one-shot sounds, or the clip waits to start.
  bool isPlaying() const;
  /// Seconds into the clip that Play started (0 when none plays).
  double time() const { return Mixer::Instance().Position(main_); }

  /// Starts a clip that Play found still being made, once it is ready.
  void Update() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  struct Shot {
    VoiceId id;
    float scale;
  };
  float Gain(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
  void ApplyGain();
  /// Forgets one-shots that have ended, so the list stays as short as what sounds.
  void DropEnded();

  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  bool waiting_ = false;  ///< Play was asked while the clip was still being made
  VoiceId main_;
  std::vector<Shot> shots_;
};

}  // namespace engine
