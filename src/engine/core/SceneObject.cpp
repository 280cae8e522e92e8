/*
 * Keeps the scene tree consistent while objects are switched on and off, moved, reordered,
 * searched and torn down. A parent's child list owns its children and the scene's root list owns
 * the rest, so a structural change moves one unique_ptr between or within those lists. Calls that
 * may change whether an object is active in the hierarchy compare that state before and after, and
 * pass a real difference to ApplyActivity, which carries it down the tree. Teardown runs
 * MarkDestroyed over the subtree, children before their parent.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

// Wakes or sleeps the components of an object whose hierarchy activity just changed, then
// the children that are active themselves.
void SceneObject::ApplyActivity(SceneObject* o, bool nowActive) {
  // Index loop: a callback may add components.
  for (size_t i = 0; i < o->components().size(); ++i) o->components()[i]->ApplyActivity(nowActive);
  // A child whose own flag is off was asleep before and stays asleep, so its whole subtree is
  // skipped.
  for (int i = 0; i < o->childCount(); ++i)
    if (o->GetChild(i)->activeSelf()) ApplyActivity(o->GetChild(i), nowActive);
}

SceneObject::SceneObject(Scene* scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(this) {}

SceneObject::~SceneObject() = default;

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return !destroyed_;
}

void SceneObject::SetActive(bool on) {
  if (active_ == on || destroyed_) return;
  // Under an inactive parent both reads give false: the flag is stored, but no component hears of
  // it.
  bool was = activeInHierarchy();
  active_ = on;
  bool now = activeInHierarchy();
  if (was != now) ApplyActivity(this, now);
}

void SceneObject::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (wasActive != now) ApplyActivity(this, now);
}

void SceneObject::PropagateActiveOff() { ApplyActivity(this, false); }

void SceneObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner link and the list entry must be in place before the scene and the component's
  // wake-up code see it.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  scene_->Register(raw);
  if (activeInHierarchy()) raw->ApplyActivity(true);
}

// Hands ownership to the caller, so dropping the result deletes the object with its subtree. The
// object must be in the list that parent_ selects, since the search result is used unchecked.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject* p, bool worldPositionStays) {
  if (p == parent_ || p == this) return;
  for (SceneObject* a = p; a; a = a->parent_)
    if (a == this) return;  // would make a cycle
  // Activity and world values are derived by walking up the parents, so they are read while the
  // old parent is still linked.
  bool was = activeInHierarchy();
  Vec3 wpos = transform_.position();
  float wrot = transform_.rotation();
  Vec3 wscale = transform_.lossyScale();
  auto self = Detach();
  parent_ = p;
  (p ? p->children_ : scene_->roots_).push_back(std::move(self));
  if (worldPositionStays) {
    // parent_ already names the new parent, so these setters convert the world values into its
    // space.
    transform_.SetPosition(wpos);
    transform_.SetRotation(wrot);
    Vec3 ps = p ? p->transform_.lossyScale() : Vec3::One();
    // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis the parent scales to
    // zero gets 0 instead of a division by zero.
    transform_.localScale = {ps.x != 0 ? wscale.x / ps.x : 0, ps.y != 0 ? wscale.y / ps.y : 0,
                             ps.z != 0 ? wscale.z / ps.z : 0};
  }
  PropagateActive(was);
}

int SceneObject::GetSiblingIndex() const {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int cur = GetSiblingIndex();
  // With 4 siblings, 9 becomes 3 and -1 becomes 0.
  index = std::clamp(index, 0, int(list.size()) - 1);
  if (cur < 0 || cur == index) return;
  auto self = std::move(list[size_t(cur)]);
  list.erase(list.begin() + cur);
  // The index is the final position, counted after the removal: moving A in [A, B, C] to 2 leaves
  // [B, C], then gives [B, C, A].
  list.insert(list.begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  SetSiblingIndex(int(list.size()) - 1);
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // The first child with a matching name is taken and there is no backtracking: of two children
    // named "Panel", only the first is searched for "Title".
    const SceneObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name_ == part) {
        next = ch.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves this object and gives null, not the object itself.
  return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

SceneObject* SceneObject::FindDeep(std::string_view name) {
  if (name_ == name) return this;
  for (auto& ch : children_)
    if (auto* f = ch->FindDeep(name)) return f;
  return nullptr;
}

void SceneObject::MarkDestroyed() {
  for (auto& ch : children_) ch->MarkDestroyed();
  for (auto& c : components_) {
    // Skipping flagged components keeps OnDestroy from running twice. During OnDestroy the flag is
    // still false and the lifetime not yet killed.
    if (c->destroyed_) continue;
    c->StopAllRoutines();
    c->OnDestroy();
    c->destroyed_ = true;
    c->life_.Kill();
  }
  destroyed_ = true;
  life_.Kill();
}

}  // namespace engine
