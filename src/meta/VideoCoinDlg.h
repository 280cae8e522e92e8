#pragma once
// The offer of 100 coins for a rewarded video, over the home screen (scene 0) or the theme
// screen (any other scene): watched to the end, the dialog closes and the coins fly to that
// screen's coin label; closed early, the dialog closes and nothing is granted.

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class VideoCoinDlg : public CachedDialog<VideoCoinDlg> {
 public:
  /// Coins of a watched video and their fly unit.
  static constexpr int kCoins = 100;
  static constexpr int kCoinUnit = 10;

  /// 0: opened over the home screen; any other value: over the theme screen.
  int scene = 0;
  engine::Handle<engine::Text> lblTip;  ///< what the video gives (assigned by the layout)

  /// Opens the dialog for `scene` (made on first use).
  static void ShowDlg(int scene);

  /// The offer's text.
  void OnShown() override;
  /// Asks for the rewarded video.
  void OnBtnWatch();
  /// The video was watched to the end: the dialog closes and the coins fly.
  void OnWatchOk();
  /// The video was closed: the dialog closes.
  void OnWatchClose();

 private:
  /// The coin label of the screen the dialog was opened over.
  engine::Text* Target() const;
};
