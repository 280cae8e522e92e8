#pragma once
// What the daily dialogs' layouts share: the framed panel with its title and close button.

#include "app/DialogLayout.h"

namespace engine {
class Text;
}

class UIButton;

namespace DailyLayoutParts {
/// Narrow enough for a phone held upright (640 units across).
inline constexpr float kWidth = 620;
/// A dialog root with the framed panel of `size`, the title of term `title` at its top and
/// the round close button (BtnClose) at its upper right.
struct Framed {
  DialogRoot r;
  UIButton* close = nullptr;
};
Framed Frame(engine::SceneObject* parent, const char* name, engine::Vec2 size, const char* title);
/// A big button at the bottom of a dialog: its picture (tinted with its state) centred
/// `x` units across and `y` units above the bottom of `parent`.
UIButton* BottomButton(engine::SceneObject* parent, const char* name, const char* sprite, float x, float y,
                       engine::Vec2 size);
/// The button's label of term `term`, `width` units wide, centred `x` units across.
engine::Text* ButtonLabel(UIButton* b, const char* term, float x, float width, float fontSize);
}  // namespace DailyLayoutParts
