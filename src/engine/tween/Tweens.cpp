/*
 * Keeps one process-wide list that owns the top-level tweens and steps, kills, completes and
 * counts them. The factories append to that list and hand back a raw pointer, which the list still
 * owns. Killing through here marks a tween, and the sweep at the end of Step frees it. Callbacks
 * may add, adopt or kill tweens while the list is being walked, so the loops that run them go by
 * index and a slot may be null.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
struct Registry {
  std::vector<std::unique_ptr<Tween>> active;
  // True only inside Step; Adopt and KillAll read it so that they don't shrink the list under the
  // running loop.
  bool stepping = false;
};
Registry& Reg() {
  static Registry r;
  return r;
}
}  // namespace

Tween* Tweens::Register(std::unique_ptr<Tween> t) {
  Tween* raw = t.get();
  Reg().active.push_back(std::move(t));
  return raw;
}

// Hands ownership to the caller, or returns null when the tween isn't in the list, as when it has
// been adopted before. The search runs from the back, so a tween made just now is found first. A
// reverse iterator's base is one element further on, hence the std::next before erasing: for the
// last of three, it gives index 2.
std::unique_ptr<Tween> Tweens::Adopt(Tween* t) {
  auto& list = Reg().active;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->get() != t) continue;
    std::unique_ptr<Tween> owned = std::move(*it);
    // Leave the slot empty while stepping (the loop is walking the list); compact later.
    if (!Reg().stepping) list.erase(std::next(it).base());
    return owned;
  }
  return nullptr;
}

template <class T>
ValueTween<T>* Tweens::Make(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  auto t = std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration);
  // The cast holds because Register returns the very pointer it was given.
  return static_cast<ValueTween<T>*>(Register(std::move(t)));
}

ValueTween<float>* Tweens::To(std::function<float()> get, std::function<void(float)> set, float end,
                              float duration) {
  return Make<float>(std::move(get), std::move(set), end, duration);
}
ValueTween<int>* Tweens::To(std::function<int()> get, std::function<void(int)> set, int end, float duration) {
  return Make<int>(std::move(get), std::move(set), end, duration);
}
ValueTween<Vec2>* Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                             float duration) {
  return Make<Vec2>(std::move(get), std::move(set), end, duration);
}
ValueTween<Vec3>* Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                             float duration) {
  return Make<Vec3>(std::move(get), std::move(set), end, duration);
}
ValueTween<Color>* Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end,
                              float duration) {
  return Make<Color>(std::move(get), std::move(set), end, duration);
}

Sequence* Tweens::NewSequence() { return static_cast<Sequence*>(Register(std::make_unique<Sequence>())); }

// The getter and setter keep a raw Transform pointer, so the tween must not outlive the object;
// SetLink ties the two together. `obj` must not be null. The other transform shortcuts work the
// same way.
ValueTween<Vec3>* Tweens::Move(SceneObject* obj, Vec3 worldEnd, float duration) {
  Transform* t = &obj->transform();
  auto* tw = To([t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, worldEnd, duration);
  tw->SetLink(obj);
  return tw;
}

ValueTween<Vec3>* Tweens::LocalMove(SceneObject* obj, Vec3 localEnd, float duration) {
  Transform* t = &obj->transform();
  auto* tw = To([t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; }, localEnd, duration);
  tw->SetLink(obj);
  return tw;
}

ValueTween<Vec3>* Tweens::Scale(SceneObject* obj, Vec3 end, float duration) {
  Transform* t = &obj->transform();
  auto* tw = To([t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; }, end, duration);
  tw->SetLink(obj);
  return tw;
}

ValueTween<float>* Tweens::Rotate(SceneObject* obj, float localDegrees, float duration) {
  Transform* t = &obj->transform();
  auto* tw =
      To([t] { return t->localRotation; }, [t](float v) { t->localRotation = v; }, localDegrees, duration);
  tw->SetLink(obj);
  return tw;
}

// An empty id matches nothing, so tweens without an id can't be killed in bulk by accident. Tweens
// already killed but not yet swept are left out of the count.
int Tweens::Kill(TweenId id, bool complete) {
  if (id.empty()) return 0;
  int n = 0;
  // Index loop: OnKill callbacks may make new tweens.
  for (size_t i = 0; i < Reg().active.size(); ++i) {
    Tween* t = Reg().active[i].get();
    if (t && !t->killed_ && t->id_ == id) {
      t->Kill(complete);
      ++n;
    }
  }
  return n;
}

// Unlike Kill, this also passes over tweens that have completed but are still in the list, so they
// are neither completed again nor counted.
int Tweens::Complete(TweenId id) {
  if (id.empty()) return 0;
  int n = 0;
  for (size_t i = 0; i < Reg().active.size(); ++i) {
    Tween* t = Reg().active[i].get();
    if (t && !t->killed_ && !t->completed_ && t->id_ == id) {
      t->Complete();
      ++n;
    }
  }
  return n;
}

bool Tweens::IsTweening(TweenId id) {
  for (auto& t : Reg().active)
    if (t && !t->killed_ && !t->completed_ && t->id_ == id) return true;
  return false;
}

void Tweens::KillAll(bool complete) {
  for (size_t i = 0; i < Reg().active.size(); ++i)
    if (Tween* t = Reg().active[i].get()) t->Kill(complete);
  // During a step the slots must stay: clearing would free the tween whose Advance is still
  // running and leave Step indexing past the end. Its sweep removes them instead.
  if (!Reg().stepping) Reg().active.clear();
}

void Tweens::SetCapacity(int tweeners, int sequences) {
  // Both kinds share one list, so the counts are added; a negative one counts as 0, so (-1, 50)
  // reserves 50.
  Reg().active.reserve(size_t(std::max(0, tweeners) + std::max(0, sequences)));
}

int Tweens::ActiveCount() {
  int n = 0;
  for (auto& t : Reg().active) n += t && !t->killed_;
  return n;
}

void Tweens::Step(float dt, float unscaledDt) {
  auto& r = Reg();
  r.stepping = true;
  // Tweens made during this step start on the next one.
  const size_t n = r.active.size();
  // With three tweens, one made by the second lands at index 3 and waits for the next step. The
  // list may reallocate meanwhile, but the tweens themselves don't move, so `t` stays good.
  for (size_t i = 0; i < n; ++i) {
    Tween* t = r.active[i].get();
    if (t) t->Advance(t->unscaled_ ? unscaledDt : dt);
  }
  r.stepping = false;
  // Frees killed tweens and drops slots emptied by Adopt, keeping the others in order.
  r.active.erase(std::remove_if(r.active.begin(), r.active.end(),
                                [](const std::unique_ptr<Tween>& t) { return !t || t->killed_; }),
                 r.active.end());
}

void Tweens::Install(Scene& scene) { scene.SetTweenStep(&Tweens::Step); }

}  // namespace engine
