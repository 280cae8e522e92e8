/*
 * Builds one tween sequence that covers the screen, swaps the views and uncovers it again. The
 * steps run after Show has returned, so they own their callbacks and reach the curtain and the
 * object through handles.
 */
#include "app/UITransition.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "player/Preference.h"

using namespace engine;

void UITransition::Show(std::function<void()> onHide, std::function<void()> onShow,
                        std::function<void()> onOver, float duration) {
  // Scaled before any step is built, so the pause shrinks too: 0.3 s gives 0.3 + 0.1 + 0.3 = 0.7
  // s, or 0.12 + 0.04 + 0.12 = 0.28 s reduced.
  if (Preference::ReducedMotion()) duration *= kReducedMotionShare;
  Handle<UiImage> curtain = image;
  Handle<SceneObject> self(gameObject());
  if (UiImage* img = curtain.get()) img->color = Color{0, 0, 0, 0};
  gameObject()->SetActive(true);
  auto alpha = [curtain] { return curtain ? curtain->color.a : 0.f; };
  auto setAlpha = [curtain](float a) {
    if (UiImage* img = curtain.get()) img->color.a = a;
  };
  Sequence* seq = Tweens::NewSequence();
  seq->Append(Tweens::To(alpha, setAlpha, 1.f, duration))
      ->AppendInterval(duration / 3)
      ->AppendCallback([onHide = std::move(onHide), onShow = std::move(onShow)] {
        // Both must hold a callable, as calling an empty std::function throws; only `onOver` may
        // be empty.
        onHide();
        onShow();
      })
      ->Append(Tweens::To(alpha, setAlpha, 0.f, duration))
      ->AppendCallback([self, onOver = std::move(onOver)] {
        if (SceneObject* o = self.get()) o->SetActive(false);
        if (onOver) onOver();
      });
  // The fade's steps reach into the views it swaps: it ends with its curtain.
  seq->SetUpdate(true)->SetLink(gameObject());
}
