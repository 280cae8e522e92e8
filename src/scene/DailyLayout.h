#pragma once
// The layouts of the daily dialogs: the seven-day sign-in ladder, the daily task list and
// the lucky wheel. Each fits a landscape window and a phone held upright alike (its
// content stays within 620 reference units across).

#include "engine/core/Template.h"

namespace DailyLayout {
/// The sign-in dialog (root SignInDlg): the seven day tiles, claim and claim double.
engine::Template SignIn();
/// The task dialog (root TaskDlg): one row per daily task.
engine::Template Task();
/// The wheel dialog (root WheelDlg): the eight slices, the pointer, the spin buttons.
engine::Template Wheel();
}  // namespace DailyLayout
