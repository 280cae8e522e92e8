#pragma once
// The settings dialog and the language list as a scene editor would hold them. Both are
// wide panels in a landscape window (1000 x 620) and tall ones on a phone held upright
// (620 x 1130), fitted by the dialog canvas's HudFit.
//   Settings: the title and close button, three tabs, and under them one page at a time:
//   the switch rows (two columns in landscape, one upright), the arena floors, the food
//   looks.
//   Language list: a grid of rows, four across in landscape, two upright.
//
// A further option is one row on the first page, made with SettingRows and handed to the
// dialog with SettingDlg::AddOption; the rows place themselves in order.

#include "engine/core/Template.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine
class HudFit;
class ResSnake;

namespace SettingsLayout {

/// Rows on the settings' first page, placed one after another: in landscape down the left
/// column and then the right one, upright in one column of finger-sized rows.
class SettingRows {
 public:
  /// Rows per column in landscape, and how many rows fit the page upright.
  static constexpr int kPerColumn = 5;
  static constexpr int kMaxRows = 9;

  SettingRows(HudFit& fit, engine::SceneObject* page) : fit_(fit), page_(page) {}
  /// A switch row named `name`: the whole row is the toggle; its first child is the box
  /// with the check mark (the toggle's graphic), its second the label of `term`.
  engine::Toggle* Switch(const char* name, const char* term);
  /// A row named `name` with the label of `term` at its left, for a widget of one's own in
  /// its right part (`rightWidth` units); returns the row. Its label is put in `label`.
  engine::SceneObject* Row(const char* name, const char* term, float rightWidth,
                           engine::Text** label = nullptr);

 private:
  engine::RectTransform* Next(const char* name);
  HudFit& fit_;
  engine::SceneObject* page_;
  int count_ = 0;
};

/// Sets the settings and language list templates of `res`; their pieces are fitted by `fit`.
void Fill(HudFit& fit, ResSnake& res);

}  // namespace SettingsLayout
