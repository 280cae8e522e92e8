#include "headless/MatchRig.h"

#include <cmath>

#include "arena/ArenaDelays.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/Tweens.h"
#include "match/IntervalJudge.h"
#include "match/SnakeCamera.h"
#include "match/SnakeGame.h"
#include "meta/ExitGameDlg.h"
#include "meta/GameOverDlg.h"
#include "meta/GameReviveDlg.h"
#include "meta/GameStartup.h"
#include "meta/SkinTryDlg.h"
#include "meta/VictoryDlg.h"
#include "player/OwnInfo.h"

using KestrelPlatBridge::KestrelDeviceSim;

MatchRig::MatchRig(uint64_t seed, int crowd, KestrelPlatBridge::SimAnswer video) {
  engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
  OwnInfo::Ins().Load();
  engine::WallClock::Reset();
  engine::WallClock::Freeze(kClockBase);
  engine::Input::Reset();
  engine::Random::InitState(seed);

  KestrelDeviceSim::Ins().Reset();
  KestrelDeviceSim::Ins().SetVideoPolicy(video);
  scene_ = std::make_unique<engine::Scene>();
  GameStartupSteps steps;
  steps.arena = [this, crowd](SnakeGame& game) -> IMapView* {
    game.hud = &hud_;
    game.content.LoadNicks("match/nicknames");
    game.content.foodRadius.fill(0.25f);
    SnakeGame::CrowdFactor = crowd;
    return nullptr;
  };
  GameParts parts = StartGame(*scene_, steps);
  game_ = parts.game;
  cameraRig_ = parts.rig;
  camera_ = cameraRig_->Camera;
  ResetRunState();
}

MatchRig::~MatchRig() {
  game_->GameExit();
  SnakeGame::CrowdFactor = 1;
  engine::Tweens::KillAll();
  scene_.reset();
  KestrelDeviceSim::Ins().Reset();
  engine::WallClock::Reset();
}

void MatchRig::Frame(float dt) {
  seconds_ += double(dt);
  engine::WallClock::Freeze(kClockBase + int64_t(std::llround(seconds_ * 1000.0)));
  scene_->Frame(dt);
}

void MatchRig::Run(double seconds, float dt) {
  double end = seconds_ + seconds - 1e-9;
  while (seconds_ < end) Frame(dt);
}

void MatchRig::AnswerDialogs(PlayMold mode) {
  if (GameReviveDlg::IsShowing()) {
    if (reviveAskedAt_ < 0) {
      reviveAskedAt_ = seconds_;
      GameReviveDlg::OnBtnFree();
    } else if (seconds_ - reviveAskedAt_ > kNoFillGiveUp) {
      GameReviveDlg::OnReviveSkip();
    }
  } else {
    reviveAskedAt_ = -1;
  }
  if (GameOverDlg::IsShowing()) {
    // The replay button: leave the match and start the next one in the same mode.
    GameOverDlg::Dismiss();
    game_->GameExit();
    game_->GameStart(mode);
  }
}

void MatchRig::ResetRunState() {
  // What a fresh process would have: the run's ids, the regions' schedules, the food's
  // pop-up clocks, the dialogs and the frame-rate guard.
  engine::Tweens::KillAll();
  ArenaDelays::Clear();
  SnakeMap& map = SnakeMap::Ins();
  if (!map.regions.empty()) {
    map.EntityReset();
    for (auto& r : map.regions) {
      r->beEatList.clear();
      r->lastBuildDelta = 0;
    }
  }
  SnakeEntity::NextId = 1;
  SnakeFood::lastFlyScore = SnakeFood::lastDieScoreTime = SnakeFood::lastAudioCandy = 0;
  SnakeFood::tmpDieScore = 0;
  GameReviveDlg::Dismiss();
  GameOverDlg::Dismiss();
  VictoryDlg::HideDlg();
  ExitGameDlg::Hide();
  SkinTryDlg::skin.reset();
  SnakeGame::IsGiftShow = false;
  SnakeGame::ShrinkIndex = 0;
  SnakeData::Ins() = SnakeData();
  IntervalJudge::OnBattleOver();
}
