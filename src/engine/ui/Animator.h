#pragma once
// An animation state machine on a scene object. Each state plays a clip, a tween made
// afresh whenever the state is entered; triggers move to a state from whatever state
// plays; the first state added is the default one, played from its start every time the
// object becomes active. A state may end with an animation event: a function name and an
// integer that the animator hands to the receivers registered under that name, the way a
// layout's clip calls a method of the dialog it belongs to.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {

class Animator : public Component {
 public:
  /// Makes the tween that plays a state. The animator takes over its time mode, its link to
  /// the object and its completion callback; the tween is killed when the state is left.
  /// A clip that returns null (or no clip) ends at once.
  using Clip = std::function<Tween*()>;
  /// What a state's end calls: `function(intParameter)` on every receiver of that name.
  struct Event {
    std::string function;
    int intParameter = 0;
  };

  /// The hash that names states and triggers (stable across runs).
  static int StringToHash(std::string_view name);

  /// Runs the clips on real time, so they play whatever the time scale (false: game time).
  bool unscaledTime = false;

  /// Adds a state; the first one added is the default state (it starts at once when the
  /// animator is active already).
  void AddState(std::string_view name, Clip clip, std::optional<Event> atEnd = std::nullopt);
  /// Makes `trigger` move to `state` from any state (`state` must have been added).
  void AddTrigger(std::string_view trigger, std::string_view state);
  /// Registers a receiver of the events named `function`; receivers run in the order added.
  void AddEventReceiver(std::string_view function, std::function<void(int)> receiver);

  /// Fires a trigger: its state starts from the beginning, unless it is the state already
  /// playing. A trigger without a transition, or fired while the animator is not active,
  /// is dropped (an animator restarts from its default state when activated anyway).
  void SetTrigger(int hash);
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }

  /// The hash of the current state's name, 0 while the animator is not active.
  int currentState() const { return current_ < 0 ? 0 : states_[size_t(current_)].hash; }
  bool IsInState(std::string_view name) const {
    return current_ >= 0 && currentState() == StringToHash(name);
  }
  /// Whether the current state's clip has reached its end.
  bool clipEnded() const { return ended_; }

  /// Plays the default state from its start.
  void OnEnable() override;
  /// Stops the clip where it is.
  void OnDisable() override;
  void OnDestroy() override { Stop(); }

 private:
  struct State {
    int hash;
    Clip clip;
    std::optional<Event> atEnd;
  };
  struct Transition {
    int trigger;
    int state;
  };
  struct Receiver {
    std::string function;
    std::function<void(int)> fn;
  };
  void Play(int state);
  void Stop();
  void OnClipEnd();

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<Receiver> receivers_;
  int current_ = -1;
  bool ended_ = false;
  Handle<Tween> clip_;
};

}  // namespace engine
