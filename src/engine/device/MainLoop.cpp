#include "engine/device/MainLoop.h"

#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Input.h"
#include "engine/device/Platform.h"
#include "engine/device/Screen.h"
#include "engine/device/StopSignal.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
// Simulated time is a sum of float-ish steps; a limit of 10 s must stop at frame 600, not 601.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

MainLoop::MainLoop(Platform& platform, Scene& scene, MainLoopOptions options)
    : platform_(platform), scene_(scene), opt_(std::move(options)) {
  quitRequested_ = false;
  // Tweens step inside the scene's frame, between Update and LateUpdate.
  Tweens::Install(scene_);
}

int MainLoop::Run() {
  platform_.RunFrames([this] { return Step(); });
  return Finish();
}

int MainLoop::Finish() {
  // However the loop ended, what the game wrote is on disk before the program goes.
  Prefs::Save();
  if (StopSignal::Raised()) return StopSignal::ExitCode();
  // A run that stopped before its screenshot (a frame limit, a closed window) saved nothing.
  if (!opt_.screenshot.empty() && simTime_ + kTimeEpsilon < opt_.screenshotAt) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "the run ended at %.3f s, before the screenshot at %g s: nothing was saved", simTime_,
                  opt_.screenshotAt);
    Log::Error(line);
    return 1;
  }
  return exitCode_;
}

bool MainLoop::Step() {
  if (StopSignal::Raised()) stop_ = true;
  if (stop_) return false;
  // A build without threads makes its sounds one a frame, from the second frame on: the
  // first is on screen before any is made (a page shows a frame only once it is over).
  if (frames_ > 0) AudioClip::MakeQueued();

  Input::BeginFrame();
  InputEvent e;
  while (platform_.PollEvent(&e)) {
    if (e.type == InputEvent::Type::WindowResized) Screen::Set({int(e.x), int(e.y)});
    Input::Dispatch(e);
    if (e.type == InputEvent::Type::Quit) stop_ = true;
  }
  if (stop_) return false;

  double dt = opt_.fixedDt;
  if (platform_.realTime()) {
    double now = platform_.NowSeconds();
    if (lastClock_ >= 0) dt = now - lastClock_;
    lastClock_ = now;
  }

  Renderer& r = platform_.renderer();
  Screen::Set(r.OutputSize());
  const bool awake = Screen::sleepTimeout == Screen::NeverSleep;
  if (frames_ == 0 || awake != neverSleep_) platform_.SetNeverSleep(neverSleep_ = awake);
  if (beforeFrame_) beforeFrame_(float(dt));
  scene_.Frame(float(dt));
  ++frames_;
  simTime_ += dt;

  render_.Render(scene_, r);
  if (afterRender_) afterRender_();
  if (!shotPath_.empty()) {
    const std::string path = std::move(shotPath_);
    shotPath_.clear();
    auto done = std::move(shotDone_);
    shotDone_ = nullptr;
    const bool saved = SaveFrame(path);
    if (done) done(saved);
  }
  bool shotDue = !opt_.screenshot.empty() && simTime_ + kTimeEpsilon >= opt_.screenshotAt;
  if (shotDue) {
    if (!SaveFrame(opt_.screenshot)) exitCode_ = 1;
    stop_ = true;
  }
  r.EndFrame();

  if (opt_.frames > 0 && frames_ >= opt_.frames) stop_ = true;
  if (opt_.seconds > 0 && simTime_ + kTimeEpsilon >= opt_.seconds) stop_ = true;
  if (quitRequested_ || StopSignal::Raised()) stop_ = true;
  if (!stop_ && platform_.realTime() && opt_.maxFps > 0) platform_.PaceFrame(1.0 / opt_.maxFps);
  return !stop_;
}

void MainLoop::RequestScreenshot(std::string path, std::function<void(bool)> done) {
  if (shotDone_) shotDone_(false);
  shotPath_ = std::move(path);
  shotDone_ = std::move(done);
}

bool MainLoop::SaveFrame(const std::string& path) {
  Image img;
  if (!platform_.renderer().ReadPixels(&img) || img.empty()) {
    Log::Error("cannot read the frame back for the screenshot " + path);
    return false;
  }
  if (!SavePng(img, path)) return false;
  Log::Info("screenshot saved to " + path + " at " + std::to_string(simTime_) + " s");
  return true;
}

}  // namespace engine
