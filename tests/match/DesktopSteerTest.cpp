// Desktop steering: keys in eight directions, the mouse told from a finger by hovering and
// steering toward the cursor from the head, its buttons sprinting, the controller's stick
// and sprint, and fingers passed on to the touch joystick.
#include <gtest/gtest.h>

#include "arena/SnakeObj.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "headless/MatchRig.h"
#include "match/DesktopSteer.h"
#include "match/JoystickPilot.h"
#include "match/SnakeGame.h"

using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::Vec2;

namespace {
class Pilot : public JoystickPilot {
 public:
  bool alive = true;
  std::vector<int> speeds;
  bool HasCharacter() const override { return alive; }
  Vec2 CharacterHeading() const override { return {0, 1}; }
  void ChangeSpeed(int factor) override { speeds.push_back(factor); }
};

void KeyDown(Key k) { Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyDown, k)); }
void KeyUp(Key k) { Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyUp, k)); }
void Pointer(InputEvent::Type t, int id, float x, float y) {
  Input::Dispatch(InputEvent::Pointer(t, id, x, y));
}
}  // namespace

class DesktopSteerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    steer = scene.CreateObject("Steer")->AddComponent<DesktopSteer>();
    steer->pilot = &pilot;
    steer->steer = [this](Vec2 v) { steered.push_back(v); };
    steer->headOnScreen = [](Vec2* p) {
      *p = {640, 360};
      return true;
    };
  }
  void TearDown() override { Input::Reset(); }
  engine::PointerEventData Data(int id, float x, float y) {
    engine::PointerEventData e;
    e.pointerId = id;
    e.position = {x, y};
    return e;
  }

  engine::Scene scene;
  DesktopSteer* steer = nullptr;
  Pilot pilot;
  std::vector<Vec2> steered;
};

TEST_F(DesktopSteerTest, KeysSteerInEightDirections) {
  struct Case {
    std::vector<Key> keys;
    Vec2 dir;
  };
  const float h = 0.70710677f;
  const std::vector<Case> cases = {
      {{Key::Up}, {0, 1}},
      {{Key::W}, {0, 1}},
      {{Key::Right}, {1, 0}},
      {{Key::D}, {1, 0}},
      {{Key::Down}, {0, -1}},
      {{Key::A}, {-1, 0}},
      {{Key::Up, Key::Right}, {h, h}},
      {{Key::S, Key::A}, {-h, -h}},
      {{Key::Left, Key::Right}, {0, 0}},
  };
  for (const Case& c : cases) {
    for (Key k : c.keys) KeyDown(k);
    Vec2 d = DesktopSteer::KeyDirection();
    EXPECT_NEAR(d.x, c.dir.x, 1e-5);
    EXPECT_NEAR(d.y, c.dir.y, 1e-5);
    for (Key k : c.keys) KeyUp(k);
  }
  KeyDown(Key::Left);
  steer->Update();
  ASSERT_EQ(steered.size(), 1u);
  EXPECT_NEAR(steered[0].x, -1, 1e-5);
}

TEST_F(DesktopSteerTest, HoveringMouseSteersTowardTheCursorAndItsButtonsSprint) {
  steer->Update();
  EXPECT_TRUE(steered.empty());                         // nothing held, no mouse seen
  Pointer(InputEvent::Type::PointerMove, 0, 640, 260);  // hover 100 px above the head
  EXPECT_TRUE(steer->mouseMode());
  steer->Update();
  ASSERT_EQ(steered.size(), 1u);
  EXPECT_NEAR(steered[0].x, 0, 1e-5);
  EXPECT_NEAR(steered[0].y, 1, 1e-5);                   // up on screen is up in the arena
  Pointer(InputEvent::Type::PointerMove, 0, 642, 362);  // inside the dead zone
  steer->Update();
  EXPECT_EQ(steered.size(), 1u);

  auto left = Data(0, 642, 362);
  steer->OnPointer(engine::EventSystem::Phase::Down, left);
  auto right = Data(1, 642, 362);
  steer->OnPointer(engine::EventSystem::Phase::Down, right);
  steer->OnPointer(engine::EventSystem::Phase::Up, left);
  EXPECT_EQ(pilot.speeds, (std::vector<int>{2}));  // still held by the other button
  steer->OnPointer(engine::EventSystem::Phase::Up, right);
  EXPECT_EQ(pilot.speeds, (std::vector<int>{2, 1}));
}

TEST_F(DesktopSteerTest, AFingerLandingElsewhereEndsMouseMode) {
  Pointer(InputEvent::Type::PointerMove, 0, 100, 100);
  ASSERT_TRUE(steer->mouseMode());
  auto finger = Data(0, 900, 500);
  steer->OnPointer(engine::EventSystem::Phase::Down, finger);
  EXPECT_FALSE(steer->mouseMode());
  EXPECT_TRUE(pilot.speeds.empty());  // a finger does not sprint; the joystick gets it
}

// A scripted steer releases the mouse: a cursor resting in the window must not pull the
// snake back toward it (as it did when a sprint carried the head away from the cursor).
TEST_F(DesktopSteerTest, AReleasedMouseStopsSteeringUntilItMovesAgain) {
  Pointer(InputEvent::Type::PointerMove, 0, 640, 260);
  steer->ReleaseMouse();
  steer->Update();
  EXPECT_TRUE(steered.empty());
  Pointer(InputEvent::Type::PointerMove, 0, 640, 250);
  steer->Update();
  EXPECT_EQ(steered.size(), 1u);
}

TEST_F(DesktopSteerTest, ControllerStickSteersAndTriggerSprints) {
  InputEvent e;
  e.type = InputEvent::Type::ControllerAxisMotion;
  e.axis = engine::ControllerAxis::LeftX;
  e.value = 0.8f;
  Input::Dispatch(e);
  e.axis = engine::ControllerAxis::LeftY;
  e.value = -0.8f;  // stick pushed up
  Input::Dispatch(e);
  e.axis = engine::ControllerAxis::TriggerRight;
  e.value = 0.9f;
  Input::Dispatch(e);
  steer->Update();
  ASSERT_EQ(steered.size(), 1u);
  EXPECT_NEAR(steered[0].x, 0.70710677f, 1e-5);
  EXPECT_NEAR(steered[0].y, 0.70710677f, 1e-5);
  EXPECT_EQ(pilot.speeds, (std::vector<int>{2}));
  e.value = 0;
  Input::Dispatch(e);
  steer->Update();
  EXPECT_EQ(pilot.speeds, (std::vector<int>{2, 1}));
  pilot.alive = false;
  steer->Update();
  EXPECT_EQ(steered.size(), 2u);  // the stick counted while alive, then nothing
}

TEST(DesktopSteerAttach, SteersTheMatchSnakeTowardTheCursor) {
  MatchRig rig(3);
  SnakeGame& game = rig.game();
  engine::Screen::Set({1280, 720});
  game.GameStart(PlayMold::Endless);
  rig.Frame();
  Vec2 head;
  ASSERT_TRUE(game.HeadOnScreen(&head));  // the camera sits on the head
  EXPECT_NEAR(head.x, 640, 1);
  EXPECT_NEAR(head.y, 360, 1);
  DesktopSteer* steer = rig.scene().CreateObject("Steer")->AddComponent<DesktopSteer>();
  steer->Attach(game, nullptr, nullptr);
  Pointer(InputEvent::Type::PointerMove, 0, 740, 360);  // hover right of the head
  steer->Update();
  EXPECT_FLOAT_EQ(game.character->targetAngle, 90);
  game.GameExit();
  EXPECT_FALSE(game.HeadOnScreen(&head));
  Input::Reset();
}
