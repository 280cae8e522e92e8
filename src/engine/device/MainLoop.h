#pragma once
// The frame loop of the program: pump the platform's events into Input, run the scene's
// frame, render it and present. In a window the clock is real time, paced by vsync and a
// 60 fps cap; headless the clock is virtual and steps a fixed delta as fast as it can. The
// loop stops after a number of frames or seconds of simulated time, on a quit event or
// request, on SIGTERM or SIGINT (StopSignal), or after saving a screenshot.

#include <functional>
#include <string>

#include "engine/render/RenderSystem.h"

namespace engine {

class Platform;
class Scene;

struct MainLoopOptions {
  /// Stop after this many frames (0: no limit).
  int frames = 0;
  /// Stop once this much simulated time has run (0: no limit).
  double seconds = 0;
  /// Save the frame at `screenshotAt` simulated seconds to this PNG and stop.
  std::string screenshot;
  double screenshotAt = 1;
  /// The virtual clock's step in seconds (headless).
  double fixedDt = 1.0 / 60;
  /// The frame cap of a real-time window.
  double maxFps = 60;
};

class MainLoop {
 public:
  /// Neither the platform nor the scene is owned; both outlive the loop.
  MainLoop(Platform& platform, Scene& scene, MainLoopOptions options);

  /// Runs frames (through Platform::RunFrames) until a stop condition, then flushes the
  /// store; returns the process exit code (0; 1 when the screenshot could not be taken or saved; 128 + the
  /// signal number when a stop signal ended it).
  int Run();
  /// Runs one frame; false once the loop should stop.
  bool Step();
  /// What Run does once the frames are over, for a driver that steps the loop itself (the
  /// UI script runner): flushes the store and returns Run's exit code.
  int Finish();
  /// Saves the frame just rendered as a PNG; false (said in the log) when it cannot be read
  /// back or written. Only meaningful between rendering and presenting: from the after-render
  /// hook.
  bool SaveFrame(const std::string& path);

  /// Asks the running loop to stop after the current frame (the exit flow, tests).
  static void RequestQuit() { quitRequested_ = true; }
  /// Asks the running loop to save the next frame it renders as a PNG at `path` (the
  /// screenshot key); `done` then runs with whether it was saved. A second request before
  /// that frame replaces the first, whose `done` runs with false.
  static void RequestScreenshot(std::string path, std::function<void(bool saved)> done);

  /// Called every frame after the events and before the scene's frame, with the frame's dt
  /// (autopilots, replays).
  void SetBeforeFrame(std::function<void(float dt)> fn) { beforeFrame_ = std::move(fn); }
  /// Called every frame after rendering, before presenting (stats, recorders).
  void SetAfterRender(std::function<void()> fn) { afterRender_ = std::move(fn); }

  int frameCount() const { return frames_; }
  /// Simulated seconds run so far (sum of the deltas handed to the scene).
  double simulatedSeconds() const { return simTime_; }
  RenderSystem& renderSystem() { return render_; }

 private:
  Platform& platform_;
  Scene& scene_;
  MainLoopOptions opt_;
  RenderSystem render_;
  std::function<void(float)> beforeFrame_;
  std::function<void()> afterRender_;
  int frames_ = 0;
  double simTime_ = 0;
  double lastClock_ = -1;
  bool stop_ = false;
  int exitCode_ = 0;
  bool neverSleep_ = false;  ///< what the platform was last told of Screen::sleepTimeout
  static inline bool quitRequested_ = false;
  static inline std::string shotPath_;
  static inline std::function<void(bool)> shotDone_;
};

}  // namespace engine
