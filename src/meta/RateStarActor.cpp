/*
 * Lights the row up to the tapped star by swapping sprites, and keeps the choice in rate for the
 * dialog to read. Every tap repaints the row, so a lower choice after a higher one leaves no extra
 * star lit.
 */
#include "meta/RateStarActor.h"

#include "engine/ui/UiImage.h"

// Numbers start at 1, so 5 reads stars[4]; a number outside the row gives null, which ShowOne and
// HideOne ignore.
engine::UiImage* RateStarActor::Star(int number) const {
  return number >= 1 && size_t(number) <= stars.size() ? stars[size_t(number - 1)].get() : nullptr;
}

void RateStarActor::ShowAll() {
  for (auto& s : stars) ShowOne(s.get());
}

void RateStarActor::HideAll() {
  for (auto& s : stars) HideOne(s.get());
}

void RateStarActor::ShowOne(engine::UiImage* image) {
  if (image) image->sprite = _light;
}

void RateStarActor::HideOne(engine::UiImage* image) {
  if (image) image->sprite = dark;
}

void RateStarActor::OnBtn1() {
  HideAll();
  ShowOne(Star(1));
  rate = 1;
}

void RateStarActor::OnBtn2() {
  HideAll();
  ShowOne(Star(1));
  ShowOne(Star(2));
  rate = 2;
}

void RateStarActor::OnBtn3() {
  ShowAll();
  HideOne(Star(4));
  HideOne(Star(5));
  rate = 3;
}

void RateStarActor::OnBtn4() {
  ShowAll();
  HideOne(Star(5));
  rate = 4;
}

void RateStarActor::OnBtn5() {
  ShowAll();
  rate = 5;
}
