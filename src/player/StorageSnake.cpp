/*
 * Maps each remembered value to a key and a default, and passes reads and writes to the typed
 * calls of Preference. Most accessors are a single call; the others add a rule, such as keeping
 * only a better record, holding a level within its range or building the key from an id or a day.
 * No value is cached here, so each getter asks the store again. The only state is the table of
 * bottle keys, built on first use.
 */
#include "player/StorageSnake.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "app/DateUtil.h"
#include "bridge/BridgeSettings.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"

namespace {
// The power-up bottles by FoodId value, from BotMagnetic (16) on; their names end the
// upgrade-level keys.
constexpr int kFirstBottle = static_cast<int>(FoodId::BotMagnetic);
// The order must follow the FoodId values, since BotLvlKey finds a name by its distance from
// BotMagnetic. The names are also part of stored keys: changing one would leave the levels saved
// under the old key unread.
constexpr const char* kBottleNames[] = {"BotMagnetic",   "BotMultiply5", "BotRadar",
                                        "BotAccelerate", "BotAgility",   "BotEnlarge"};
constexpr int kBottleCount = int(std::size(kBottleNames));
}  // namespace

const std::string& StorageSnake::BotLvlKey(FoodId bottle) {
  // Built once: a bottle eaten mid-match reads its level without composing a string.
  static const std::string none;
  static const std::array<std::string, kBottleCount> keys = [] {
    std::array<std::string, kBottleCount> k;
    for (int i = 0; i < kBottleCount; ++i) k[size_t(i)] = std::string("BotLvl") + kBottleNames[i];
    return k;
  }();
  // BotMagnetic is 16 and gives index 0; value 18 gives index 2, the key "BotLvlBotRadar".
  int i = static_cast<int>(bottle) - kFirstBottle;
  // Other food kinds get the empty string, which AddBotLvl and GetBotLvl test before they touch
  // the store.
  if (i < 0 || i >= kBottleCount) return none;
  return keys[size_t(i)];
}

std::string StorageSnake::TaskItemKey(int taskId) { return "TaskItem_" + std::to_string(taskId); }

std::string StorageSnake::WheelTapKey(int day) { return "WheelTap" + std::to_string(day); }

std::string StorageSnake::ReadyPropKey(int index) { return "KeyReadyProp" + std::to_string(index); }

int StorageSnake::GetCoin() { return GetInt(kCoin, 0); }
int StorageSnake::AddCoin(int delta) { return AddInt(kCoin, delta); }

// Writes only true; no method of this class sets the flag back.
void StorageSnake::SetNoAd() { PutBool(kSnakeNoAd, true); }
bool StorageSnake::GetNoAd() { return GetBool(kSnakeNoAd, false); }
// The order id is part of the key, so each order has its own record and a later one does not
// overwrite it.
void StorageSnake::SetOrderGranted(const std::string& orderId) { PutBool(kPayOrder + orderId, true); }
bool StorageSnake::GetOrderGranted(const std::string& orderId) { return GetBool(kPayOrder + orderId, false); }

int StorageSnake::SetMaxSurvival(int seconds) {
  int stored = GetInt(kMaxSurvival, 0);
  // A tie or a shorter run writes nothing. With no record the comparison is against 0, so a first
  // result of 0 stays unstored.
  if (stored >= seconds) return stored;
  PutInt(kMaxSurvival, seconds);
  return seconds;
}
int StorageSnake::GetMaxSurvival(int def) { return GetInt(kMaxSurvival, def); }

int StorageSnake::AddPlayTime(int delta) { return AddInt(kPlayTime, delta); }
int StorageSnake::GetPlayTime(int def) { return GetInt(kPlayTime, def); }
int StorageSnake::AddPlayNum(int delta) { return AddInt(kPlayNum, delta); }
int StorageSnake::GetPlayNum(int def) { return GetInt(kPlayNum, def); }

void StorageSnake::SetMaxScore(int score) {
  // With 120 stored, a score of 120 stops here and 121 goes on. On a fresh store a score of 0 or
  // less is neither uploaded nor stored.
  if (GetInt(kMaxScore, 0) >= score) return;
  // Upload first: the leaderboard then hears of each new best exactly once.
  KestrelPlatBridge::KestrelBridge::SocialRankUpload(KestrelPlatBridge::BridgeSettings::Get().rankKey, score);
  PutInt(kMaxScore, score);
}
int StorageSnake::GetMaxScore(int def) { return GetInt(kMaxScore, def); }

// The last argument is the lower bound: 30 experience with a delta of -50 ends at 0, not -20.
int StorageSnake::AddGameExp(int delta) { return AddInt(kGameExp, delta, 0); }
// Experience is never below 0, even when the store says otherwise.
int StorageSnake::GetGameExp(int def) { return std::max(0, GetInt(kGameExp, def)); }

