#include "engine/device/Platform.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/device/DeviceInfo.h"

namespace engine {

std::string Platform::DeviceModel() const { return DeviceInfo::ModelName(); }

void Platform::ShowError(const std::string&, const std::string& text) {
  std::fprintf(stderr, "glowcoil: %s\n", text.c_str());
}

double Platform::NowSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Platform::PaceFrame(double minFrameSeconds) {
  double now = NowSeconds();
  if (lastPace_ >= 0) {
    double wait = lastPace_ + minFrameSeconds - now;
    if (wait > 0) {
      std::this_thread::sleep_for(std::chrono::duration<double>(wait));
      now = NowSeconds();
    }
    // After a long stall start counting afresh instead of rushing to catch up.
    lastPace_ = now - lastPace_ > 2 * minFrameSeconds ? now : lastPace_ + minFrameSeconds;
  } else {
    lastPace_ = now;
  }
}

void Platform::RunFrames(const std::function<bool()>& frame) {
  while (frame()) {
  }
}

void Platform::Ended(int, const std::string&) {}

// By value as the overrides take the mix over; this one has no device to give it to.
bool Platform::StartAudio(AudioMix) { return false; }  // NOLINT(performance-unnecessary-value-param)

}  // namespace engine
