#include "scene/DailyLayoutParts.h"

#include "app/UIButton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace DailyLayoutParts {

Framed Frame(SceneObject* parent, const char* name, Vec2 size, const char* title) {
  DialogRoot r = DialogLayout::Build(parent, name, size);
  r.panel->SetSprite(kPanel);
  r.panel->type = UiImage::Type::Sliced;
  r.panel->color = Color::White();
  SceneObject* content = r.content->gameObject();
  // The title leaves room for the close button on both sides, so it stays centred.
  Text* t =
      ui::Label(content, "Title", "", 40, {0.5f, 1}, {0, -48}, {size.x - 240, 60}, TextAnchor::MiddleCenter);
  t->SetTermKey(title);
  t->bold = true;
  UIButton* close =
      ui::HitButton(content, "BtnClose", {size.x / 2 - 54, size.y / 2 - 50}, 100, kButtonOrange, {64, 64});
  Text* cross = ui::Label(close->gameObject()->Find("Face"), "Label", "\xE2\x9C\x95", 34, {0.5f, 0.5f},
                          {0, 3}, {56, 56}, TextAnchor::MiddleCenter);
  cross->bold = true;
  return {r, close};
}

}  // namespace DailyLayoutParts
