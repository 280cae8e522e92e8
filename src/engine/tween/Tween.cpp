/*
 * Moves a tween along its timeline and fires its callbacks. Advance uses up the delay,
 * EnsureStarted captures the start once, and GotoPosition turns a position into a loop and local
 * time for the subclass's Render. Completion leads to Kill unless auto-kill is off or a sequence
 * owns the tween.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"

namespace engine {

TweenId::TweenId(std::string_view name) : kind(3) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (char c : name) h = (h ^ uint8_t(c)) * 1099511628211ull;
  value = h;
}

Tween* Tween::SetLink(SceneObject* target) {
  link_.Reset(target);
  // Lets Advance tell a vanished target from no link at all.
  linked_ = target != nullptr;
  return this;
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops || loops_ < 0) return duration_;
  return duration_ * float(loops_);
}

void Tween::EnsureStarted() {
  if (started_) return;
  started_ = true;
  CaptureStart();
  if (onStart_) onStart_();
}

void Tween::Advance(float dt) {
  if (killed_ || paused_ || completed_) return;
  if (linked_ && !link_.get()) {
    Kill();
    return;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Time left over after the delay is played: 0.1 s of delay and a 0.25 s step leave 0.15 s.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  EnsureStarted();
  GotoPosition(position_ + dt);
}

void Tween::Goto(float position) {
  if (killed_) return;
  EnsureStarted();
  completed_ = false;
  GotoPosition(position);
}

void Tween::GotoPosition(float p) {
  const float total = loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * float(loops_);
  if (p < 0) p = 0;
  if (p > total) p = total;
  auto loopOf = [&](float pos) {
    if (duration_ <= 0) return loops_ < 0 ? 0 : loops_ - 1;
    int l = int(std::floor(pos / duration_));
    return loops_ > 0 && l >= loops_ ? loops_ - 1 : l;
  };
  const int prevLoop = loopOf(position_);
  position_ = p;
  const bool finished = p >= total;
  // At the end, dividing would name a loop past the last: 3 loops of 2 s at p = 6 must show loop 2
  // at local 2, not loop 3 at 0.
  int loop = finished ? (loops_ < 0 ? 0 : loops_ - 1) : loopOf(p);
  float local = finished ? duration_ : p - float(loop) * duration_;
  if (loopType_ == LoopType::Yoyo && (loop & 1)) local = duration_ - local;
  Render(local, loop);
  if (onUpdate_) onUpdate_();
  if (onStepComplete_)
    for (int l = prevLoop; l < loop; ++l) onStepComplete_();
  if (finished && !completed_) {
    completed_ = true;
    if (onStepComplete_) onStepComplete_();
    if (onComplete_) onComplete_();
    if (autoKill_ && !inSequence_) Kill();
  }
}

void Tween::Complete() {
  if (killed_ || completed_) return;
  delayLeft_ = 0;
  EnsureStarted();
  // An endless tween has no total to reach, so the stop is set here: position 5 with 2 s loops
  // ends at 6.
  if (loops_ < 0) {
    // Looping for ever: finish the current loop and stop there.
    float end = duration_ * (std::floor(position_ / (duration_ > 0 ? duration_ : 1)) + 1);
    Render(loopType_ == LoopType::Yoyo ? 0 : duration_, 0);
    position_ = end;
    completed_ = true;
    if (onComplete_) onComplete_();
    if (autoKill_ && !inSequence_) Kill();
    return;
  }
  GotoPosition(Duration(true));
}

void Tween::Restart() {
  if (killed_) return;
  completed_ = false;
  paused_ = false;
  delayLeft_ = delay_;
  position_ = 0;
  // Before the first start no start value has been captured to show.
  if (started_) Render(0, 0);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) Complete();
  if (killed_) return;  // Complete may have auto-killed it
  // Set before the callback, so a Kill made inside it returns at once.
  killed_ = true;
  life_.Kill();
  if (onKill_) onKill_();
}

}  // namespace engine
