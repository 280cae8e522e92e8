/*
 * Assembles the game from its art, sounds, pools, HUD, arena and dialogs, then runs it frame by
 * frame. BuildGameScene loads the shared data and gives StartGame four steps that pass their
 * results on through captured locals: the services step must fill the resources before the others
 * use them, and the HUD step must come before the arena and screen steps. The finished parts go to
 * a GameScene component. Its Start opens the screen or match the options ask for, Update sizes the
 * culling box and lets the autopilot steer, and LateUpdate carries the rig's camera over to the
 * one that draws.
 */
#include "scene/GameScene.h"

#include <cmath>

#include "app/MonoPools.h"
#include "arena/SnakeObj.h"
#include "engine/assets/Atlas.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/Autopilot.h"
#include "match/BattleMask.h"
#include "match/BotMagnet.h"
#include "match/DesktopSteer.h"
#include "match/DunPai.h"
#include "match/MonoPoolSnake.h"
#include "match/RenderLayers.h"
#include "match/RenderMap.h"
#include "match/ResSnake.h"
#include "match/SelfNickLabel.h"
#include "match/SnakeCamera.h"
#include "match/SnakeGame.h"
#include "match/SnakePalette.h"
#include "match/SnakeTopPlayers.h"
#include "match/SnakeViews.h"
#include "match/TipToast.h"
#include "match/UIJoystick.h"
#include "meta/DesktopKeys.h"
#include "meta/GameReviveDlg.h"
#include "meta/GameStartup.h"
#include "meta/GiftDlg.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "player/OwnInfo.h"
#include "player/SnakeSkin.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"
#include "scene/CoinLayout.h"
#include "scene/CrowdedView.h"
#include "scene/DailyLayout.h"
#include "scene/GameTemplates.h"
#include "scene/GiftLayout.h"
#include "scene/HomeLayout.h"
#include "scene/HudLayout.h"
#include "scene/MatchDialogs.h"
#include "scene/ProfileLayout.h"
#include "scene/ReadyLayout.h"
#include "scene/ReadyStage.h"
#include "scene/SceneHud.h"
#include "scene/SettingsLayout.h"
#include "scene/ShellLayout.h"
#include "scene/SkinTryLayout.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"
#include "scene/audio/GameSounds.h"

using namespace engine;

