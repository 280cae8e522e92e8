#pragma once
// The tweening facility: makes tweens and sequences, steps them once per frame (after
// Update, before LateUpdate) and kills or completes them by id.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Scene;
class SceneObject;

class Tweens {
 public:
  /// A tween of a value through a getter and a setter; it starts on the next step.
  static ValueTween<float>* To(std::function<float()> get, std::function<void(float)> set, float end,
                               float duration);
  static ValueTween<int>* To(std::function<int()> get, std::function<void(int)> set, int end, float duration);
  static ValueTween<Vec2>* To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                              float duration);
  static ValueTween<Vec3>* To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                              float duration);
  static ValueTween<Color>* To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                               float duration);
  /// An empty sequence.
  static Sequence* NewSequence();

  /// Transform shortcuts; each is linked to the object, so it dies with it.
  static ValueTween<Vec3>* Move(SceneObject* obj, Vec3 worldEnd, float duration);
  static ValueTween<Vec3>* LocalMove(SceneObject* obj, Vec3 localEnd, float duration);
  static ValueTween<Vec3>* Scale(SceneObject* obj, Vec3 end, float duration);
  static ValueTween<float>* Rotate(SceneObject* obj, float localDegrees, float duration);

  /// Kills every top-level tween with this id; returns how many.
  static int Kill(TweenId id, bool complete = false);
  /// Completes every top-level tween with this id; returns how many.
  static int Complete(TweenId id);
  static bool IsTweening(TweenId id);
  static void KillAll(bool complete = false);
  /// Reserves room for this many tweens and sequences, so play does not reallocate.
  static void SetCapacity(int tweeners, int sequences);
  static int ActiveCount();

  /// Advances every tween; scaled ones by `dt`, unscaled ones by `unscaledDt`.
  static void Step(float dt, float unscaledDt);
  /// Hooks the facility into a scene's frame loop.
  static void Install(Scene& scene);

 private:
  friend class Sequence;
  template <class T>
  static ValueTween<T>* Make(std::function<T()> get, std::function<void(T)> set, T end, float duration);
  static Tween* Register(std::unique_ptr<Tween> t);
  /// Takes a top-level tween out of the facility (it joins a sequence).
  static std::unique_ptr<Tween> Adopt(Tween* t);
};

}  // namespace engine
