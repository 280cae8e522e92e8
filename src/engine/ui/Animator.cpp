#include "engine/ui/Animator.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) h = (h ^ uint8_t(c)) * 16777619u;
  return int(h);
}

void Animator::AddState(std::string_view name, Clip clip, std::optional<Event> atEnd) {
  states_.push_back(State{StringToHash(name), std::move(clip), std::move(atEnd)});
  // An animator that gets its default state while active starts it, as activation would.
  if (states_.size() == 1 && isActiveAndEnabled()) Play(0);
}

void Animator::AddTrigger(std::string_view trigger, std::string_view state) {
  const int hash = StringToHash(state);
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].hash == hash) {
      transitions_.push_back(Transition{StringToHash(trigger), int(i)});
      return;
    }
  Log::Error("Animator: trigger " + std::string(trigger) + " leads to the unknown state " +
             std::string(state));
}

void Animator::AddEventReceiver(std::string_view function, std::function<void(int)> receiver) {
  receivers_.push_back(Receiver{std::string(function), std::move(receiver)});
}

void Animator::SetTrigger(int hash) {
  if (!isActiveAndEnabled()) return;
  for (const Transition& t : transitions_)
    if (t.trigger == hash) {
      if (t.state != current_) Play(t.state);
      return;
    }
}

void Animator::OnEnable() {
  if (!states_.empty()) Play(0);
}

void Animator::OnDisable() {
  Stop();
  current_ = -1;
}

void Animator::Stop() {
  if (Tween* t = clip_.get()) t->Kill();
  clip_.Reset(nullptr);
}

void Animator::Play(int state) {
  Stop();
  current_ = state;
  ended_ = false;
  const State& s = states_[size_t(state)];
  Tween* t = s.clip ? s.clip() : nullptr;
  if (!t) {
    OnClipEnd();
    return;
  }
  // A clip killed because its state was left never completes, so it never reports.
  t->SetUpdate(unscaledTime)->SetLink(gameObject())->OnComplete([this] { OnClipEnd(); });
  clip_.Reset(t);
}

void Animator::OnClipEnd() {
  ended_ = true;
  clip_.Reset(nullptr);
  const std::optional<Event>& e = states_[size_t(current_)].atEnd;
  if (!e) return;
  const Event event = *e;
  // Index loop: a receiver may hide the object, change state or register more receivers.
  for (size_t i = 0; i < receivers_.size(); ++i) {
    if (receivers_[i].function != event.function) continue;
    const std::function<void(int)> fn = receivers_[i].fn;
    fn(event.intParameter);
  }
}

}  // namespace engine