int StorageSnake::AddKillers(int delta) { return AddInt(kKillers, delta); }
int StorageSnake::GetKillers(int def) { return GetInt(kKillers, def); }

std::string StorageSnake::SetNick(const std::string& nick) {
  PutString(kOwnNick, nick);
  return nick;
}
// The model name is only the fallback for this read and is not saved as the nickname.
std::string StorageSnake::GetNick() { return GetString(kOwnNick, engine::DeviceInfo::ModelName()); }

void StorageSnake::SetOptInterface(bool on) { PutBool(kOptInterface, on); }
bool StorageSnake::GetOptInterface(bool def) { return GetBool(kOptInterface, def); }
void StorageSnake::SetOptOverlay(bool on) { PutBool(kOptOverlay, on); }
bool StorageSnake::GetOptOverlay(bool def) { return GetBool(kOptOverlay, def); }
void StorageSnake::SetOptJoystick(bool on) { PutBool(kOptJoystick, on); }
bool StorageSnake::GetOptJoystick(bool def) { return GetBool(kOptJoystick, def); }

int StorageSnake::SetOptBG(int index) {
  PutInt(kOptBG, index);
  return index;
}
int StorageSnake::GetOptBG(int def) { return GetInt(kOptBG, def); }
void StorageSnake::SetOptFace(int index) { PutInt(kOptFace, index); }
int StorageSnake::GetOptFace(int def) { return GetInt(kOptFace, def); }

void StorageSnake::SetCharacter(const std::string& json) { PutString(kCharacter, json); }
// The fallback is shorter than the 6 characters SnakeSkin::FromStored asks for, so a player
// without a stored look gets the default one.
std::string StorageSnake::GetCharacter() { return GetString(kCharacter, "{}"); }

int StorageSnake::AddBotLvl(FoodId bottle) {
  const std::string& key = BotLvlKey(bottle);
  if (key.empty()) {
    engine::Log::Error("AddBotLvl: food kind " + std::to_string(static_cast<int>(bottle)) +
                       " is not a bottle");
    return 0;
  }
  // Adds 1 within the bounds 0 to 10: level 9 becomes 10, and 10 stays 10.
  return AddInt(key, 1, 0, kBotLvlMax);
}
// For a kind that is not a bottle `def` comes back untouched; for a bottle without a record it
// passes through the clamp, so a `def` of 12 would give 10.
int StorageSnake::GetBotLvl(FoodId bottle, int def) {
  const std::string& key = BotLvlKey(bottle);
  if (key.empty()) return def;
  // A level outside 0..10 would stretch or cut the bottle's effect beyond its table.
  return std::clamp(GetInt(key, def), 0, kBotLvlMax);
}

// Day, time and ladder step are three separate writes, so a claim that sets them needs one
// transaction to keep them in step.
void StorageSnake::SetSignInDay(int day) { PutInt(kSignInDay, day); }
int StorageSnake::GetSignInDay() { return GetInt(kSignInDay, 0); }
void StorageSnake::SetSignInTime(int64_t millis) { PutLong(kSignInTime, millis); }
int64_t StorageSnake::GetSignInTime() { return GetLong(kSignInTime, 0); }
void StorageSnake::SetSignInIndex(int index) { PutInt(kSignInIndex, index); }
int StorageSnake::GetSignInIndex() { return GetInt(kSignInIndex, 0); }

void StorageSnake::SetRateStar() { PutBool(kRateStar, true); }
bool StorageSnake::GetRateStar() { return GetBool(kRateStar, false); }
void StorageSnake::SetRateTip(int64_t millis) { PutLong(kRateTip, millis); }
int64_t StorageSnake::GetRateTip() { return GetLong(kRateTip, 0); }

void StorageSnake::SetTaskDay(int day) { PutInt(kTaskDay, day); }
int StorageSnake::GetTaskDay() { return GetInt(kTaskDay, 0); }
void StorageSnake::SetTaskItem(int taskId, const std::string& json) { PutString(TaskItemKey(taskId), json); }
// The fallback is a valid empty object: TaskEntity::FromJson accepts it and reads both members as
// 0, which is a task in progress with no steps done.
std::string StorageSnake::GetTaskItem(int taskId) { return GetString(TaskItemKey(taskId), "{}"); }

void StorageSnake::ClearKeys() { PutInt(kTumblerKeys, 0); }
int StorageSnake::GetKeys() { return GetInt(kTumblerKeys, 0); }

// The date is part of the key, so a new day finds no record and reads 0 without any reset.
// Counters of earlier days stay under their own keys.
int StorageSnake::GetWheelTap() { return GetInt(WheelTapKey(DateUtil::GetCurrDayInt()), 0); }
// The day is looked up at the moment of the call, so a spin after midnight counts for the new day.
void StorageSnake::SetWheelTap() { AddInt(WheelTapKey(DateUtil::GetCurrDayInt()), 1); }
