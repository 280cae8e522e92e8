#include "scene/audio/GameSounds.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Random.h"
#include "scene/audio/GameMusic.h"

using namespace engine;
using namespace engine::synth;

namespace {

/// Finishes a mono effect: silent ends, peak set to `peak`.
PcmBuffer Mono(Buffer buf, float peak) {
  FadeEdges(buf, 1, 0.001f, 0.01f);
  Normalize(buf, peak);
  return ToPcm(std::move(buf), 1);
}

/// Finishes an effect that rings in the room: a stereo mix of the dry sound and its reverb.
PcmBuffer Roomy(Buffer dry, float wet, float peak) {
  dry.resize(dry.size() + size_t(Frames(0.9)), 0.0f);
  Buffer out;
  MixPanned(dry, out, 1.0f, 0.0f);
  Reverb(0.45f, 0.5f).Process(dry, out, wet);
  FadeEdges(out, 2, 0.001f, 0.05f);
  Normalize(out, peak);
  return ToPcm(std::move(out), 2);
}

// Eating ordinary food: a short, soft upward pop. It plays up to ten times a second, so it
// stays small and round.
PcmBuffer FoodCandy() {
  Buffer b;
  Tone pop;
  pop.hz = 520;
  pop.hzEnd = 1040;
  pop.glide = 0.05f;
  pop.octave = 0.15f;
  pop.env = {0.002f, 0.07f, 0.0f, 0.02f};
  AddTone(b, 0, 0.005, pop);
  return Mono(std::move(b), 0.45f);
}

// A power-up bottle or a coin: a bubbly rising arpeggio over a gliding bloop.
PcmBuffer FoodBottle() {
  Buffer b;
  Tone bloop;
  bloop.hz = 400;
  bloop.hzEnd = 1200;
  bloop.glide = 0.2f;
  bloop.env = {0.005f, 0.2f, 0.0f, 0.05f};
  bloop.gain = 0.4f;
  AddTone(b, 0, 0.01, bloop);
  Tone bell;
  bell.wave = Wave::Triangle;
  bell.octave = 0.3f;
  bell.env = {0.003f, 0.12f, 0.0f, 0.05f};
  bell.gain = 0.35f;
  const float notes[4] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    bell.hz = NoteHz(notes[i]);
    AddTone(b, 0.045 * i, 0.01, bell);
  }
  ApplyDelay(b, 0.09f, 0.3f, 0.25f, 3);
  return Mono(std::move(b), 0.6f);
}

// The game-over sting: a falling minor phrase over a low chord, in the room.
PcmBuffer GameOver() {
  Buffer b;
  Tone voice;
  voice.wave = Wave::Square;
  voice.cutoff = 1200;
  voice.cutoffEnv = 800;
  voice.env = {0.01f, 0.15f, 0.6f, 0.2f};
  voice.gain = 0.25f;
  const float fall[3] = {67, 63, 60};
  for (int i = 0; i < 3; ++i) {
    voice.hz = NoteHz(fall[i]);
    AddTone(b, 0.22 * i, 0.18, voice);
  }
  voice.hz = NoteHz(55);
  voice.vibratoHz = 5;
  voice.vibratoCents = 15;
  voice.env.release = 0.5f;
  AddTone(b, 0.66, 0.7, voice);
  Tone pad;
  pad.wave = Wave::Triangle;
  pad.env = {0.05f, 0.4f, 0.5f, 0.5f};
  pad.gain = 0.12f;
  AddChord(b, 0.66, 0.7, pad, {48, 55, 63});
  return Roomy(std::move(b), 0.4f, 0.7f);
}

// Coins arriving: the classic two-note ka-ching.
PcmBuffer Coins() {
  Buffer b;
  Tone coin;
  coin.wave = Wave::Square;
  coin.cutoff = 4000;
  coin.env = {0.001f, 0.05f, 0.8f, 0.03f};
  coin.gain = 0.25f;
  coin.hz = NoteHz(83);
  AddTone(b, 0, 0.06, coin);
  coin.hz = NoteHz(88);
  coin.env = {0.001f, 0.3f, 0.0f, 0.05f};
  AddTone(b, 0.07, 0.3, coin);
  return Mono(std::move(b), 0.55f);
}

