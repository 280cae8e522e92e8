#pragma once
// Steering on a desktop, entering the match through the same paths as the touch joystick
// (the driver's JoystickExecuted and the snake's ChangeSpeed):
//  - mouse: the snake heads toward the cursor, measured from its head on screen; either
//    button held sprints;
//  - keyboard: arrow keys or WASD steer in eight directions; Space sprints (the platform
//    delivers Space as the second pointer, which sprints like a second finger);
//  - game controller: the left stick steers; A or the right trigger sprints.
// Pointers off the UI come here first (the event system's fallback). A mouse is told from a
// finger by hovering: only a mouse moves without a button down, and its button goes down
// where it hovered. Everything else goes on to the floating joystick unchanged.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/device/Input.h"
#include "engine/ui/EventSystem.h"

class UIJoystick;
class JoystickPilot;
class SnakeGame;

class DesktopSteer : public engine::Component {
 public:
  /// Cursor distance from the head (pixels) under which the mouse does not steer.
  static constexpr float kMouseDeadZone = 6;
  /// Stick deflection under which the controller does not steer.
  static constexpr float kStickDeadZone = 0.3f;
  /// Right trigger travel from which the controller sprints.
  static constexpr float kTriggerSprint = 0.5f;

  /// Where the steering goes (the match driver's JoystickExecuted); the match installs it.
  std::function<void(engine::Vec2)> steer;
  /// The player's snake (the match driver); not owned.
  JoystickPilot* pilot = nullptr;
  /// The touch joystick that gets every pointer that is not the mouse; not owned.
  UIJoystick* joystick = nullptr;
  /// Where the player's head is on screen (window pixels); the match installs it.
  std::function<bool(engine::Vec2*)> headOnScreen;

  /// Wires the steering to the match: the driver's JoystickExecuted, its player's snake and
  /// head on screen, the touch joystick behind, and the event system's fallback (pointers
  /// off the UI) into OnPointer. `events` may be null (no UI).
  void Attach(SnakeGame& game, UIJoystick* touch, engine::EventSystem* events);

  /// Watches Input for mouse hovering.
  void Awake() override;
  void OnDestroy() override;
  /// Polls keys, the controller and the mouse, and steers and sprints.
  void Update() override;

  /// The event system's fallback: pointers that went down off the UI.
  void OnPointer(engine::EventSystem::Phase phase, engine::PointerEventData& e);
  /// One input event as Input delivers it (hover detection); never consumes it.
  bool OnInput(const engine::InputEvent& e);

  /// The mouse is the pointing device in use.
  bool mouseMode() const { return mouseMode_; }
  /// Hands the steering to the joystick until the mouse moves again: a scripted steer must
  /// not be pulled back toward a cursor that merely rests in the window.
  void ReleaseMouse() { mouseMode_ = false; }
  /// The eight-way direction of the held arrow and WASD keys, zero when none or opposed.
  static engine::Vec2 KeyDirection();

 private:
  void SetSprint(int source, bool on);

  engine::Input::SubscriptionId sub_ = 0;
  bool mouseMode_ = false;
  engine::Vec2 hoverAt_;
  /// Sprint sources held: bit 0 mouse buttons, bit 1 controller.
  unsigned sprint_ = 0;
  int mouseButtons_ = 0;
};
