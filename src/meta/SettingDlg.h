#pragma once
// The settings dialog: music, sound, switches, background, food and language.
// Its layout comes with its own work; until then opening it is logged.

class SettingDlg {
 public:
  /// Once, when the game activity is created: a music volume above 0.6 (the default 1 of
  /// a first start) is lowered to 0.2, stored and applied; a player's own choice (0.2 or 0)
  /// stays.
  static void FirstOpenCheck();
  /// Opens the dialog.
  static void ShowDlg();
};
