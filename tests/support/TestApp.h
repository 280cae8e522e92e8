#pragma once
// The headless harness: a scene on the headless platform with the UI's event system, driven
// frame by frame. Tests build objects in scene(), step frames with a chosen delta, move the
// wall clock, send pointers and keys (by position or at the centre of a named object), read
// labels and the last frame's draw counters.

#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Scene.h"
#include "engine/device/InputEvent.h"
#include "engine/device/MainLoop.h"
#include "engine/ui/EventSystem.h"

namespace testing_support {

class TestApp {
 public:
  /// A fresh scene and platform with an output of `size` pixels; resets Input and the
  /// wall clock so tests do not leak into each other.
  explicit TestApp(engine::Vec2i size = {1280, 720});
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  engine::Scene& scene() { return *scene_; }
  engine::HeadlessPlatform& platform() { return platform_; }
  engine::HeadlessRenderer& renderer() { return platform_.renderer(); }
  engine::EventSystem& events() { return *events_; }

  /// Changes the output size (as a window resize would) before the next frame.
  void SetOutputSize(engine::Vec2i size);
  /// Runs `frames` frames of `dt` seconds each through the main loop (events, frame,
  /// render, present). The loop and its buffers persist while dt stays the same, so
  /// allocation counts across Step calls see only what the scene does.
  void Step(int frames = 1, float dt = 1.f / 60.f);
  /// Steps until `seconds` of simulated time have passed, in frames of `dt`.
  void StepSeconds(double seconds, float dt = 1.f / 60.f);
  /// Moves engine::WallClock forward (a day later: 86'400'000).
  void AdvanceWallClock(long long ms);

  /// Pointer events, delivered at once through Input (as the next frame's input phase).
  void PointerDown(engine::Vec2 pixel, int pointerId = 0);
  void PointerMove(engine::Vec2 pixel, int pointerId = 0);
  void PointerUp(engine::Vec2 pixel, int pointerId = 0);
  /// Down and up at the same place.
  void Tap(engine::Vec2 pixel, int pointerId = 0);
  /// Down at `from`, `moves` evenly spaced moves ending at `to`, then up there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int moves = 4, int pointerId = 0);
  /// Taps the centre of the named object's rectangle; false when there is no such object
  /// or it has no rectangle.
  bool Tap(std::string_view name, int pointerId = 0);
  /// Pointer events at the centre of the named object's rectangle (the test fails when
  /// there is no such object).
  void PointerDownOn(std::string_view name, int pointerId = 0) { PointerDown(CenterOf(name), pointerId); }
  void PointerMoveOn(std::string_view name, int pointerId = 0) { PointerMove(CenterOf(name), pointerId); }
  void PointerUpOn(std::string_view name, int pointerId = 0) { PointerUp(CenterOf(name), pointerId); }
  /// The centre of the named object's rectangle in window pixels (fails the test if absent).
  engine::Vec2 CenterOf(std::string_view name);

  /// A key press and release.
  void PressKey(engine::Key key, uint8_t mods = 0);
  void PressBack() { PressKey(engine::Key::Escape); }
  /// Typed text (what a keyboard's text events deliver).
  void TypeText(const char* utf8);

  /// An object by path from a root ("Canvas/Panel/Ok"), else the first one with that name
  /// anywhere in the scene, or null.
  engine::SceneObject* Find(std::string_view name) const;
  /// The text of the label on the named object or below it ("" when there is none).
  std::string TextOf(std::string_view name) const;

  /// The main loop that Step drives, at the last delta stepped (a UI script runner drives
  /// it the same way).
  engine::MainLoop& loop() { return Loop(frameDt_); }

  /// Renders one frame without stepping the scene and returns its counters.
  const engine::RenderStats& Render();
  /// The counters of the last rendered frame.
  const engine::RenderStats& stats() { return platform_.renderer().stats(); }
  /// The last rendered frame's geometry.
  const engine::DrawList& drawList() { return Loop(frameDt_).renderSystem().drawList(); }

 private:
  void Dispatch(const engine::InputEvent& e);
  /// The main loop stepping frames of `dt` (made anew only when dt changes).
  engine::MainLoop& Loop(float dt);

  engine::HeadlessPlatform platform_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<engine::EventSystem> events_;
  std::unique_ptr<engine::MainLoop> loop_;
  float frameDt_ = 1.f / 60.f;
};

}  // namespace testing_support
