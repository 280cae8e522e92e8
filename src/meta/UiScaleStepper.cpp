/*
 * Moves the stored UI scale by whole steps, then redraws the row from the store, so it shows the
 * clamped value: at 150 a step of 1 asks for 160 and shows 150.
 */
#include "meta/UiScaleStepper.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/Preference.h"

void UiScaleStepper::Step(int steps) {
  Preference::SetUiScalePercent(Preference::UiScalePercent() + steps * Preference::kUiScaleStep);
  Refresh();
}

void UiScaleStepper::Refresh() {
  const int percent = Preference::UiScalePercent();
  if (engine::Text* t = value.get()) t->SetText(std::to_string(percent) + " %");
  if (engine::Button* b = smaller.get()) b->SetInteractable(percent > Preference::kUiScaleMin);
  if (engine::Button* b = larger.get()) b->SetInteractable(percent < Preference::kUiScaleMax);
}
