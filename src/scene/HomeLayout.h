#pragma once
// The home screen's canvas as a scene editor would hold it, under the HUD: the background,
// the drifting sparks, the home panel and the theme screen, fitted to the window like the
// HUD. Landscape windows (against 1280 x 720):
//   top left: the profile badge, nickname and level bar; top centre: the coins;
//   top right: remove ads, leaderboard, settings; the title over the idle snake;
//   left column: sign-in, tasks, wheel, gift pack; right column: shop, video coins, looks;
//   bottom: the three mode buttons side by side.
// Portrait windows (against 640 x 1138) put the profile and the coins in two rows at the
// top, the meta buttons in two rows of icons under the title, and stack the mode buttons
// full width at the bottom.

#include <functional>

namespace engine {
class Canvas;
class Scene;
class SceneObject;
class Text;
}  // namespace engine
class GiftPkgLogic;
class UIHome;
class UITheme;

/// What the scene wires after building the home canvas.
struct HomeRefs {
  engine::Canvas* canvas = nullptr;
  engine::SceneObject* uiBG = nullptr;
  engine::SceneObject* uiParticle = nullptr;
  engine::SceneObject* uiShadow = nullptr;  ///< the match's overlay, hidden on the home screen
  UIHome* home = nullptr;
  UITheme* theme = nullptr;
  GiftPkgLogic* giftPkg = nullptr;
};

/// Fills a coin balance box (the home's and the theme screen's): its back, the coin, the
/// figure, which it returns, and the "+" button at its right end calling `onAdd`.
engine::Text* FillCoinBox(engine::SceneObject* box, std::function<void()> onAdd);

/// Builds the home canvas in `scene` (sorting order `order`); the art must be in the atlas.
HomeRefs BuildHome(engine::Scene& scene, int order = -10);
