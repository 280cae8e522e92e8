#include "match/DesktopSteer.h"

#include "engine/ui/PointerEventData.h"
#include "match/JoystickPilot.h"
#include "match/SnakeGame.h"
#include "match/UIJoystick.h"

using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::Vec2;

namespace {
constexpr unsigned kSprintMouse = 1;
constexpr unsigned kSprintController = 2;
}  // namespace

void DesktopSteer::Attach(SnakeGame& game, UIJoystick* touch, engine::EventSystem* events) {
  pilot = &game;
  joystick = touch;
  steer = [&game](Vec2 v) { game.JoystickExecuted(v); };
  headOnScreen = [&game](Vec2* pixel) { return game.HeadOnScreen(pixel); };
  if (events)
    events->SetFallback(
        [this](engine::EventSystem::Phase phase, engine::PointerEventData& e) { OnPointer(phase, e); });
}

void DesktopSteer::Awake() {
  sub_ = Input::Subscribe([this](const InputEvent& e) { return OnInput(e); });
}

void DesktopSteer::OnDestroy() {
  if (sub_) Input::Unsubscribe(sub_);
  sub_ = 0;
}

bool DesktopSteer::OnInput(const InputEvent& e) {
  if (e.type == InputEvent::Type::PointerMove && e.pointerId == engine::kPointerPrimary &&
      !Input::PointerDown(engine::kPointerPrimary)) {
    mouseMode_ = true;
    hoverAt_ = Vec2{e.x, e.y};
  }
  return false;
}

void DesktopSteer::OnPointer(engine::EventSystem::Phase phase, engine::PointerEventData& e) {
  using Phase = engine::EventSystem::Phase;
  // A finger lands where nothing hovered; the mouse button goes down under the cursor.
  if (phase == Phase::Down && e.pointerId == engine::kPointerPrimary && mouseMode_ &&
      Vec2::Distance(e.position, hoverAt_) > 0.5f)
    mouseMode_ = false;
  if (mouseMode_ && e.pointerId <= engine::kPointerSecondary) {
    int bit = 1 << e.pointerId;
    if (phase == Phase::Down) mouseButtons_ |= bit;
    if (phase == Phase::Up) mouseButtons_ &= ~bit;
    SetSprint(kSprintMouse, mouseButtons_ != 0);
    return;
  }
  if (!joystick) return;
  if (phase == Phase::Down) joystick->OnTouchDown(&e);
  if (phase == Phase::Move) joystick->OnTouchMove(&e);
  if (phase == Phase::Up) joystick->OnTouchEnd(&e);
}

Vec2 DesktopSteer::KeyDirection() {
  float x = 0, y = 0;
  if (Input::GetKey(Key::Left) || Input::GetKey(Key::A)) x -= 1;
  if (Input::GetKey(Key::Right) || Input::GetKey(Key::D)) x += 1;
  if (Input::GetKey(Key::Up) || Input::GetKey(Key::W)) y += 1;
  if (Input::GetKey(Key::Down) || Input::GetKey(Key::S)) y -= 1;
  return Vec2{x, y}.Normalized();
}

void DesktopSteer::SetSprint(int source, bool on) {
  unsigned before = sprint_;
  if (on)
    sprint_ |= unsigned(source);
  else
    sprint_ &= ~unsigned(source);
  if ((before != 0) == (sprint_ != 0) || !pilot || !pilot->HasCharacter()) return;
  pilot->ChangeSpeed(sprint_ ? 2 : 1);
}

void DesktopSteer::Update() {
  if (!pilot || !pilot->HasCharacter() || !steer) {
    // A new snake starts at normal speed; held buttons count again from their next press.
    sprint_ = 0;
    mouseButtons_ = 0;
    return;
  }
  Vec2 stick{Input::GetAxis(engine::ControllerAxis::LeftX), -Input::GetAxis(engine::ControllerAxis::LeftY)};
  Vec2 keys = KeyDirection();
  if (stick.Length() > kStickDeadZone) {
    steer(stick.Normalized());
  } else if (keys.SqrLength() > 0) {
    steer(keys);
  } else if (mouseMode_ && headOnScreen) {
    Vec2 head;
    if (headOnScreen(&head)) {
      Vec2 d = Input::mousePosition() - head;
      // Window pixels grow downward; headings grow with world y upward.
      if (d.Length() > kMouseDeadZone) steer(Vec2{d.x, -d.y}.Normalized());
    }
  }
  bool pad = Input::GetButton(engine::ControllerButton::A) ||
             Input::GetAxis(engine::ControllerAxis::TriggerRight) > kTriggerSprint;
  SetSprint(kSprintController, pad);
}
