// The match driver's mode rules: the clocks of Timing and Battle, the leaderboard refresh,
// the battle zone with its stages, the battle victory and the kill counter.
#include <algorithm>
#include <limits>

#include "app/ExtSysBaseType.h"
#include "app/GameApp.h"
#include "arena/SnakeObj.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "match/BattleMask.h"
#include "match/IntervalJudge.h"
#include "match/MatchHud.h"
#include "match/MatchUi.h"
#include "match/SnakeGame.h"

using engine::Vec3;

namespace {
constexpr int kTimingSeconds = 420;
constexpr int kBattleSeconds = 450;
// A lone survivor wins only once the battle clock shows this or less.
constexpr int kVictoryFromSecond = 359;
constexpr int64_t kTopRefreshMs = 2500;
constexpr float kArenaDiameter = 110;
}  // namespace

void SnakeGame::MoldOnGameStart() {
  isTiming = Data().mold == PlayMold::Timing;
  isBattle_ = Data().mold == PlayMold::Battle;
  battleWon_ = false;
  killNum = 0;
  if (isBattle_) {
    SnakeObj::OriginalSubScore = 30;
    if (hud) hud->SetKillCount(0, false);
    IntervalJudge::OnBattleStart();
  } else {
    SnakeObj::OriginalSubScore = 20;
  }
  if (hud) hud->ShowModeWidgets(isBattle_, isTiming || isBattle_, !isBattle_, isBattle_);
  if (isTiming) timeLast = float(timeLastSec = kTimingSeconds);
  if (isBattle_) {
    timeLast = float(timeLastSec = kBattleSeconds);
    ShrinkIndex = 0;
    isShrinking_ = false;
    CheckShrink();
  }
}

void SnakeGame::BattleGameStart() {
  mapC1.active = mapC2.active = mapC3.active = isBattle_;
  if (hud) hud->SetToxinWarning(false);
  if (isBattle_) {
    SnakeObj::rotMul = 1.5f;
    BattleCircleInit();
    if (bMask) bMask->OnGameStart(true);
  } else {
    SnakeObj::rotMul = 1;
    if (hud) hud->SetZoneCircles({}, 0, {}, 0, false, false);
  }
}

void SnakeGame::BattleCircleInit() {
  // A shrink still easing from an earlier battle must not move this battle's zone.
  engine::Tweens::Kill(engine::TweenId(&mapC1));
  float d = kArenaDiameter - 20.0f * float(deltaBornX);
  mapC2.center = mapC1.center = Vec3{};
  mapC2.size = mapC1.size = engine::Vec2{d, d};
  UIBattleSync();
}

void SnakeGame::MoldUpdate() {
  if (status != GameStatus::Playing && status != GameStatus::Reviving) return;
  if (Now - lastTopUpdate > kTopRefreshMs) {
    lastTopUpdate = Now;
    if (character && hud) hud->SetTopPlayers(snakes);
  }
  if (isBattle_ && status == GameStatus::Playing) {
    if (snakes.size() == 1 && timeLastSec <= kVictoryFromSecond && character) {
      status = GameStatus::GameOver;
      battleWon_ = true;  // the banner's 2 s are the winner's: no wall or toxin ends them
      if (hud) hud->PlaySound(MatchSound::ShrinkVictory);
      MatchUi::Ins().ShowVictory();
      int64_t matchId = PlayTimeId;
      GameApp::Instance()->PostDelayed(2, [this, matchId] {
        MatchUi::Ins().HideVictory();
        // Leaving within the banner's 2 s must not end the next match (or the home screen).
        if (matchId == PlayTimeId && status == GameStatus::GameOver) GameOver(0.5f, true);
      });
      return;
    }
    if (timeLastSec <= 0) return;
    AdvanceClock(true);
  } else if (isTiming && status == GameStatus::Playing && timeLastSec > 0) {
    AdvanceClock(false);
  }
}

void SnakeGame::AdvanceClock(bool withZone) {
  timeLast -= engine::Time::deltaTime;
  // A frame longer than the time left still lands on 0, so the match always ends.
  int s = std::max(0, int(timeLast));
  if (s == timeLastSec) return;
  timeLastSec = s;
  if (withZone) CheckShrink();
  if (hud) hud->SetClock(ExtSysBaseType::TimerToMMSS(timeLastSec));
  if (timeLastSec == 0) {
    GameOver(0.5f, false);
    Data().revive = SnakeData::kReviveClockOut;
    // The shield's countdown has long run out: left at its value the shield would be gone
    // again in the next update. This one lasts; the shield does not guard against the
    // walls, the toxin or a drained score, which the death resolution spares instead.
    if (character) {
      character->isShield = true;
      character->shieldTime = std::numeric_limits<float>::infinity();
    }
  }
}

