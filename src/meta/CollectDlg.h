#pragma once
// The coin-collect dialog every coin reward goes through: a turning light behind the coin
// and the amount, with a chime; it closes by itself 0.8 s later, and once it is gone the
// coins are credited and fly to the coin label that asked for them (UIParticle), which
// counts up. The coins are credited exactly once: when the dialog has closed, or, if it is
// torn down or hidden before that, or another reward comes first, at that moment.

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

class CollectDlg : public CachedDialog<CollectDlg> {
 public:
  /// Seconds the dialog shows before it closes by itself.
  static constexpr float kShowTime = 0.8f;

  // Widgets (assigned by the layout).
  engine::Handle<engine::UiImage> flash;  ///< the turning light
  engine::Handle<engine::Text> lblCoin;   ///< " +amount"

  // The reward being shown (set by ShowDlg).
  int coinAdd = 0;
  int unit = 0;                          ///< coins per flying coin
  engine::Handle<engine::Text> animLbl;  ///< the coin label the coins fly to; may be null
  engine::Vec3 startPos{};               ///< where the coins fly from (UIParticle's positions)

  /// Shows `coinAdd` coins that will fly from `startPos` to `animLbl` in coins of `unit`.
  /// Without the dialog's layout the coins are credited and fly at once.
  static void ShowDlg(int coinAdd, engine::Vec3 startPos, engine::Text* animLbl, int unit);

  /// The amount, the light, the chime and the close 0.8 s later.
  void OnShown() override;
  /// Closes the dialog and stops the light.
  void Dismiss() override;
  /// Taken, and nothing happens: the dialog closes by itself.
  bool OnBackPressed() override { return true; }
  /// The exit animation's end: credits the coins and lets them fly.
  void OnAnimExit(int complete) override;
  /// Hidden or torn down before it closed: the coins are credited without the show.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  /// Credits the reward if it is not yet; `show` also lets the coins fly.
  void Credit(bool show);
  bool pending_ = false;  ///< a reward is shown but not yet credited
  int showing_ = 0;       ///< counts the showings, so a late close of an earlier one is ignored
};
