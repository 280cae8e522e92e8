#pragma once
// The floating on-screen joystick. The first finger places the base where it lands and
// steers by the direction from there; the knob always sits on the base's rim. The second
// finger sprints while it is down, wherever it lands.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class SceneObject;
struct PointerEventData;
}  // namespace engine
class JoystickPilot;

class UIJoystick : public engine::Component {
 public:
  /// Distance of the knob from the base's centre (UI units).
  static constexpr float kKnobRadius = 85;
  /// Where the base sits when it does not float: this far in from the touch area's lower
  /// left corner (UI units).
  static constexpr engine::Vec2 kFixedInset{200, 200};
  /// The base floats to where the steering finger lands (the settings' floating joystick;
  /// on by default); otherwise it always sits at the lower left.
  static inline bool floating = true;

  /// Steering callback, given a unit direction (UI axes, y up); the match driver's.
  std::function<void(engine::Vec2)> JoystickExecuted;
  int PointIdJoystick = 0;                   ///< pointer that steers: the first finger
  int PointIdSpeed = 1;                      ///< pointer that sprints: the second finger
  engine::RectTransform* circle = nullptr;   ///< the base, placed where the steering finger lands
  engine::RectTransform* knob = nullptr;     ///< the thumb, child of the base
  engine::RectTransform* speeder = nullptr;  ///< the sprint marker
  engine::SceneObject* leader = nullptr;     ///< direction arrow, turned to the steering angle
  /// The touch area the base is placed in; the joystick's own rectangle when null.
  engine::RectTransform* touchArea = nullptr;
  /// The player's snake as the joystick sees it (the match driver); not owned.
  JoystickPilot* pilot = nullptr;
  /// The last touch point (base coordinates) that moved the knob; kept between touches.
  engine::Vec2 preKnobX;

  /// Hides the base and the sprint marker.
  void Awake() override;

  /// Where the base sits when it does not float, in the touch area's local units.
  engine::Vec2 FixedSpot() const;
  /// Pointer down on the touch area; `e` null when the event carries no pointer data.
  void OnTouchDown(const engine::PointerEventData* e);
  /// Drag over the touch area.
  void OnTouchMove(const engine::PointerEventData* e);
  /// Pointer up.
  void OnTouchEnd(const engine::PointerEventData* e);

  /// A direction to a heading in degrees: atan2(y, x) in degrees + 90 (up 180, right 90,
  /// down 0, left 270).
  static float Vector2Dir(engine::Vec2 v);

 private:
  engine::RectTransform* Area() const;
  /// Puts the knob on the rim in direction `dir` and turns the arrow to it.
  void PlaceKnob(engine::Vec2 dir);
};