// The coin-collect dialog: a shower of bright pings ending on a sparkle chord.
PcmBuffer CoinDui() {
  Buffer b;
  Rng rng(0xC011ull);
  Tone ping;
  ping.octave = 0.25f;
  ping.env = {0.001f, 0.15f, 0.0f, 0.05f};
  ping.gain = 0.25f;
  const float scale[5] = {84, 86, 88, 91, 93};
  for (int i = 0; i < 10; ++i) {
    ping.hz = NoteHz(scale[rng.Range(0, 5)]);
    AddTone(b, 0.05 * i + rng.Range(0.0f, 0.015f), 0.01, ping);
  }
  ping.env = {0.002f, 0.4f, 0.0f, 0.1f};
  AddChord(b, 0.52, 0.3, ping, {84, 88, 91, 96});
  ApplyDelay(b, 0.07f, 0.25f, 0.2f, 3);
  return Mono(std::move(b), 0.6f);
}

// The battle circle is about to shrink: a two-tone alert, twice.
PcmBuffer ShrinkTip() {
  Buffer b;
  Tone beep;
  beep.wave = Wave::Square;
  beep.cutoff = 2000;
  beep.env = {0.005f, 0.03f, 0.8f, 0.03f};
  beep.gain = 0.3f;
  const float tones[4] = {76, 71, 76, 71};
  for (int i = 0; i < 4; ++i) {
    beep.hz = NoteHz(tones[i]);
    AddTone(b, 0.16 * i, 0.12, beep);
  }
  return Mono(std::move(b), 0.4f);
}

// Battle won: a brassy rising fanfare landing on a held major chord.
PcmBuffer ShrinkVictory() {
  Buffer b;
  Tone brass;
  brass.wave = Wave::Saw;
  brass.cutoff = 900;
  brass.cutoffEnv = 2500;
  brass.env = {0.02f, 0.1f, 0.7f, 0.15f};
  brass.gain = 0.2f;
  const float run[3] = {60, 64, 67};
  for (int i = 0; i < 3; ++i) {
    brass.hz = NoteHz(run[i]);
    AddTone(b, 0.12 * i, 0.1, brass);
  }
  brass.vibratoHz = 5.5f;
  brass.vibratoCents = 12;
  brass.env.release = 0.5f;
  AddChord(b, 0.36, 0.9, brass, {72, 64, 67});
  Tone low;
  low.wave = Wave::Triangle;
  low.env = {0.02f, 0.3f, 0.6f, 0.5f};
  low.gain = 0.3f;
  AddChord(b, 0.36, 0.9, low, {48, 55});
  return Roomy(std::move(b), 0.35f, 0.7f);
}

// A battle kill: a thump and a chime that climbs with every kill of the match, with more
// sparkle on top the further it goes.
PcmBuffer Kill(int order) {
  Buffer b;
  Rng rng(0x1C00ull + uint64_t(order));
  Tone thump;
  thump.hz = 300;
  thump.hzEnd = 80;
  thump.glide = 0.12f;
  thump.env = {0.001f, 0.14f, 0.0f, 0.03f};
  thump.gain = 0.5f;
  AddTone(b, 0, 0.01, thump);
  NoiseHit hit{{0.001f, 0.06f, 0.0f, 0.02f}, 0.2f, 500, 6000};
  AddNoise(b, 0, 0.01, hit, rng);
  static constexpr float kBase[5] = {72, 74, 76, 79, 81};
  Tone chime;
  chime.wave = Wave::Triangle;
  chime.octave = 0.35f;
  chime.env = {0.002f, 0.25f, 0.0f, 0.08f};
  chime.gain = 0.3f;
  const float root = kBase[order];
  const float steps[4] = {0, 7, 12, 16};
  for (int i = 0; i <= 1 + order / 2 && i < 4; ++i) {
    chime.hz = NoteHz(root + steps[i]);
    AddTone(b, 0.04 + 0.05 * i, 0.01, chime);
  }
  return Mono(std::move(b), 0.6f + 0.02f * float(order));
}

// Menu and button click: a crisp, tiny tick.
PcmBuffer Menu() {
  Buffer b;
  Rng rng(0x3E00ull);
  Tone tick;
  tick.hz = 1800;
  tick.hzEnd = 1200;
  tick.glide = 0.02f;
  tick.env = {0.001f, 0.03f, 0.0f, 0.01f};
  tick.gain = 0.4f;
  AddTone(b, 0, 0.002, tick);
  NoiseHit click{{0.0005f, 0.01f, 0.0f, 0.005f}, 0.15f, 2000, 9000};
  AddNoise(b, 0, 0.001, click, rng);
  return Mono(std::move(b), 0.45f);
}

