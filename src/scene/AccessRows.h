#pragma once
// The settings rows of the options that help players see and follow the game: the
// colour-blind-safe arena, reduced motion and the interface size.

namespace SettingsLayout {
class SettingRows;
}
class HudFit;
class SettingDlg;

/// Adds the three rows to the settings' first page, after the rows made so far.
void AddAccessRows(HudFit& fit, SettingsLayout::SettingRows& rows, SettingDlg& dlg);
