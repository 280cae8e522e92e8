#pragma once
// The end-of-match dialog: the match's score, length and kills, a replay and the way out.
// Its rewards and sharing come with the dialogs work.

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class GameOverDlg : public CachedDialog<GameOverDlg> {
 public:
  /// The match summary (assigned by the layout).
  engine::Handle<engine::Text> result;
  /// The player finished first.
  bool isNum1 = false;

  /// Opens the dialog; `isNum1` when the player finished first.
  static void ShowDlg(bool isNum1);
  /// Fills the summary from the match record.
  void OnShown() override;
  /// Replay: a new match in the same mode.
  void OnBtnRePlay();
  /// Close, and the back key: out of the match.
  void OnBtnClose();
  bool OnBackPressed() override;
};
