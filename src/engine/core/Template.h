#pragma once
// A template is what a scene editor would call a prefab: a named factory that builds a
// subtree. Instantiating calls the factory and names the new root after the template.

#include <functional>
#include <string>

namespace engine {

class SceneObject;

struct Template {
  std::string name;
  /// Builds the subtree under `parent` (null: a scene root) and returns its root.
  std::function<SceneObject*(SceneObject* parent)> factory;

  bool empty() const { return !factory; }
  /// A new copy under `parent`, named after the template; null for an empty template.
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;
};

}  // namespace engine
