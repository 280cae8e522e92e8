/*
 * Returns a clip that, each time it is called, sets both start values and builds a new sequence
 * with the scale and fade tweens side by side.
 */
#include "engine/ui/ScaleFadeClip.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Animator::Clip ScaleFadeClip(const Handle<SceneObject>& scaled, const Handle<CanvasGroup>& faded,
                             ScaleFade m) {
  return [scaled, faded, m]() -> Tween* {
    // The handle is looked up at each step, so a target that goes away mid-tween is skipped.
    auto setScale = [scaled](float s) {
      if (SceneObject* o = scaled.get()) o->transform().localScale = {s, s, s};
    };
    auto setAlpha = [faded](float a) {
      if (CanvasGroup* g = faded.get()) g->alpha = a;
    };
    setScale(m.fromScale);
    setAlpha(m.fromAlpha);
    Sequence* seq = Tweens::NewSequence();
    seq->Append(
        Tweens::To([m] { return m.fromScale; }, setScale, m.toScale, m.duration)->SetEase(m.scaleEase));
    seq->Join(Tweens::To([m] { return m.fromAlpha; }, setAlpha, m.toAlpha, m.duration)->SetEase(m.fadeEase));
    return seq;
  };
}

}  // namespace engine
