#pragma once
// The in-match HUD canvas and the dialog canvas, laid out against 1280 x 720 with every
// piece anchored to its corner or edge, so wider (21:9), squarer (4:3) and portrait
// windows move the pieces apart instead of over each other:
//   top left: back button, score and length, the prop badge, the task panel below;
//   top centre: clock, kill counter, zone panel; the toast below them;
//   top right: leaderboard; bottom right: mini-map with the zone circles;
//   bottom centre: power-up rings; anywhere: the floating joystick and the sprint marker.

namespace engine {
class CanvasScaler;
class RectTransform;
class Scene;
}  // namespace engine
class MatchDialogs;
class SceneHud;
class UIJoystick;

/// What the scene wires after building the HUD.
struct HudRefs {
  SceneHud* hud = nullptr;
  engine::RectTransform* miniMap = nullptr;  ///< the mini-map container (arena units)
  UIJoystick* joystick = nullptr;
  engine::CanvasScaler* scaler = nullptr;  ///< the HUD canvas's scaler
  MatchDialogs* dialogs = nullptr;
};

/// Builds both canvases in `scene`.
HudRefs BuildHud(engine::Scene& scene);
