/*
 * Turns pointer events into steering and sprinting for the pilot. A press places and shows the
 * base or the sprint marker, drags of the steering pointer report a unit direction through
 * JoystickExecuted, and a release hides the parts again. The pointer id decides which role an
 * event has.
 */
#include "match/UIJoystick.h"

#include "arena/SnakeObj.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "match/JoystickPilot.h"

using engine::Vec2;

void UIJoystick::Awake() {
  if (circle) circle->gameObject()->SetActive(false);
  if (speeder) speeder->gameObject()->SetActive(false);
}

engine::RectTransform* UIJoystick::Area() const {
  return touchArea ? touchArea : gameObject()->GetComponent<engine::RectTransform>();
}

float UIJoystick::Vector2Dir(Vec2 v) { return SnakeObj::Vector2Dir(v); }

void UIJoystick::PlaceKnob(Vec2 dir) {
  // Expects a unit vector: (1, 0) puts the knob at (85, 0) and turns the arrow to 90.
  Vec2 at = dir * kKnobRadius;
  if (knob) knob->SetAnchoredPosition(at);
  if (leader) leader->transform().localRotation = Vector2Dir(at);
}

engine::Vec2 UIJoystick::FixedSpot() const {
  const engine::RectTransform* area = Area();
  const engine::Rect r = area ? area->rect() : engine::Rect{};
  // Measured from the rectangle's own corner: a corner at (-400, -300) gives (-200, -100).
  return {r.x + kFixedInset.x, r.y + kFixedInset.y};
}

void UIJoystick::OnTouchDown(const engine::PointerEventData* e) {
  if (!pilot || !pilot->HasCharacter() || !e) return;
  engine::RectTransform* area = Area();
  Vec2 local;
  if (!area || !area->ScreenPointToLocal(e->position, &local)) return;
  if (e->pointerId == PointIdJoystick) {
    if (circle) circle->SetAnchoredPosition(floating ? local : FixedSpot());
    // The knob shows where the snake already heads; touching does not turn it.
    PlaceKnob(pilot->CharacterHeading().Normalized());
    if (circle) circle->gameObject()->SetActive(true);
    if (leader) leader->SetActive(true);
  } else if (e->pointerId == PointIdSpeed) {
    if (speeder) speeder->gameObject()->SetActive(true);
    pilot->ChangeSpeed(2);
    if (speeder) speeder->SetAnchoredPosition(local);
  }
}

void UIJoystick::OnTouchMove(const engine::PointerEventData* e) {
  if (!e || !circle) return;
  Vec2 p;
  // Converted into the base's space, so the point is already the offset from the base and its
  // direction is the steering direction.
  if (!circle->ScreenPointToLocal(e->position, &p) || e->pointerId != PointIdJoystick) return;
  // Ignores jitter: after (40, 0), a touch at (40.5, 0) changes nothing. The comparison is with
  // the last accepted point, so slow drags still add up.
  if (Vec2::Distance(preKnobX, p) <= 1) return;
  preKnobX = p;
  Vec2 dir = p.Normalized();
  PlaceKnob(dir);
  if (pilot && pilot->HasCharacter() && JoystickExecuted) JoystickExecuted(dir);
}

void UIJoystick::OnTouchEnd(const engine::PointerEventData* e) {
  if (!e) return;
  if (e->pointerId == PointIdJoystick) {
    if (circle) circle->gameObject()->SetActive(false);
    if (leader) leader->SetActive(false);
  } else if (e->pointerId == PointIdSpeed) {
    if (speeder) speeder->gameObject()->SetActive(false);
    // The marker goes even when the character is gone; the speed is reset only while there is one
    // to slow down.
    if (pilot && pilot->HasCharacter()) pilot->ChangeSpeed(1);
  }
}
