/*
 * Sets the shared mixer's output rate, then hands the mixer to the platform's device or, if none
 * starts, to the scene's silent driver.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/Mixer.h"
#include "engine/backend/headless/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/device/Platform.h"

namespace engine {

bool AudioOutput::Start(Platform& platform, Scene& scene) {
  Mixer::Instance().SetOutputRate(Platform::kAudioRate);
  // A capture-free function: calling it on the audio thread never allocates.
  if (platform.StartAudio([](float* out, int frames) { Mixer::Instance().Render(out, frames); })) return true;
  Log::Info("audio: no output device, sounds run silently");
  // Replaces the device rate, so in silence one output frame is one clip frame at pitch 1.
  Mixer::Instance().SetOutputRate(kAudioRate);
  SilentAudio::Attach(scene);
  return false;
}

void AudioOutput::Stop(Platform& platform) { platform.StopAudio(); }

}  // namespace engine
