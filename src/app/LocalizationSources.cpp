/*
 * Indexes the scene's translation sources by name once, whether Awake or another component calls
 * Init first.
 */
#include "app/LocalizationSources.h"

void LocalizationSources::Awake() {
  Ins = this;
  Init();
}

void LocalizationSources::OnDestroy() {
  if (Ins == this) Ins = nullptr;
}

void LocalizationSources::Init() {
  if (!Ins) Ins = this;
  if (!Data.empty()) return;
  for (const engine::LanguageSource& s : sources) Data[s.name] = s;
}
