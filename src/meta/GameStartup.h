#pragma once
// The one order in which the game is built into a scene, for the window and for headless
// runs alike: the application object and the device SDK over its desktop simulator, the
// camera rig, the match driver with its frame-rate guard and toxin warning, the arena's map
// and items, the dialogs the match reaches through MatchUi. The window adds its sound, view
// pools, HUD and arena views at the marked steps; a headless run leaves them out.

#include <functional>

namespace engine {
class Scene;
}
class IMapView;
class MatchHud;
class SnakeCamera;
class SnakeGame;

struct GameStartupSteps {
  /// After the SDK bridge, before the camera rig (the window's sound manager, view pools
  /// and arena resources).
  std::function<void()> services;
  /// After the camera rig, before the match driver: builds the HUD.
  std::function<void()> hud;
  /// Right after the match driver is made: its views and scene references. Returns the
  /// arena's map view, or null when nothing is drawn.
  std::function<IMapView*(SnakeGame&)> arena;
  /// Last: builds the one screen (the window's game activity), which then sets up the
  /// advert callbacks, the map on `map` and the driver itself before its first frame.
  /// Without it the start-up does those here.
  std::function<void(SnakeGame&, IMapView* map)> screen;
};

struct GameParts {
  SnakeGame* game = nullptr;
  SnakeCamera* rig = nullptr;
};

/// Builds the game into `scene` (its tweens installed first), running `steps` at their
/// places; the driver has had its OnCreate, or its screen will give it.
GameParts StartGame(engine::Scene& scene, const GameStartupSteps& steps = {});
