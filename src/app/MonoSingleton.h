#pragma once
// The small base that gives a scene component that exists once a class-wide instance.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

/// Derive as `class X : public MonoSingleton<X>`; `X::Ins` is set when the component wakes.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  /// The component of type T on the object that woke last; null before.
  static inline T* Ins = nullptr;

  void Awake() override { Ins = gameObject()->template GetComponent<T>(); }
  void OnDestroy() override {
    if (Ins == static_cast<T*>(this)) Ins = nullptr;
  }
};
