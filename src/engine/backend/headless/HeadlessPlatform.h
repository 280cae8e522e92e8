#pragma once
// The platform of headless runs and tests: no window, a virtual clock, a fixed output size
// and a scripted event queue that tests fill.

#include <deque>
#include <string>

#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/device/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
 public:
  explicit HeadlessPlatform(Vec2i size = {1280, 720}) : renderer_(size) {}

  HeadlessRenderer& renderer() override { return renderer_; }
  bool PollEvent(InputEvent* out) override;
  Vec2i WindowSize() const override { return renderer_.OutputSize(); }
  /// Changes the output size and queues the WindowResized event a window would send.
  void SetOutputSize(Vec2i size);

  /// Queues an event for the next frame's pump.
  void Push(const InputEvent& e) { queue_.push_back(e); }

  std::string GetClipboard() override { return clipboard_; }
  void SetClipboard(const std::string& utf8) override { clipboard_ = utf8; }
  void SetNeverSleep(bool on) override { neverSleep_ = on; }
  bool neverSleep() const { return neverSleep_; }

  bool realTime() const override { return false; }
  void PaceFrame(double) override {}

 private:
  HeadlessRenderer renderer_;
  std::deque<InputEvent> queue_;
  std::string clipboard_;
  bool neverSleep_ = false;
};

}  // namespace engine
