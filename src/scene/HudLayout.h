#pragma once
// The in-match HUD canvas and the dialog canvas, with every piece anchored to its corner or
// edge, so wider (21:9) and squarer (4:3) windows move the pieces apart instead of over
// each other. Landscape windows are laid out against 1280 x 720:
//   top left: back button, score and length, the prop badge, the task panel below;
//   top centre: clock, kill counter, zone panel; the toast below them;
//   top right: leaderboard; bottom right: mini-map with the zone circles;
//   bottom centre: power-up rings; anywhere: the floating joystick and the sprint marker.
// Portrait windows, a phone held upright, are laid out against 640 x 1138 (9:16) and
// stack the pieces: back button, score, task panel, clock and kills, prop badge down the
// left; the leaderboard top right; the zone panel, the toast and the danger sign below
// them; the rings above the mini-map. Buttons there are at least `kPortraitMinButton`.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class CanvasScaler;
class RectTransform;
class Scene;
}  // namespace engine
class MatchDialogs;
class SceneHud;
class UIJoystick;

/// Where a piece sits in one orientation: anchor (both corners), position, size and pivot,
/// in reference units.
struct HudSpot {
  engine::Vec2 anchor, pos, size, pivot{0.5f, 0.5f};
};

/// Keeps both canvases fitted to the window: their reference resolution and which side
/// they match, and the place of every piece that moves between landscape and portrait.
/// Lives on the HUD canvas; refits when the window's size changes.
class HudFit : public engine::Component {
 public:
  static constexpr engine::Vec2 kLandscapeReference{1280, 720};
  static constexpr engine::Vec2 kPortraitReference{640, 640.f * 16 / 9};
  /// The smallest side of a button in a portrait window, in reference units. A finger
  /// wants about 9 mm: 163 px on a phone 1080 px across at 460 dpi (60 mm wide), which
  /// shows 1080 / 640 = 1.69 px per unit, so 96.6 units; rounded up.
  static constexpr float kPortraitMinButton = 100;

  /// Portrait: taller than wide.
  static bool IsPortrait(engine::Vec2i screen) { return screen.x < screen.y; }
  /// The reference of the window's orientation.
  static engine::Vec2 Reference(engine::Vec2i screen);
  /// Matches the reference's width on windows narrower than it (in aspect), else its
  /// height: the whole reference rectangle is always on screen.
  static float Match(engine::Vec2i screen);

  /// The canvases kept fitted (not owned).
  std::vector<engine::CanvasScaler*> scalers;
  /// Registers a piece and its two places; one made after the fit is placed at once.
  void Add(engine::RectTransform* piece, HudSpot landscape, HudSpot portrait);
  /// Fits everything to a window of `screen` pixels now.
  void Fit(engine::Vec2i screen);
  /// Refits when the window's size changed.
  void Update() override;

 private:
  struct Piece {
    engine::Handle<engine::RectTransform> rt;  ///< null once a dialog that held it is gone
    HudSpot landscape, portrait;
  };
  static void Place(const Piece& p, bool portrait);
  std::vector<Piece> pieces_;
  engine::Vec2i fitFor_{0, 0};
};

/// What the scene wires after building the HUD.
struct HudRefs {
  SceneHud* hud = nullptr;
  engine::RectTransform* miniMap = nullptr;  ///< the mini-map container (arena units)
  UIJoystick* joystick = nullptr;
  HudFit* fit = nullptr;  ///< fits both canvases to the window
  MatchDialogs* dialogs = nullptr;
};

/// Builds both canvases in `scene`.
HudRefs BuildHud(engine::Scene& scene);
