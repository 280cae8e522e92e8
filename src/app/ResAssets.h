#pragma once
// The few shared assets the shell itself needs, assigned when the scene is built.

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class AudioClip;
}

class ResAssets : public engine::Component {
 public:
  /// The component, set when it is created.
  static inline ResAssets* Instance = nullptr;

  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

  /// The toast layer instantiated for each toast.
  engine::Template layToast;
  /// The menu click sound (the back key, the language list).
  const engine::AudioClip* sMenu = nullptr;
};
