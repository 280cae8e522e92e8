#pragma once
// The player's profile, opened from the home screen's badge: the level and its bar as the
// home screen shows them, the best score, the longest survival, the kills, the total play
// time and the number of matches, and the nickname field. A name typed there is saved when
// the edit ends (any script, emoji and blanks alike, empty too; only what can be shown on
// one line, at most OwnInfo::kNickMax code points) and reaches the home screen when the
// dialog closes and the next match's leaderboard.

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"

namespace engine {
class InputField;
class Text;
class UiImage;
}  // namespace engine

class OwnInfoDlg : public CachedDialog<OwnInfoDlg> {
 public:
  // Widgets (assigned by the layout).
  engine::Handle<engine::Text> lblSurvival, lblKill, lblPlayTime, lblPlayNum;
  engine::Handle<engine::Text> lblMaxScore, lblLvl;
  engine::Handle<engine::InputField> lblNick;
  engine::Handle<engine::UiImage> lvlProgress;

  /// Opens the profile (made on first use) over the game activity.
  static void ShowDlg();

  /// Fills the records from the store, the level from the home screen, the name from the
  /// profile snapshot.
  void OnShown() override;
  /// The name field's edit ended: its text becomes the nickname and is stored.
  void OnNickEditOk();
  /// Closes; the home screen's name label takes the nickname.
  void Dismiss() override;
};
