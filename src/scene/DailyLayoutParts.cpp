/*
 * Builds the frame a daily dialog is filled into and its bottom buttons, which take two steps:
 * BottomButton makes the picture with its click component, then ButtonLabel hangs the text on it
 * and enters it in the same tint list.
 */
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
  // The title keeps clear of the close button on both sides, so it stays centred.
  Text* t =
      ui::Label(content, "Title", "", 40, {0.5f, 1}, {0, -48}, {size.x - 212, 60}, TextAnchor::MiddleCenter);
  t->SetTermKey(title);
  t->bold = true;
  // The place is measured from the panel's centre. At a width of 620 the 100 unit hit area starts
  // at 310 - 54 - 50 = 206, just past the title's edge at (620 - 212) / 2 = 204.
  UIButton* close =
      ui::HitButton(content, "BtnClose", {size.x / 2 - 54, size.y / 2 - 50}, 100, kButtonOrange, {64, 64});
  Text* cross = ui::Label(close->gameObject()->Find("Face"), "Label", "\xE2\x9C\x95", 34, {0.5f, 0.5f},
                          {0, 3}, {56, 56}, TextAnchor::MiddleCenter);
  cross->bold = true;
  // The close button has no listener yet; the caller adds it.
  return {r, close};
}

UIButton* BottomButton(SceneObject* parent, const char* name, const char* sprite, float x, float y,
                       Vec2 size) {
  UiImage* img = ui::Panel(parent, name, sprite, {0.5f, 0}, {x, y}, size);
  img->raycastTarget = true;
  auto* b = img->gameObject()->AddComponent<UIButton>();
  b->items.push_back(img);
  return b;
}

Text* ButtonLabel(UIButton* b, const char* term, float x, float width, float fontSize) {
  Text* t = ui::Label(b->gameObject(), "Label", "", fontSize, {0.5f, 0.5f}, {x, 2}, {width, fontSize * 1.75f},
                      TextAnchor::MiddleCenter);
  t->bold = true;
  t->SetTermKey(term);
  // Call this once per button: a second call would replace `label` but leave both texts in
  // `items`.
  b->label = t;
  b->items.push_back(t);
  return t;
}

}  // namespace DailyLayoutParts
