#pragma once
// The look-trial offer before a match. The match only reads the look on trial; the dialog
// itself comes with the themes work.

#include <memory>

class SnakeSkin;

class SkinTryDlg {
 public:
  /// The look on trial for this match, or null.
  static inline std::shared_ptr<SnakeSkin> skin;
};