// A shaken box: a rattle of filtered noise with a low knock under it.
PcmBuffer Shake() {
  Buffer b;
  Rng rng(0x5A4Eull);
  NoiseHit rattle{{0.01f, 0.1f, 0.7f, 0.1f}, 0.4f, 600, 4000, 0, 22};
  AddNoise(b, 0, 0.35, rattle, rng);
  Tone knock;
  knock.hz = 160;
  knock.hzEnd = 90;
  knock.glide = 0.08f;
  knock.env = {0.002f, 0.1f, 0.0f, 0.02f};
  knock.gain = 0.3f;
  for (int i = 0; i < 3; ++i) AddTone(b, 0.14 * i, 0.01, knock);
  return Mono(std::move(b), 0.55f);
}

// A key (or any small treasure) added: a bright bell with a soft upper partial.
PcmBuffer KeyAdd() {
  Buffer b;
  Tone bell;
  bell.octave = 0.4f;
  bell.env = {0.001f, 0.5f, 0.0f, 0.1f};
  bell.gain = 0.35f;
  bell.hz = NoteHz(84);
  AddTone(b, 0, 0.01, bell);
  bell.hz = NoteHz(91);
  bell.gain = 0.15f;
  AddTone(b, 0.06, 0.01, bell);
  return Mono(std::move(b), 0.6f);
}

// A screen transition: a whoosh of noise opening up, with a faint rising tone.
PcmBuffer Transition() {
  Buffer b;
  Rng rng(0x7A00ull);
  NoiseHit whoosh{{0.3f, 0.1f, 0.6f, 0.3f}, 0.5f, 150, 300, 6000};
  AddNoise(b, 0, 0.4, whoosh, rng);
  Tone rise;
  rise.hz = 200;
  rise.hzEnd = 600;
  rise.glide = 0.6f;
  rise.env = {0.3f, 0.2f, 0.5f, 0.3f};
  rise.gain = 0.08f;
  AddTone(b, 0, 0.4, rise);
  return Mono(std::move(b), 0.5f);
}

/// Registers a clip that `make` synthesises when first needed, with `channels` channels.
void Lazy(const char* name, int channels, std::function<PcmBuffer()> make) {
  if (!AudioClips::Get(name))
    AudioClips::Register(std::make_unique<AudioClip>(name, channels, std::move(make)));
}

}  // namespace

void GameSounds::Prepare() {
  for (const std::string& name : Names())
    if (AudioClip* clip = AudioClips::Get(name)) clip->Prepare();
}

void GameSounds::Build() {
  // Nothing is made here: each clip synthesises on a worker once Prepare asks (the game
  // starts them all right after the scene is built), or on its first play.
  Lazy("sMusicHall", 2, GameMusic::Hall);
  Lazy("sMusicRoom", 2, GameMusic::Room);
  Lazy("sFoodCandy", 1, FoodCandy);
  Lazy("sFoodBottle", 1, FoodBottle);
  Lazy("sGameOver", 2, GameOver);
  Lazy("sCoins", 1, Coins);
  Lazy("sCoinDui", 1, CoinDui);
  Lazy("sShrinkTip", 1, ShrinkTip);
  Lazy("sShrinkVictory", 2, ShrinkVictory);
  Lazy("sMenu", 1, Menu);
  Lazy("sShake", 1, Shake);
  Lazy("sKeyAdd", 1, KeyAdd);
  Lazy("sTransition", 1, Transition);
  for (int i = 0; i < 5; ++i) Lazy(KillNames()[size_t(i)].c_str(), 1, [i] { return Kill(i); });
}

const std::vector<std::string>& GameSounds::Names() {
  static const std::vector<std::string> names = {
      "sMusicHall",  "sMusicRoom", "sFoodCandy",     "sFoodBottle", "sGameOver", "sCoins",
      "sCoinDui",    "sShrinkTip", "sShrinkVictory", "sMenu",       "sShake",    "sKeyAdd",
      "sTransition", "sKill1",     "sKill2",         "sKill3",      "sKill4",    "sKill5"};
  return names;
}

const std::vector<std::string>& GameSounds::KillNames() {
  static const std::vector<std::string> names = {"sKill1", "sKill2", "sKill3", "sKill4", "sKill5"};
  return names;
}
