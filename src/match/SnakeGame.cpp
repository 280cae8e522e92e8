/*
 * Drives a match through its states. GameStart resets the record, counters and clocks, builds the
 * food, the player and the AI, and Update then advances the arena on each frame that is not
 * frozen. A death reaches OnCharacterDefeated, and CheckRevive turns it into a revive offer or a
 * game over; accepting the offer builds a new snake and resumes play. GameExit hands the snakes
 * back and sets Waiting. Posted callbacks can outlive the match they came from, which is why
 * matches carry an identity. Nickname loading sits ahead of all this and supplies the AI names.
 */
#include "match/SnakeGame.h"

#include <algorithm>
#include <cstdio>

#include "app/DateUtil.h"
#include "app/GameApp.h"
#include "arena/ArenaDelays.h"
#include "arena/SnakeConfig.h"
#include "arena/SnakeEntity.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"
#include "bridge/KestrelBridge.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "match/IntervalJudge.h"
#include "match/MatchHud.h"
#include "match/MatchUi.h"
#include "match/SnakeCamera.h"
#include "match/SnakeGameHost.h"
#include "match/UIJoystick.h"
#include "player/AnaLog.h"
#include "player/OwnInfo.h"
#include "player/SnakeSkin.h"
#include "player/StorageSnake.h"

using engine::Vec3;

namespace {
int64_t CurrentMillis() { return DateUtil::CurrentTimeMillis(); }
}  // namespace

