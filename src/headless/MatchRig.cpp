/*
 * Builds a whole match in a scene without a display and steps it by simulated time. The
 * constructor resets the process-wide state (store, clock, input, random generator, device
 * simulator) before it starts the game, then adds a screen that can replay or leave a match. A
 * caller alternates frames with answers to the dialogs, which stand in for a player's taps. Much
 * of the state lives in statics, so the destructor puts back what the next rig would otherwise
 * inherit.
 */
#include "headless/MatchRig.h"

#include <cmath>

#include "app/DialogLayout.h"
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
#include "engine/ui/RectTransform.h"
#include "match/IntervalJudge.h"
#include "match/ResSnake.h"
#include "match/SnakeCamera.h"
#include "match/SnakeGame.h"
#include "meta/ExitGameDlg.h"
#include "meta/GameOverDlg.h"
#include "meta/GameReviveDlg.h"
#include "meta/GameStartup.h"
#include "meta/MatchScreen.h"
#include "meta/SkinTryDlg.h"
#include "meta/VictoryDlg.h"
#include "player/OwnInfo.h"

using engine::SceneObject;
using KestrelPlatBridge::KestrelDeviceSim;

namespace {
/// The rig's screen: the replay and the way out of a match as the game's buttons take them.
class RigScreen : public MatchScreen {
 public:
  // Not owned; the rig sets it once the game has been started.
  SnakeGame* game = nullptr;
  void ReplayFromGame() override {
    DismissAll();
    game->GameExit();
    // The mode is read after GameExit, so the exit has to leave it in the shared data for the
    // replay to stay in the same mode.
    game->GameStart(SnakeData::Ins().mold);
  }
  void BackHomeFromGame() override {
    DismissAll();
    game->GameExit();
  }
};

/// A dialog of kind `Dlg` with nothing drawn on it: the rig answers it in code.
template <class Dlg>
engine::Template Bare(const char* name) {
  // The lambda keeps the bare `name` pointer, so the text must outlive the template; the callers
  // pass string literals.
  return engine::Template{name, [name](SceneObject* parent) {
                            DialogRoot r = DialogLayout::Build(parent, name, {600, 300});
                            r.root->AddComponent<Dlg>();
                            return r.root;
                          }};
}
}  // namespace

MatchRig::MatchRig(uint64_t seed, int crowd, KestrelPlatBridge::SimAnswer video) {
  // The fresh store goes in before OwnInfo loads, so the load does not meet the store of an
  // earlier rig.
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
  steps.services = [this] {
    auto* res = scene_->CreateObject("ResSnake")->AddComponent<ResSnake>();
    res->layRevive = Bare<GameReviveDlg>("Revive");
    res->layGameOver = Bare<GameOverDlg>("GameOver");
    res->layGameExit = Bare<ExitGameDlg>("ExitAsk");
    res->layVictory = Bare<VictoryDlg>("Victory");
  };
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
  SceneObject* screen = scene_->CreateObject("Screen");
  screen->AddComponent<engine::RectTransform>();
  auto* act = screen->AddComponent<RigScreen>();
  act->game = game_;
  SceneObject* layer = scene_->CreateObject("DlgMgr", screen);
  layer->AddComponent<engine::RectTransform>()->StretchToParent();
  act->DlgMgr.Reset(layer);
  ResetRunState();
}

MatchRig::~MatchRig() {
  // The game leaves its match while its scene still exists, and the tweens end before the objects
  // go. The scene is released by hand because members are destroyed in reverse order: hud_, which
  // the game points to, would otherwise go before it.
  game_->GameExit();
  SnakeGame::CrowdFactor = 1;
  engine::Tweens::KillAll();
  scene_.reset();
  KestrelDeviceSim::Ins().Reset();
  engine::WallClock::Reset();
}

void MatchRig::Frame(float dt) {
  seconds_ += double(dt);
  // The clock is computed from the total, so rounding to milliseconds does not add up: at 60
  // frames a second it reads 17, 33 and 50 ms past the base.
  engine::WallClock::Freeze(kClockBase + int64_t(std::llround(seconds_ * 1000.0)));
  scene_->Frame(dt);
}

void MatchRig::Run(double seconds, float dt) {
  // The small tolerance avoids an extra frame when the summed steps fall just short of the end.
  // Whole frames are run, so 1 second at 0.3 takes four and ends near 1.2. `dt` must be above zero
  // or the loop would not end.
  double end = seconds_ + seconds - 1e-9;
  while (seconds_ < end) Frame(dt);
}

void MatchRig::AnswerDialogs() {
  if (GameReviveDlg::Showing()) {
    GameReviveDlg& revive = *GameReviveDlg::Current();
    // A negative time means the video has not been asked for yet, so it is requested once per
    // offer. An offer taken up at 40 s is skipped at the first call after 43 s; once the dialog is
    // gone the mark is cleared for the next offer.
    if (reviveAskedAt_ < 0) {
      reviveAskedAt_ = seconds_;
      revive.OnBtnFree();
    } else if (seconds_ - reviveAskedAt_ > kNoFillGiveUp) {
      revive.OnReviveSkip();
    }
  } else {
    reviveAskedAt_ = -1;
  }
  // Straight into the next match in the same mode, as the replay does once its props are
  // started with none chosen.
  if (GameOverDlg::Showing()) MatchScreen::Ins()->ReplayFromGame();
}

// Runs last in the constructor, after the game has started. It leaves CrowdFactor alone, because
// the constructor has just set it; the destructor restores that one.
void MatchRig::ResetRunState() {
  // What a fresh process would have: the run's ids, the regions' schedules, the food's
  // pop-up clocks, the look on trial and the frame-rate guard. The dialogs are new with the
  // rig's scene.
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
  SkinTryDlg::skin.reset();
  SnakeGame::IsGiftShow = false;
  SnakeGame::ShrinkIndex = 0;
  SnakeData::Ins() = SnakeData();
  IntervalJudge::OnBattleOver();
}
