#pragma once
// The gift pack offer on the home screen: which pack of the sequence is current and how
// long its countdown has left, restored from the store when the home screen is built. The
// purchase handler reads the sequence to credit a bought pack, and the home screen's pack
// button opens the current one. The offer's pop-up schedule and countdown come with the
// gift pack dialog; until then OnEnterHome only notes the visit.

#include <cstdint>

#include "engine/core/Component.h"
#include "meta/GiftConfig.h"

class GiftPkgLogic : public engine::Component {
 public:
  /// The component, set when it is created.
  static inline GiftPkgLogic* Ins = nullptr;

  /// Matches played before the first pop-up, matches between pop-ups, seconds in an hour.
  static constexpr int OpenPlayTime = 7;
  static constexpr int PopPerTime = 4;
  static constexpr int HourSec = 3600;

  /// The pack sequence (set by the scene before the component wakes).
  GiftConfig config;

  bool isOpen = false;         ///< the offer has opened (it stays open)
  int nextPop = OpenPlayTime;  ///< played matches at which the pack pops up next
  float timeLast = 0;          ///< seconds left on the current pack's countdown
  int64_t timeTarget = 0;      ///< stored end of the countdown, clock seconds
  int currIdx = 0;             ///< index of the current pack in config.items

  /// The current pack; null when the sequence is empty.
  const GiftCfgItem* item() const;

  /// Sets Ins and restores the current pack, the offer state and the countdown. A stored
  /// pack index outside the sequence is logged and the last pack is taken.
  void Awake() override;
  void OnDestroy() override;
  /// The player has entered the home screen (not back from the theme screen).
  void OnEnterHome();
};
