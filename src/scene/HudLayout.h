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

#include <optional>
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

/// When a piece is on screen, so that two pieces that never show together may share a place.
enum class HudShown { Always, OutsideBattle, InBattle };

/// Keeps both canvases fitted to the window: their reference resolution and which side
/// they match, the place of every piece that moves between landscape and portrait, and the
/// player's UI scale. Lives on the HUD canvas; refits when the window's size or the stored
/// UI scale changes.
///
/// A canvas takes the UI scale only as far as its pieces allow: the largest scale up to the
/// player's at which every piece laid straight on the canvas (or on objects stretched over
/// it) stays on screen and no two such pieces of one parent that may show together overlap.
/// A landscape canvas too small for its pieces' usual places (a large UI scale) tries their
/// compact places, which keep every piece in a corner. Every dialog's panel (DialogLayout)
/// stays on screen too. Below 100 % the scale always applies;
/// above it, a canvas that cannot grow stays at 100 %.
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
  /// `compact` is its landscape place on a canvas too small for the usual one (none: the
  /// usual one).
  void Add(engine::RectTransform* piece, HudSpot landscape, HudSpot portrait,
           std::optional<HudSpot> compact = std::nullopt, HudShown shown = HudShown::Always);
  /// Whether two registered pieces may be on screen at the same time.
  bool ShownTogether(const engine::RectTransform* a, const engine::RectTransform* b) const;
  /// Fits everything to a window of `screen` pixels at the UI scale `uiScale` now.
  void Fit(engine::Vec2i screen, float uiScale);
  /// Refits when the window's size or the stored UI scale changed.
  void Update() override;
  /// The UI scale a canvas was given at the last fit (1 for one not kept fitted).
  float AppliedScale(const engine::CanvasScaler* scaler) const;

 private:
  /// The arrangements a canvas can take.
  enum class Layout { Landscape, Portrait, Compact };
  struct Piece {
    engine::Handle<engine::RectTransform> rt;  ///< null once a dialog that held it is gone
    HudSpot landscape, portrait;
    std::optional<HudSpot> compact;
    HudShown shown = HudShown::Always;
    const HudSpot& At(Layout l) const {
      return l == Layout::Portrait ? portrait : l == Layout::Compact && compact ? *compact : landscape;
    }
  };
  /// Places a piece as its canvas's arrangement says.
  void Place(const Piece& p) const;
  /// Each canvas's reference, match, arrangement and UI scale for the last fit's window and
  /// scale, and every piece placed so.
  void FitScales();
  /// Whether the pieces of `scaler`'s canvas fit a canvas of `units` reference units.
  bool Fits(const engine::CanvasScaler* scaler, engine::Vec2 units, Layout layout) const;
  Layout LayoutOf(const engine::RectTransform* rt) const;
  /// Whether a rectangle (origin bottom-left) lies on a canvas of `units`.
  static bool OnScreen(engine::Rect r, engine::Vec2 units);
  /// DialogLayout::BuiltCount at the last fit.
  int dialogsSeen_ = 0;
  /// The arrangement of each of `scalers`, from the last fit.
  std::vector<Layout> layouts_;
  std::vector<Piece> pieces_;
  engine::Vec2i fitFor_{0, 0};
  float scaleFor_ = 0;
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
