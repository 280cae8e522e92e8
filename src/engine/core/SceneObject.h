#pragma once
// A node of the scene: a name, an active flag, a parent with ordered children, a transform
// and components. Objects are owned by their parent (or by the scene when they are roots);
// Destroy detaches an object at once and frees it at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject {
 public:
  SceneObject(Scene* scene, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return active_; }
  /// Active itself and every parent active.
  bool activeInHierarchy() const;
  /// Sets the own active flag; components get OnEnable/OnDisable as the hierarchy changes.
  void SetActive(bool on);
  bool destroyed() const { return destroyed_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  SceneObject* parent() const { return parent_; }
  /// Moves under `p` (null: a scene root), at the end of its children. With
  /// `worldPositionStays` the world placement is kept, otherwise the local values are.
  void SetParent(SceneObject* p, bool worldPositionStays = true);
  int childCount() const { return int(children_.size()); }
  SceneObject* GetChild(int i) const { return children_[size_t(i)].get(); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// A descendant by a '/'-separated path of names ("Panel/Title"), or null.
  SceneObject* Find(std::string_view path) const;
  /// The first descendant (depth first, self included) with this name, or null.
  SceneObject* FindDeep(std::string_view name);

  /// Adds a component; it wakes at once when the object is active in the hierarchy.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Lifetime& lifetime() { return life_; }

 private:
  friend class Scene;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  std::unique_ptr<SceneObject> Detach();
  void PropagateActive(bool wasActive);
  /// Puts the subtree to sleep as if deactivated (before a destroy).
  void PropagateActiveOff();
  static void ApplyActivity(SceneObject* o, bool nowActive);
  void MarkDestroyed();

  Scene* scene_;
  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  Lifetime life_;
};

}  // namespace engine