namespace {

constexpr uint32_t kBackground = 0x070A12;

// Position and scale stay as a new object has them; a caller that needs others sets them through
// the returned renderer, as the shield badge does.
SpriteRenderer* WorldSprite(Scene& scene, SceneObject* parent, const char* name, const Sprite* sprite,
                            int order, Color color = Color::White(), Material m = Material::Default) {
  SceneObject* o = scene.CreateObject(name, parent);
  auto* sr = o->AddComponent<SpriteRenderer>();
  sr->sprite = sprite;
  sr->sortingOrder = order;
  sr->color = color;
  sr->material = m;
  return sr;
}

// The resources keep pointers into the main atlas, so the atlas must be built before this runs.
// The lists are appended to, not replaced: a second call on the same `res` would double them.
void FillResources(ResSnake& res) {
  Atlas& a = Atlas::Main();
  res.spMinMapPoint = &a.Get(kMinPoint);
  res.spMinMapTran = &a.Get(kMinArrow);
  for (int i = 0; i < kEyeCount; ++i) res.eyes.push_back(&a.Get(EyeSpriteName(i)));
  for (int i = 0; i < kMouthCount; ++i) res.mouths.push_back(&a.Get(MouthSpriteName(i)));
  static_assert(kMarkCount == SnakeSkin::kPatternCount, "a picture for every marking");
  for (int p = 0; p < kMarkCount; ++p) res.marks.push_back(&a.Get(MarkSpriteName(p)));
  for (int i = 0; i < kFloorCount; ++i) res.bgs.push_back(&a.Get(FloorSpriteName(i)));
  for (int i = 0; i < kOrdinaryFoodCount; ++i) {
    res.food1.push_back(&a.Get(FoodListSpriteName(1, i)));
    res.food2.push_back(&a.Get(FoodListSpriteName(2, i)));
    res.food3.push_back(&a.Get(FoodListSpriteName(3, i)));
  }
  // The list starts at Coin, so the picture of food `id` sits at index id - int(FoodId::Coin), not
  // at `id` itself.
  for (int id = int(FoodId::Coin); id < kFoodIdCount; ++id)
    res.foodBots.push_back(&a.Get(FoodBotSpriteName(id)));
  res.bottleGlass = &a.Get(kBottleGlass);
  res.glow = &a.Get(kGlow);
  res.icoTipKill = &a.Get(kTipKill);
  res.icoTipTop = &a.Get(kTipTop);
  res.icoTipCoin = &a.Get(kTipCoin);
  res.icoTipBeKill = &a.Get(kTipBeKill);
  auto clip = [](const char* n) { return SoundMgr::GetAudioClip(n); };
  res.sShake = clip("sShake");
  res.sKeyAdd = clip("sKeyAdd");
  res.sMusicHall = clip("sMusicHall");
  res.sMusicRoom = clip("sMusicRoom");
  res.sFoodCandy = clip("sFoodCandy");
  res.sFoodBottle = clip("sFoodBottle");
  res.sTransition = clip("sTransition");
  res.sGameOver = clip("sGameOver");
  res.sCoins = clip("sCoins");
  res.sCoinDui = clip("sCoinDui");
  res.sShrinkTip = clip("sShrinkTip");
  res.sShrinkVictory = clip("sShrinkVictory");
  // The array's size drives the loop, so KillNames must hold at least as many names.
  for (size_t i = 0; i < res.sKill1to5.size(); ++i)
    res.sKill1to5[i] = clip(GameSounds::KillNames()[i].c_str());
  res.colors = SnakePalette::Colors();
  // The templates that need the HUD's fit, those of the settings and the coin dialogs, can't be
  // set here, because the HUD is built after the services; the HUD and screen steps add them.
  res.layReady = ReadyLayout::Template();
  ProfileLayout::Fill(res);
  res.laySkinTry = SkinTryLayout::Template();
  res.laySignIn = DailyLayout::SignIn();
  res.layTask = DailyLayout::Task();
  res.layWheel = DailyLayout::Wheel();
  res.layChest = GiftLayout::Chest();
  res.layGift = GiftLayout::Gift();
  res.layGPkg = GiftLayout::GiftPkg();
}

/// The player's name over its head, on the HUD canvas.
void BuildSelfNick(SceneObject* hudRoot, Camera* view) {
  SceneObject* o = UiBuild::Rect(hudRoot, "SelfNick", {0.5f, 0.5f}, {0, 0}, {10, 10})->gameObject();
  auto* nick = o->AddComponent<SelfNickLabel>();
  nick->camera = view;
  nick->label = UiBuild::Label(o, "Name", "", 24, {0.5f, 0.5f}, {0, 0}, {420, 40}, TextAnchor::MiddleCenter);
  nick->label->bold = true;
  nick->label->outline = true;
  nick->label->effectColor = Color{0.02f, 0.02f, 0.06f, 0.9f};
  nick->label->color = SnakeTopPlayers::kSelfColor;
  // Just the label's object is switched off. The SelfNickLabel component sits on the parent, which
  // stays active.
  nick->label->gameObject()->SetActive(false);
}

/// The floor, the walls, the view parents, the zone, the aura and the badge.
SnakeViews* BuildArena(Scene& scene, SceneHud& hud, BattleMask*& mask, SceneObject*& ai,
                       SceneObject*& dieBreath) {
  // Needs the ResSnake of the services step. Besides the returned views, the caller gets the mask
  // and the two parents through the reference parameters and hands them to the game.
  const ResSnake& res = *ResSnake::Ins();
  Atlas& a = Atlas::Main();
  SceneObject* arena = scene.CreateObject("Arena");
  auto* views = arena->AddComponent<SnakeViews>();

  SceneObject* mapObj = scene.CreateObject("Map", arena);
  auto* map = mapObj->AddComponent<RenderMap>();
  map->bg = WorldSprite(scene, mapObj, "Floor", res.GetMapBG(StorageSnake::GetOptBG(0)), RenderLayers::kFloor,
                        Color::Hex(0xC8D2E6));
  // Tiled mode repeats the floor picture over the area instead of stretching it.
  map->bg->drawMode = SpriteRenderer::DrawMode::Tiled;
  map->left = WorldSprite(scene, mapObj, "WallLeft", &a.Get(kWallV), RenderLayers::kWalls);
  map->right = WorldSprite(scene, mapObj, "WallRight", &a.Get(kWallV), RenderLayers::kWalls);
  // One picture serves both side walls, mirrored here so that each turns the same edge to the
  // arena; the bottom wall mirrors the top one in the same way.
  map->right->flipX = true;
  map->top = WorldSprite(scene, mapObj, "WallTop", &a.Get(kWallH), RenderLayers::kWalls);
  map->bottom = WorldSprite(scene, mapObj, "WallBottom", &a.Get(kWallH), RenderLayers::kWalls);
  map->bottom->flipY = true;
  views->map = map;
  views->regionRoot = scene.CreateObject("Regions", arena);
  dieBreath = scene.CreateObject("DieBreath", arena);
  ai = scene.CreateObject("AI", arena);

  // The battle zone: the toxin outside the safe circle, the circle's edge, the next circle.
  SceneObject* maskObj = scene.CreateObject("BattleMask", arena);
  mask = maskObj->AddComponent<BattleMask>();
  mask->Build(a.White(), RenderLayers::kZone);

  SceneObject* magnet = scene.CreateObject("BotMagnet", arena);
  hud.magnet = magnet->AddComponent<BotMagnet>();
  WorldSprite(scene, magnet, "Aura", &a.Get(kGlow), RenderLayers::kAura, Color::Hex(0x4FC3F7, 0.45f),
              Material::Additive);
  // The aura starts switched off, as the badge below does; the HUD holds the reference to each.
  magnet->SetActive(false);
  SceneObject* dun = scene.CreateObject("DunPai", arena);
  dun->AddComponent<DunPai>();
  WorldSprite(scene, dun, "Badge", &a.Get(kShield), RenderLayers::kAura, Color::Hex(0xFFFFFF, 0.8f))
      ->transform()
      .localScale = {0.5f, 0.5f, 1};
  dun->SetActive(false);
  hud.dunpai = dun;
  return views;
}

}  // namespace

