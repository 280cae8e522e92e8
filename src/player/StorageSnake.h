#pragma once
// Every value the game remembers between runs, one named accessor each. This is the one
// place that names the store's keys; the keys that other screens read and write directly
// (wheel spins, pre-match props, gift packs) are named here too, with their defaults.
// Class-wide operations only, main thread only. Each Set/Add is durable when it returns;
// a game action that changes several values wraps them in an engine::Transaction.

#include <cstdint>
#include <string>

#include "arena/ArenaTypes.h"
#include "player/Preference.h"

class StorageSnake : public Preference {
 public:
  // Keys, exactly as stored.
  static constexpr const char* kCoin = "Coin";
  static constexpr const char* kSnakeNoAd = "SnakeNoAd";
  /// Prefix of the record of one credited store order: "PayOrder.<order id>".
  static constexpr const char* kPayOrder = "PayOrder.";
  static constexpr const char* kMaxSurvival = "MaxSurvival";
  static constexpr const char* kPlayTime = "PlayTime";
  static constexpr const char* kPlayNum = "PlayNum";
  static constexpr const char* kMaxScore = "MaxScore";
  static constexpr const char* kGameExp = "GameExp";
  static constexpr const char* kKillers = "Killers";
  static constexpr const char* kOwnNick = "OwnNick";
  static constexpr const char* kOptInterface = "OptInterface";
  static constexpr const char* kOptOverlay = "OptOverlay";
  static constexpr const char* kOptJoystick = "OptJoystick";
  static constexpr const char* kOptBG = "OptBG";
  static constexpr const char* kOptFace = "OptFace";
  static constexpr const char* kCharacter = "Character";
  static constexpr const char* kSignInDay = "SignInDay";
  static constexpr const char* kSignInTime = "SignInTime";
  static constexpr const char* kSignInIndex = "SignInIndex";
  static constexpr const char* kRateStar = "RateStar";
  static constexpr const char* kRateTip = "RateTip";
  static constexpr const char* kTaskDay = "TaskDay";
  static constexpr const char* kTumblerKeys = "TumblerKeys";
  /// Free lucky-wheel spins left (integer, default kSnakeWheelNumDefault).
  static constexpr const char* kSnakeWheelNum = "SnakeWheelNum";
  static constexpr int kSnakeWheelNumDefault = 1;
  /// Index of the current gift pack offer (integer, default 0).
  static constexpr const char* kKeyGiftPkgId = "KeyGiftPkgId";
  /// 1 once the gift pack offer has been opened (integer; absent means not open).
  static constexpr const char* kKeyGiftPkgOpen = "KeyGiftPkgOpen";
  /// Finished-match count at which the gift pack pops up next (integer, default 7).
  static constexpr const char* kKeyNextPopTurn = "KeyNextPopTurn";
  static constexpr int kKeyNextPopTurnDefault = 7;
  /// Expiry of the current gift pack offer in clock seconds (64-bit integer, default 0).
  static constexpr const char* kKeyGPTimeTarget = "KeyGPTimeTarget";
  /// Free uses a pre-match prop starts with when its key is absent (the pre-match dialog's
  /// reading; a purchase credit adds to 0 instead).
  static constexpr int kReadyPropInitial = 2;
  /// Highest upgrade level of a power-up bottle.
  static constexpr int kBotLvlMax = 10;

  // Composed keys.
  /// "BotLvl" followed by the bottle's name (BotLvlBotMagnetic); empty for a kind that is
  /// not a bottle. The strings live for the whole run.
  static const std::string& BotLvlKey(FoodId bottle);
  /// "TaskItem_<id>".
  static std::string TaskItemKey(int taskId);
  /// "WheelTap<yyyyMMdd>".
  static std::string WheelTapKey(int day);
  /// "KeyReadyProp<index>" (index 0, 1 or 2): free uses left of one pre-match prop.
  static std::string ReadyPropKey(int index);

