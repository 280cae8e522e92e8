#pragma once
// The look-trial offer before a match. The match only reads the look on trial; the dialog
// itself comes with the themes work.

#include <memory>

#include "arena/ArenaTypes.h"
#include "engine/core/Log.h"

class SnakeSkin;

class SkinTryDlg {
 public:
  /// The look on trial for this match, or null.
  static inline std::shared_ptr<SnakeSkin> skin;

  /// Offers a look to try before a match in `mold` (`isReplay`: before a replay); true when
  /// the dialog opened, which then starts the match itself when it closes. Until the dialog
  /// comes, nothing is offered.
  static bool ShowDlg(PlayMold mold, bool isReplay) {
    engine::Log::Info("SkinTryDlg.ShowDlg(" + std::to_string(int(mold)) + (isReplay ? ", replay" : "") +
                      ") (the skin trial comes later)");
    return false;
  }
};