// Clears the shared pointer only while it still points here, so destroying an old scene can't wipe
// out a newer one.
void GameScene::OnDestroy() {
  if (ins_ == this) ins_ = nullptr;
}

void GameScene::WarmPools() {
  // What a busy view holds at once: made before the first match, so play takes views from
  // the pools instead of building new objects.
  struct Warm {
    const char* pool;
    int count;
  };
  static const Warm warm[] = {{MonoPoolSnake::kFoodCandy, 900},
                              {MonoPoolSnake::kFoodBot, 40},
                              {MonoPoolSnake::kDieBreath, 400},
                              {MonoPoolSnake::kDieBurst, 8},
                              {"Skin1", 400},
                              {"Skin2", 300},
                              {"Skin3", 300},
                              {"Skin4", 300},
                              {"Skin1Head", 12},
                              {"Skin2Head", 12},
                              {"Skin3Head", 12},
                              {"Skin4Head", 12},
                              {MonoPoolSnake::kShield, 8},
                              {MonoPoolSnake::kScoreY, 6},
                              {MonoPoolSnake::kScoreB, 6},
                              {MonoPoolSnake::kScoreD, 6},
                              {MonoPoolSnake::kScoreSub, 4},
                              {MonoPoolSnake::kBottleMin, 6},
                              {MonoPoolSnake::kMinPoint, 40},
                              {MonoPoolSnake::kRadarPoint, 12}};
  MonoPools* pools = MonoPools::Ins;
  // Warming only saves work later, so without a pool manager the scene simply starts cold.
  if (!pools) return;
  std::vector<SceneObject*> taken;
  for (const Warm& w : warm) {
    // All the objects are held until the pool's loop is done. Returned one by one, the same object
    // would be handed out again and the pool wouldn't grow. From an empty pool with a count of 8,
    // eight objects are made and then go back together. `n` counts attempts, so the loop ends even
    // if Spawn gives null.
    for (int n = int(pools->IdleCount(w.pool)); n < w.count; ++n)
      if (SceneObject* o = pools->Spawn(w.pool, nullptr)) taken.push_back(o);
    for (SceneObject* o : taken) pools->DeSpawn(o);
    taken.clear();
  }
}

