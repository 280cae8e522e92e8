/*
 * Adds the accessibility rows to the settings dialog: two switches bound to preferences and a
 * stepper for the interface scale. Each movable part of the stepper is registered with HudFit with
 * two spots, a wide and an upright one, so the row can change shape without being rebuilt.
 * AddAccessRows makes the rows in display order, ScaleRow assembles the stepper, and StepButton
 * makes each of its two buttons.
 */
#include "scene/AccessRows.h"

#include <functional>

#include "app/UIButton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNav.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/ArenaLook.h"
#include "meta/SettingDlg.h"
#include "meta/UiScaleStepper.h"
#include "player/Preference.h"
#include "scene/HudLayout.h"
#include "scene/SettingsLayout.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {

/// The stepper's part of its row: a button, the value, a button. Upright each button takes a
/// finger's size of the row (its tappable area) with a smaller face inside it.
constexpr float kButtonWide = 56, kHitTall = HudFit::kPortraitMinButton - 2, kFaceTall = 80;
constexpr float kValueWidth = 70;
// Reserves the upright size, two tappable areas and the value between them. The wide form needs 56
// * 2 + 70 = 182.
constexpr float kStepperWidth = kHitTall * 2 + kValueWidth;
constexpr float kInset = 10;
constexpr Vec2 kRight{1, 0.5f}, kCentre{0.5f, 0.5f};

/// A step button `slot` places from the row's right edge (0 the outer one), with `glyph`.
UIButton* StepButton(HudFit& fit, SceneObject* row, const char* name, const char* glyph, int slot,
                     std::function<void()> onClick) {
  // Positions are centres measured leftwards from the row's right edge. Slot 0 lies at -10 - 28 =
  // -38 and slot 1 at -38 - 126 = -164, which leaves a gap of 70 between the buttons for the
  // value.
  const float xWide = -kInset - kButtonWide / 2 - float(slot) * (kButtonWide + kValueWidth);
  const float xTall = -kInset - kHitTall / 2 - float(slot) * (kHitTall + kValueWidth);
  UIButton* b = ui::HitButton(row, name, {0, 0}, kButtonWide, kButtonBlue, {kButtonWide, kButtonWide});
  auto* area = b->gameObject()->GetComponent<RectTransform>();
  area->Place(kRight, {xWide, 0}, {kButtonWide, kButtonWide});
  fit.Add(area, {kRight, {xWide, 0}, {kButtonWide, kButtonWide}}, {kRight, {xTall, 0}, {kHitTall, kHitTall}});
  SceneObject* face = b->gameObject()->Find("Face");
  // The face has spots of its own because upright it is smaller than the area around it; in the
  // wide form both are 56.
  fit.Add(face->GetComponent<RectTransform>(), {kCentre, {0, 0}, {kButtonWide, kButtonWide}},
          {kCentre, {0, 0}, {kFaceTall, kFaceTall}});
  Text* t = ui::Label(face, "Label", glyph, 34, kCentre, {0, 0}, {kButtonWide, kButtonWide},
                      TextAnchor::MiddleCenter);
  t->bold = true;
  // Follows the face, so the glyph stays centred when the face changes between 56 and 80.
  t->rectTransform()->StretchToParent();
  b->AddListener(std::move(onClick));
  return b;
}

void ScaleRow(HudFit& fit, SettingsLayout::SettingRows& rows) {
  SceneObject* row = rows.Row("UiScale", "OptUiScale", kStepperWidth);
  auto* stepper = row->AddComponent<UiScaleStepper>();
  // The larger button takes the outer slot, so from left to right the row reads smaller, value,
  // larger. The handlers hold a bare pointer to the stepper, which sits on the same row as the
  // buttons.
  stepper->larger = StepButton(fit, row, "BtnUiLarger", "+", 0, [stepper] { stepper->Step(1); });
  stepper->smaller =
      StepButton(fit, row, "BtnUiSmaller", "\xE2\x88\x92", 1, [stepper] { stepper->Step(-1); });
  Text* value = ui::Label(row, "UiScaleValue", "100 %", 24, kRight, {0, 0}, {kValueWidth, 48},
                          TextAnchor::MiddleCenter);
  value->bold = true;
  // Centre of the gap between the buttons: -10 - 56 - 35 = -101. The upright spot uses the same
  // sum with the larger button, so a change of button size or inset must reach both.
  const HudSpot wide{kRight, {-kInset - kButtonWide - kValueWidth / 2, 0}, {kValueWidth, 48}};
  const HudSpot tall{kRight, {-kInset - kHitTall - kValueWidth / 2, 0}, {kValueWidth, 48}};
  value->rectTransform()->Place(wide.anchor, wide.pos, wide.size);
  fit.Add(value->rectTransform(), wide, tall);
  stepper->value = value;
}

}  // namespace

void AddAccessRows(HudFit& fit, SettingsLayout::SettingRows& rows, SettingDlg& dlg) {
  dlg.AddOption(
      rows.Switch("setColorSafe", "OptColorSafe"), [] { return Preference::ColorSafeArena(); },
      [](bool on) {
        // Stored before the refresh, so that code run by Refresh already finds the new value in
        // the preference.
        Preference::SetColorSafeArena(on);
        ArenaLook::Refresh();
      });
  // This switch only stores its value; unlike the colour switch it triggers no refresh here.
  dlg.AddOption(
      rows.Switch("setReducedMotion", "OptReducedMotion"), [] { return Preference::ReducedMotion(); },
      [](bool on) { Preference::SetReducedMotion(on); });
  ScaleRow(fit, rows);
  // A game controller moves between the dialog's controls.
  dlg.gameObject()->AddComponent<FocusNav>();
}
