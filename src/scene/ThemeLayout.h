#pragma once
// The theme screen's layout on the home canvas. Landscape windows (against 1280 x 720): the
// back button, the title and the coins with their top-up buttons across the top, the
// preview snake with the undo and buy buttons on the left, the tabs and their pages on the
// right. Portrait windows (against 640 x 1138) stack the preview, with its buttons beside
// the snake, above the tabs and pages.
//
// The colours page holds the colour table in rows of SnakePalette::kEditorColumns, the
// markings and the swatches of the pattern being made; the face page the eyes and mouths,
// each on a head; the upgrades page a row per bottle.

namespace engine {
class SceneObject;
}
class HudFit;
class UITheme;

namespace ThemeLayout {
/// Builds the screen, hidden, under `canvas`; its pieces are fitted by `fit`.
UITheme* Build(engine::SceneObject* canvas, HudFit& fit);
}  // namespace ThemeLayout