// The first option that applies wins: ready, then gift, then home. Only when none of them is set
// does a match start, so crowded, defeat and skipRevive have no effect on those screens.
void GameScene::Start() {
  WarmPools();
  if (steer) steer->Attach(*game, joystick, EventSystem::current());
  // Run once by hand so that the culling box has its size before a match can start.
  Update();
  if (options.ready) {
    ReadyStage::Show(*this);
    return;
  }
  if (options.gift) {
    GiftDlg::ShowDlg(nullptr);
    return;
  }
  if (options.home) return;  // the game activity has shown it
  Play(options.mode);
  if (options.crowded) {
    // Play has to come first: both crowd calls return at once when the match has no player snake.
    CrowdedView::Stage(*game);
    Invoke(CrowdedView::kDefeatDelay, [this] { CrowdedView::DefeatNearest(*game); });
  }
  if (options.defeat) {
    Invoke(0.5f, [this] {
      // The character is looked up when the timer fires, since it may be gone by then.
      if (game->character) game->character->BeDefeated();
    });
  }
  if (options.skipRevive) {
    // With `defeat` also set, the snake falls at 0.5 s, which leaves the revive dialog two seconds
    // to appear. If it isn't showing at that moment, nothing is skipped.
    Invoke(2.5f, [] {
      if (GameReviveDlg::Showing()) GameReviveDlg::Current()->OnReviveSkip();
    });
  }
}

void GameScene::Update() {
  // Stands before the early return below, which leaves on each frame where the window hasn't
  // changed.
  if (options.autopilot) Steer();
  const int w = engine::Screen::width, h = engine::Screen::height;
  // A window without area, such as a minimised one, keeps the last good box and avoids a division
  // by zero.
  if (w <= 0 || h <= 0 || (w == fitW_ && h == fitH_)) return;
  fitW_ = w;
  fitH_ = h;
  const float aspect = float(w) / float(h);
  // The culling box is the drawn view at the default zoom, in world units.
  const float f = ViewFactor(aspect);
  // Both are half extents. At 1600 by 800 the aspect is 2, so widthHalf is twice heightHalf.
  game->heightHalf = SnakeCamera::kDefaultOrtho * f;
  game->widthHalf = SnakeCamera::kDefaultOrtho * f * aspect;
}

void GameScene::Steer() {
  // The bot decides every fourth frame, as in headless runs.
  if (frame_++ % 4 != 0) return;
  Autopilot::Decision d;
  if (!Autopilot::Decide(*game, &d)) {
    // With the flag dropped, the next decision to sprint counts as a change and sends the speed
    // again.
    sprinting_ = false;
    return;
  }
  // A zero direction isn't passed on, so it can't overwrite the last steer.
  if (d.steer.SqrLength() > 0) game->JoystickExecuted(d.steer);
  // The speed is sent only when the wish changes: 2 for a sprint, 1 for the normal pace.
  if (d.sprint != sprinting_) {
    sprinting_ = d.sprint;
    game->ChangeSpeed(sprinting_ ? 2 : 1);
  }
}

void GameScene::SetAutopilot(bool on) {
  // Once the autopilot is off, Steer no longer runs to end a sprint, so the speed goes back to
  // normal here.
  if (!on && sprinting_) game->ChangeSpeed(1);
  sprinting_ = false;
  options.autopilot = on;
}

void GameScene::LateUpdate() {
  if (!view || !rig || !rig->Camera) return;
  const int w = engine::Screen::width, h = engine::Screen::height;
  const float aspect = h > 0 ? float(w) / float(h) : 1.f;
  // The rig's own size is read and never written, so the factor doesn't pile up from frame to
  // frame. Update uses the same factor, which keeps the culling box in line with the drawn view.
  view->orthographicSize = rig->Camera->orthographicSize * ViewFactor(aspect);
  // The shake goes only into the drawing camera; the rig's position stays steady for whatever else
  // reads it. The view object has no parent, so its local position is its world position.
  view->transform().localPosition = rig->transform().position() + rig->ShakeOffset();
}

void GameScene::Play(PlayMold mode) {
  // A match still under way is left before the next one starts; in the Waiting state there is none
  // to leave.
  if (game->status != GameStatus::Waiting) game->GameExit();
  options.mode = mode;
  act->home->StartMatch(mode);
}

