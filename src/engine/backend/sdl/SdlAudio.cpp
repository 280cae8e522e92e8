#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

void SdlAudio::Pull(void* self, unsigned char* stream, int len) {
  auto* audio = static_cast<SdlAudio*>(self);
  audio->mix_(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

bool SdlAudio::Open(int rate, Mix mix) {
  if (device_ != 0 || !mix) return device_ != 0;
  if (!initialised_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Error(std::string("audio: no audio subsystem: ") + SDL_GetError());
      return false;
    }
    initialised_ = true;
  }
  mix_ = std::move(mix);
  SDL_AudioSpec want{}, have{};
  want.freq = rate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  // 1024 frames is about 21 ms: short enough that a pickup sounds with its bite, long
  // enough that a slow frame never starves the device.
  want.samples = 1024;
  want.callback = &SdlAudio::Pull;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    Log::Error(std::string("audio: cannot open an output device: ") + SDL_GetError());
    return false;
  }
  Log::Info("audio: " + std::to_string(have.freq) + " Hz, " + std::to_string(have.samples) +
            " frames per block");
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    device_ = 0;
  }
  if (initialised_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialised_ = false;
  }
}

}  // namespace engine
