/*
 * Holds handles to toggles and switches the others off when one reports that it was turned on.
 * Loops skip handles whose toggle is gone, so a dead entry does no harm while it waits to be swept
 * out.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
  for (auto& h : toggles_)
    if (Toggle* t = h.get(); t && t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  for (auto& h : toggles_)
    if (Toggle* t = h.get()) t->Apply(false, true);
}

void ToggleGroup::Register(Toggle* t) {
  for (auto& h : toggles_)
    if (h.get() == t) return;
  toggles_.push_back(Handle<Toggle>(t));
}

void ToggleGroup::Unregister(Toggle* t) {
  // Also drops every entry whose handle is already null, whichever toggle is leaving.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [t](const Handle<Toggle>& h) { return !h.get() || h.get() == t; }),
                 toggles_.end());
}

void ToggleGroup::NotifyOn(Toggle* on) {
  for (auto& h : toggles_)
    if (Toggle* t = h.get(); t && t != on) t->Apply(false, true);
}

}  // namespace engine
