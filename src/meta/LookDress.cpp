/*
 * Puts a look's pictures and colours from ResSnake onto UI images, using RenderBody's colour rule
 * so that previews match the match itself.
 */
#include "meta/LookDress.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "match/RenderBody.h"
#include "match/ResSnake.h"

void LookDress::Apply(const std::vector<engine::UiImage*>& bodies, engine::UiImage* eye,
                      engine::UiImage* mouth, const Look& look) {
  const ResSnake* res = ResSnake::Ins();
  if (!res) return;
  if (eye) eye->sprite = res->GetSnakeEye(look.eye);
  if (mouth) {
    const engine::Sprite* picture = res->GetSnakeMouth(look.mouth);
    mouth->sprite = picture;
    mouth->gameObject()->SetActive(picture != nullptr);
  }
  static const std::vector<int> none;
  const std::vector<int>& colors = look.colors ? *look.colors : none;
  const engine::Sprite* marked = res->GetSnakeMark(look.pattern);
  for (size_t k = 0; k < bodies.size(); ++k) {
    engine::UiImage* img = bodies[k];
    if (!img) continue;
    // `k` counts null entries too, so a missing segment doesn't shift the colours of those behind
    // it.
    img->color = RenderBody::SegmentColor(colors, int(k));
    if (k > 0 && marked) img->sprite = marked;  // the head keeps its face's picture
  }
}
