#pragma once
// The offer of 100 coins for a rewarded video; scene 0 over the home screen, any other over the theme screen.
// Its layout and content come with its own work; until then opening it is logged.

#include <string>

#include "engine/core/Log.h"

class VideoCoinDlg {
 public:
  /// Opens the dialog.
  static void ShowDlg(int scene) {
    engine::Log::Info("VideoCoinDlg.ShowDlg(" + std::to_string(scene) +
                      ") (the video coin dialog comes later)");
  }
};
