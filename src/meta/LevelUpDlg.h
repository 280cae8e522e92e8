#pragma once
// The level-up announcement: the home screen opens it once when the player's level has
// risen. A light turns behind the new level's number; a check box (on by default, hidden
// on builds that hide sharing) shares the best score as the dialog is confirmed. It grants
// nothing. The layout (template `layLvlUp`) assigns the widgets.

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Toggle;
class UiImage;
}  // namespace engine

class LevelUpDlg : public CachedDialog<LevelUpDlg> {
 public:
  /// The level to announce.
  int lvl = 0;
  // Widgets (assigned by the layout).
  engine::Handle<engine::UiImage> flash;  ///< the turning light behind the number
  engine::Handle<engine::Text> lblLvl;
  engine::Handle<engine::Toggle> tgShare;

  /// Opens the dialog for `lvl` (the home screen, after a refresh that saw the rise).
  static void ShowDlg(int lvl);
  /// The number, the light, and the share box unless the build hides sharing.
  void OnShown() override;
  /// Confirm: closes; shares the best score ("LvlUp") when the share box is shown and on.
  void OnBtnSure();
  /// Closes, and the light stops.
  void Dismiss() override;
};
