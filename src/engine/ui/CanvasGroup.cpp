/*
 * Walks from an object up to its root and refuses interaction at the first enabled,
 * non-interactable group; a null object is allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const SceneObject* obj) {
  for (const SceneObject* o = obj; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->interactable)
        return false;
  return true;
}

}  // namespace engine
