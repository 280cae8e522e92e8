#pragma once
// Group settings for a UI subtree: an opacity that multiplies every graphic below (nested
// groups multiply), whether the widgets below accept input, and whether the subtree can be
// hit by pointers at all.

#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
 public:
  /// 0..1, multiplied into the colour alpha of every graphic in the subtree.
  float alpha = 1;
  /// False makes buttons, toggles and fields below ignore taps (and show disabled).
  bool interactable = true;
  /// False lets pointers pass through the subtree to whatever lies beneath.
  bool blocksRaycasts = true;

  /// Whether every enabled group on `obj` and its ancestors allows interaction.
  static bool AllowsInteraction(const SceneObject* obj);
};

}  // namespace engine