std::vector<std::string> MatchContent::SplitNicks(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // Text with n commas gives n + 1 parts, empty ones included: "a,,b" gives "a", "" and "b", and
  // an empty text gives one empty part.
  for (;;) {
    size_t comma = text.find(',', start);
    out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

std::vector<std::string> MatchContent::ReadNicks(std::string_view asset, std::string_view text) {
  // A name is drawn over its snake: a line break or a paragraph of text there is a damaged
  // file, and so are more names than any match can use.
  constexpr size_t kMaxNames = 5000;
  constexpr size_t kMaxChars = 24;
  constexpr int kMaxReported = 10;
  // The line end an editor leaves after the last name is not part of it.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  std::vector<std::string> parts = SplitNicks(std::string(text));
  std::vector<std::string> names;
  size_t line = 1;
  int reported = 0, bad = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string& n = parts[i];
    // Taken before the name's own line breaks are counted, so the error names the line where the
    // entry begins.
    const size_t at = line;
    line += size_t(std::count(n.begin(), n.end(), '\n'));
    // Empty entries are dropped without an error, but they still count toward the place reported
    // for later names.
    if (n.empty()) continue;
    size_t chars = 0;
    bool control = false;
    for (unsigned char c : n) {
      // Counts UTF-8 characters rather than bytes by passing over continuation bytes (10xxxxxx): a
      // two-byte letter adds 1.
      chars += (c & 0xC0) != 0x80;
      control = control || c < 0x20 || c == 0x7F;
    }
    const char* why = control             ? "holds a line break or another control character"
                      : chars > kMaxChars ? "is longer than 24 characters"
                                          : nullptr;
    if (why || names.size() == kMaxNames) {
      if (!why) why = "is past the 5000 names a list may hold";
      // Only the first ten bad names get a line of their own; the rest are still counted, and the
      // total is logged after the loop.
      if (reported++ < kMaxReported)
        engine::Log::Error(
            engine::AssetError(asset, at, "name " + std::to_string(i + 1), std::string(why) + "; skipped")
                .what());
      ++bad;
      continue;
    }
    names.push_back(std::move(n));
  }
  if (reported > kMaxReported)
    engine::Log::Error("asset " + std::string(asset) + ": " + std::to_string(bad) + " names skipped in all");
  return names;
}

bool MatchContent::LoadNicks(const std::string& name) {
  auto text = engine::Assets::LoadText(name);
  if (!text) return false;
  // A missing asset has returned by now and keeps the previous list; a text without a usable name
  // replaces it with an empty one.
  nicks = ReadNicks(name, *text);
  if (nicks.empty()) {
    engine::Log::Error("asset " + name + " holds no names");
    return false;
  }
  return true;
}

SnakeGame::SnakeGame() : host_(std::make_unique<SnakeGameHost>(*this)) {
  snakes.reserve(256);
  diesTmp.reserve(256);
  bodyCfg = body0;
  timeLast = 360;
  timeLastSec = 360;
}

SnakeGame::~SnakeGame() {
  // Only the registered driver uninstalls the host. If another driver has since run Awake,
  // destroying this one must leave that one's registration alone.
  if (ins_ != this) return;
  ins_ = nullptr;
  ArenaHost::Install(nullptr);
}

void SnakeGame::Awake() {
  ins_ = this;
  ArenaHost::Install(host_.get());
  SnakeObj::InitGrowUp();
}

void SnakeGame::OnCreate(SnakeAct* activity) {
  ctx = activity;
  if (joystick) joystick->JoystickExecuted = [this](engine::Vec2 v) { JoystickExecuted(v); };
  widthHalf = float(engine::Screen::width) / 200.0f;
  heightHalf = float(engine::Screen::height) / 200.0f;
}

void SnakeGame::GameStart(PlayMold mold) {
  gameObject()->SetActive(true);
  engine::Screen::playing = true;
  OwnInfo::Ins().coin = StorageSnake::GetCoin();
  AIBodyCfgReset();
  FrameIndex = 0;
  FrameInterval = 8;
  eatNutrition = 0;
  myBodyLen = 9;
  // The match identity is the start second; two starts within one second (a quick replay)
  // must still differ, or a rebirth left over from the first match would run in the second.
  int64_t startSecond = DateUtil::CurrentSecondsI();
  PlayTimeId = startSecond > PlayTimeId ? startSecond : PlayTimeId + 1;
  isBattle_ = mold == PlayMold::Battle;
  deltaBornX = deltaBornY = 0;
  SnakeMap::Ins().InitMapInfo();
  SnakeFood::WarmPool(SnakeFood::kWarmCount * CrowdFactor);
  nicks = content.nicks;
  status = GameStatus::Playing;
  // Play time counts from one second after the start; GameOver and the kill tasks measure from
  // here.
  beginTime = CurrentMillis() + 1000;
  // Drops the pointers without releasing the snakes. GameExit does the releasing, so a running
  // match has to be exited before the next one starts.
  snakes.clear();
  matchIdBase = SnakeEntity::NextId;
  counters.matches += 1;
  SnakeFood::Index = 1;
  SnakeObj::Index = 1;
  if (hud) hud->MinMapOnGameStart();
  // Must come before BuildCharacter, which passes the recorded score to the new snake: a fresh
  // match has to start from 0, not from the last match's best.
  Data().OnGameStart(mold);
  if (hud) {
    hud->SetVisible(true);
    hud->UIOnGameStart();
  }
  MoldOnGameStart();
  BuildPlayFood();
  // The player comes before the AI because this sets mySkin, whose colours the AI looks must
  // avoid.
  BuildCharacter(false);
  BuildPlayAI();
  BattleGameStart();
  if (Camera) Camera->OrthoPlayStart();
  AnaLog::GameStart();
  char line[64];
  std::snprintf(line, sizeof line, "GameStart Snake个数 %d", int(snakes.size()));
  engine::Log::Info(line);
  if (hud) hud->TaskOnGameStart();
  if (!StorageSnake::GetNoAd()) KestrelBridge::AdvertBannerShow();
}

void SnakeGame::BuildCharacter(bool isRevive) {
  // With a zero offset the range is -25 to 25 on each axis; an offset of 2 narrows it to -15 to
  // 15.
  float x = engine::Random::Range(float(deltaBornX - 5) * 5, float(5 - deltaBornX) * 5);
  float y = engine::Random::Range(float(deltaBornY - 5) * 5, float(5 - deltaBornY) * 5);
  Vec3 at{x, y, 0};
  if (isRevive && isBattle_) {
    // Within 0.8 of the next circle's radius (the box's 1 / 2.5 of its side), taken over
    // the disc: drawn over the box, a corner would revive the player in the toxin.
    at = Vec3{mapC2.Circle().RandomPoint(0.8f)};
  }
  if (std::shared_ptr<SnakeSkin> onTrial = MatchUi::Ins().SkinOnTrial()) {
    // A separate skin takes the trial's look but the nodes of node1, so the skin on trial itself
    // is not changed.
    auto trial = std::make_shared<SnakeSkin>();
    trial->eye = onTrial->eye;
    trial->mouth = onTrial->mouth;
    trial->colors = onTrial->colors;
    trial->pattern = onTrial->pattern;
    trial->nodes = SnakeConfig::node1;
    mySkin = trial;
  } else {
    mySkin = std::make_shared<SnakeSkin>(SnakeSkin::FromStored(StorageSnake::GetCharacter()));
  }
  SnakeObj* snake = SnakeObj::Create(at);
  snake->isCharacter = true;
  // The recorded score is 0 at match start and the best so far on a revive.
  snake->OnBuild(mySkin, Data().score, OwnInfo::Ins().nick);
  character = snake;
  snakes.push_back(snake);
  snake->PlayStart(false);
  if (Camera) Camera->follower = snake;
  // GameStart zeroes this total, so only a revive finds something to restore. It is cleared once
  // handed over, or the same nutrition could be added again.
  if (eatNutrition > 0) {
    snake->nutrition += eatNutrition;
    snake->JudgeGrowUp();
    eatNutrition = 0;
  }
}

void SnakeGame::Update() {
  // The clock, the mode rules and the view culling run in every status, even between matches. The
  // arena below stops only while Waiting or with the gift dialog open, so it keeps moving behind a
  // revive offer or a game over.
  Now = CurrentMillis();
  MoldUpdate();
  ViewRegionUpdate();
  if (status == GameStatus::Waiting) return;
  if (IsGiftShow) return;
  FrameIndex += 1;
  // Cycles through 0 to FrameInterval - 1: with a stride of 8, frame 17 gives 1.
  FrameComp = FrameIndex % FrameInterval;
  FoodUpdate();
  AIUpdate();
  ArenaDelays::Run(float(engine::Time::time));
}

void SnakeGame::FixedUpdate() {
  if (isBattle_ && isShrinking_) UIBattleSync();
}

void SnakeGame::CheckRevive() {
  MatchUi::Ins().HideExitAsk();
  // A first death finds 0 and leads to the revive offer, which sets 1; a second death finds 1 and
  // ends the match. The clock-out value 100 is above the lock value 10 and returns here.
  if (Data().revive > SnakeData::kReviveLocked) return;
  // Without this a death after the match has ended would record its results a second time.
  if (status == GameStatus::Waiting || status == GameStatus::GameOver) return;
  if (Camera) Camera->follower = nullptr;
  if (Data().revive <= 0) {
    GameRevive();
  } else {
    GameOver(1, false);
  }
  KestrelBridge::AdvertBannerHide();
}

void SnakeGame::GameRevive() {
  status = GameStatus::Reviving;
  Data().revive = SnakeData::kReviveUsed;
  // Leaving the match within the pause must not offer a revive on the home screen, where
  // accepting it would build a snake into a match that is gone.
  int64_t matchId = PlayTimeId;
  GameApp::Instance()->PostDelayed(1.25f, [this, matchId] {
    if (matchId == PlayTimeId && status == GameStatus::Reviving) MatchUi::Ins().ShowRevive();
  });
}

void SnakeGame::OnReviveOk() {
  counters.revives += 1;
  status = GameStatus::Playing;
  // The wide view is set before the snake is built; BuildCharacter then gives the rig its new
  // follower.
  if (Camera) Camera->OrthoPlayStart();
  BuildCharacter(true);
}

void SnakeGame::GameOver(float delay, bool isNum1) {
  status = GameStatus::GameOver;
  // A death inside the first second would otherwise count as negative play time.
  int survival = int(std::max<int64_t>(0, (CurrentMillis() - beginTime) / 1000));
  StorageSnake::SetMaxSurvival(survival);
  StorageSnake::AddPlayTime(survival);
  OwnInfo::Ins().playNum = StorageSnake::AddPlayNum(1);
  StorageSnake::SetMaxScore(Data().score);
  MatchUi::Ins().TaskOnGameOver(Data().score);
  GameApp::Instance()->PostDelayed(delay, [isNum1] { MatchUi::Ins().ShowGameOver(isNum1); });
  AnaLog::GameOver(survival);
  BattleGameOver();
  const char* level = "Level_End_Endless";
  if (Data().mold == PlayMold::Battle) {
    level = "Level_End_Battle";
    IntervalJudge::OnBattleOver();
  } else if (Data().mold == PlayMold::Timing) {
    level = "Level_End_Timing";
  }
  // Whole nines of length less one, and at least 1: 18 gives 1, 27 gives 2, 44 gives 3. Without
  // the lower branch a length of 17 would give 0.
  AnaLog::GameOverBody(level, myBodyLen < 18 ? 1 : myBodyLen / 9 - 1);
  if (hud) hud->TaskOnGameOver();
  Data().OnGameOver();
}

void SnakeGame::GameExit() {
  // Besides stopping the arena, this makes a revive dialog still waiting in GameRevive's delay
  // fail its status check.
  status = GameStatus::Waiting;
  engine::Screen::playing = false;
  // Clears the follower before the snakes are released below, so the rig never reads a released
  // head.
  if (Camera) Camera->OrthoReset();
  if (hud) {
    hud->MinMapDeSpawnAll();
    hud->SetVisible(false);
  }
  for (SnakeObj* s : snakes) s->SetVisible(false);
  // Only regions marked in view need hiding.
  for (int r = 0; r < SnakeMap::kRegionCount; ++r)
    if (viewRegion.Has(r)) SnakeMap::Ins().Region(r).SetVisible(false);
  // The player's snake, if alive, is among `snakes`; nothing may point at it afterwards.
  character = nullptr;
  for (SnakeObj* s : snakes) SnakeObj::Release(s);
  snakes.clear();
  diesTmp.clear();
  // Callbacks still queued from this match would otherwise run during the next one.
  ArenaDelays::Clear();
  SnakeMap::Ins().EntityReset();
}

void SnakeGame::OnBtnBack() { MatchUi::Ins().ShowExitAsk(); }

void SnakeGame::JoystickExecuted(engine::Vec2 v) {
  if (character) character->targetAngle = UIJoystick::Vector2Dir(v);
}

bool SnakeGame::HeadOnScreen(engine::Vec2* pixel) const {
  // On false the caller's pixel is left untouched.
  if (!character || !character->head || !Camera || !Camera->Camera) return false;
  *pixel = Camera->Camera->WorldToScreen(character->head->position.xy());
  return true;
}

engine::Vec2 SnakeGame::CharacterHeading() const {
  // A zero vector stands for no heading while there is no snake.
  return character ? character->direction().xy().Normalized() : engine::Vec2{};
}

void SnakeGame::ChangeSpeed(int factor) {
  if (character) character->ChangeSpeed(factor);
}

void SnakeGame::RecordCharacterSize(int score, int bodyLen) {
  Data().SetScore(score);
  Data().SetWeight(bodyLen);
  // Read back from the record rather than from bodyLen, so a shorter revived snake cannot lower
  // it: with 60 recorded, a report of 20 leaves 60.
  myBodyLen = Data().weight;
}

void SnakeGame::OnCharacterEatCoin() {
  StorageSnake::AddCoin(1);
  Data().eatCoin += 1;
  if (hud) hud->TipCoin();
}

void SnakeGame::OnSelfKillOne() {
  StorageSnake::AddKillers(1);
  // Raised before the task call below, so the tasks see a count that includes this kill.
  Data().kills += 1;
  if (hud) hud->TipKill();
  if (Camera) Camera->Shake(SnakeCamera::kKillShake);
  OnKillOne();
  MatchUi::Ins().TaskOnKillOne(float(CurrentMillis() - beginTime) / 1000.0f, Data().kills);
}

void SnakeGame::OnCharacterDefeated() {
  counters.deaths += 1;
  if (Camera) Camera->Shake(SnakeCamera::kDeathShake);
  CheckRevive();
  // CheckRevive leaves the camera alone when the death no longer counts (the clock ran out
  // or the match is over), but the snake goes back to the pool all the same.
  if (Camera && Camera->follower == character) Camera->follower = nullptr;
  // Cleared last, since the check above still compares the follower with it.
  character = nullptr;
}
