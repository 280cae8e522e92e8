#pragma once
// Small builders for the scene's UI trees: a rectangle, a picture, a label, a button, each
// placed by anchor, position, size and pivot as a scene editor would set them. Every label
// fits its rectangle in every language: it shrinks its font, down to `MinFontSize`, and
// cuts what still does not fit with an ellipsis.

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class RectTransform;
class UiImage;
class Text;
class Button;
enum class TextAnchor;
}  // namespace engine
class UIButton;

namespace UiBuild {
using engine::Vec2;
/// A rectangle under `parent`.
engine::RectTransform* Rect(engine::SceneObject* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                            Vec2 size, Vec2 pivot = {0.5f, 0.5f});
/// A rectangle filling `parent`.
engine::RectTransform* Stretch(engine::SceneObject* parent, const std::string& name);
/// Makes `rt` span its parent's width less `left` and `right` units, keeping its vertical
/// placement: it follows the parent when the parent is resized.
void StretchX(engine::RectTransform* rt, float left, float right);
/// A picture from the atlas (empty name: a plain rectangle); pointers pass through it.
engine::UiImage* Image(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                       Vec2 anchor, Vec2 pos, Vec2 size, engine::Color color = engine::Color::White(),
                       Vec2 pivot = {0.5f, 0.5f});
/// A sliced panel picture.
engine::UiImage* Panel(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                       Vec2 anchor, Vec2 pos, Vec2 size, engine::Color color = engine::Color::White(),
                       Vec2 pivot = {0.5f, 0.5f});
/// The smallest size a label of `fontSize` shrinks to: six tenths, but never below 12
/// units (readable on a phone) unless the label is smaller than that to begin with.
float MinFontSize(float fontSize);
/// A best-fit label; pointers pass through it.
engine::Text* Label(engine::SceneObject* parent, const std::string& name, const std::string& text,
                    float fontSize, Vec2 anchor, Vec2 pos, Vec2 size, engine::TextAnchor align,
                    Vec2 pivot = {0.5f, 0.5f});
/// A sliced button with a click listener and a centred label inset from its rim.
engine::Button* Button(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                       const std::string& text, Vec2 anchor, Vec2 pos, Vec2 size,
                       std::function<void()> onClick);
/// The same with a click sound (UIButton) whose SetText writes its label.
UIButton* TextButton(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                     Vec2 anchor, Vec2 pos, Vec2 size, std::function<void()> onClick);
/// A tappable area of `hit` units with a visible button `size` units inside it, so a small
/// button is still a finger's size.
UIButton* HitButton(engine::SceneObject* parent, const char* name, Vec2 pos, float hit, const char* sprite,
                    Vec2 size);
}  // namespace UiBuild
