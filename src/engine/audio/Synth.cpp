/*
 * Renders notes and noise bursts into mono buffers and shapes them into clip data. AddTone and
 * AddNoise add onto what a buffer holds, so layers can be laid down in turn; the echo, loop
 * folding, level and fade functions then work on the whole buffer. MixPanned and Reverb carry mono
 * into interleaved stereo. MixPanned grows its target, while Reverb fills just the frames already
 * there, so its output buffer must be sized first.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {
constexpr double kTau = 6.283185307179586;
constexpr float kRate = float(kAudioRate);

/// The polyBLEP correction around a discontinuity at phase 0 (t in [0,1), dt = hz / rate).
float PolyBlep(double t, double dt) {
  // Just after the jump the correction climbs from -1 to 0, and just before it from 0 to +1.
  // Subtracted from a saw that falls from +1 to -1, both sides meet at 0, which spreads the edge
  // over two samples.
  if (t < dt) {
    t /= dt;
    return float(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return float(t * t + t + t + 1.0);
  }
  return 0.0f;
}

/// sin(2 pi t) for t in [0, 1) from a table: a music track runs millions of oscillator
/// steps at start, and the table keeps that to a few milliseconds.
constexpr int kSineSize = 4096;
const float* SineTable() {
  // Built once, on first use. The extra last entry lets FastSin read table[i + 1] when i is 4095.
  static const std::array<float, kSineSize + 1> table = [] {
    std::array<float, kSineSize + 1> t{};
    for (int i = 0; i <= kSineSize; ++i) t[size_t(i)] = float(std::sin(kTau * double(i) / kSineSize));
    return t;
  }();
  return table.data();
}
float FastSin(double t) {
  const float* table = SineTable();
  double x = t * kSineSize;
  int i = int(x);
  float f = float(x - i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

/// The one-pole coefficient for a corner frequency (cheap enough to update per block).
float PoleCoef(float hz) {
  float w = float(kTau) * std::clamp(hz, 10.0f, 20000.0f) / kRate;
  return w / (1.0f + w);
}

// New samples are zero, so callers can add onto them; a longer buffer is left as it is.
void Grow(Buffer& buf, size_t size) {
  if (buf.size() < size) buf.resize(size, 0.0f);
}
}  // namespace

float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

int Frames(double seconds) { return int(std::lround(seconds * double(kAudioRate))); }

// The release scales down the level reached at the gate. With the default values a tap reaches its
// gate at 0.105 s with level 0.7; halfway through the release u is 0.5, giving 0.7 * 0.25 = 0.175.
// A zero attack or decay skips its branch, so neither divides by zero.
float Adsr::At(float t, float held) const {
  auto level = [&](float x) {
    if (x < 0) return 0.0f;
    if (x < attack) return x / attack;
    if (x < attack + decay) {
      float u = 1.0f - (x - attack) / decay;
      return sustain + (1.0f - sustain) * u * u;
    }
    return sustain;
  };
  const float gate = Gate(held);
  if (t < gate) return level(t);
  if (release <= 0) return 0.0f;
  float r = (t - gate) / release;
  if (r >= 1) return 0.0f;
  float u = 1.0f - r;
  return level(gate) * u * u;
}

namespace {
/// One sample of wave `W` at phase t in [0, 1), with dt = hz / rate for band-limiting.
template <Wave W>
inline float Shape(double t, double dt) {
  if constexpr (W == Wave::Sine) {
    return FastSin(t);
  } else if constexpr (W == Wave::Triangle) {
    return float(4.0 * std::fabs(t - 0.5) - 1.0);
  } else if constexpr (W == Wave::Square) {
    double t2 = t + 0.5;
    if (t2 >= 1.0) t2 -= 1.0;
    // The wave rises at phase 0 and falls at 0.5, so the second correction takes the phase shifted
    // by half a cycle and the opposite sign.
    return (t < 0.5 ? 1.0f : -1.0f) + PolyBlep(t, dt) - PolyBlep(t2, dt);
  } else {
    return float(2.0 * t - 1.0) - PolyBlep(t, dt);
  }
}

template <Wave W>
inline float Step(double& phase, float hz) {
  constexpr double kInvRate = 1.0 / double(kAudioRate);
  // At most half a cycle per sample, so one subtraction brings the phase back below 1, as the sine
  // table needs.
  const double dt = std::min(0.5, double(hz) * kInvRate);
  float v = Shape<W>(phase, dt);
  phase += dt;
  if (phase >= 1.0) phase -= 1.0;
  return v;
}

/// The envelope is evaluated every this many frames and ramped between: smooth to the ear,
/// and a large share of the synthesis time saved.
constexpr int kEnvBlock = 16;

template <Wave W>
void RenderTone(float* dst, int count, double held, const Tone& tone) {
  double pa = 0, pb = 0.25, pUp = 0;
  const float detune = std::pow(2.0f, tone.detuneCents / 1200.0f);
  const bool glide = tone.hzEnd > 0 && tone.glide > 0;
  const int glideFrames = glide ? std::max(1, Frames(tone.glide)) : 0;
  // One equal ratio per frame: from 440 to 220 Hz over 0.1 s, 4410 multiplications by 0.5^(1/4410)
  // arrive at 220, and the pitch then holds.
  const double glideStep = glide ? std::pow(double(tone.hzEnd) / tone.hz, 1.0 / glideFrames) : 1.0;
  double glideHz = tone.hz;
  // Vibrato of a few cents: 2^x is 1 + x ln 2 closely enough at that depth.
  const float vibDepth = tone.vibratoCents / 1200.0f * std::numbers::ln2_v<float>;
  double vibPhase = 0;
  const double vibStep = double(tone.vibratoHz) / kAudioRate;
  const bool filtered = tone.cutoff > 0;
  OnePoleLowPass lp;
  const float heldF = float(held);
  float envNext = tone.env.At(0, heldF);
  for (int k0 = 0; k0 < count; k0 += kEnvBlock) {
    const int n = std::min(kEnvBlock, count - k0);
    const float env0 = envNext;
    // Each block's end level is the next one's start, so the ramps join without steps.
    envNext = tone.env.At(float(k0 + n) / kRate, heldF);
    const float envStep = (envNext - env0) / float(n);
    if (filtered) lp.SetCutoff(tone.cutoff + tone.cutoffEnv * env0);
    for (int i = 0; i < n; ++i) {
      const int k = k0 + i;
      float hz = float(glideHz);
      if (k < glideFrames) glideHz *= glideStep;
      if (vibDepth > 0) {
        hz *= 1.0f + vibDepth * FastSin(vibPhase);
        vibPhase += vibStep;
        if (vibPhase >= 1.0) vibPhase -= 1.0;
      }
      float s = Step<W>(pa, hz);
      // Halving the sum keeps the pair within one oscillator's peak; the octave sine is added on
      // top and can raise it.
      if (tone.detuneCents != 0) s = 0.5f * (s + Step<W>(pb, hz * detune));
      if (tone.octave > 0) s += tone.octave * Step<Wave::Sine>(pUp, hz * 2.0f);
      if (filtered) s = lp.Process(s);
      dst[k] += s * (env0 + envStep * float(i)) * tone.gain;
    }
  }
}
}  // namespace

void OnePoleLowPass::SetCutoff(float hz) { a_ = PoleCoef(hz); }

void AddTone(Buffer& buf, double start, double held, const Tone& tone) {
  const int first = Frames(start);
  const int count = Frames(tone.env.Length(float(held)));
  if (count <= 0) return;
  // Must come before dst is taken, since resizing may move the storage.
  Grow(buf, size_t(first + count));
  float* dst = buf.data() + first;
  switch (tone.wave) {
    case Wave::Sine:
      return RenderTone<Wave::Sine>(dst, count, held, tone);
    case Wave::Triangle:
      return RenderTone<Wave::Triangle>(dst, count, held, tone);
    case Wave::Square:
      return RenderTone<Wave::Square>(dst, count, held, tone);
    case Wave::Saw:
      return RenderTone<Wave::Saw>(dst, count, held, tone);
  }
}

// The tone is a copy, so changing hz does not reach the caller. Notes add up, so three can peak
// near three times one note.
void AddChord(Buffer& buf, double start, double held, Tone tone, std::initializer_list<float> notes) {
  for (float n : notes) {
    tone.hz = NoteHz(n);
    AddTone(buf, start, held, tone);
  }
}

void AddNoise(Buffer& buf, double start, double held, const NoiseHit& hit, Rng& rng) {
  const int first = Frames(start);
  const int count = Frames(hit.env.Length(float(held)));
  if (count <= 0) return;
  Grow(buf, size_t(first + count));
  OnePoleLowPass high(hit.highCut), low(hit.lowCut > 0 ? hit.lowCut : 10.0f);
  const float heldF = float(held);
  for (int k = 0; k < count; ++k) {
    const float t = float(k) / kRate;
    float x = rng.Value() * 2.0f - 1.0f;
    if (hit.highCutEnd > 0 && (k & 31) == 0) {
      float u = float(k) / float(count);
      // Moves by equal ratios: from 8000 to 2000 Hz, halfway gives 8000 * 0.25^0.5 = 4000.
      // Updating every 32 frames spares a pow per sample.
      high.SetCutoff(hit.highCut * std::pow(hit.highCutEnd / hit.highCut, u));
    }
    x = high.Process(x);
    // Subtracting the low-passed part leaves the highs, which makes the high-pass.
    if (hit.lowCut > 0) x -= low.Process(x);
    float env = hit.env.At(t, heldF);
    if (hit.tremoloHz > 0) {
      double ph = double(hit.tremoloHz) * t;
      env *= 0.5f + 0.5f * FastSin(ph - std::floor(ph));
    }
    buf[size_t(first + k)] += x * env * hit.gain;
  }
}

void ApplyDelay(Buffer& buf, float seconds, float feedback, float mix, int maxRepeats) {
  const size_t d = size_t(std::max(1, Frames(seconds)));
  const size_t dry = buf.size();
  buf.resize(dry + d * size_t(maxRepeats), 0.0f);
  Buffer echo(buf.size(), 0.0f);
  for (size_t i = d; i < buf.size(); ++i) {
    float in = i - d < dry ? buf[i - d] : 0.0f;
    // With feedback 0.5 the repeats come at 1, 0.5 and 0.25, each times mix. The delay is at least
    // 1, so this reads a value already computed.
    echo[i] = in + feedback * echo[i - d];
  }
  for (size_t i = 0; i < buf.size(); ++i) buf[i] += mix * echo[i];
}

// Feedback runs from 0.7 to 0.98 for room 0..1, below 1 so the tail dies away. The right side's
// lines are 23 samples longer, so the two sides ring differently.
Reverb::Reverb(float room, float damp) : feedback_(0.7f + 0.28f * room), damp_(damp) {
  static constexpr int kComb[4] = {1116, 1277, 1422, 1617};
  static constexpr int kPass[2] = {556, 441};
  for (int side = 0; side < 2; ++side) {
    for (int c = 0; c < 4; ++c) combs_[side][c].line.assign(size_t(kComb[c] + side * 23), 0.0f);
    for (int p = 0; p < 2; ++p) passes_[side][p].line.assign(size_t(kPass[p] + side * 23), 0.0f);
  }
}

void Reverb::Process(const Buffer& in, Buffer& stereoOut, float mix) {
  // Nothing is written past the shorter buffer, so a tail needs silence at the end of the input
  // and room in the output.
  const size_t frames = std::min(in.size(), stereoOut.size() / 2);
  // One filter at a time over the whole buffer: each delay line stays in cache and the
  // inner loops stay simple.
  Buffer acc(frames), stage(frames);
  for (int side = 0; side < 2; ++side) {
    std::fill(acc.begin(), acc.end(), 0.0f);
    for (Comb& c : combs_[side]) {
      float* line = c.line.data();
      const size_t len = c.line.size();
      size_t i = c.i;
      float store = c.store;
      for (size_t f = 0; f < frames; ++f) {
        const float out = line[i];
        // A low-pass inside the feedback loop, so highs fade faster than lows on each pass.
        store = out * (1.0f - damp_) + store * damp_;
        line[i] = in[f] * 0.25f + store * feedback_;
        if (++i == len) i = 0;
        acc[f] += out;
      }
      // Stored back so that another call carries on this one's tail.
      c.i = i;
      c.store = store;
    }
    for (AllPass& p : passes_[side]) {
      float* line = p.line.data();
      const size_t len = p.line.size();
      size_t i = p.i;
      for (size_t f = 0; f < frames; ++f) {
        const float buffered = line[i];
        stage[f] = buffered - acc[f];
        line[i] = acc[f] + buffered * 0.5f;
        if (++i == len) i = 0;
      }
      p.i = i;
      acc.swap(stage);
    }
    for (size_t f = 0; f < frames; ++f) stereoOut[2 * f + size_t(side)] += acc[f] * mix;
  }
}

void MixPanned(const Buffer& in, Buffer& stereoOut, float gain, float pan) {
  Grow(stereoOut, in.size() * 2);
  // Maps pan to 0..90 degrees. The centre gives cos 45 * sqrt 2 = 1 on both sides; hard left gives
  // about 1.414 and 0.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * float(kTau) / 8.0f;
  const float gl = gain * std::cos(angle) * std::numbers::sqrt2_v<float>,
              gr = gain * std::sin(angle) * std::numbers::sqrt2_v<float>;
  for (size_t f = 0; f < in.size(); ++f) {
    stereoOut[2 * f] += in[f] * gl;
    stereoOut[2 * f + 1] += in[f] * gr;
  }
}

void FoldTail(Buffer& buf, int loopFrames, int channels) {
  const size_t loop = size_t(loopFrames) * size_t(channels);
  Grow(buf, loop);
  // The modulo also folds a tail longer than one pass. The loop is a multiple of channels, so left
  // stays left: with 100 stereo frames, sample 205 lands on 5.
  for (size_t i = loop; i < buf.size(); ++i) buf[i % loop] += buf[i];
  buf.resize(loop);
}

float Peak(const Buffer& buf) {
  float p = 0;
  for (float s : buf) p = std::max(p, std::fabs(s));
  return p;
}

float Rms(const Buffer& buf) {
  if (buf.empty()) return 0;
  double acc = 0;
  for (float s : buf) acc += double(s) * double(s);
  return float(std::sqrt(acc / double(buf.size())));
}

void Normalize(Buffer& buf, float peak) {
  float p = Peak(buf);
  if (p <= 0) return;
  const float k = peak / p;
  for (float& s : buf) s *= k;
}

void FadeEdges(Buffer& buf, int channels, float inSeconds, float outSeconds) {
  const size_t frames = buf.size() / size_t(channels);
  const size_t in = std::min(frames, size_t(Frames(inSeconds)));
  const size_t out = std::min(frames, size_t(Frames(outSeconds)));
  // The first and last frames are scaled by 0. In a buffer shorter than both fades together they
  // overlap and multiply; a fade of zero frames runs no loop, so nothing divides by zero.
  for (size_t f = 0; f < in; ++f)
    for (int c = 0; c < channels; ++c) buf[f * size_t(channels) + size_t(c)] *= float(f) / float(in);
  for (size_t f = 0; f < out; ++f)
    for (int c = 0; c < channels; ++c)
      buf[(frames - 1 - f) * size_t(channels) + size_t(c)] *= float(f) / float(out);
}

PcmBuffer ToPcm(Buffer buf, int channels) {
  PcmBuffer pcm;
  pcm.channels = channels;
  pcm.samples = std::move(buf);
  return pcm;
}

}  // namespace engine::synth
