/*
 * Runs the stored factory and renames the root it returns; a missing factory or a null root gives
 * null.
 */
#include "engine/core/Template.h"

#include "engine/core/SceneObject.h"

namespace engine {

SceneObject* Template::Instantiate(SceneObject* parent) const {
  if (!factory) return nullptr;
  SceneObject* obj = factory(parent);
  if (obj) obj->SetName(name);
  return obj;
}

}  // namespace engine
