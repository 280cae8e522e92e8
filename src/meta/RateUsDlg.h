#pragma once
// The rating prompt, offered when the player comes home from a match: at most once a day,
// never again once the player has rated, and never in builds for the store that forbids it
// (application identifiers ending in "huawei"). One to three stars are thanked with a
// toast; four or five open the store's rating page. Closing without rating stores nothing,
// so the offer comes back a day later.

#include <cstdint>

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"

class RateStarActor;

class RateUsDlg : public CachedDialog<RateUsDlg> {
 public:
  /// The offer is held back while less than a day has passed since the last one: now
  /// minus the last offer at most this many milliseconds.
  static constexpr int64_t kHoldBackMs = 86'399'999;
  /// When this run began, milliseconds since 1970 UTC (the game activity sets it at start).
  static inline int64_t GameStartTime = 0;

  /// The stars (assigned by the layout).
  engine::Handle<RateStarActor> rate;

  /// Shows the prompt when it is due (see above), storing the time of the offer.
  static void ShowDlg();
  /// Submits the chosen stars; nothing happens before a star is chosen.
  void OnBtnRate();
};
