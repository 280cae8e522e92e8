#include "engine/backend/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

// The page glue (library_glowcoil.js): whether the browser lets the audio play yet.
extern "C" int glowcoil_web_audio_running();

namespace engine {

namespace {
// Emscripten's OpenAL takes float samples through the float32 extension.
constexpr ALenum kStereoFloat32 = 0x10011;
}  // namespace

bool WebAudio::Open(int rate, Mix mix) {
  if (source_ != 0 || !mix) return source_ != 0;
  device_ = alcOpenDevice(nullptr);
  if (!device_) {
    Log::Error("audio: the browser offers no audio device");
    return false;
  }
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    Log::Error("audio: cannot create an audio context");
    Close();
    return false;
  }
  if (!alIsExtensionPresent("AL_EXT_float32")) {
    Log::Error("audio: the browser's OpenAL takes no float samples");
    Close();
    return false;
  }
  alGenSources(1, &source_);
  alGenBuffers(kBlocks, buffers_.data());
  if (alGetError() != AL_NO_ERROR) {
    Log::Error("audio: cannot create the streaming source");
    Close();
    return false;
  }
  mix_ = std::move(mix);
  rate_ = rate;
  block_.assign(size_t(2 * kBlockFrames), 0.f);
  for (ALuint b : buffers_) Queue(b);
  alSourcePlay(source_);
  Log::Info("audio: " + std::to_string(rate) + " Hz, " + std::to_string(kBlocks) + " blocks of " +
            std::to_string(kBlockFrames) + " frames");
  return true;
}

void WebAudio::Queue(ALuint buffer) {
  mix_(block_.data(), kBlockFrames);
  alBufferData(buffer, kStereoFloat32, block_.data(), ALsizei(block_.size() * sizeof(float)), rate_);
  alSourceQueueBuffers(source_, 1, &buffer);
}

void WebAudio::Pump() {
  if (source_ == 0) return;
  const double now = emscripten_get_now() / 1000.0;
  const double elapsed = lastPump_ > 0 ? now - lastPump_ : 0;
  lastPump_ = now;
  if (!glowcoil_web_audio_running()) {
    // Until the player first touches the page the browser holds the audio; the voices go on
    // meanwhile, as on a silent device, so a sound still ends when it would have. A long
    // stall counts a quarter of a second.
    owed_ += std::min(elapsed, 0.25) * double(rate_);
    for (; owed_ >= kBlockFrames; owed_ -= kBlockFrames) mix_(block_.data(), kBlockFrames);
    return;
  }
  ALint played = 0;
  alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
  for (; played > 0; --played) {
    ALuint b = 0;
    alSourceUnqueueBuffers(source_, 1, &b);
    Queue(b);
  }
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) alSourcePlay(source_);
}

void WebAudio::Close() {
  if (source_ != 0) {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBlocks, buffers_.data());
    source_ = 0;
  }
  if (context_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    context_ = nullptr;
  }
  if (device_) {
    alcCloseDevice(device_);
    device_ = nullptr;
  }
  mix_ = nullptr;
}

}  // namespace engine
