/*
 * Runs the game without a real device: it builds a scene with the game, camera, HUD recorder and
 * simulated device, then advances it under a frozen clock. The constructor sets up the store,
 * clock, input and random seed before any scene object exists, and the destructor leaves the match
 * before the scene goes. Frame moves the clock and the scene by the same step, and Run repeats it.
 * Much of the state is static and outlives one rig, so ResetRunState restores it before the game
 * is created.
 */
#include "match/MatchRig.h"

#include <cmath>

#include "app/GameApp.h"
#include "arena/ArenaDelays.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeItems.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/Tweens.h"
#include "match/BattleTip.h"
#include "match/IntervalJudge.h"
#include "match/SnakeCamera.h"
#include "match/SnakeGame.h"
#include "progression/ExitGameDlg.h"
#include "progression/GameOverDlg.h"
#include "progression/GameReviveDlg.h"
#include "progression/OwnInfo.h"
#include "progression/SkinTryDlg.h"
#include "progression/VictoryDlg.h"

using KestrelPlatBridge::KestrelDeviceSim;

MatchRig::MatchRig(uint64_t seed, int crowd, KestrelPlatBridge::SimAnswer video) {
  engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
  OwnInfo::Ins().Load();
  engine::WallClock::Reset();
  engine::WallClock::Freeze(kClockBase);
  engine::Input::Reset();
  engine::Random::InitState(seed);

  scene_ = std::make_unique<engine::Scene>();
  engine::Tweens::Install(*scene_);
  scene_->CreateObject("GameApp")->AddComponent<GameApp>();
  KestrelDeviceSim::Install();
  KestrelDeviceSim::Ins().Reset();
  KestrelDeviceSim::Ins().SetVideoPolicy(video);
  KestrelBridge::Create(*scene_);
  KestrelBridge::InitAdvertCB();
  KestrelBridge::InitSdk();

  engine::SceneObject* rig = scene_->CreateObject("CameraRig");
  camera_ = rig->AddComponent<engine::Camera>();
  cameraRig_ = rig->AddComponent<SnakeCamera>();
  cameraRig_->Camera = camera_;

  engine::SceneObject* root = scene_->CreateObject("SnakeGame");
  game_ = root->AddComponent<SnakeGame>();
  game_->Camera = cameraRig_;
  game_->hud = &hud_;
  game_->content.LoadNicks("match/nicknames");
  game_->content.foodRadius.fill(0.25f);
  SnakeGame::CrowdFactor = crowd;
  root->AddComponent<IntervalJudge>();
  root->AddComponent<BattleTip>()->game = game_;

  SnakeMap& map = SnakeMap::Ins();
  // Regions and items stay loaded from one rig to the next in the same process, so they are built
  // only when empty; ResetRunState then clears what the last run left in them.
  if (map.regions.empty()) map.Init(nullptr);
  if (SnakeItems::items.empty()) SnakeItems::ReadConfig();
  ResetRunState();  // with this driver as the arena's host
  game_->OnCreate(nullptr);
}

MatchRig::~MatchRig() {
  // The exit needs the game object, which the scene owns, so it comes before the scene is dropped.
  // Tweens are stopped in between, while the objects they move still exist.
  game_->GameExit();
  SnakeGame::CrowdFactor = 1;
  engine::Tweens::KillAll();
  scene_.reset();
  KestrelDeviceSim::Ins().Reset();
  engine::WallClock::Reset();
}

void MatchRig::Frame(float dt) {
  seconds_ += double(dt);
  // The clock is worked out from the summed seconds, so rounding does not pile up: three frames of
  // 1/60 s give 50 ms, where adding 17 ms each time would give 51. It is set before the scene
  // runs, so components see the new time.
  engine::WallClock::Freeze(kClockBase + int64_t(std::llround(seconds_ * 1000.0)));
  scene_->Frame(dt);
}

void MatchRig::Run(double seconds, float dt) {
  // The tiny allowance keeps rounding in the sum from costing an extra frame. `dt` must be above
  // zero for the loop to end.
  double end = seconds_ + seconds - 1e-9;
  while (seconds_ < end) Frame(dt);
}

void MatchRig::AnswerDialogs(PlayMold mode) {
  if (GameReviveDlg::IsShowing()) {
    // A negative mark means this offer has not been answered yet. The first call notes the time
    // and presses the free button; later calls skip the offer once it has stayed open longer than
    // kNoFillGiveUp. When the dialog is gone the mark is cleared, so the next offer starts afresh.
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
  // The guard's stride and limits are static, so a stride widened in one run would otherwise carry
  // over into the next.
  IntervalJudge::OnBattleOver();
}
