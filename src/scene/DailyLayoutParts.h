#pragma once
// What the daily dialogs' layouts share: the framed panel with its title and close button.

#include "app/DialogLayout.h"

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
}  // namespace DailyLayoutParts
