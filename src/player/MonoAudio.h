#pragma once
// Lets a scene object play a sound of its own: its own source, or a clip through the sound
// manager, optionally by itself shortly after it appears.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class MonoAudio : public engine::Component {
 public:
  /// A source on this object, played with its own clip and settings (may be null).
  engine::AudioSource* audioSrc = nullptr;
  /// Played through the sound manager when there is no audioSrc.
  const engine::AudioClip* audioClip = nullptr;
  /// Seconds before the automatic play.
  float delay = 0;
  /// Play by itself once the object is in the scene.
  bool isAwake = false;

  /// The automatic play. It waits for Start, not Awake: the scene builder sets the fields
  /// after adding the component, and Start still comes before the object's first frame.
  void Start() override;
  /// Plays after `seconds` of game time (a routine of this component).
  void PlayAudio(float seconds);
  /// Plays now: the own source at the manager's music volume, else the clip as an effect.
  void PlayAudioNow();
};
