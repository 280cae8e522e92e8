/*
 * Checks the sound path from sample data to device output. Clips supply sample buffers, ready-made
 * or from a generator; sources turn clips into mixer voices; and the mixer adds the voices into
 * interleaved stereo blocks. Time moves when a device pulls blocks or, if there is none, when
 * scene frames advance the voices silently. The mixer tests use their own mixer and exact sample
 * values, while the source and output tests share the one global mixer and clear it first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/backend/headless/SilentAudio.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {
// A flat signal makes the expected output plain arithmetic, because each frame has the same value
// wherever the voice stands.
std::shared_ptr<const PcmBuffer> Constant(float value, int frames, int channels = 1) {
  auto pcm = std::make_shared<PcmBuffer>();
  pcm->channels = channels;
  pcm->samples.assign(size_t(frames * channels), value);
  return pcm;
}

// Sample i has the value i / frames, so an output value tells which sample was read: in a ramp of
// 1000, 0.1 is sample 100.
std::shared_ptr<const PcmBuffer> Ramp(int frames) {
  auto pcm = std::make_shared<PcmBuffer>();
  for (int i = 0; i < frames; ++i) pcm->samples.push_back(float(i) / float(frames));
  return pcm;
}

class MixerTest : public ::testing::Test {
 protected:
  Mixer mixer;
  std::vector<float> out;
  /// Renders `frames` and returns the left channel of the last frame.
  float RenderLast(int frames) {
    out.assign(size_t(frames) * 2, 0.0f);
    mixer.Render(out.data(), frames);
    // Samples alternate left and right, so frame n starts at index 2n. Looking at the last frame
    // gives volume glides time to settle.
    return out[size_t(frames - 1) * 2];
  }
};
}  // namespace

TEST_F(MixerTest, TwoVoicesSumAndScaleByTheirVolumes) {
  // The braces hold volume, pitch and loop, in that order. The sum of 0.35 is well under the level
  // where the soft clip begins to bend, so it comes out unchanged.
  mixer.Play(Constant(0.2f, 4000), {1.0f, 1.0f, false});
  mixer.Play(Constant(0.3f, 4000), {0.5f, 1.0f, false});
  EXPECT_NEAR(RenderLast(512), 0.2f + 0.15f, 1e-4);
  EXPECT_EQ(out[0], out[1]) << "a mono clip sounds on both sides alike";
}

TEST_F(MixerTest, StereoClipKeepsItsSides) {
  auto pcm = std::make_shared<PcmBuffer>();
  pcm->channels = 2;
  for (int i = 0; i < 1000; ++i) pcm->samples.insert(pcm->samples.end(), {0.1f, -0.4f});
  mixer.Play(pcm, {});
  RenderLast(256);
  // Index 200 is the left side of frame 100 and 201 the right, so swapped or blended channels
  // would show.
  EXPECT_NEAR(out[200], 0.1f, 1e-5);
  EXPECT_NEAR(out[201], -0.4f, 1e-5);
}

TEST_F(MixerTest, VolumeChangeGlidesToTheNewLevelWithinABlock) {
  VoiceId v = mixer.Play(Constant(0.5f, 44100), {1.0f, 1.0f, false});
  RenderLast(256);
  mixer.SetVolume(v, 0.2f);
  RenderLast(2048);
  // The level goes from 0.5 to 0.5 * 0.2 = 0.1. A first sample already near 0.1 would be an
  // audible jump, so it has to lie above that, while the end of the block has to have arrived.
  EXPECT_GT(out[0], 0.11f) << "no jump at the first frame after the change";
  EXPECT_NEAR(out[2047 * 2], 0.1f, 1e-3);
}

TEST_F(MixerTest, PitchTwoPlaysTwiceAsFastAndInterpolates) {
  VoiceId v = mixer.Play(Ramp(1000), {1.0f, 2.0f, false});
  RenderLast(100);
  // Position is in seconds of the clip, so multiplying by the rate gives samples: 100 output
  // frames at pitch 2 read up to sample 200.
  EXPECT_NEAR(mixer.Position(v) * kAudioRate, 200.0, 1e-6);
  EXPECT_NEAR(out[2 * 50], 100.0f / 1000.0f, 1e-5);
  mixer.Stop(v);
  // Stop leaves a short fade that would still be mixed into the next block. Advancing moves the
  // voices on without output, so the half-speed voice is then heard alone.
  mixer.Advance(1);
  VoiceId half = mixer.Play(Ramp(1000), {1.0f, 0.5f, false});
  RenderLast(300);
  // Frame 1 of the half-speed voice lies between samples 0 and 1 of the ramp.
  EXPECT_NEAR(out[2 * 1], 0.5f / 1000.0f, 1e-5);
  EXPECT_NEAR(mixer.Position(half) * kAudioRate, 150.0, 1e-6);
  EXPECT_TRUE(mixer.IsPlaying(half));
}

TEST_F(MixerTest, OneShotEndsAndLoopGoesOn) {
  VoiceId once = mixer.Play(Constant(0.1f, 300), {});
  VoiceId loop = mixer.Play(Constant(0.1f, 300), {1.0f, 1.0f, true});
  RenderLast(1000);
  EXPECT_FALSE(mixer.IsPlaying(once));
  EXPECT_TRUE(mixer.IsPlaying(loop));
  EXPECT_NEAR(out[2 * 999], 0.1f, 1e-4) << "the loop still sounds after three passes";
  // 1000 frames are three full passes of 300 and 100 more, so the loop stands at sample 100.
  EXPECT_NEAR(mixer.Position(loop) * kAudioRate, 100.0, 1e-6);
}

TEST_F(MixerTest, StopReadsAsStoppedAtOnceAndFadesWithoutAClick) {
  VoiceId v = mixer.Play(Constant(0.5f, 44100), {});
  RenderLast(128);
  mixer.Stop(v);
  // The voice counts as stopped from the moment of the call, although its fade is still to be
  // rendered.
  EXPECT_FALSE(mixer.IsPlaying(v));
  RenderLast(512);
  EXPECT_GT(out[0], 0.45f);
  float prev = out[0];
  for (int f = 1; f < 512; ++f) {
    // A step of at most 0.01 per frame means the way down from 0.5 takes at least 50 frames. A
    // hard cut would show as one step of 0.5.
    EXPECT_LE(std::fabs(out[2 * f] - prev), 0.01f) << "frame " << f;
    prev = out[2 * f];
  }
  EXPECT_EQ(out[2 * 511], 0.0f);
}

TEST_F(MixerTest, SoftClipBendsOnlyAboveTheKneeAndNeverReachesFullScale) {
  // Up to 0.8 the curve returns its input exactly. Beyond that it keeps rising but stays below 1,
  // and it mirrors for negative values.
  EXPECT_EQ(Mixer::SoftClip(0.5f), 0.5f);
  EXPECT_EQ(Mixer::SoftClip(-0.8f), -0.8f);
  EXPECT_LT(Mixer::SoftClip(3.0f), 1.0f);
  EXPECT_GT(Mixer::SoftClip(3.0f), Mixer::SoftClip(1.2f));
  EXPECT_NEAR(Mixer::SoftClip(-3.0f), -Mixer::SoftClip(3.0f), 1e-7);
  // Six voices of 0.9 add up to 5.4, which has to be bent to just under full scale.
  for (int i = 0; i < 6; ++i) mixer.Play(Constant(0.9f, 2000), {});
  RenderLast(256);
  EXPECT_LT(out[0], 1.0f);
  EXPECT_GT(out[0], 0.95f);
}

TEST_F(MixerTest, VoicesRunOutAtTheLimitAndStaleIdsReadAsStopped) {
  std::vector<VoiceId> ids;
  for (int i = 0; i < Mixer::kMaxVoices; ++i) ids.push_back(mixer.Play(Constant(0.0f, 100), {}));
  // With every slot taken, Play returns an id that tests as false and does not cut off a running
  // voice.
  EXPECT_FALSE(mixer.Play(Constant(0.0f, 100), {}));
  mixer.Advance(200);
  EXPECT_EQ(mixer.PlayingCount(), 0);
  VoiceId fresh = mixer.Play(Constant(0.0f, 100), {});
  ASSERT_TRUE(fresh);
  // The new voice gets the slot of the first one, so the slot alone can't identify a voice. An id
  // has to carry something more, or the holder of the old id would control the new sound.
  EXPECT_EQ(fresh.slot, ids[0].slot);
  EXPECT_FALSE(mixer.IsPlaying(ids[0])) << "an old id of a reused slot is not the new voice";
  EXPECT_TRUE(mixer.IsPlaying(fresh));
}

TEST_F(MixerTest, OutputRateResamples) {
  mixer.SetOutputRate(2 * kAudioRate);
  VoiceId v = mixer.Play(Ramp(1000), {});
  RenderLast(100);
  // At twice the clip rate each output frame covers half a clip sample, so 100 frames move the
  // voice on by 50.
  EXPECT_NEAR(mixer.Position(v) * kAudioRate, 50.0, 1e-6);
}

TEST_F(MixerTest, DeviceThreadRendersWhileTheGameStartsAndStopsVoices) {
  // Both are atomic because the device thread and the test thread use them at the same time.
  std::atomic<bool> run{true};
  std::atomic<int> blocks{0};
  std::thread device([&] {
    std::vector<float> block(2 * 256);
    while (run) {
      mixer.Render(block.data(), 256);
      for (float s : block) ASSERT_LE(std::fabs(s), 1.0f);
      ++blocks;
    }
  });
  std::vector<VoiceId> ids;
  for (int i = 0; i < 2000; ++i) {
    // Mixes lengths from 64 to 563 samples, three pitches and a loop at every seventh, so voices
    // end, wrap and get replaced while blocks are being rendered.
    ids.push_back(mixer.Play(Constant(0.3f, 64 + i % 500), {0.5f, 1.0f + float(i % 3) * 0.5f, i % 7 == 0}));
    // Reaches back to older ids, many of which may have ended by now. Stopping or changing such a
    // voice must not disturb whatever uses its slot.
    if (i % 5 == 0) mixer.Stop(ids[size_t(i / 2)]);
    mixer.SetVolume(ids[size_t(i / 3)], 0.2f);
  }
  // Needed because the looping voices would never end by themselves.
  mixer.StopAll();
  while (blocks < 50) std::this_thread::yield();
  const int before = blocks;
  while (blocks < before + 3) std::this_thread::yield();  // the stops' fades have run out
  run = false;
  // The thread uses the mixer and locals of this test, so it has to finish before they are
  // destroyed.
  device.join();
  EXPECT_EQ(mixer.PlayingCount(), 0);
}

TEST(ClipRegistry, PrepareMakesTheSamplesOnAWorkerAndTheFirstPlayTakesThem) {
  // Atomic because the generator may run on a worker thread while the test reads the count.
  std::atomic<int> made{0};
  AudioClip clip("prepared", 1, [&] {
    ++made;
    PcmBuffer p;
    p.samples.assign(1000, 0.5f);
    return p;
  });
  clip.Prepare();
  clip.Prepare();  // a second ask while making changes nothing
  // Takes the result of the worker, waiting for it if need be, and does not run the generator
  // again: the count stays at 1.
  auto pcm = clip.LoadAudioData();
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->frames(), 1000);
  EXPECT_EQ(made, 1);
  clip.Prepare();  // loaded already
  EXPECT_EQ(clip.LoadAudioData(), pcm);
  EXPECT_EQ(made, 1);
}

// Without threads the sounds are made by the frame loop, one a frame, so the start does not
// wait for all of them; a sound played before its turn is made then.
TEST(ClipRegistry, ClipsLeftToTheLoopAreMadeOneAFrameInTheirOrderOrWhenPlayed) {
  std::vector<std::string> made;
  // Builds a generator that notes its name when it runs. The name is copied into it because the
  // parameter is gone once this function returns.
  auto maker = [&made](std::string name) {
    return [&made, name] {
      made.push_back(name);
      PcmBuffer p;
      p.samples.assign(64, 0.5f);
      return p;
    };
  };
  AudioClip music("music", 1, maker("music")), shot("shot", 1, maker("shot")), room("room", 1, maker("room"));
  {
    // This clip is destroyed while still queued, so the queue has to forget it. Its name must not
    // turn up in the list of clips made.
    AudioClip gone("gone", 1, maker("gone"));
    gone.PrepareInLoop();
  }
  // Music is asked for twice but keeps its one place in the queue.
  for (const AudioClip* c : {&music, &shot, &room, &music}) c->PrepareInLoop();
  EXPECT_FALSE(music.ready()) << "a source waits for its turn";
  EXPECT_TRUE(made.empty());
  EXPECT_TRUE(AudioClip::MakeQueued());
  EXPECT_EQ(made, (std::vector<std::string>{"music"}));
  EXPECT_TRUE(music.ready());
  EXPECT_FALSE(shot.ready());
  shot.LoadAudioData();  // a one-shot before its turn
  EXPECT_TRUE(shot.ready());
  // The shot was already made by being played, so this turn goes to the room and is not spent on a
  // finished clip.
  EXPECT_TRUE(AudioClip::MakeQueued());
  EXPECT_EQ(made, (std::vector<std::string>{"music", "shot", "room"}));
  EXPECT_FALSE(AudioClip::MakeQueued());
  music.PrepareInLoop();  // loaded already
  EXPECT_FALSE(AudioClip::MakeQueued());
  EXPECT_EQ(made.size(), 3u);
}

TEST(ClipRegistry, FindsByNameKeepsTheFirstAndLoadsGeneratorsLazily) {
  AudioClips::Clear();
  int made = 0;
  AudioClip* lazy = AudioClips::Register(std::make_unique<AudioClip>("lazy", 1, [&] {
    ++made;
    PcmBuffer p;
    p.samples.assign(441, 0.25f);
    return p;
  }));
  PcmBuffer direct;
  direct.samples.assign(100, 0.5f);
  // Built from samples and not from a generator, so its data is there from the start.
  AudioClip* fixed = AudioClips::Register(std::make_unique<AudioClip>("fixed", direct));
  EXPECT_EQ(AudioClips::Get("lazy"), lazy);
  EXPECT_EQ(AudioClips::Get("fixed"), fixed);
  EXPECT_EQ(AudioClips::Get("missing"), nullptr);
  // A second clip under a taken name is dropped and the caller gets the first one back, so
  // pointers handed out earlier stay valid.
  EXPECT_EQ(AudioClips::Register(std::make_unique<AudioClip>("fixed", PcmBuffer{})), fixed);
  EXPECT_EQ(AudioClips::Names(), (std::vector<std::string>{"lazy", "fixed"}));

  EXPECT_EQ(made, 0);
  EXPECT_FALSE(lazy->loaded());
  auto pcm = lazy->LoadAudioData();
  EXPECT_EQ(made, 1);
  // 441 samples at 44100 a second are 0.01 s.
  EXPECT_FLOAT_EQ(lazy->length(), 0.01f);
  lazy->UnloadAudioData();
  EXPECT_FALSE(lazy->loaded());
  EXPECT_EQ(pcm->frames(), 441) << "a holder of the data keeps it after the unload";
  // The unload dropped the clip's data, so loading runs the generator a second time.
  lazy->LoadAudioData();
  EXPECT_EQ(made, 2);
  fixed->UnloadAudioData();
  EXPECT_TRUE(fixed->loaded()) << "a clip without a generator cannot make its data again";
  // The registry outlives this test, and the lazy clip's generator refers to a local counter, so
  // the clips have to go now.
  AudioClips::Clear();
}

TEST(AudioSourceTest, PlaysLoopsOneShotsAndEndsOnTheSilentDevice) {
  // The sources play through one mixer shared by the whole process, so voices left by other tests
  // would spoil the counts below.
  Mixer::Instance().StopAll();
  Scene scene;
  // No device pulls sound here. Attaching this makes each scene frame move the voices on by the
  // frame's time.
  SilentAudio::Attach(scene);
  PcmBuffer tenth;
  tenth.samples.assign(size_t(kAudioRate / 10), 0.1f);
  AudioClip clip("tenth", tenth);
  auto* src = scene.CreateObject("speaker")->AddComponent<AudioSource>();
  src->clip = &clip;
  src->Play();
  EXPECT_TRUE(src->isPlaying());
  // Five frames are 0.08 s, still inside the 0.1 s clip.
  for (int i = 0; i < 5; ++i) scene.Frame(0.016f);
  EXPECT_TRUE(src->isPlaying());
  for (int i = 0; i < 3; ++i) scene.Frame(0.016f);
  EXPECT_FALSE(src->isPlaying()) << "0.128 s passed, the 0.1 s clip has ended";

  src->SetLoop(true);
  src->Play();
  // 0.48 s is more than four passes, so still playing shows that the loop wraps.
  for (int i = 0; i < 30; ++i) scene.Frame(0.016f);
  EXPECT_TRUE(src->isPlaying());
  src->Stop();
  EXPECT_FALSE(src->isPlaying());

  src->SetLoop(false);
  src->PlayOneShot(&clip);
  src->PlayOneShot(&clip);
  EXPECT_EQ(Mixer::Instance().PlayingCount(), 2) << "one-shots overlap";
  src->gameObject()->SetActive(false);
  EXPECT_EQ(Mixer::Instance().PlayingCount(), 0) << "a disabled source falls silent";
}

TEST(AudioSourceTest, VolumeMuteAndPitchReachWhatIsPlaying) {
  Mixer& m = Mixer::Instance();
  m.StopAll();
  m.Advance(1);
  Scene scene;
  PcmBuffer one;
  one.samples.assign(size_t(kAudioRate), 0.5f);
  AudioClip clip("one", one);
  auto* src = scene.CreateObject("speaker")->AddComponent<AudioSource>();
  src->clip = &clip;
  src->SetVolume(0.5f);
  src->Play();
  src->PlayOneShot(&clip, 0.5f);
  std::vector<float> out(2 * 4096);
  m.Render(out.data(), 4096);
  // The looped-in level is clip times source volume, 0.5 * 0.5 = 0.25. The one-shot has its own
  // factor on top, 0.5 * 0.5 * 0.5 = 0.125, and together they make 0.375.
  EXPECT_NEAR(out[2 * 4095], 0.5f * 0.5f + 0.5f * 0.25f, 1e-3);
  // Muting acts on voices that already sound. They keep moving on in silence, so the 4096 frames
  // of this render count towards the end of the clip.
  src->SetMute(true);
  m.Render(out.data(), 4096);
  EXPECT_NEAR(out[2 * 4095], 0.0f, 1e-3);
  src->SetMute(false);
  src->SetPitch(2.0f);
  // The two renders used 8192 samples. 11025 frames at double speed add 22050, which makes 30242
  // of 44100; the next advance passes the end.
  m.Advance(kAudioRate / 4);  // a quarter second at double speed uses half the clip
  EXPECT_TRUE(src->isPlaying());
  m.Advance(kAudioRate / 4 + 10);
  EXPECT_FALSE(src->isPlaying());
}

namespace {
/// A platform with a pretend device: the test pulls blocks as the device thread would.
class DevicePlatform : public HeadlessPlatform {
 public:
  // Returning true tells the caller that a device is there. The callback is kept so the test
  // decides when a block is taken.
  bool StartAudio(AudioMix mix) override {
    pull = std::move(mix);
    return true;
  }
  void StopAudio() override { pull = nullptr; }
  AudioMix pull;
};
}  // namespace

TEST(AudioOutputTest, PlatformDevicePullsTheMixerAtItsRateElseVoicesRunSilently) {
  Mixer& m = Mixer::Instance();
  m.StopAll();
  m.Advance(1);
  PcmBuffer pcm;
  pcm.samples.assign(size_t(kAudioRate / 10), 0.25f);
  auto data = std::make_shared<const PcmBuffer>(pcm);

  {
    Scene scene;
    DevicePlatform device;
    ASSERT_TRUE(AudioOutput::Start(device, scene));
    ASSERT_TRUE(device.pull);
    VoiceId v = m.Play(data, {});
    std::vector<float> out(2 * 480);
    device.pull(out.data(), 480);
    EXPECT_NEAR(out[2 * 479 + 1], 0.25f, 1e-4);
    EXPECT_NEAR(m.Position(v) * kAudioRate, 480.0 * kAudioRate / Platform::kAudioRate, 1e-6)
        << "clips are resampled to the device's rate";
    // 0.2 s is twice the clip's length, so the voice would have ended if scene frames moved it as
    // well as the device.
    scene.Frame(0.2f);
    EXPECT_TRUE(m.IsPlaying(v)) << "with a device, only the device moves voices on";
    AudioOutput::Stop(device);
    EXPECT_FALSE(device.pull);
    // Clears the shared mixer, so the part without a device begins with no voice left over.
    m.Stop(v);
    m.Advance(1);
  }
  {
    Scene scene;
    HeadlessPlatform silent;
    EXPECT_FALSE(AudioOutput::Start(silent, scene));
    VoiceId v = m.Play(data, {});
    // 0.05 s leaves the 0.1 s clip playing, and 0.06 s more brings the total to 0.11 s and ends
    // it.
    scene.Frame(0.05f);
    EXPECT_TRUE(m.IsPlaying(v));
    scene.Frame(0.06f);
    EXPECT_FALSE(m.IsPlaying(v));
  }
}

TEST(AudioSourceTest, AClipStillBeingMadeStartsOnceReadyWithoutHoldingTheFrame) {
  Mixer& m = Mixer::Instance();
  m.StopAll();
  Scene scene;
  SilentAudio::Attach(scene);
  std::promise<void> release;
  // A shared future can be copied into the generator, which a plain one can't.
  std::shared_future<void> released = release.get_future().share();
  AudioClip slow("slow", 1, [released] {
    released.wait();  // the worker holds until the test lets it finish
    PcmBuffer pcm;
    pcm.samples.assign(size_t(kAudioRate), 0.2f);
    return pcm;
  });
  slow.Prepare();
  auto* src = scene.CreateObject("speaker")->AddComponent<AudioSource>();
  src->clip = &slow;
  src->SetLoop(true);
  src->Play();  // would wait forever if it blocked on the worker
  EXPECT_FALSE(slow.ready());
  EXPECT_TRUE(src->isPlaying()) << "waiting to start counts as playing, so callers do not start it again";
  EXPECT_EQ(m.PlayingCount(), 0);
  // A frame that passes while the samples are still being made starts no voice and does not wait
  // for them.
  scene.Frame(0.016f);
  EXPECT_EQ(m.PlayingCount(), 0);

  release.set_value();
  while (!slow.ready()) std::this_thread::yield();
  scene.Frame(0.016f);
  EXPECT_EQ(m.PlayingCount(), 1) << "the next frame starts it";
  EXPECT_TRUE(slow.loaded());

  // Stopped while waiting, it never starts.
  src->Stop();
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  AudioClip later("later", 1, [opened] {
    opened.wait();
    PcmBuffer pcm;
    pcm.samples.assign(64, 0.1f);
    return pcm;
  });
  later.Prepare();
  src->clip = &later;
  src->Play();
  // Cancels the start that Play left waiting. The gate opens only after this, so the clip can't
  // become ready before the stop, and the later frame has nothing to start.
  src->Stop();
  gate.set_value();
  while (!later.ready()) std::this_thread::yield();
  scene.Frame(0.016f);
  EXPECT_EQ(m.PlayingCount(), 0);
  EXPECT_FALSE(src->isPlaying());
}
