/*
 * Folds two independent flags into one hold: each setter notes whether the game was held before
 * its flag changes, so time and sound switch only when the first flag rises or the last one falls.
 */
#include "app/AppPause.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using engine::Time;

void AppPause::SetFocus(bool focused) {
  if (!enabled_) return;
  const bool was = Held();
  unfocused_ = !focused;
  Apply(was);
}

void AppPause::SetBackground(bool background) {
  if (!enabled_) return;
  const bool was = Held();
  background_ = background;
  Apply(was);
}

void AppPause::Reset() { unfocused_ = background_ = false; }

void AppPause::Apply(bool wasHeld) {
  // Losing focus and then going to the background is one hold; a second pass would save the scale
  // already set to 0.
  if (Held() == wasHeld) return;
  if (Held()) {
    timeScale_ = Time::timeScale;
    Time::timeScale = 0;
    engine::Mixer::Instance().SetMasterVolume(0);
    engine::Log::Info("the game holds still while the window is away");
  } else {
    Time::timeScale = timeScale_;
    engine::Mixer::Instance().SetMasterVolume(1);
    engine::Log::Info("the game goes on");
  }
}
