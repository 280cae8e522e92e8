#pragma once
// The layouts of the reward chests and the gift pack: the online chest's dialog (the chest
// before its turning light, open or double-by-video-or-skip), the gift dialog (three chests
// to pick from, the coins, the open-all by video and the close) and the gift pack dialog
// (the discount, the countdown, one slot per reward kind, the crossed-out price and the buy
// button that shows the price). Every panel fits a landscape window and a phone held
// upright alike.

#include "engine/core/Template.h"

namespace GiftLayout {
/// The templates (their roots are named ChestDlg, GiftDlg and GiftPkgDlg).
engine::Template Chest();
engine::Template Gift();
engine::Template GiftPkg();
}  // namespace GiftLayout
