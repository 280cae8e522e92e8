#pragma once
// A tappable widget: listeners run on a click (down and up on the button with the same
// pointer) while it is interactable. It tints a target graphic for its state, and a
// class-wide hook plays the click sound when it is pressed.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  enum class State { Normal, Pressed, Disabled };
  /// The state colours multiplied into the target graphic.
  struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  ///< seconds of real time
  };

  /// The graphic tinted for the state (null: the graphic on the button's own object).
  Handle<Graphic> targetGraphic;
  ColorBlock colors;
  /// Whether tinting is done at all (false: the state changes but colours stay).
  bool colorTint = true;

  /// Shows the starting state at once.
  void Awake() override;
  /// A button hidden while held comes back released (its up never arrives).
  void OnDisable() override;
  /// Follows the interactable state of the button and of the groups above it.
  void Update() override;

  /// Adds a click listener; listeners run in the order added.
  void AddListener(std::function<void()> fn) { onClick_.push_back(std::move(fn)); }
  /// Drops every click listener (a cached dialog re-binding its buttons).
  void RemoveAllListeners() { onClick_.clear(); }
  /// Runs the click listeners as if tapped (ignores interactable, like a scripted click).
  void Invoke();

  /// The button's own interactable flag; setting it shows the disabled or normal state.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// Own flag and every CanvasGroup above allow interaction, and the button is active.
  bool IsInteractable() const;
  /// The state shown now.
  State state() const { return state_; }

  /// Press: shows pressed and plays the click sound. Only the first finger on it counts.
  void OnPointerDown(PointerEventData& e) override;
  /// Release by the pressing finger: back to normal.
  void OnPointerUp(PointerEventData& e) override;
  /// Down and up on the button by the same finger: runs the listeners.
  void OnPointerClick(PointerEventData& e) override;

  /// The class-wide click sound, called when an interactable button is pressed. The sound
  /// manager installs it; a subclass can read its own settings from the button passed in.
  static void SetClickSound(std::function<void(Button&)> fn) { clickSound_ = std::move(fn); }

 protected:
  /// Called on every state change, after the state is set; the default tints the target
  /// graphic. `instant` skips the fade (on start-up and when enabled).
  virtual void OnStateChanged(State s, bool instant);
  /// The colour of the colour block for a state.
  Color ColorFor(State s) const;

 private:
  void SetState(State s, bool instant);
  Graphic* Target() const;

  std::vector<std::function<void()>> onClick_;
  bool interactable_ = true;
  bool pressed_ = false;
  int pressPointer_ = -1;
  State state_ = State::Normal;
  static inline std::function<void(Button&)> clickSound_;
};

}  // namespace engine
