/*
 * Picks between the own source and the clip when the sound plays, not when it is scheduled; with
 * neither it stays silent.
 */
#include "player/MonoAudio.h"

#include "player/SoundMgr.h"

void MonoAudio::Start() {
  if (isAwake) PlayAudio(delay);
}

void MonoAudio::PlayAudio(float seconds) {
  Invoke(seconds, [this] { PlayAudioNow(); });
}

void MonoAudio::PlayAudioNow() {
  if (audioSrc) {
    audioSrc->SetVolume(SoundMgr::MusicVol());
    audioSrc->Play();
  } else if (audioClip) {
    SoundMgr::SoundPlay2D(audioClip, 1, 1);
  }
}
