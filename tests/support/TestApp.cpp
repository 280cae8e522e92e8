/*
 * Runs a scene on the headless platform by feeding events into Input and stepping a MainLoop with
 * a fixed delta. Pointer, key and text helpers all go through Dispatch, which hands the event over
 * at once without running a frame, so a test steps afterwards to let time pass. Named helpers
 * resolve an object with Find and aim at its RectTransform's centre. Input, WallClock and Screen
 * are reached statically, so two harnesses alive together would disturb each other.
 */
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/device/MainLoop.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testing_support {

using namespace engine;

TestApp::TestApp(Vec2i size) : platform_(size) {
  Input::Reset();
  WallClock::Reset();
  Screen::Set(size);
  scene_ = std::make_unique<Scene>();
  events_ = std::make_unique<EventSystem>(*scene_);
}

TestApp::~TestApp() {
  // The scene goes first: its labels free their textures in the platform's renderer.
  loop_.reset();
  // The event system was built on *scene_, so it goes before the scene; platform_, a member,
  // outlives this whole body.
  events_.reset();
  scene_.reset();
  Input::Reset();
  WallClock::Reset();
}

void TestApp::SetOutputSize(Vec2i size) {
  platform_.SetOutputSize(size);
  Screen::Set(size);
}

MainLoop& TestApp::Loop(float dt) {
  // The comparison is exact, so alternating between two deltas rebuilds the loop each time, and a
  // MainLoop reference kept from an earlier call then dangles.
  if (!loop_ || dt != frameDt_) {
    MainLoopOptions o;
    o.fixedDt = dt;
    loop_ = std::make_unique<MainLoop>(platform_, *scene_, o);
    frameDt_ = dt;
  }
  return *loop_;
}

void TestApp::Step(int frames, float dt) {
  MainLoop& loop = Loop(dt);
  for (int i = 0; i < frames; ++i)
    if (!loop.Step()) return;  // a quit request ends the run as it would the program
}

void TestApp::StepSeconds(double seconds, float dt) {
  // Rounds to the nearest frame: 0.3 s at the float 1/60 divides to just under 18, which plain
  // truncation would make 17.
  int frames = int(seconds / double(dt) + 0.5);
  Step(frames, dt);
}

void TestApp::AdvanceWallClock(long long ms) { WallClock::Advance(ms); }

void TestApp::Dispatch(const InputEvent& e) { Input::Dispatch(e); }

void TestApp::PointerDown(Vec2 p, int id) {
  Dispatch(InputEvent::Pointer(InputEvent::Type::PointerDown, id, p.x, p.y));
}
void TestApp::PointerMove(Vec2 p, int id) {
  Dispatch(InputEvent::Pointer(InputEvent::Type::PointerMove, id, p.x, p.y));
}
void TestApp::PointerUp(Vec2 p, int id) {
  Dispatch(InputEvent::Pointer(InputEvent::Type::PointerUp, id, p.x, p.y));
}

void TestApp::Tap(Vec2 p, int id) {
  PointerDown(p, id);
  PointerUp(p, id);
}

void TestApp::Drag(Vec2 from, Vec2 to, int moves, int id) {
  PointerDown(from, id);
  // Starts at 1 because the press already covers `from`; four moves from x 0 to 40 visit 10, 20,
  // 30 and 40.
  for (int i = 1; i <= moves; ++i) PointerMove(Vec2::Lerp(from, to, float(i) / float(moves)), id);
  PointerUp(to, id);
}

bool TestApp::Tap(std::string_view name, int id) {
  SceneObject* o = Find(name);
  auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
  if (!rt) return false;
  // True means only that the rectangle was found, not that this object received the tap.
  Tap(rt->ScreenCenter(), id);
  return true;
}

Vec2 TestApp::CenterOf(std::string_view name) {
  SceneObject* o = Find(name);
  auto* rt = o ? o->GetComponent<RectTransform>() : nullptr;
  // A non-fatal check: the test carries on with a default Vec2.
  EXPECT_NE(rt, nullptr) << "no UI object named " << name;
  return rt ? rt->ScreenCenter() : Vec2{};
}

void TestApp::PressKey(Key key, uint8_t mods) {
  Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyDown, key, mods));
  Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyUp, key, mods));
}

void TestApp::TypeText(const char* utf8) { Dispatch(InputEvent::Text(utf8)); }

SceneObject* TestApp::Find(std::string_view name) const {
  if (SceneObject* o = scene_->Find(name)) return o;
  for (int i = 0; i < scene_->rootCount(); ++i)
    if (SceneObject* o = scene_->GetRoot(i)->FindDeep(name)) return o;
  return nullptr;
}

std::string TestApp::TextOf(std::string_view name) const {
  SceneObject* o = Find(name);
  Text* t = o ? o->GetComponentInChildren<Text>() : nullptr;
  return t ? t->text() : std::string();
}

const RenderStats& TestApp::Render() {
  Screen::Set(renderer().OutputSize());
  // Loop creates the main loop here if no frame was stepped yet.
  Loop(frameDt_).renderSystem().Render(*scene_, renderer());
  renderer().EndFrame();
  return stats();
}

}  // namespace testing_support
