#pragma once
// The pre-match dialog: before every match, from a home mode button or a replay after the
// game over, it offers three props for the coming match (a magnet, a shield, a score
// bonus). Selecting a prop that has no free use left reserves its price in the profile
// snapshot only; the store is charged once, at the start, and closing gives the
// reservation back by reloading the balance. The start hands the selection to the match
// record and starts the match through the action it was given. The back key does nothing
// while the dialog shows.

#include <functional>
#include <vector>

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}
class ReadyItem;

class ReadyDlg : public CachedDialog<ReadyDlg> {
 public:
  /// What the dialog needs from the home screen, which fills it when it is created (the
  /// dialog lives in the meta layer beside the home screen but does not include it).
  struct Home {
    /// The screen whose dialog layer holds the dialog.
    engine::Handle<Activity> screen;
    /// The player's level as the home screen last computed it (its nowLvl); 0 when unset.
    std::function<int()> level;
    /// The home screen's coin label: it shows the balance less the reserved prices.
    engine::Handle<engine::Text> lblCoin;
    /// The home screen's refresh (its InfoUpdate), run when the dialog closes.
    std::function<void()> infoUpdate;
  };
  static inline Home home;

  /// Reported when a prop is selected or deselected, followed by the prop's index.
  static constexpr const char* kEventSelect = "ZReadyItemSelect";
  static constexpr const char* kEventUnSelect = "ZReadyItemUnSelect";
  static constexpr const char* kEventStart = "ZReadyStart";
  static constexpr const char* kEventClose = "ZReadyClose";

  /// A dialog to close when the match starts (the game-over dialog on a replay), or none.
  engine::Handle<UIDialog> overDlg;
  /// What starts the match (behind a screen fade, so it is built after the start's steps).
  std::function<void()> onStart;
  /// The three prop rows in index order (assigned by the layout).
  std::vector<engine::Handle<ReadyItem>> items;
  /// The player's level when the dialog was last shown.
  int level = 0;

  /// Opens the dialog (made on first use) with the start action and the dialog to close
  /// at the start. Home mode buttons pass no dialog; the game-over replay passes itself.
  static void ShowDlg(std::function<void()> onStart, UIDialog* overDlg = nullptr);

  /// Made: every row learns its dialog and index.
  void OnCreate(Activity* context) override;
  /// Each showing starts with no prop selected, at the home screen's level.
  void OnShown() override;
  /// Taken, and nothing happens: only the buttons leave the dialog.
  bool OnBackPressed() override { return true; }

  /// Toggles a prop paid with coins: selecting reserves its price in the profile snapshot
  /// (with too few coins only the toast shows), deselecting gives it back.
  void OnItemCoin(int index);
  /// Toggles a prop that has free uses.
  void OnItemNum(int index);
  /// Start: closes (and the game-over dialog), starts the match, spends the selected props
  /// and hands them to the match record.
  void OnBtnStart();
  /// Close without starting: the reservation is given back.
  void OnBtnClose();

 private:
  ReadyItem* Item(int index) const;
  void CheckAll();
  static void Report(const char* event, int index);
};
