#include "engine/backend/headless/SilentAudio.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

void SilentAudio::Attach(Scene& scene) {
  // Whole frames only; the fraction carries over so long runs do not drift.
  scene.AddEndOfFrameHook([carry = 0.0]() mutable {
    carry += double(Time::unscaledDeltaTime) * double(kAudioRate);
    double whole = std::floor(carry);
    carry -= whole;
    Mixer::Instance().Advance(int(whole));
  });
}

}  // namespace engine
