/*
 * Builds UI objects in layers: a builder makes a placed rectangle as a child object, then adds the
 * component that draws or reacts. Panel is made from Image, and the labelled buttons from Panel
 * and Label, so a change low down reaches what is built on it. Pictures and labels start with
 * raycastTarget off; the button builders turn it on for their background, so a press reaches the
 * button and not its label or face.
 */
#include "scene/UiBuild.h"

#include <algorithm>

#include "app/UIButton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace UiBuild {

engine::RectTransform* Rect(engine::SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                            Vec2 size, Vec2 pivot) {
  engine::RectTransform* rt = engine::RectTransform::Create(parent, name);
  rt->Place(anchor, pos, size, pivot);
  return rt;
}

engine::RectTransform* Stretch(engine::SceneObject* parent, const std::string& name) {
  engine::RectTransform* rt = engine::RectTransform::Create(parent, name);
  rt->StretchToParent();
  return rt;
}

// The vertical position is read first and written back at the end, after anchors and pivot have
// changed. With both side anchors on the parent's edges, sizeDelta is the difference from the
// parent's width: 264 and 206 in a parent of 600 leave 130.
void StretchX(engine::RectTransform* rt, float left, float right) {
  const Vec2 pos = rt->anchoredPosition();
  rt->anchorMin.x = 0;
  rt->anchorMax.x = 1;
  rt->pivot.x = 0;
  rt->sizeDelta.x = -(left + right);
  rt->SetAnchoredPosition({left, pos.y});
}

engine::UiImage* Image(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                       Vec2 anchor, Vec2 pos, Vec2 size, engine::Color color, Vec2 pivot) {
  engine::RectTransform* rt = Rect(parent, name, anchor, pos, size, pivot);
  auto* img = rt->gameObject()->AddComponent<engine::UiImage>();
  if (!sprite.empty()) img->SetSprite(sprite);
  img->color = color;
  img->raycastTarget = false;
  return img;
}

engine::UiImage* Panel(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                       Vec2 anchor, Vec2 pos, Vec2 size, engine::Color color, Vec2 pivot) {
  engine::UiImage* img = Image(parent, name, sprite, anchor, pos, size, color, pivot);
  img->type = engine::UiImage::Type::Sliced;
  return img;
}

// For example 28 gives 16.8, 18 gives 12 because 10.8 is too small, and 10 stays 10.
float MinFontSize(float fontSize) { return std::min(fontSize, std::max(12.f, fontSize * 0.6f)); }

engine::Text* Label(engine::SceneObject* parent, const std::string& name, const std::string& text,
                    float fontSize, Vec2 anchor, Vec2 pos, Vec2 size, engine::TextAnchor align, Vec2 pivot) {
  engine::RectTransform* rt = Rect(parent, name, anchor, pos, size, pivot);
  auto* t = rt->gameObject()->AddComponent<engine::Text>();
  t->SetText(text);
  t->fontSize = fontSize;
  t->alignment = align;
  t->bestFit = true;
  t->minFontSize = MinFontSize(fontSize);
  t->shadow = true;
  t->raycastTarget = false;
  return t;
}

namespace {
/// A sliced button of kind B with a click listener and a centred label inset from its rim.
template <class B>
B* LabelledButton(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                  const std::string& text, Vec2 anchor, Vec2 pos, Vec2 size, std::function<void()> onClick,
                  engine::Text** label) {
  engine::UiImage* img = Panel(parent, name, sprite, anchor, pos, size);
  img->raycastTarget = true;
  auto* b = img->gameObject()->AddComponent<B>();
  // An empty std::function throws when called, so it is never registered.
  if (onClick) b->AddListener(std::move(onClick));
  // The rim of the button picture is no place for letters; the label follows the button
  // when a layout resizes it.
  engine::Text* t = Label(img->gameObject(), "Label", text, size.y * 0.42f, {0.5f, 0.5f}, {0, 0}, size,
                          engine::TextAnchor::MiddleCenter);
  engine::RectTransform* rt = t->rectTransform();
  rt->StretchToParent();
  // Set after StretchToParent, this turns into an inset taken from the height at build time. A
  // button 100 high loses 20 units at each side and 10 above and below, and the inset stays the
  // same when the button is resized.
  rt->sizeDelta = {-size.y * 0.4f, -size.y * 0.2f};
  t->bold = true;
  *label = t;
  return b;
}
}  // namespace

engine::Button* Button(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                       const std::string& text, Vec2 anchor, Vec2 pos, Vec2 size,
                       std::function<void()> onClick) {
  engine::Text* label = nullptr;
  return LabelledButton<engine::Button>(parent, name, sprite, text, anchor, pos, size, std::move(onClick),
                                        &label);
}

UIButton* TextButton(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                     Vec2 anchor, Vec2 pos, Vec2 size, std::function<void()> onClick) {
  engine::Text* label = nullptr;
  // The label starts empty, and UIButton gets a handle to it, so the text is written through the
  // button later.
  auto* b = LabelledButton<UIButton>(parent, name, sprite, "", anchor, pos, size, std::move(onClick), &label);
  b->label.Reset(label);
  return b;
}

UIButton* HitButton(engine::SceneObject* parent, const char* name, Vec2 pos, float hit, const char* sprite,
                    Vec2 size) {
  // No sprite and zero alpha: the area is invisible but still takes presses. The face above it
  // lets them through, so `hit` alone sets the tappable size.
  engine::UiImage* area = Image(parent, name, "", {0.5f, 0.5f}, pos, {hit, hit}, engine::Color{0, 0, 0, 0});
  area->raycastTarget = true;
  auto* b = area->gameObject()->AddComponent<UIButton>();
  engine::UiImage* face = Panel(area->gameObject(), "Face", sprite, {0.5f, 0.5f}, {0, 0}, size);
  b->items.push_back(face);
  return b;
}

}  // namespace UiBuild