GameScene* BuildGameScene(Scene& scene, const GameSceneOptions& options) {
  // The order matters: the pictures are added, then the atlas is built, and only then do the steps
  // look sprites up in it.
  AddGameArt(Atlas::Main());
  Atlas::Main().Build();
  GameSounds::Build();
  OwnInfo::Ins().Load();
  engine::Localization::Init();

  // The view camera is enabled first, so it is the one the world is drawn through.
  SceneObject* viewObj = scene.CreateObject("ViewCamera");
  auto* view = viewObj->AddComponent<Camera>();
  view->backgroundColor = Color::Hex(kBackground);

  // The steps fill these locals through reference captures, so they may run only while this
  // function does. `res` and `act` stay null until their steps have run.
  ResSnake* res = nullptr;
  HudRefs ui;
  GameStartupSteps steps;
  steps.services = [&] {
    scene.CreateObject("SoundMgr")->AddComponent<SoundMgr>();
    SceneObject* poolObj = scene.CreateObject("MonoPools");
    // The object is inactive while the component is added, so MonoPools wakes with its object list
    // already in place.
    poolObj->SetActive(false);
    auto* pools = poolObj->AddComponent<MonoPools>();
    pools->objList = GameTemplates::All();
    poolObj->SetActive(true);
    res = scene.CreateObject("ResSnake")->AddComponent<ResSnake>();
    FillResources(*res);
  };
  steps.hud = [&] {
    ui = BuildHud(scene);
    ui.hud->camera = view;
    BuildSelfNick(ui.hud->gameObject(), view);
    SettingsLayout::Fill(*ui.fit, *res);
  };
  steps.arena = [&](SnakeGame& game) -> IMapView* {
    BattleMask* mask = nullptr;
    SceneObject *ai = nullptr, *dieBreath = nullptr;
    SnakeViews* views = BuildArena(scene, *ui.hud, mask, ai, dieBreath);
    views->miniMap = ui.miniMap;
    game.hud = ui.hud;
    game.views = views;
    game.bMask = mask;
    game.ai = ai;
    game.dieBreath = dieBreath;
    game.joystick = ui.joystick;
    // The link runs both ways: the game knows its joystick, and the joystick steers the game as
    // its pilot.
    ui.joystick->pilot = &game;
    game.content.nicks = res->nicks();
    game.BodyConfigAsset = &res->bodyConfig;
    game.content.eyeCount = kEyeCount;
    game.content.mouthCount = kMouthCount;
    game.content.colors = res->colors;
    for (int i = 0; i < kFoodIdCount; ++i) {
      const Sprite* sp = res->GetFoodSp(FoodId(i));
      // Half the picture's width in world units: 64 pixels at 100 pixels per unit give 0.32. A
      // food without a picture gets 0.25.
      game.content.foodRadius[size_t(i)] = sp ? sp->sizePx.x / sp->pixelsPerUnit * 0.5f : 0.25f;
    }
    return views;
  };
  SnakeAct* act = nullptr;
  steps.screen = [&](SnakeGame& game, IMapView* map) {
    ShellRefs shell = BuildShell(scene);
    // The shell has a canvas of its own, so its scaler must join the fit's list to be reached
    // along with the others there.
    ui.fit->scalers.push_back(shell.canvas->gameObject()->GetComponent<CanvasScaler>());
    HomeRefs home = BuildHome(scene);
    SceneObject* actObj = scene.CreateObject("SnakeAct");
    actObj->SetActive(false);  // awake once its references are in place
    act = actObj->AddComponent<SnakeAct>();
    act->DlgMgr.Reset(ui.dialogs->layer);
    // The cast holds because the arena step returns a SnakeViews as its map view; a step that
    // returned another type would break it.
    act->map = static_cast<SnakeViews*>(map);
    act->uiBG.Reset(home.uiBG);
    act->uiShadow.Reset(home.uiShadow);
    act->uiParticle.Reset(home.uiParticle);
    act->home = home.home;
    actObj->AddComponent<DesktopKeys>()->home = home.home;
    act->theme = home.theme;
    act->game = &game;
    act->transition = shell.transition;
    actObj->SetActive(true);
    MatchDialogs::Prepare(act, *res);
    // The market and video coin templates keep a pointer to the fit, so it must live as long as
    // those dialogs can be built.
    CoinLayout::Fill(*res, *ui.fit);
    CoinLayout::BuildFlyLayer(ui.dialogs->gameObject());
  };
  GameParts parts = StartGame(scene, steps);
  // After the frame-rate guard and the toxin warning, as the driver's last component.
  auto* steer = parts.game->gameObject()->AddComponent<DesktopSteer>();

  SceneObject* root = scene.CreateObject("GameScene");
  auto* gs = root->AddComponent<GameScene>();
  // Start uses `game` and Play uses `act` without a null check, so these fields must be set before
  // the component's first frame.
  gs->options = options;
  gs->game = parts.game;
  gs->hud = ui.hud;
  gs->rig = parts.rig;
  gs->view = view;
  gs->joystick = ui.joystick;
  gs->steer = steer;
  gs->act = act;
  return gs;
}
