/*
 * Mixes a fixed table of voices into one stereo stream. Play claims a free or ended slot and
 * returns its index with a generation number, which later calls must match to reach the voice. The
 * control calls change a voice's settings or state under the lock; Render then steps the live
 * voices, adds them up and clips the sum. Advance moves the same positions on without sound, so a
 * voice ends only while one of these two is being called.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {
/// A stop fades out over about 6 ms: short enough to feel instant, long enough not to click.
constexpr int kStopFadeFrames = 256;
constexpr float kKnee = 0.8f;
/// The clipper approaches this and stays a hair below full scale even for huge sums.
constexpr float kCeiling = 0.99f;
}  // namespace

Mixer& Mixer::Instance() {
  static Mixer mixer;
  return mixer;
}

Mixer::Mixer() {
  // Gain glides with a time constant of about 5 ms at the output rate.
  smoothing_ = 1.0f - std::exp(-1.0f / (0.005f * float(kAudioRate)));
}

float Mixer::SoftClip(float x) {
  float a = std::fabs(x);
  if (a <= kKnee) return x;
  float bent = kKnee + (kCeiling - kKnee) * std::tanh((a - kKnee) / (kCeiling - kKnee));
  return x < 0 ? -bent : bent;
}

// Takes no lock itself: callers already hold mu_, which one thread cannot lock twice. A reused
// slot has a new generation, so an old id finds nothing.
Mixer::Voice* Mixer::Find(VoiceId id) {
  if (!id || id.slot >= uint32_t(kMaxVoices)) return nullptr;
  Voice& v = voices_[id.slot];
  return v.gen == id.gen ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

VoiceId Mixer::Play(std::shared_ptr<const PcmBuffer> pcm, const VoiceParams& params) {
  if (!pcm || pcm->frames() == 0) return {};
  std::shared_ptr<const PcmBuffer> released;  // freed after the lock, off the audio path
  std::lock_guard lock(mu_);
  for (uint32_t s = 0; s < uint32_t(kMaxVoices); ++s) {
    Voice& v = voices_[s];
    if (v.state != State::Free && v.state != State::Ended) continue;
    released = std::move(v.pcm);
    v.pcm = std::move(pcm);
    v.data = v.pcm->samples.data();
    v.frames = v.pcm->frames();
    v.channels = v.pcm->channels;
    v.pos = 0;
    // The lower bound keeps the position moving, so a voice that does not loop reaches its end.
    v.pitch = std::clamp(params.pitch, 0.05f, 4.0f);
    // Gain starts at its target, so a new voice does not glide from the slot's last level.
    v.target = v.gain = std::max(0.0f, params.volume);
    v.loop = params.loop;
    v.state = State::Playing;
    v.fade = 0;
    v.gen = nextGen_++;
    // Zero means no voice, so the counter skips it when it wraps.
    if (nextGen_ == 0) nextGen_ = 1;
    return VoiceId{s, v.gen};
  }
  return {};
}

void Mixer::Stop(VoiceId id) {
  std::lock_guard lock(mu_);
  // A voice already fading is left alone; otherwise a second call would restart its fade.
  if (Voice* v = Find(id); v && v->state == State::Playing) {
    v->state = State::Stopping;
    v->fade = kStopFadeFrames;
  }
}

void Mixer::StopAll() {
  std::lock_guard lock(mu_);
  for (Voice& v : voices_)
    if (v.state == State::Playing) {
      v.state = State::Stopping;
      v.fade = kStopFadeFrames;
    }
}

void Mixer::SetVolume(VoiceId id, float volume) {
  std::lock_guard lock(mu_);
  if (Voice* v = Find(id)) v->target = std::max(0.0f, volume);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
  std::lock_guard lock(mu_);
  if (Voice* v = Find(id)) v->pitch = std::clamp(pitch, 0.05f, 4.0f);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
  std::lock_guard lock(mu_);
  if (Voice* v = Find(id)) v->loop = loop;
}

bool Mixer::IsPlaying(VoiceId id) const {
  std::lock_guard lock(mu_);
  const Voice* v = Find(id);
  return v && v->state == State::Playing;
}

double Mixer::Position(VoiceId id) const {
  std::lock_guard lock(mu_);
  const Voice* v = Find(id);
  // Positions count clip frames, so the clip rate gives seconds whatever the device rate.
  return v ? v->pos / double(kAudioRate) : 0.0;
}

int Mixer::PlayingCount() const {
  std::lock_guard lock(mu_);
  return int(std::count_if(std::begin(voices_), std::end(voices_),
                           [](const Voice& v) { return v.state == State::Playing; }));
}

void Mixer::SetOutputRate(int hz) {
  std::lock_guard lock(mu_);
  rateRatio_ = hz > 0 ? double(kAudioRate) / double(hz) : 1.0;
  smoothing_ = 1.0f - std::exp(-1.0f / (0.005f * float(hz > 0 ? hz : kAudioRate)));
}

void Mixer::SetMasterVolume(float v) {
  std::lock_guard lock(mu_);
  master_ = std::max(0.0f, v);
}

void Mixer::Step(Voice& v, float* out, int frames) {
  // Clip frames per output frame: at a 48000 Hz output and pitch 1 this is 44100 / 48000 =
  // 0.91875.
  const double step = double(v.pitch) * rateRatio_;
  const double len = double(v.frames);
  for (int f = 0; f < frames; ++f) {
    float fadeMul = 1;
    if (v.state == State::Stopping) {
      if (v.fade <= 0) {
        v.state = State::Ended;
        return;
      }
      fadeMul = float(v.fade--) / float(kStopFadeFrames);
    }
    if (v.pos >= len) {
      if (!v.loop) {
        v.state = State::Ended;
        return;
      }
      // Uses fmod because a step may be longer than a very short clip; keeping the remainder holds
      // the loop in time.
      v.pos = std::fmod(v.pos, len);
    }
    const int i = int(v.pos);
    const float frac = float(v.pos - double(i));
    const int j = i + 1 < v.frames ? i + 1 : (v.loop ? 0 : -1);  // -1: fade to silence at the end
    v.gain += (v.target - v.gain) * smoothing_;
    const float g = v.gain * fadeMul;
    if (v.channels == 1) {
      float a = v.data[i], b = j >= 0 ? v.data[j] : 0.0f;
      float s = (a + (b - a) * frac) * g;
      out[2 * f] += s;
      out[2 * f + 1] += s;
    } else {
      const float* pa = v.data + 2 * i;
      float l0 = pa[0], r0 = pa[1];
      float l1 = j >= 0 ? v.data[2 * j] : 0.0f, r1 = j >= 0 ? v.data[2 * j + 1] : 0.0f;
      out[2 * f] += (l0 + (l1 - l0) * frac) * g;
      out[2 * f + 1] += (r0 + (r1 - r0) * frac) * g;
    }
    v.pos += step;
  }
}

void Mixer::Render(float* out, int frames) {
  std::memset(out, 0, sizeof(float) * size_t(frames) * 2);
  std::lock_guard lock(mu_);
  for (Voice& v : voices_)
    if (v.state == State::Playing || v.state == State::Stopping) Step(v, out, frames);
  // The master gain comes before the clipper, so raising it bends the peaks instead of passing
  // full scale.
  for (int i = 0; i < frames * 2; ++i) out[i] = SoftClip(out[i] * master_);
}

void Mixer::Advance(int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mu_);
  for (Voice& v : voices_) {
    // Without sound there is no fade to play out, so the slot can be reused at once.
    if (v.state == State::Stopping) v.state = State::Ended;
    if (v.state != State::Playing) continue;
    v.pos += double(v.pitch) * rateRatio_ * double(frames);
    if (v.pos < double(v.frames)) continue;
    if (v.loop)
      v.pos = std::fmod(v.pos, double(v.frames));
    else
      v.state = State::Ended;
  }
}

}  // namespace engine
