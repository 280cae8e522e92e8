#pragma once
// The one game scene, built in code as a scene editor would hold it: the application object
// and the device SDK, the sound manager, the view pools with every template, the arena
// resources, the arena (floor, walls, regions, view parents, battle zone, magnet aura,
// shield badge), the camera rig, the match driver, the HUD and the minimal end-of-match
// dialogs. The GameScene component then starts a match and keeps the view fitted to
// the window (16:9, 4:3, 21:9, portrait); the HUD fits itself (HudFit).

#include "arena/ArenaTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine
class SceneHud;
class SnakeAct;
class SnakeCamera;
class SnakeGame;
class SnakeViews;
class DesktopSteer;
class UIJoystick;

/// What the program can set up before the first frame.
struct GameSceneOptions {
  PlayMold mode = PlayMold::Endless;
  /// Stage the crowded view right after the start (a long player snake, ten snakes close
  /// by, remains around): for screenshots and the render benchmark.
  bool crowded = false;
  /// Defeat the player's snake right after the start, so the revive offer follows (for
  /// screenshots of the dialogs); with `skipRevive` the offer is then declined, so the
  /// game over shows.
  bool defeat = false;
  bool skipRevive = false;
  /// Open the pre-match props dialog instead of starting the match (ReadyStage).
  bool ready = false;
  /// Open the gift dialog's three chests over the home screen instead of starting a match.
  bool gift = false;
  /// Open on the home screen; otherwise the match in `mode` starts at once (screenshots,
  /// benchmarks, scripts of a match).
  bool home = false;
  /// A bot steers the player's snake (demonstrations, screenshots, window measurements).
  bool autopilot = false;
};

class GameScene : public engine::Component {
 public:
  GameSceneOptions options;
  SnakeGame* game = nullptr;
  SceneHud* hud = nullptr;
  SnakeCamera* rig = nullptr;
  engine::Camera* view = nullptr;  ///< the drawn camera (follows the rig)
  UIJoystick* joystick = nullptr;
  DesktopSteer* steer = nullptr;
  SnakeAct* act = nullptr;  ///< the game activity, the one screen

  /// The scene's game object, set when it is created.
  static GameScene* Ins() { return ins_; }
  void Awake() override { ins_ = this; }
  void OnDestroy() override;
  /// Wires the steering to the event system, then starts the match unless the window opens
  /// on the home screen.
  void Start() override;
  /// Keeps the culling box fitted to the window.
  void Update() override;
  /// The drawn camera follows the rig; portrait windows see as much width as 3.6 units.
  void LateUpdate() override;

  /// Starts a match in `mode` at once, without the home screen's fade (leaving a running
  /// one first).
  void Play(PlayMold mode);
  /// Hands the player's snake to the bot or takes it back; taking it back ends the bot's
  /// sprint, so the snake does not run on at double speed.
  void SetAutopilot(bool on);

  /// How much more than the rig's view the drawn camera shows on a window of aspect
  /// `aspect` (width / height): 1 for landscape, 1 / aspect for portrait.
  static float ViewFactor(float aspect) { return aspect < 1 ? 1 / aspect : 1; }

 private:
  static inline GameScene* ins_ = nullptr;
  void Steer();
  /// Fills the view pools to what a busy view needs.
  void WarmPools();
  int frame_ = 0;
  bool sprinting_ = false;
  int fitW_ = 0, fitH_ = 0;
};

/// Builds the game scene in `scene`: adds and packs the art (the caller uploads the atlas),
/// registers the sounds and makes every object. Returns the scene's game object.
GameScene* BuildGameScene(engine::Scene& scene, const GameSceneOptions& options);
