/*
 * Keeps the root objects and a flat list of components, and drives the components through one
 * frame at a time. Frame sets the shared Time values first, since the later stages use them, then
 * walks the component list once per stage. Destruction has two phases: Destroy makes the callbacks
 * and parks the target at once, while FreeDestroyed releases memory after the end-of-frame hooks,
 * so the loops' raw pointers stay valid until then.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

namespace {
// Destroys its object when the delay has passed (DestroyDelayed).
class DelayedDestroy : public Component {
 public:
  DelayedDestroy(Handle<SceneObject> target, double seconds) : target_(std::move(target)), left_(seconds) {}
  // Counts in scaled time, so it stands still at a time scale of 0. A target destroyed earlier
  // reads as null, and then only the carrier object goes.
  void Update() override {
    left_ -= Time::deltaTime;
    if (left_ > 0) return;
    if (SceneObject* t = target_.get()) t->scene()->Destroy(t);
    scene()->Destroy(gameObject());
  }

 private:
  Handle<SceneObject> target_;
  double left_;
};
}  // namespace

Scene::Scene() {
  current_ = this;
  Time::time = Time::unscaledTime = 0;
  Time::frameCount = 0;
}

Scene::~Scene() {
  while (!roots_.empty()) Destroy(roots_.back().get());
  FreeDestroyed();
  if (current_ == this) current_ = nullptr;
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
  auto obj = std::make_unique<SceneObject>(this, std::move(name));
  SceneObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(obj));
  } else {
    roots_.push_back(std::move(obj));
  }
  return raw;
}

void Scene::Destroy(SceneObject* obj) {
  if (!obj || obj->destroyed_) return;
  if (obj->activeInHierarchy()) obj->PropagateActiveOff();
  obj->MarkDestroyed();
  graveyard_.push_back(obj->Detach());
  componentsDirty_ = true;
}

void Scene::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  c->StopAllRoutines();
  c->OnDestroy();
  c->destroyed_ = true;
  c->life_.Kill();
  deadComponents_.push_back(c);
  componentsDirty_ = true;
}

void Scene::DestroyDelayed(SceneObject* obj, double seconds) {
  if (!obj) return;
  if (seconds <= 0) {
    Destroy(obj);
    return;
  }
  CreateObject("~destroy " + obj->name())->AddComponent<DelayedDestroy>(Handle<SceneObject>(obj), seconds);
}

SceneObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view root = path.substr(0, slash);
  // For "Canvas/Hud/Score" the root is "Canvas" and "Hud/Score" is looked up below it. The first
  // live root of that name decides; later ones are not tried.
  for (auto& r : roots_)
    if (r->name() == root && !r->destroyed_)
      return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
  return nullptr;
}

void Scene::RunFixedSteps(float dt) {
  fixedAccumulator_ += dt;
  // With a fixed step of 0.02, adding 0.05 to an empty accumulator runs two steps and keeps 0.01
  // for the next frame.
  while (fixedAccumulator_ >= Time::fixedDeltaTime) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    // Indexed and bounded by the starting size, because a callback may add components and make the
    // vector reallocate.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c->started_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
  }
}

void Scene::Frame(float unscaledDt) {
  current_ = this;
  float dt = std::clamp(unscaledDt, 0.f, Time::maximumDeltaTime);
  Time::unscaledDeltaTime = dt;
  Time::deltaTime = dt * Time::timeScale;
  Time::time += Time::deltaTime;
  Time::unscaledTime += dt;
  ++Time::frameCount;

  RunFixedSteps(Time::deltaTime);

  // Components made during this frame's updates start in the next frame.
  size_t n = components_.size();
  // Pending Start calls all come before the first Update of the frame.
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->started_ && c->isActiveAndEnabled()) c->Update();
  }
  // The size is read anew each time, so components added earlier in this frame are visited too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->HasRoutines() && c->isActiveAndEnabled())
      c->StepRoutines(Time::deltaTime, Time::unscaledDeltaTime, Time::frameCount);
  }
  if (tweenStep_) tweenStep_(Time::deltaTime, Time::unscaledDeltaTime);
  n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
  for (auto& hook : endHooks_) hook();
  FreeDestroyed();
}

void Scene::FreeDestroyed() {
  if (!componentsDirty_) return;
  componentsDirty_ = false;
  // Must come before any object is freed, as the test reads each component's destroyed_ flag.
  components_.erase(
      std::remove_if(components_.begin(), components_.end(), [](Component* c) { return c->destroyed_; }),
      components_.end());
  for (Component* c : deadComponents_) {
    SceneObject* o = c->owner_;
    if (o->destroyed_) continue;  // freed with its object below
    auto& list = o->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
  }
  deadComponents_.clear();
  // Freeing may run destructors that destroy more objects; loop until settled.
  while (!graveyard_.empty()) {
    // Moved to a local first, so a destructor that calls Destroy adds to graveyard_ and not to the
    // vector being cleared.
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
  }
}

void Destroy(SceneObject* obj) {
  if (obj) obj->scene()->Destroy(obj);
}

}  // namespace engine