  /// Coin balance, default 0.
  static int GetCoin();
  /// Stores balance + delta (a negative delta spends) and returns the new balance. Not
  /// clamped at 0: spending paths check the balance first. Saturates at the integer range.
  static int AddCoin(int delta);
  /// The player bought the removal of adverts.
  static void SetNoAd();
  static bool GetNoAd();
  /// The store's order `orderId` was credited (kept for good: a store may deliver the same
  /// purchase again, even in a later run).
  static void SetOrderGranted(const std::string& orderId);
  static bool GetOrderGranted(const std::string& orderId);
  /// Keeps the longer survival: returns the stored value when it is at least seconds,
  /// otherwise stores seconds and returns it.
  static int SetMaxSurvival(int seconds);
  static int GetMaxSurvival(int def);
  /// Total seconds played over finished matches; adds delta, returns the new total.
  static int AddPlayTime(int delta);
  static int GetPlayTime(int def);
  /// Finished matches; adds delta, returns the new count.
  static int AddPlayNum(int delta);
  static int GetPlayNum(int def);
  /// On a strict improvement of the stored best, first uploads score to the leaderboard,
  /// then stores it; otherwise does nothing.
  static void SetMaxScore(int score);
  static int GetMaxScore(int def);
  /// Adds delta to the experience, clamps the total at 0, stores and returns it.
  static int AddGameExp(int delta);
  /// Total experience; a stored negative value reads as 0.
  static int GetGameExp(int def);
  /// Snakes the player has killed; adds delta, returns the new total.
  static int AddKillers(int delta);
  static int GetKillers(int def);
  /// Stores and returns the nickname.
  static std::string SetNick(const std::string& nick);
  /// The nickname; the device's model name until one is set.
  static std::string GetNick();
  static void SetOptInterface(bool on);
  static bool GetOptInterface(bool def);
  static void SetOptOverlay(bool on);
  static bool GetOptOverlay(bool def);
  static void SetOptJoystick(bool on);
  static bool GetOptJoystick(bool def);
  /// Index of the arena background picture; stores and returns it.
  static int SetOptBG(int index);
  static int GetOptBG(int def);
  /// Index of the food picture set.
  static void SetOptFace(int index);
  static int GetOptFace(int def);
  /// The player's look as SnakeSkin JSON text.
  static void SetCharacter(const std::string& json);
  /// The stored look text, "{}" when none.
  static std::string GetCharacter();
  /// Raises a bottle's upgrade level by 1 while below kBotLvlMax, stores the result (also
  /// when unchanged) and returns it.
  static int AddBotLvl(FoodId bottle);
  /// A bottle's upgrade level, def when absent; a stored value is kept within 0..10.
  static int GetBotLvl(FoodId bottle, int def);
  /// Local date (yyyyMMdd) of the last sign-in claim.
  static void SetSignInDay(int day);
  static int GetSignInDay();
  /// Time of the last sign-in claim, milliseconds since 1970 UTC.
  static void SetSignInTime(int64_t millis);
  static int64_t GetSignInTime();
  /// Step of the sign-in ladder reached by the last claim.
  static void SetSignInIndex(int index);
  static int GetSignInIndex();
  /// The player has submitted a rating.
  static void SetRateStar();
  static bool GetRateStar();
  /// When the rating dialog was last offered, milliseconds since 1970 UTC.
  static void SetRateTip(int64_t millis);
  static int64_t GetRateTip();
  /// Local date (yyyyMMdd) on which the current daily task records were started.
  static void SetTaskDay(int day);
  static int GetTaskDay();
  /// One daily task's JSON record.
  static void SetTaskItem(int taskId, const std::string& json);
  static std::string GetTaskItem(int taskId);
  /// Sets the collected key count to 0 (a gift chest was picked).
  static void ClearKeys();
  static int GetKeys();
  /// Lucky-wheel spins taken today (DateUtil's local day); a new day starts at 0.
  static int GetWheelTap();
  /// Counts one more spin today.
  static void SetWheelTap();
};
