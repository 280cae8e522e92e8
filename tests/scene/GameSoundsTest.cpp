/*
 * Builds the game's sounds once for the suite and measures the samples of each clip: level,
 * length, silence at the ends, pitch order and the join of the music loops. The tests look clips
 * up by name in the shared AudioClips registry and load their samples, which lie interleaved by
 * channel. Measure gives the loudness of a whole buffer, while Sample picks one channel of one
 * frame for the checks that compare neighbours or ends. The limits are ranges, not exact values,
 * so a sound can be retuned within them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "scene/audio/GameSounds.h"

using namespace engine;

namespace {
/// Loudness figures of one channel.
struct Level {
  float peak = 0, rms = 0;
};
Level Measure(const PcmBuffer& pcm) {
  Level l;
  l.peak = synth::Peak(pcm.samples);
  l.rms = synth::Rms(pcm.samples);
  return l;
}
// Frame 10 of the right channel in a stereo clip is sample 10 * 2 + 1 = 21. The index is not
// checked, so callers stay below frames().
float Sample(const PcmBuffer& pcm, int frame, int ch) {
  return pcm.samples[size_t(frame * pcm.channels + ch)];
}
}  // namespace

class GameSoundsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { GameSounds::Build(); }
};

TEST_F(GameSoundsTest, EveryNamedClipExistsWithSaneLevels) {
  for (const std::string& name : GameSounds::Names()) {
    SCOPED_TRACE(name);
    AudioClip* clip = AudioClips::Get(name);
    ASSERT_NE(clip, nullptr);
    auto pcm = clip->LoadAudioData();
    ASSERT_TRUE(pcm);
    ASSERT_GT(pcm->frames(), 0);
    Level l = Measure(*pcm);
    EXPECT_LT(l.peak, 0.95f) << "peak below 0 dBFS with headroom";
    EXPECT_GT(l.peak, 0.3f) << "loud enough to be heard";
    EXPECT_GT(l.rms, 0.01f);
    EXPECT_LT(l.rms, 0.4f);
    // Looked at one by one, since a NaN can get lost in a maximum.
    for (float s : pcm->samples) ASSERT_TRUE(std::isfinite(s));
  }
}

TEST_F(GameSoundsTest, EffectsAreShortAndEndInSilence) {
  for (const std::string& name : GameSounds::Names()) {
    // Music loops run on at full level, so the rules for length and silence are not for them.
    if (name.rfind("sMusic", 0) == 0) continue;
    SCOPED_TRACE(name);
    auto pcm = AudioClips::Get(name)->LoadAudioData();
    EXPECT_LT(pcm->frames(), 3 * kAudioRate);
    for (int c = 0; c < pcm->channels; ++c) {
      // A clip that begins or ends away from zero makes a click. The end is held to a limit twenty
      // times tighter than the start.
      EXPECT_NEAR(Sample(*pcm, 0, c), 0.0f, 0.02f);
      EXPECT_NEAR(Sample(*pcm, pcm->frames() - 1, c), 0.0f, 1e-3f);
    }
  }
}

TEST_F(GameSoundsTest, KillSoundsRiseInPitch) {
  // The zero-crossing rate of the chime's tail climbs with the order of the kill.
  float last = 0;
  for (const std::string& name : GameSounds::KillNames()) {
    auto pcm = AudioClips::Get(name)->LoadAudioData();
    // The end is held one frame short of the clip because the loop also reads f + 1.
    int from = synth::Frames(0.15), to = std::min(pcm->frames() - 1, synth::Frames(0.25));
    int crossings = 0;
    for (int f = from; f < to; ++f) crossings += (Sample(*pcm, f, 0) < 0) != (Sample(*pcm, f + 1, 0) < 0);
    // Divided by the window's real length, so a clip that ends before 0.25 s still compares with
    // the longer ones.
    float rate = float(crossings) / float(to - from);
    EXPECT_GT(rate, last) << name;
    last = rate;
  }
}

TEST_F(GameSoundsTest, MusicLoopsAreLongStereoAndSeamless) {
  for (const char* name : {"sMusicHall", "sMusicRoom"}) {
    SCOPED_TRACE(name);
    auto pcm = AudioClips::Get(name)->LoadAudioData();
    ASSERT_EQ(pcm->channels, 2);
    const float seconds = float(pcm->frames()) / kAudioRate;
    EXPECT_GE(seconds, 16.0f);
    EXPECT_LE(seconds, 30.0f);
    for (int c = 0; c < 2; ++c) {
      // The step across the loop point is no bigger than the steps the music takes anyway.
      std::vector<float> steps;
      for (int f = 1; f < pcm->frames(); ++f)
        steps.push_back(std::fabs(Sample(*pcm, f, c) - Sample(*pcm, f - 1, c)));
      // Puts the 99th percentile in its place without a full sort. A percentile is used because
      // the single largest step could be a rare spike that would excuse an audible jump.
      std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 99 / 100), steps.end());
      const float p99 = steps[steps.size() * 99 / 100];
      const float jump = std::fabs(Sample(*pcm, 0, c) - Sample(*pcm, pcm->frames() - 1, c));
      EXPECT_LE(jump, p99) << "channel " << c;
    }
    // And the level carries on: the last and the first half second are alike in loudness.
    const int half = kAudioRate / 2;
    // Half a second is `half` frames, and two samples a frame in stereo.
    std::vector<float> head(pcm->samples.begin(), pcm->samples.begin() + 2 * half);
    std::vector<float> tail(pcm->samples.end() - 2 * half, pcm->samples.end());
    const float ratio = synth::Rms(tail) / synth::Rms(head);
    EXPECT_GT(ratio, 0.4f);
    EXPECT_LT(ratio, 2.5f);
  }
}

TEST_F(GameSoundsTest, MusicUnloadsAndComesBackTheSame) {
  AudioClip* hall = AudioClips::Get("sMusicHall");
  // `first` keeps hold of its samples past the unload, which the comparison at the end depends on.
  auto first = hall->LoadAudioData();
  hall->UnloadAudioData();
  EXPECT_FALSE(hall->loaded());
  auto again = hall->LoadAudioData();
  ASSERT_EQ(first->samples.size(), again->samples.size());
  EXPECT_TRUE(first->samples == again->samples) << "synthesis is deterministic";
}
