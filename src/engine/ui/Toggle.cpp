#include "engine/ui/Toggle.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::OnEnable() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::Start() { OnEnable(); }

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
  group_ = nullptr;
}

bool Toggle::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = g;
  if (!g) return;
  g->Register(this);
  if (isOn_) g->NotifyOn(this);
}

void Toggle::SetIsOn(bool on, bool notify) {
  ToggleGroup* g = group_.get();
  // The group keeps its one toggle on unless switching off is allowed.
  if (!on && isOn_ && g && !g->allowSwitchOff && g->ActiveToggle() == this) return;
  // The others go off first, so listeners of this one already see a group with one on.
  if (on && g) g->NotifyOn(this);
  Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
  if (Graphic* gr = graphic.get()) gr->SetEnabled(on);
  if (on == isOn_) return;
  isOn_ = on;
  if (!notify) return;
  size_t n = onValueChanged_.size();
  for (size_t i = 0; i < n && i < onValueChanged_.size(); ++i) {
    auto fn = onValueChanged_[i];
    fn(on);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine
