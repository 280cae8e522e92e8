/*
 * Tests the synth by measuring rendered samples rather than comparing with stored audio. Zero
 * crossings stand for pitch, Rms and Peak for level, and buffer size for length. Tones and noise
 * go into empty buffers that the calls grow to fit, under a flat envelope without attack, decay or
 * release, so level comes from waveform, gain and filter alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace engine::synth;

namespace {
// A full cycle changes sign twice, so one second at 441 Hz counts 882. Zero counts as positive,
// and fewer than two samples give 0.
int ZeroCrossings(const Buffer& b) {
  int n = 0;
  for (size_t i = 1; i < b.size(); ++i) n += (b[i - 1] < 0) != (b[i] < 0);
  return n;
}
/// RMS of a steady sine after `cutoff` Hz low-pass, relative to the unfiltered level.
float LowPassGain(float hz, float cutoff) {
  Tone t;
  t.hz = hz;
  t.env = {0.0f, 0.0f, 1.0f, 0.0f};
  t.gain = 1;
  Buffer dry, wet;
  AddTone(dry, 0, 1.0, t);
  // Only the cutoff differs between the renders, so the ratio isolates the filter. The dry tone
  // comes first, while the default cutoff is still set.
  t.cutoff = cutoff;
  AddTone(wet, 0, 1.0, t);
  return Rms(wet) / Rms(dry);
}
}  // namespace

TEST(SynthTest, NotesAndFrames) {
  EXPECT_FLOAT_EQ(NoteHz(69), 440.0f);
  EXPECT_FLOAT_EQ(NoteHz(81), 880.0f);
  EXPECT_NEAR(NoteHz(60), 261.63f, 0.01f);
  EXPECT_EQ(Frames(1.0), kAudioRate);
  EXPECT_EQ(Frames(0.5), kAudioRate / 2);
}

TEST(SynthTest, EnvelopeRisesDecaysHoldsAndReleases) {
  const Adsr env{0.1f, 0.2f, 0.5f, 0.4f};
  struct Case {
    float t, held, level;
  } cases[] = {
      {0.0f, 1.0f, 0.0f},
      {0.05f, 1.0f, 0.5f},
      {0.1f, 1.0f, 1.0f},
      {0.3f, 1.0f, 0.5f},
      {0.8f, 1.0f, 0.5f},
      {1.2f, 1.0f, 0.5f * 0.25f},
      {1.4f, 1.0f, 0.0f},
      {5.0f, 1.0f, 0.0f},
      // Released during the decay: the release starts from the end of the decay, not cut short.
      {0.2f, 0.0f, env.At(0.2f, 1.0f)},
      {0.5f, 0.0f, 0.5f * 0.25f},
  };
  // At 1.2 s with a hold of 1.0, half of the 0.4 s release remains, yet the level is a quarter of
  // the sustain: the release falls as a square.
  for (const Case& c : cases) EXPECT_NEAR(env.At(c.t, c.held), c.level, 1e-5f) << c.t << " held " << c.held;
  // Attack and decay run in full even with no hold: 0.1 + 0.2 + 0.4. A hold of 2 s outlasts them:
  // 2.0 + 0.4.
  EXPECT_FLOAT_EQ(env.Length(0.0f), 0.7f);
  EXPECT_FLOAT_EQ(env.Length(2.0f), 2.4f);
}

TEST(SynthTest, TonesHaveTheirPitchLevelAndLength) {
  for (Wave w : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
    Tone t;
    t.wave = w;
    t.hz = 441;
    t.env = {0.0f, 0.0f, 1.0f, 0.0f};
    t.gain = 0.5f;
    Buffer b;
    AddTone(b, 0.5, 1.0, t);
    ASSERT_EQ(b.size(), size_t(Frames(1.5)));
    EXPECT_EQ(b[size_t(Frames(0.25))], 0.0f) << "nothing before the start";
    Buffer note(b.begin() + Frames(0.5), b.end());
    EXPECT_NEAR(ZeroCrossings(note), 882, 3) << int(w);
    EXPECT_LE(Peak(note), 0.5f * 1.1f) << int(w);
    // Triangle and saw have the lowest RMS of the four, peak / sqrt(3), about 0.29 at this gain.
    EXPECT_GT(Rms(note), 0.5f * 0.5f) << int(w);
  }
}

TEST(SynthTest, GlideEndsOnItsTargetPitch) {
  Tone t;
  t.hz = 200;
  t.hzEnd = 800;
  t.glide = 0.5f;
  t.env = {0.0f, 0.0f, 1.0f, 0.0f};
  Buffer b;
  AddTone(b, 0, 1.5, t);
  // The first half second is still gliding, so just the steady 800 Hz second is counted.
  Buffer tail(b.begin() + Frames(0.5), b.begin() + Frames(1.5));
  EXPECT_NEAR(ZeroCrossings(tail), 1600, 4);
}

TEST(SynthTest, LowPassKeepsLowsAndCutsHighs) {
  EXPECT_GT(LowPassGain(50, 1000), 0.95f);
  EXPECT_LT(LowPassGain(10000, 500), 0.1f);
  OnePoleLowPass lp(100);
  float y = 0;
  for (int i = 0; i < kAudioRate; ++i) y = lp.Process(1.0f);
  EXPECT_NEAR(y, 1.0f, 1e-4f) << "a steady level passes unchanged";
}

TEST(SynthTest, NoiseIsFilteredAndRepeatsForTheSameSeed) {
  NoiseHit hit{{0.0f, 0.0f, 1.0f, 0.0f}, 0.5f, 0, 12000};
  Buffer a, b, c;
  Rng r1(7), r2(7), r3(8);
  AddNoise(a, 0, 0.5, hit, r1);
  AddNoise(b, 0, 0.5, hit, r2);
  AddNoise(c, 0, 0.5, hit, r3);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  hit.lowCut = 8000;
  Buffer hiss;
  // A fresh generator with seed 7 replays the noise used for a, leaving the low cut as the
  // difference.
  Rng r4(7);
  AddNoise(hiss, 0, 0.5, hit, r4);
  EXPECT_LT(Rms(hiss), Rms(a)) << "cutting the lows takes energy away";
}

TEST(SynthTest, DelayRepeatsAtItsIntervalAndFeedback) {
  Buffer b(10, 0.0f);
  b[0] = 1.0f;
  const int d = Frames(0.01);
  // Echo n comes in at 0.4 x 0.5^(n-1), and the buffer grows by three intervals to hold the last
  // one.
  ApplyDelay(b, 0.01f, 0.5f, 0.4f, 3);
  ASSERT_EQ(b.size(), size_t(10 + 3 * d));
  EXPECT_FLOAT_EQ(b[0], 1.0f);
  EXPECT_FLOAT_EQ(b[size_t(d)], 0.4f);
  EXPECT_FLOAT_EQ(b[size_t(2 * d)], 0.2f);
  EXPECT_FLOAT_EQ(b[size_t(3 * d)], 0.1f);
  EXPECT_FLOAT_EQ(b[size_t(d + 1)], 0.0f);
}

TEST(SynthTest, ReverbRingsAndDiesAway) {
  Buffer in(size_t(Frames(3.0)), 0.0f);
  in[0] = 1.0f;
  Buffer out(in.size() * 2, 0.0f);
  Reverb(0.5f, 0.5f).Process(in, out, 1.0f);
  auto energy = [&](double from, double to) {
    double e = 0;
    for (int f = Frames(from); f < Frames(to); ++f) e += double(out[2 * size_t(f)]) * out[2 * size_t(f)];
    return e;
  };
  EXPECT_GT(energy(0.02, 0.5), 0.0);
  EXPECT_LT(energy(2.0, 2.5), energy(0.02, 0.5) * 1e-3);
  EXPECT_NE(out[2 * size_t(Frames(0.1))], out[2 * size_t(Frames(0.1)) + 1]) << "the sides differ a little";
}

TEST(SynthTest, FoldTailWrapsWhatRingsPastTheLoopOntoItsStart) {
  Buffer b = {1, 2, 3, 4, 10, 20};
  FoldTail(b, 2, 2);  // two stereo frames; the third frame wraps onto the first
  EXPECT_EQ(b, (Buffer{11, 22, 3, 4}));
}

TEST(SynthTest, PanKeepsPowerAndEdgesFadeToSilence) {
  Buffer mono(100, 1.0f), centre, left;
  MixPanned(mono, centre, 1.0f, 0.0f);
  MixPanned(mono, left, 1.0f, -1.0f);
  EXPECT_NEAR(centre[0], 1.0f, 1e-5f);
  EXPECT_NEAR(centre[1], 1.0f, 1e-5f);
  EXPECT_NEAR(left[1], 0.0f, 1e-5f);
  // Hard left puts sqrt(2) in one channel, so its power of 2 equals 1 + 1 at the centre.
  EXPECT_NEAR(left[0] * left[0], centre[0] * centre[0] + centre[1] * centre[1], 1e-4f);
  FadeEdges(mono, 1, 0.0005f, 0.0005f);
  EXPECT_EQ(mono.front(), 0.0f);
  EXPECT_EQ(mono.back(), 0.0f);
  Normalize(mono, 0.5f);
  EXPECT_FLOAT_EQ(Peak(mono), 0.5f);
}
