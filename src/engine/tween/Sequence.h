#pragma once
// A timeline of tweens, intervals and callbacks. Append places an item after everything so
// far, Join starts it with the last appended item, Insert puts it at a given time. The
// sequence owns the tweens added to it; they no longer run on their own.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() : Tween(0) { SetEase(Ease::Linear); }
  Sequence* Append(Tween* t);
  Sequence* Join(Tween* t);
  Sequence* Insert(float at, Tween* t);
  Sequence* AppendInterval(float seconds);
  Sequence* PrependInterval(float seconds);
  Sequence* AppendCallback(std::function<void()> fn);
  Sequence* InsertCallback(float at, std::function<void()> fn);

 protected:
  void Render(float local, int loop) override;

 private:
  struct Item {
    float at;
    std::unique_ptr<Tween> tween;  ///< null for a callback
    std::function<void()> callback;
  };
  void Add(float at, Tween* t);
  void Extend(float end) {
    if (end > duration()) SetDuration(end);
  }
  std::vector<Item> items_;
  float lastStart_ = 0;
  float lastLocal_ = -1;
  int lastLoop_ = 0;
};

}  // namespace engine
