#pragma once
// The pre-match props dialog's layout: the panel with its title and close button, one card
// per prop (its name, picture and count of free uses; below it the free tag, the coin
// price or the mark of a selected prop; over it the lock of a prop not unlocked yet) and
// the start button. It fits a landscape window and a phone held upright alike.

#include <array>

#include "engine/core/Template.h"

namespace ReadyLayout {
/// Coins one use of each prop costs once its free uses are gone: magnet, shield, score bonus.
inline constexpr std::array<int, 3> kPrice = {100, 150, 200};
/// The template the dialog is made from (its root is named ReadyDlg).
engine::Template Template();
}  // namespace ReadyLayout
