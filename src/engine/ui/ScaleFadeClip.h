#pragma once
// The pop-up clip of dialogs: one object scales while a group fades, both over the same
// time. Made for Animator states (the enter and exit animations of a dialog).

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Animator.h"

namespace engine {

class CanvasGroup;
class SceneObject;

struct ScaleFade {
  float fromScale = 1, toScale = 1;
  float fromAlpha = 1, toAlpha = 1;
  /// Seconds.
  float duration = 0.2f;
  Ease scaleEase = Ease::OutQuad;
  Ease fadeEase = Ease::Linear;
};

/// A clip that scales `scaled` uniformly and fades the opacity of `faded` as `motion` says.
/// The start values are shown at once, so a frame drawn before the first tween step
/// already looks like the start. Either target may be null (or gone): it is left alone.
Animator::Clip ScaleFadeClip(const Handle<SceneObject>& scaled, const Handle<CanvasGroup>& faded,
                             ScaleFade motion);

}  // namespace engine
