#pragma once
// Three self-acting components: one that switches its object off a moment after it comes
// on, one that destroys its object after a while, and one that spins it.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

/// Deactivates its object `delay` seconds after each activation (when `deFromEnable`).
class MonoActive : public engine::Component {
 public:
  float delay = 0.3f;
  bool deFromEnable = true;

  void OnEnable() override {
    if (deFromEnable) DeActive(delay);
  }
  void DeActive(float after) {
    Invoke(after, [this] { DeActiveNow(); });
  }
  void DeActiveNow() { gameObject()->SetActive(false); }
};

/// Destroys its object `time` seconds after its first frame (when `isAuto`).
class MonoDestroy : public engine::Component {
 public:
  float time = 1;
  bool isAuto = true;

  void Start() override {
    if (isAuto) Destroy(time);
  }
  void Destroy(float after);
};

/// Turns its object about the view axis by `speed` degrees per second.
class MonoRotate : public engine::Component {
 public:
  float speed = -200;

  void Update() override;
};
