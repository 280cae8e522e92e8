/*
 * Turns one scene object's sound settings into calls on the shared mixer. The voice of Play and
 * the one-shots are held as ids; a change of volume, pitch or mute is stored for later voices and
 * sent to the running ones. A clip that is not ready leaves only a flag, which Update polls until
 * it can call Play again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {

AudioSource::AudioSource() { shots_.reserve(4); }

void AudioSource::SetLoop(bool on) {
  loop_ = on;
  Mixer::Instance().SetLoop(main_, on);
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyGain();
}

void AudioSource::SetPitch(float p) {
  pitch_ = p;
  Mixer& m = Mixer::Instance();
  m.SetPitch(main_, p);
  for (const Shot& s : shots_) m.SetPitch(s.id, p);
}

void AudioSource::SetMute(bool on) {
  mute_ = on;
  ApplyGain();
}

void AudioSource::ApplyGain() {
  Mixer& m = Mixer::Instance();
  m.SetVolume(main_, Gain(1));
  // Each one-shot keeps its own scale: volume 0.5 and scale 0.5 give 0.25, and unmuting brings
  // that back.
  for (const Shot& s : shots_) m.SetVolume(s.id, Gain(s.scale));
}

void AudioSource::Play() {
  Mixer& m = Mixer::Instance();
  m.Stop(main_);
  main_ = {};
  waiting_ = clip && !clip->ready();
  if (!clip || waiting_) return;
  main_ = m.Play(clip->LoadAudioData(), VoiceParams{Gain(1), pitch_, loop_});
}

void AudioSource::Update() {
  if (waiting_ && clip->ready()) Play();
}

void AudioSource::PlayOneShot(const AudioClip* c, float volumeScale) {
  if (!c) return;
  // Trimmed here, so ended ids stay no longer than until the next one-shot.
  DropEnded();
  VoiceId id = Mixer::Instance().Play(c->LoadAudioData(), VoiceParams{Gain(volumeScale), pitch_, false});
  if (id) shots_.push_back(Shot{id, volumeScale});
}

void AudioSource::Stop() {
  Mixer& m = Mixer::Instance();
  m.Stop(main_);
  main_ = {};
  waiting_ = false;
  for (const Shot& s : shots_) m.Stop(s.id);
  shots_.clear();
}

bool AudioSource::isPlaying() const {
  Mixer& m = Mixer::Instance();
  if (waiting_ || m.IsPlaying(main_)) return true;
  return std::any_of(shots_.begin(), shots_.end(), [&](const Shot& s) { return m.IsPlaying(s.id); });
}

void AudioSource::DropEnded() {
  Mixer& m = Mixer::Instance();
  shots_.erase(
      std::remove_if(shots_.begin(), shots_.end(), [&](const Shot& s) { return !m.IsPlaying(s.id); }),
      shots_.end());
}

}  // namespace engine
