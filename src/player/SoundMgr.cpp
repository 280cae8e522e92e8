/*
 * Plays music on one lasting source and effects on a pool that grows when every source is busy.
 * The sources are components of the manager's scene object, while the handles and volume levels
 * are static, so callers need no manager pointer. A play call picks a source through
 * GetAudioSource2D, then sets its clip, loop and volume. A volume change goes through an Apply
 * method, which updates the playing sources and then tells the registered callback. Without a
 * manager, plays end quietly because no source can be made.
 */
#include "player/SoundMgr.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "player/StorageSnake.h"

using engine::AudioClip;
using engine::AudioSource;

void SoundMgr::Awake() {
  // Must come first: NewSource adds components through Instance and gives null while it is unset.
  Instance = this;
  for (int i = 0; i < count; ++i) sPlayer2D.emplace_back(NewSource());
  // Applying the stored sound volume drops idle sources, so the ones just made leave the
  // pool again at once and the first effect makes its own.
  SetSoundVol(StorageSnake::GetSoundVol(1));
  SetMusicVol(StorageSnake::GetMusicVol(1));
}

void SoundMgr::OnDestroy() {
  // The handles are shared by all managers, so one that has already been replaced must not clear
  // those of its successor.
  if (Instance != this) return;
  Instance = nullptr;
  sMusic2D = nullptr;
  sPlayer2D.clear();
}

AudioSource* SoundMgr::NewSource() {
  return Instance ? Instance->gameObject()->AddComponent<AudioSource>() : nullptr;
}

void SoundMgr::SetGlobalVol(float v) {
  _globalVol = std::clamp(v, 0.0f, 1.0f);
  ApplyMusicVol();
  ApplySoundVol();
}

void SoundMgr::SetMusicVol(float v) {
  _musicVol = std::clamp(v, 0.0f, 1.0f);
  ApplyMusicVol();
}

void SoundMgr::SetSoundVol(float v) {
  _soundVol = std::clamp(v, 0.0f, 1.0f);
  ApplySoundVol();
}

bool SoundMgr::isMusicPlaying() {
  AudioSource* m = sMusic2D.get();
  return m && m->isPlaying();
}

void SoundMgr::ApplyMusicVol() {
  if (AudioSource* m = sMusic2D.get()) m->SetVolume(MusicVol());
  OnVolChange(SoundType::Music);
}

void SoundMgr::ApplySoundVol() {
  // `i` moves on only when a source is kept. After an erase the next entry slides into the same
  // index: with A idle and B playing, A goes at 0 and B is then examined at 0.
  for (size_t i = 0; i < sPlayer2D.size();) {
    AudioSource* s = sPlayer2D[i].get();
    if (s && s->isPlaying()) {
      s->SetVolume(SoundVol());
      ++i;
      continue;
    }
    sPlayer2D.erase(sPlayer2D.begin() + long(i));
    // A source leaving the pool is never used again: destroy it rather than leave a dead
    // component on the manager for every settings change.
    if (s) s->scene()->Destroy(s);
  }
  OnVolChange(SoundType::Sound);
}

void SoundMgr::OnVolChange(SoundType type) {
  const AudioCallBack& cb = type == SoundType::Music ? OnMusicVolChangeCB : OnSoundVolChangeCB;
  if (!cb) return;
  // The callback is foreign code; an exception from it would otherwise leave through the volume
  // setter and, from SetGlobalVol, skip the sound channel.
  try {
    cb(type);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  } catch (...) {
    engine::Log::Error("SoundMgr volume callback failed");
  }
}

const AudioClip* SoundMgr::GetAudioClip(const std::string& name) {
  const AudioClip* clip = engine::AudioClips::Get(name);
  if (!clip) engine::Log::Error("AudioManager GetAudioClip error: " + name + "is not AudioClip ! ");
  return clip;
}

AudioSource* SoundMgr::GetAudioSource2D(SoundType type) {
  if (!Instance) return nullptr;
  if (type == SoundType::Music) {
    if (!sMusic2D) sMusic2D = NewSource();
    return sMusic2D.get();
  }
  for (auto& h : sPlayer2D)
    if (AudioSource* s = h.get(); s && !s->isPlaying()) return s;
  // Reached when each pooled source is playing or gone. The new one joins the pool and can be
  // reused once it falls idle.
  AudioSource* s = NewSource();
  sPlayer2D.emplace_back(s);
  return s;
}

void SoundMgr::MusicPlay(bool isReset, const AudioClip* clip) {
  if (!clip) return;
  AudioSource* m = sMusic2D.get();
  // Tracks are compared by clip name, not by pointer, so two clip objects of one name count as the
  // same track.
  if (!isReset && m && m->clip && m->clip->name() == clip->name()) {
    if (!m->isPlaying()) m->Play();
    return;
  }
  MusicPlay2D(clip, true, 1);
}

void SoundMgr::MusicPlay(bool isReset, const std::string& name) { MusicPlay(isReset, GetAudioClip(name)); }

void SoundMgr::MusicPlay2D(const AudioClip* clip, bool isLoop, float volMul) {
  AudioSource* m = GetAudioSource2D(SoundType::Music);
  if (!m) return;
  m->clip = clip;
  m->SetLoop(isLoop);
  m->SetVolume(MusicVol() * volMul);
  if (isLoop)
    m->Play();
  else
    m->PlayOneShot(clip);
}

void SoundMgr::MusicClear() {
  AudioSource* m = sMusic2D.get();
  if (!m) return;
  m->Stop();
  // Stopped first, so the samples are not dropped under a playing source. The clip stays assigned,
  // so a later MusicPlay of the same name without `isReset` takes the Play branch.
  if (m->clip) m->clip->UnloadAudioData();
}

void SoundMgr::SoundPlay(const AudioClip* clip, float pitch, float volMul) {
  SoundPlay2D(clip, pitch, volMul);
}

void SoundMgr::SoundPlay2D(const AudioClip* clip, float pitch, float volMul) {
  AudioSource* s = GetAudioSource2D(SoundType::Sound);
  if (!s) return;
  s->clip = clip;
  s->SetLoop(false);
  // Three factors multiply: global 0.5, sound 0.8 and volMul 0.5 give 0.2.
  s->SetVolume(SoundVol() * volMul);
  s->Play();
  // Set on every play, because a reused source still carries the pitch of its previous effect.
  s->SetPitch(pitch);
}

void SoundMgr::SoundPlayDelay(const AudioClip* clip, float delay) {
  if (delay <= 0 || !Instance) {
    SoundPlay2D(clip, 1, 1);
    return;
  }
  // The clip is captured as a bare pointer and must outlive the delay. Source and volume are
  // chosen when the call fires, so a volume change made in between counts.
  Instance->Invoke(delay, [clip] { SoundPlay2D(clip, 1, 1); });
}
