#pragma once
// The look-trial dialog's layout: the title, the snake in the look on offer weaving across a
// light panel, the line that says what the video gives, the try button with the video mark
// and the close button. It fits a landscape window and a phone held upright alike.

#include "engine/core/Template.h"

namespace SkinTryLayout {
/// The template the dialog is made from (its root is named SkinTryDlg).
engine::Template Template();
}  // namespace SkinTryLayout
