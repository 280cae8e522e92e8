#pragma once
// The in-match exit question: leave the match or keep playing. The match's back button and
// the back key open it while the match is played; the match driver closes it when the
// player dies. Leaving records nothing of the match: no best score, survival, play time,
// match count or experience.

#include "app/CachedDialog.h"

class ExitGameDlg : public CachedDialog<ExitGameDlg> {
 public:
  /// Seconds after leaving before the interstitial advert is asked for, and its scene.
  static constexpr float kAdvertDelay = 1;
  static constexpr const char* kAdvertScene = "GameExit";

  /// Opens the question, only while the match is played.
  static void ShowDlg();
  /// Closes the question if it is open.
  static void Hide();
  /// Leave the match: closes the question; while the match is still played, the battle's
  /// state ends, the way home begins, the interstitial follows a second later, the match
  /// is reported with its seconds so far and the banner hides. After the match ended
  /// meanwhile (the snake died), only the question closes.
  void OnBtnSure();
  /// Keep playing; the back key while the question is open does the same (the base's
  /// back handling closes the dialog).
  void OnBtnClose() { Dismiss(); }
};
