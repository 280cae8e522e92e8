#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace engine {

void Sequence::Add(float at, Tween* t) {
  std::unique_ptr<Tween> owned = Tweens::Adopt(t);
  if (!owned) return;
  owned->inSequence_ = true;
  // A nested tween's delay shifts where it sits on the timeline.
  float start = at + owned->delay_;
  owned->delay_ = owned->delayLeft_ = 0;
  Extend(start + owned->Duration(true));
  items_.push_back(Item{start, std::move(owned), {}});
}

Sequence* Sequence::Append(Tween* t) {
  lastStart_ = duration();
  Add(lastStart_, t);
  return this;
}

Sequence* Sequence::Join(Tween* t) {
  Add(lastStart_, t);
  return this;
}

Sequence* Sequence::Insert(float at, Tween* t) {
  Add(at, t);
  return this;
}

Sequence* Sequence::AppendInterval(float seconds) {
  lastStart_ = duration();
  Extend(duration() + seconds);
  return this;
}

Sequence* Sequence::PrependInterval(float seconds) {
  for (auto& it : items_) it.at += seconds;
  lastStart_ += seconds;
  SetDuration(duration() + seconds);
  return this;
}

Sequence* Sequence::AppendCallback(std::function<void()> fn) {
  items_.push_back(Item{duration(), nullptr, std::move(fn)});
  return this;
}

Sequence* Sequence::InsertCallback(float at, std::function<void()> fn) {
  Extend(at);
  items_.push_back(Item{at, nullptr, std::move(fn)});
  return this;
}

void Sequence::Render(float local, int loop) {
  if (loop != lastLoop_) {
    // A new loop: rewind the children (latest first) so untouched ones show their start.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (it->tween && it->tween->started_) it->tween->GotoPosition(0);
    lastLoop_ = loop;
    lastLocal_ = -1;
  }
  // Index loop: a callback may append to this very sequence.
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& it = items_[i];
    if (!it.tween) {
      // Callbacks fire once when the playhead passes their time.
      if (it.at > lastLocal_ && it.at <= local && it.callback) it.callback();
      continue;
    }
    float childLocal = local - it.at;
    if (childLocal < 0 && !it.tween->started_) continue;
    it.tween->EnsureStarted();
    it.tween->completed_ = false;
    it.tween->GotoPosition(std::clamp(childLocal, 0.f, it.tween->Duration(true)));
  }
  lastLocal_ = local;
}

}  // namespace engine
