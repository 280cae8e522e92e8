#pragma once
// Value tweening: a tween drives one value from its start (read when the tween starts,
// after its delay) to an end over a duration, with an easing curve, loops, an id for
// kill-by-id, completion callbacks and an optional link to a scene object that kills the
// tween when the object goes. Sequences (Sequence.h) chain tweens on one timeline.
//
// Tweens are owned by the facility (Tweens) or, once added, by their sequence. The pointer
// a factory returns stays valid until the tween is killed or completes; keep a
// Handle<Tween> or an id rather than the pointer across frames.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class SceneObject;
class Sequence;

/// How a tween with several loops repeats: from the start again, back and forth, or
/// carrying on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// A tween's tag for kill-by-id: a target's identity, a number or a name.
struct TweenId {
  uint64_t value = 0;
  uint8_t kind = 0;  ///< 0 none, 1 pointer, 2 number, 3 name
  constexpr TweenId() = default;
  TweenId(const void* p) : value(reinterpret_cast<uintptr_t>(p)), kind(p ? 1 : 0) {}  // NOLINT
  constexpr TweenId(int n) : value(uint64_t(int64_t(n))), kind(2) {}                  // NOLINT
  TweenId(std::string_view name);                                                     // NOLINT
  TweenId(const char* name) : TweenId(std::string_view(name)) {}                      // NOLINT
  constexpr bool operator==(const TweenId&) const = default;
  constexpr bool empty() const { return kind == 0; }
};

class Tween {
 public:
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  Tween* SetEase(Ease e) {
    ease_ = e;
    return this;
  }
  /// Seconds to wait before starting (inside a sequence: shifts the tween's start).
  Tween* SetDelay(float seconds) {
    delay_ = delayLeft_ = seconds;
    return this;
  }
  /// Number of loops; -1 loops for ever.
  Tween* SetLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return this;
  }
  Tween* SetId(TweenId id) {
    id_ = id;
    return this;
  }
  /// Runs on unscaled (real) time rather than game time.
  Tween* SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return this;
  }
  /// Keep the tween after it completes (so it can be restarted); killed by default.
  Tween* SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return this;
  }
  /// Kills the tween when this object is destroyed.
  Tween* SetLink(SceneObject* target);
  Tween* OnStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return this;
  }
  Tween* OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return this;
  }
  /// Called at the end of every loop.
  Tween* OnStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return this;
  }
  Tween* OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return this;
  }
  Tween* OnKill(std::function<void()> fn) {
    onKill_ = std::move(fn);
    return this;
  }

  /// Stops the tween; with `complete` it first jumps to its end (running OnComplete).
  void Kill(bool complete = false);
  /// Jumps to the end (of the last loop; of the current loop when looping for ever).
  void Complete();
  /// Back to the start (the delay runs again); keeps the captured start value.
  void Restart();
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  /// Moves to a position in seconds from the start of the first loop (delay excluded).
  void Goto(float position);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
  bool IsComplete() const { return completed_; }
  /// Length of one loop, or of all loops (infinite loops give one loop's length).
  float Duration(bool includeLoops = true) const;
  float Elapsed() const { return position_; }
  float delay() const { return delay_; }
  TweenId id() const { return id_; }
  bool unscaled() const { return unscaled_; }
  Lifetime& lifetime() { return life_; }

 protected:
  explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
  /// Reads start values (once, when the tween first starts).
  virtual void CaptureStart() {}
  /// Shows the tween at `local` seconds into loop `loop` (0-based).
  virtual void Render(float local, int loop) = 0;
  void SetDuration(float d) { duration_ = d; }
  Ease ease() const { return ease_; }
  float duration() const { return duration_; }
  LoopType loopType() const { return loopType_; }

 private:
  friend class Tweens;
  friend class Sequence;
  /// Top-level stepping by the facility: delay, then the timeline.
  void Advance(float dt);
  void EnsureStarted();
  void GotoPosition(float p);

  float duration_;
  float delay_ = 0, delayLeft_ = 0;
  float position_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  TweenId id_;
  bool unscaled_ = false, autoKill_ = true, paused_ = false;
  bool started_ = false, completed_ = false, killed_ = false;
  bool inSequence_ = false;
  bool linked_ = false;
  Handle<SceneObject> link_;
  std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
  Lifetime life_;
};

/// Interpolation of the value types a tween can drive. `t` may leave 0..1 (overshooting
/// easings, incremental loops).
inline float TweenMix(float a, float b, float t) { return a + (b - a) * t; }
inline int TweenMix(int a, int b, float t) { return Mathf::RoundToInt(float(a) + float(b - a) * t); }
inline Vec2 TweenMix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 TweenMix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color TweenMix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

/// A tween of one value of type T through a getter and a setter.
template <class T>
class ValueTween : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}
  /// Starts from this value instead of the getter's value at start.
  ValueTween* From(T start) {
    start_ = start;
    fromSet_ = true;
    return this;
  }

 protected:
  void CaptureStart() override {
    if (!fromSet_) start_ = get_();
  }
  void Render(float local, int loop) override {
    float t = duration() > 0 ? local / duration() : 1.f;
    float e = Evaluate(ease(), t);
    if (loopType() == LoopType::Incremental) e += float(loop);
    set_(TweenMix(start_, end_, e));
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{}, end_;
  bool fromSet_ = false;
};

}  // namespace engine
