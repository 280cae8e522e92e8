#pragma once
// The one sound manager: a music source and a pool of effect sources on its scene object,
// three volume levels (global, music, sound) restored from the store at start, and play
// now or after a delay for every other part of the game. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

/// Which of the two volume channels a source or a callback is about.
enum class SoundType { Sound = 0, Music = 1 };

/// Told after a volume change, with the channel that changed.
using AudioCallBack = std::function<void(SoundType)>;

class SoundMgr : public engine::Component {
 public:
  /// The manager, set when it is created; new sources go on its scene object.
  static inline SoundMgr* Instance = nullptr;

  /// Sound sources prepared when the manager is created.
  int count = 5;

  /// The music source, made on the first music play (reads as null once destroyed).
  static inline engine::Handle<engine::AudioSource> sMusic2D;
  /// The pool of effect sources, in the order they were made. It has no upper bound.
  static inline std::vector<engine::Handle<engine::AudioSource>> sPlayer2D;
  static inline float _globalVol = 1;
  static inline float _musicVol = 1;
  static inline float _soundVol = 1;
  /// Called after the music volume changed (errors are logged and swallowed).
  static inline AudioCallBack OnMusicVolChangeCB;
  /// Called after the sound volume changed (errors are logged and swallowed).
  static inline AudioCallBack OnSoundVolChangeCB;

  /// The global volume, 0..1.
  static float GlobalVol() { return _globalVol; }
  /// Clamps to [0, 1], stores, then applies both the music and the sound volume.
  static void SetGlobalVol(float v);
  /// The effective music volume (music x global).
  static float MusicVol() { return _musicVol * _globalVol; }
  /// Clamps to [0, 1], stores as the music volume and applies it.
  static void SetMusicVol(float v);
  /// The effective sound volume (sound x global).
  static float SoundVol() { return _soundVol * _globalVol; }
  /// Clamps to [0, 1], stores as the sound volume and applies it.
  static void SetSoundVol(float v);
  /// True when the effective sound volume is below 0.01.
  static bool MuteSound() { return SoundVol() < 0.01f; }
  /// True when the music source exists and plays.
  static bool isMusicPlaying();

  /// Plays a music track, looping. Without `isReset` the track already on the music source
  /// (same clip name) goes on as it is, or restarts if it had stopped. A null clip does
  /// nothing.
  static void MusicPlay(bool isReset, const engine::AudioClip* clip);
  /// The same with the clip looked up by name (GetAudioClip).
  static void MusicPlay(bool isReset, const std::string& name);
  /// Puts the clip on the music source at the music volume x volMul and starts it.
  static void MusicPlay2D(const engine::AudioClip* clip, bool isLoop, float volMul);
  /// Stops the music and lets its clip drop its samples.
  static void MusicClear();
  /// Same as SoundPlay2D.
  static void SoundPlay(const engine::AudioClip* clip, float pitch, float volMul);
  /// Plays the clip once on an idle pooled source at the sound volume x volMul.
  static void SoundPlay2D(const engine::AudioClip* clip, float pitch, float volMul);
  /// Plays the clip after `delay` seconds of game time (at once when delay <= 0).
  static void SoundPlayDelay(const engine::AudioClip* clip, float delay);
  /// The clip of that name from the packaged sounds, or null with an error line.
  static const engine::AudioClip* GetAudioClip(const std::string& name);
  /// The music source (made on first use), or the first idle pooled source (a new one when
  /// all are busy). Null while there is no manager.
  static engine::AudioSource* GetAudioSource2D(SoundType type);
  /// Calls the callback registered for that channel, if any.
  static void OnVolChange(SoundType type);

  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::AudioSource* NewSource();
  static void ApplyMusicVol();
  static void ApplySoundVol();
};