void SnakeGame::CheckShrink() {
  bool matched = false;
  for (int i = 0; i <= ShrinkCount && !matched; ++i) {
    int t = ShrinkTrigger[size_t(i)], d = ShrinkTime[size_t(i)];
    if (timeLastSec > t) {
      shrinkTipTerm_ = "BattleShrinkCutdown";
      shrinkTipValue_ = timeLastSec - t;
      isShrinking_ = false;
      matched = true;
    } else if (t - d <= timeLastSec && timeLastSec <= t) {
      shrinkTipTerm_ = "BattleShrinking";
      shrinkTipValue_ = timeLastSec - t + d;
      if (timeLastSec == t) {
        isShrinking_ = true;
        ShrinkIndex = i + 1;
        ShrinkCCStart(float(d));
        if (hud) hud->PlaySound(MatchSound::ShrinkTip);
      }
      matched = true;
    }
  }
  if (!matched) {
    shrinkTipTerm_ = nullptr;
    isShrinking_ = false;
  }
  if (hud) hud->SetShrinkTip(shrinkTipTerm_, shrinkTipValue_);
  UIBattleSync();
  if (bMask) bMask->SetNextShown(isShrinking_);
  if (isShrinking_) IntervalJudge::OnBattleShrink(ShrinkIndex);
}

void SnakeGame::ShrinkCCStart(float time) {
  float d = mapC1.Diameter();
  Vec3 c = mapC1.center;
  float r1 = engine::Random::Range(-1.0f, 1.0f);
  float r2 = engine::Random::Range(-1.0f, 1.0f);
  engine::Vec2 u = (c + Vec3{r1, r2, 0}).xy().Normalized();
  float f = ShrinkIndex == 4 ? 0.5f : 0.65f;
  float k = engine::Random::Range(0.1f, 0.35f);
  Vec3 n = c + Vec3{u.x, u.y, 0} * (k * (d * 0.5f));
  mapC2.center = n;
  mapC2.size = engine::Vec2{d * f, d * f};
  float g = d * f * (ShrinkIndex == 4 ? 0.88f : 0.75f);
  mapC3.center = n;
  mapC3.size = engine::Vec2{g, g};
  // The current area slides and shrinks onto the next one over the stage's duration.
  engine::Tweens::Kill(engine::TweenId(&mapC1));
  auto value = std::make_shared<float>(0.0f);
  engine::Tweens::To([value] { return *value; },
                     [this, value, c, d](float v) {
                       *value = v;
                       mapC1.center = Vec3::Lerp(c, mapC2.center, v);
                       float size = d + (mapC2.Diameter() - d) * v;
                       mapC1.size = engine::Vec2{size, size};
                     },
                     1.0f, time)
      ->SetId(engine::TweenId(&mapC1));
}

void SnakeGame::UIBattleSync() {
  // The mini-map's points stand at the snakes' arena positions, so its circles take the
  // zone in the same units: a circle at a smaller scale than its points would show a snake
  // outside it that the toxin does not touch.
  if (hud)
    hud->SetZoneCircles(mapC1.center.xy(), mapC1.Diameter(), mapC2.center.xy(), mapC2.Diameter(), isBattle_,
                        isShrinking_);
  if (bMask) bMask->UIBattleSync(mapC1, mapC2);
}

void SnakeGame::BattleGameOver() {
  if (!isBattle_) return;
  mapC1.active = mapC2.active = mapC3.active = false;
  if (hud) hud->SetZoneCircles({}, 0, {}, 0, false, false);
  if (bMask) bMask->OnGameOver();
  IntervalJudge::OnBattleOver();
}

void SnakeGame::OnKillOne() {
  if (!isBattle_) return;
  killNum += 1;
  if (hud) {
    hud->SetKillCount(killNum, true);
    int n = std::min(killNum, kKillSoundCount);
    hud->PlaySound(MatchSound(int(MatchSound::Kill1) + n - 1));
  }
}
