#pragma once
// The daily sign-in reward dialog.
// Its layout and content come with its own work; until then opening it is logged.

#include <string>

#include "app/DateUtil.h"
#include "engine/core/Log.h"
#include "player/StorageSnake.h"

class SignInDlg {
 public:
  /// The dialog was opened automatically; once it has closed the video coin dialog follows.
  static inline bool isAutoJump = false;
  /// Today's reward can be collected: the last claim was on another local day.
  static bool CanReward() { return DateUtil::GetCurrDayInt() != StorageSnake::GetSignInDay(); }
  /// Opens the dialog.
  static void ShowDlg() { engine::Log::Info("SignInDlg.ShowDlg (the sign-in dialog comes later)"); }
  /// Frees the cached dialog (the home screen does it when a match starts). Nothing is
  /// cached yet.
  static void CheckDestroy() {}
};
