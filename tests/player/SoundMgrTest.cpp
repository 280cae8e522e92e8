/*
 * Plays music and effects through the sound manager inside a real scene and inspects the sources
 * it creates. The manager's state is static: one music source, a pool of effect sources, three
 * volumes and two callbacks. The fixture therefore puts volumes, callbacks, mixer and store back
 * to a known state before each test. A test first stores any volumes it needs, then creates the
 * manager, which reads them as it starts. Scene frames then move time forward, so clips end and
 * delays run out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/backend/headless/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "player/MonoAudio.h"
#include "player/SoundMgr.h"

using namespace engine;

namespace {
// Clips are registered by name and outlast a single test, so a name already known returns the
// existing clip and the length given is ignored. Use a new name for a new length. A new clip gets
// seconds * kAudioRate samples of a constant 0.1.
AudioClip* Clip(const std::string& name, float seconds) {
  if (AudioClip* c = AudioClips::Get(name)) return c;
  PcmBuffer pcm;
  pcm.samples.assign(size_t(seconds * kAudioRate), 0.1f);
  return AudioClips::Register(std::make_unique<AudioClip>(name, std::move(pcm)));
}

// The scene is a member, so each test has its own, along with its own list of logged error lines.
class SoundMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Install(std::make_unique<MemoryStore>());
    Mixer::Instance().StopAll();
    Mixer::Instance().Advance(1);
    // These are static and would carry over from the previous test. The callbacks matter most,
    // since one set by a test may refer to that test's local variables.
    SoundMgr::_globalVol = SoundMgr::_musicVol = SoundMgr::_soundVol = 1;
    SoundMgr::OnMusicVolChangeCB = nullptr;
    SoundMgr::OnSoundVolChangeCB = nullptr;
    SilentAudio::Attach(scene);
    hall = Clip("testHall", 10);
    room = Clip("testRoom", 10);
    blip = Clip("testBlip", 0.2f);
    // The sink writes into this fixture object, so TearDown has to remove it before the object is
    // destroyed.
    Log::SetSink([this](Log::Level level, std::string_view line) {
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override { Log::SetSink(nullptr); }
  SoundMgr* MakeManager() { return scene.CreateObject("SoundMgr")->AddComponent<SoundMgr>(); }
  // Steps in frames of 0.02 s. The small tolerance keeps float rounding from adding a frame: 0.5 s
  // is meant to be 25 frames, even if the sum lands just under 0.5.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) scene.Frame(0.02f);
  }

  Scene scene;
  AudioClip *hall = nullptr, *room = nullptr, *blip = nullptr;
  std::vector<std::string> errors;
};
}  // namespace

// The volumes have to be stored before the manager is created. No frame runs before the checks, so
// they are restored while the component is being added.
TEST_F(SoundMgrTest, StartRestoresStoredVolumesAndLeavesThePoolEmpty) {
  Prefs::SetFloat("MusicVol", 0.2f);
  Prefs::SetFloat("SoundVol", 0.5f);
  SoundMgr* mgr = MakeManager();
  EXPECT_EQ(SoundMgr::Instance, mgr);
  EXPECT_FLOAT_EQ(SoundMgr::MusicVol(), 0.2f);
  EXPECT_FLOAT_EQ(SoundMgr::SoundVol(), 0.5f);
  EXPECT_TRUE(SoundMgr::sPlayer2D.empty()) << "the prepared sources are idle and leave at once";
  EXPECT_FALSE(SoundMgr::isMusicPlaying());
}

TEST_F(SoundMgrTest, MusicWithoutResetKeepsTheSameTrackGoingAndWithResetRestartsIt) {
  MakeManager();
  SoundMgr::MusicPlay(false, hall);
  Run(0.5f);
  AudioSource* music = SoundMgr::sMusic2D.get();
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(SoundMgr::isMusicPlaying());
  EXPECT_TRUE(music->loop());
  // The position is the evidence for what follows: an unwanted restart would put it back to 0,
  // while after 0.5 s of play it is past 0.4.
  const double before = music->time();
  EXPECT_GT(before, 0.4);
  SoundMgr::MusicPlay(false, hall);
  EXPECT_NEAR(music->time(), before, 1e-9) << "neither restarted nor interrupted";
  SoundMgr::MusicPlay(true, hall);
  EXPECT_EQ(music->time(), 0.0) << "a reset starts the track again";
  SoundMgr::MusicPlay(false, room);
  EXPECT_EQ(music->clip, room);
  EXPECT_EQ(SoundMgr::sMusic2D.get(), music) << "one music source for every track";
  // The source still has the same clip after Stop(), so the request must be judged by whether it
  // is playing as well as by its track.
  music->Stop();
  SoundMgr::MusicPlay(false, room);
  EXPECT_TRUE(SoundMgr::isMusicPlaying()) << "a stopped track of the same name starts again";
}

// A name that finds no clip does not even create the music source, and a later call with a good
// name works as usual.
TEST_F(SoundMgrTest, MusicByNameMissingLogsAndDoesNothing) {
  MakeManager();
  SoundMgr::MusicPlay(false, "sNoSuchClip");
  EXPECT_EQ(SoundMgr::sMusic2D.get(), nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "AudioManager GetAudioClip error: sNoSuchClipis not AudioClip ! ");
  SoundMgr::MusicPlay(false, "testHall");
  EXPECT_TRUE(SoundMgr::isMusicPlaying());
}

// An effect at volume 0 still takes a source from the pool and runs, so it is already there if the
// volume is raised while it plays.
TEST_F(SoundMgrTest, StoredSoundVolumeZeroMutesButEffectsStillPlayAtZero) {
  Prefs::SetFloat("SoundVol", 0.0f);
  MakeManager();
  EXPECT_TRUE(SoundMgr::MuteSound());
  SoundMgr::SoundPlay(blip, 1, 1);
  ASSERT_EQ(SoundMgr::sPlayer2D.size(), 1u);
  AudioSource* s = SoundMgr::sPlayer2D[0].get();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->volume(), 0.0f);
}

TEST_F(SoundMgrTest, VolumesClampToTheUnitRangeAndScaleByTheGlobalVolume) {
  MakeManager();
  struct Case {
    float set, stored;
  } cases[] = {{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.3f, 0.3f}};
  for (const Case& c : cases) {
    SoundMgr::SetMusicVol(c.set);
    EXPECT_FLOAT_EQ(SoundMgr::_musicVol, c.stored) << c.set;
    SoundMgr::SetSoundVol(c.set);
    EXPECT_FLOAT_EQ(SoundMgr::_soundVol, c.stored) << c.set;
  }
  // The stored value stays unscaled at 0.8; what is heard is the product with the global volume,
  // 0.8 * 0.5 = 0.4.
  SoundMgr::SetMusicVol(0.8f);
  SoundMgr::MusicPlay(false, hall);
  SoundMgr::SetGlobalVol(0.5f);
  EXPECT_FLOAT_EQ(SoundMgr::MusicVol(), 0.4f);
  EXPECT_FLOAT_EQ(SoundMgr::sMusic2D->volume(), 0.4f) << "the playing music follows at once";
  SoundMgr::SetGlobalVol(7);
  EXPECT_FLOAT_EQ(SoundMgr::GlobalVol(), 1.0f);
}

TEST_F(SoundMgrTest, TwoEffectsInOneFramePlayOnTwoSourcesAndIdleSourcesAreReused) {
  MakeManager();
  // The arguments after the clip are pitch, then volume, as the checks on the first source show.
  // That source is still playing when the second call comes in the same frame, so the pool grows
  // to two.
  SoundMgr::SoundPlay2D(blip, 1.5f, 0.5f);
  SoundMgr::SoundPlay2D(blip, 1, 1);
  ASSERT_EQ(SoundMgr::sPlayer2D.size(), 2u);
  AudioSource* first = SoundMgr::sPlayer2D[0].get();
  EXPECT_NE(first, SoundMgr::sPlayer2D[1].get());
  EXPECT_FLOAT_EQ(first->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(first->volume(), 0.5f);
  EXPECT_FALSE(first->loop());
  // The blip lasts 0.2 s at normal pitch and less at 1.5, so both sources are idle after 0.3 s.
  Run(0.3f);
  EXPECT_FALSE(first->isPlaying());
  SoundMgr::SoundPlay2D(blip, 1, 1);
  EXPECT_EQ(SoundMgr::sPlayer2D.size(), 2u) << "an idle pooled source is taken first";
  EXPECT_EQ(SoundMgr::sPlayer2D[0].get(), first);
}

TEST_F(SoundMgrTest, SoundVolumeChangeReachesAPlayingEffectAndDropsIdleSources) {
  MakeManager();
  SoundMgr::SoundPlay2D(blip, 1, 1);
  Run(0.3f);
  SoundMgr::SoundPlay2D(Clip("testLong", 2), 1, 1);  // takes the idle source
  SoundMgr::SoundPlay2D(blip, 1, 1);                 // and a new one
  ASSERT_EQ(SoundMgr::sPlayer2D.size(), 2u);
  AudioSource* longOne = SoundMgr::sPlayer2D[0].get();
  // The second blip has ended by now, while the 2 s clip is still going. The volume change should
  // thus keep one source and drop the other.
  Run(0.3f);
  int told = 0;
  SoundMgr::OnSoundVolChangeCB = [&](SoundType t) {
    EXPECT_EQ(t, SoundType::Sound);
    ++told;
  };
  SoundMgr::SetSoundVol(0.25f);
  ASSERT_EQ(SoundMgr::sPlayer2D.size(), 1u);
  EXPECT_EQ(SoundMgr::sPlayer2D[0].get(), longOne);
  EXPECT_FLOAT_EQ(longOne->volume(), 0.25f);
  EXPECT_EQ(told, 1);
}

// The listener's exception does not reach the caller of SetMusicVol. It ends up as one error line,
// and the new volume is kept.
TEST_F(SoundMgrTest, FailingVolumeCallbackIsLoggedAndTheChangeStands) {
  MakeManager();
  SoundMgr::OnMusicVolChangeCB = [](SoundType) { throw std::runtime_error("listener broke"); };
  SoundMgr::SetMusicVol(0.6f);
  EXPECT_FLOAT_EQ(SoundMgr::MusicVol(), 0.6f);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("listener broke"), std::string::npos);
}

// After 0.4 s the 0.5 s delay is still running; after 0.6 s the blip has begun and, at 0.2 s long,
// is still sounding. The call without delay therefore finds no idle source and adds a second one.
TEST_F(SoundMgrTest, DelayedSoundWaitsItsGameTime) {
  MakeManager();
  SoundMgr::SoundPlayDelay(blip, 0.5f);
  Run(0.4f);
  EXPECT_TRUE(SoundMgr::sPlayer2D.empty());
  Run(0.2f);
  ASSERT_EQ(SoundMgr::sPlayer2D.size(), 1u);
  EXPECT_TRUE(SoundMgr::sPlayer2D[0]->isPlaying());
  SoundMgr::SoundPlayDelay(blip, 0);
  EXPECT_EQ(SoundMgr::sPlayer2D.size(), 2u) << "no delay plays at once";
}

// The clip's samples come from a function that counts its calls. Clearing the music unloads them,
// so playing the clip again has to generate them a second time, which makes the count 2.
TEST_F(SoundMgrTest, MusicClearStopsAndUnloadsAGeneratedTrack) {
  MakeManager();
  int made = 0;
  AudioClip* gen = AudioClips::Register(std::make_unique<AudioClip>("testGenerated", 1, [&] {
    ++made;
    PcmBuffer p;
    p.samples.assign(kAudioRate, 0.1f);
    return p;
  }));
  SoundMgr::MusicPlay(false, gen);
  EXPECT_TRUE(gen->loaded());
  SoundMgr::MusicClear();
  EXPECT_FALSE(SoundMgr::isMusicPlaying());
  EXPECT_FALSE(gen->loaded());
  SoundMgr::MusicPlay(false, gen);
  EXPECT_TRUE(SoundMgr::isMusicPlaying());
  EXPECT_EQ(made, 2);
}

TEST_F(SoundMgrTest, MonoAudioPlaysItsClipThroughTheManagerOrItsOwnSource) {
  MakeManager();
  SoundMgr::SetMusicVol(0.3f);
  SceneObject* o = scene.CreateObject("chime");
  auto* viaMgr = o->AddComponent<MonoAudio>();
  viaMgr->audioClip = blip;
  viaMgr->isAwake = true;
  viaMgr->delay = 0.1f;
  // One frame lets the component start by itself. Only 0.02 s of its 0.1 s delay has passed, so
  // the pool is still empty; the next 0.12 s takes it past the delay.
  scene.Frame(0.02f);
  EXPECT_TRUE(SoundMgr::sPlayer2D.empty());
  Run(0.12f);
  ASSERT_EQ(SoundMgr::sPlayer2D.size(), 1u);

  SceneObject* p = scene.CreateObject("speaker");
  auto* own = p->AddComponent<AudioSource>();
  own->clip = hall;
  auto* local = p->AddComponent<MonoAudio>();
  // With a source of its own set, the component plays there and leaves the pool alone, so the
  // count stays at the one effect from the first half.
  local->audioSrc = own;
  local->audioClip = blip;
  local->PlayAudioNow();
  EXPECT_TRUE(own->isPlaying());
  EXPECT_FLOAT_EQ(own->volume(), 0.3f) << "its own source plays at the music volume";
  EXPECT_EQ(SoundMgr::sPlayer2D.size(), 1u) << "the clip is not played as well";
}
