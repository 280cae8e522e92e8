/*
 * Builds the game's objects into a scene in a fixed order and calls the caller's optional steps
 * between them. Later parts lean on earlier ones: the driver takes the rig as its camera, and the
 * map view from the arena step goes on to the screen step or to the map's Init. With a screen step
 * the function returns early and leaves the rest to it.
 */
#include "meta/GameStartup.h"

#include "app/GameApp.h"
#include "arena/SnakeItems.h"
#include "arena/SnakeMap.h"
#include "bridge/KestrelBridge.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "match/BattleTip.h"
#include "match/IntervalJudge.h"
#include "match/SnakeCamera.h"
#include "match/SnakeGame.h"
#include "meta/MatchUiDlgs.h"

using namespace engine;

GameParts StartGame(Scene& scene, const GameStartupSteps& steps) {
  Tweens::Install(scene);
  MatchUi::Install(&MatchUiDlgs::Ins());
  scene.CreateObject("GameApp")->AddComponent<GameApp>();
  KestrelPlatBridge::KestrelDeviceSim::Install();
  KestrelBridge::Create(scene);
  if (!steps.screen) KestrelBridge::InitAdvertCB();
  KestrelBridge::InitSdk();
  if (steps.services) steps.services();

  GameParts parts;
  SceneObject* rigObj = scene.CreateObject("CameraRig");
  auto* rigCam = rigObj->AddComponent<Camera>();
  parts.rig = rigObj->AddComponent<SnakeCamera>();
  parts.rig->Camera = rigCam;
  if (steps.hud) steps.hud();

  SceneObject* gameObj = scene.CreateObject("SnakeGame");
  parts.game = gameObj->AddComponent<SnakeGame>();
  parts.game->Camera = parts.rig;
  IMapView* map = steps.arena ? steps.arena(*parts.game) : nullptr;
  gameObj->AddComponent<IntervalJudge>();
  gameObj->AddComponent<BattleTip>()->game = parts.game;
  if (steps.screen) {
    steps.screen(*parts.game, map);
    return parts;
  }
  // The item list is static, so a later start that finds it filled skips the read.
  if (SnakeItems::items.empty()) SnakeItems::ReadConfig();
  // Headless runs keep the regions of the first rig; a drawn scene puts its own views on them.
  if (map || SnakeMap::Ins().regions.empty()) SnakeMap::Ins().Init(map);
  // Comes last, once the items and the map's regions are in place.
  parts.game->OnCreate(nullptr);
  return parts;
}
