#include "scene/audio/GameMusic.h"

#include <vector>

#include "engine/audio/Synth.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace engine::synth;

namespace {

/// Seconds of tail rendered past the loop before it is folded back: enough for the longest
/// release, three echoes and the room to die away.
constexpr double kTail = 4.0;

/// A note of a part: start and length in beats, MIDI number, level factor.
struct Note {
  double at;
  float midi;
  double len;
  float level = 1;
};

/// Beats and bars of one track: tempo and length, and where things fall in time.
struct Song {
  double beat;     ///< seconds per beat
  int loopFrames;  ///< the loop's exact length
  int total;       ///< loop plus tail
  Song(int framesPerBeat, int beats)
      : beat(double(framesPerBeat) / kAudioRate),
        loopFrames(framesPerBeat * beats),
        total(loopFrames + Frames(kTail)) {}
  double At(double beats) const { return beats * beat; }
  /// An empty part of the full length, so adding notes never reallocates it.
  Buffer Stem() const { return Buffer(size_t(total), 0.0f); }
};

void AddPart(Buffer& buf, const Song& song, const Tone& tone, const std::vector<Note>& notes) {
  Tone t = tone;
  for (const Note& n : notes) {
    t.hz = NoteHz(n.midi);
    t.gain = tone.gain * n.level;
    AddTone(buf, song.At(n.at), song.At(n.len), t);
  }
}

/// Puts the stems together: each panned into the stereo mix, the send through the room,
/// the tail folded onto the top of the loop, and the peak set just below full scale.
struct Mixdown {
  const Song& song;
  Buffer out;
  Buffer send;
  explicit Mixdown(const Song& s) : song(s), out(size_t(s.total) * 2, 0.0f), send(size_t(s.total), 0.0f) {}
  void Add(Buffer stem, float gain, float pan, float sendLevel) {
    stem.resize(size_t(song.total), 0.0f);
    MixPanned(stem, out, gain, pan);
    for (size_t i = 0; i < stem.size(); ++i) send[i] += stem[i] * gain * sendLevel;
  }
  PcmBuffer Finish(float room, float damp, float wet) {
    Reverb(room, damp).Process(send, out, wet);
    FoldTail(out, song.loopFrames, 2);
    Normalize(out, 0.89f);
    return ToPcm(std::move(out), 2);
  }
};

/// A chord struck with a slight strum, lowest note first.
void Strum(Buffer& buf, double start, double held, Tone tone, const std::vector<float>& notes,
           double spread) {
  for (size_t i = 0; i < notes.size(); ++i) {
    tone.hz = NoteHz(notes[i]);
    AddTone(buf, start + spread * double(i), held, tone);
  }
}

}  // namespace

PcmBuffer GameMusic::Hall() {
  // 84 BPM: a beat is exactly 31500 samples; 8 bars of 4/4 make 22.86 s.
  const Song song(31500, 32);
  Rng rng(0x4A11ull);
  const std::vector<std::vector<float>> chords = {
      {53, 57, 60, 64},      // Fmaj7
      {52, 55, 59, 62},      // Em7
      {50, 53, 57, 60, 64},  // Dm9
      {48, 55, 59, 64},      // Cmaj7
      {53, 57, 60, 64},      // Fmaj7
      {52, 55, 59, 62},      // Em7
      {50, 53, 57, 60},      // Dm7
      {55, 59, 62, 65, 69},  // G9, leaning back into the top
  };
  const float roots[8] = {41, 40, 38, 36, 41, 40, 38, 43};

  // Keys: a sine with a soft octave partial, like a mellow electric piano.
  Buffer keys = song.Stem();
  Tone ep;
  ep.wave = Wave::Sine;
  ep.octave = 0.22f;
  ep.env = {0.012f, 1.4f, 0.35f, 0.5f};
  ep.gain = 0.11f;
  for (int bar = 0; bar < 8; ++bar) {
    const double b = bar * 4.0;
    Strum(keys, song.At(b), song.At(2.6), ep, chords[size_t(bar)], 0.015);
    Tone soft = ep;
    soft.gain *= 0.55f;
    Strum(keys, song.At(b + 2.5), song.At(1.2), soft, chords[size_t(bar)], 0.01);
  }

  // Bass: a rounded triangle, root on the one, fifth on the and-of-three, an octave pickup.
  Buffer bass = song.Stem();
  Tone low;
  low.wave = Wave::Triangle;
  low.cutoff = 300;
  low.cutoffEnv = 500;
  low.env = {0.01f, 0.3f, 0.7f, 0.15f};
  low.gain = 0.34f;
  std::vector<Note> bassNotes;
  for (int bar = 0; bar < 8; ++bar) {
    const double b = bar * 4.0;
    const float r = roots[bar];
    bassNotes.push_back({b, r, 1.5});
    bassNotes.push_back({b + 2.5, r + 7, 0.9, 0.8f});
    bassNotes.push_back({b + 3.5, r + 12, 0.35, 0.6f});
  }
  AddPart(bass, song, low, bassNotes);

  // Melody: a gentle triangle on the pentatonic scale, with a little vibrato and an echo.
  Buffer melody = song.Stem();
  Tone lead;
  lead.wave = Wave::Triangle;
  lead.cutoff = 2200;
  lead.env = {0.03f, 0.25f, 0.55f, 0.35f};
  lead.gain = 0.14f;
  lead.vibratoHz = 5;
  lead.vibratoCents = 10;
  AddPart(melody, song, lead,
          {{0.5, 76, 1},   {1.5, 79, 0.5},  {2, 81, 1.5},    {4.5, 79, 0.5},  {5, 76, 1},    {6, 74, 1.5},
           {8.5, 72, 0.5}, {9, 74, 0.5},    {9.5, 76, 1},    {11, 69, 1},     {12, 72, 2.5}, {16.5, 81, 0.5},
           {17, 84, 1},    {18, 81, 0.5},   {18.5, 79, 1.5}, {20.5, 76, 0.5}, {21, 79, 1},   {22, 76, 0.5},
           {22.5, 74, 1},  {24.5, 74, 0.5}, {25, 76, 0.5},   {25.5, 72, 1},   {27, 74, 1},   {28, 74, 1.5},
           {30, 71, 0.5},  {30.5, 67, 1.5}});
  ApplyDelay(melody, float(song.At(0.75)), 0.3f, 0.3f, 4);

  // Drums: a soft boom-bap kick, a brushed snare, quiet swung hats.
  Buffer drums = song.Stem(), hats = song.Stem();
  Tone kick;
  kick.hz = 110;
  kick.hzEnd = 45;
  kick.glide = 0.1f;
  kick.env = {0.002f, 0.28f, 0.0f, 0.05f};
  kick.gain = 0.55f;
  Tone body;
  body.hz = 190;
  body.hzEnd = 160;
  body.glide = 0.05f;
  body.env = {0.002f, 0.08f, 0.0f, 0.02f};
  body.gain = 0.1f;
  NoiseHit snare{{0.002f, 0.16f, 0.0f, 0.05f}, 0.16f, 400, 5000};
  NoiseHit hat{{0.001f, 0.035f, 0.0f, 0.01f}, 0.05f, 6000, 14000};
  for (int bar = 0; bar < 8; ++bar) {
    const double b = bar * 4.0;
    AddTone(drums, song.At(b), 0.01, kick);
    AddTone(drums, song.At(b + 2.5), 0.01, kick);
    for (double s : {1.0, 3.0}) {
      AddNoise(drums, song.At(b + s), 0.01, snare, rng);
      AddTone(drums, song.At(b + s), 0.01, body);
    }
    for (int e = 0; e < 8; ++e) {
      NoiseHit h = hat;
      const bool off = (e & 1) != 0;
      h.gain *= off ? 0.7f : 1.0f;
      AddNoise(hats, song.At(b + e * 0.5 + (off ? 0.06 : 0.0)), 0.005, h, rng);
    }
  }

  Mixdown mix(song);
  mix.Add(std::move(keys), 1.0f, -0.1f, 0.5f);
  mix.Add(std::move(bass), 1.0f, 0.0f, 0.0f);
  mix.Add(std::move(melody), 1.0f, 0.15f, 0.6f);
  mix.Add(std::move(drums), 1.0f, 0.0f, 0.12f);
  mix.Add(std::move(hats), 1.0f, 0.35f, 0.0f);
  return mix.Finish(0.6f, 0.4f, 0.35f);
}

PcmBuffer GameMusic::Room() {
  // 112 BPM: a beat is exactly 23625 samples; 8 bars of 4/4 make 17.14 s.
  const Song song(23625, 32);
  Rng rng(0x5B00Bull);
  const std::vector<std::vector<float>> chords = {
      {57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62},  // Am F C G
      {57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62},
  };
  const float roots[8] = {45, 41, 48, 43, 45, 41, 48, 43};

  // Groove: four-on-the-floor kick, a clap on two and four, open and closed hats.
  Buffer drums = song.Stem(), hats = song.Stem();
  Tone kick;
  kick.hz = 130;
  kick.hzEnd = 50;
  kick.glide = 0.08f;
  kick.env = {0.001f, 0.22f, 0.0f, 0.04f};
  kick.gain = 0.5f;
  NoiseHit clap{{0.001f, 0.11f, 0.0f, 0.04f}, 0.2f, 900, 7000};
  NoiseHit open{{0.001f, 0.09f, 0.0f, 0.03f}, 0.07f, 7000, 15000};
  NoiseHit closed{{0.001f, 0.025f, 0.0f, 0.01f}, 0.03f, 8000, 15000};
  for (int beat = 0; beat < 32; ++beat) {
    AddTone(drums, song.At(beat), 0.01, kick);
    if (beat % 2 == 1) {
      AddNoise(drums, song.At(beat), 0.01, clap, rng);
      NoiseHit flam = clap;
      flam.gain = 0.12f;
      AddNoise(drums, song.At(beat) + 0.012, 0.01, flam, rng);
    }
    AddNoise(hats, song.At(beat + 0.5), 0.01, open, rng);
    AddNoise(hats, song.At(beat + 0.25), 0.005, closed, rng);
    AddNoise(hats, song.At(beat + 0.75), 0.005, closed, rng);
  }

  // Bass: plucked saw in octave-jumping eighths.
  Buffer bass = song.Stem();
  Tone low;
  low.wave = Wave::Saw;
  low.cutoff = 250;
  low.cutoffEnv = 900;
  low.env = {0.005f, 0.12f, 0.4f, 0.06f};
  low.gain = 0.22f;
  std::vector<Note> bassNotes;
  for (int bar = 0; bar < 8; ++bar)
    for (int beat = 0; beat < 4; ++beat) {
      const double b = bar * 4.0 + beat;
      bassNotes.push_back({b, roots[bar], 0.4});
      bassNotes.push_back({b + 0.5, roots[bar] + 12, 0.3, 0.7f});
    }
  AddPart(bass, song, low, bassNotes);

  // Arpeggio: a soft square pluck running up and down the chord in sixteenths, echoed.
  Buffer arp = song.Stem();
  Tone pluck;
  pluck.wave = Wave::Square;
  pluck.cutoff = 900;
  pluck.cutoffEnv = 2500;
  pluck.env = {0.002f, 0.1f, 0.0f, 0.05f};
  pluck.gain = 0.07f;
  std::vector<Note> arpNotes;
  static constexpr int kOrder[8] = {0, 1, 2, 3, 2, 1, 2, 1};  // 3 is the root an octave up
  for (int bar = 0; bar < 8; ++bar) {
    const auto& c = chords[size_t(bar)];
    for (int s = 0; s < 16; ++s) {
      int k = kOrder[s % 8];
      float n = k == 3 ? c[0] + 12 : c[size_t(k)];
      arpNotes.push_back({bar * 4.0 + s * 0.25, n + 12, 0.15, (s % 4 == 0) ? 1.0f : 0.75f});
    }
  }
  AddPart(arp, song, pluck, arpNotes);
  ApplyDelay(arp, float(song.At(0.75)), 0.35f, 0.3f, 4);

  // Pad: a quiet detuned saw under each bar.
  Buffer pad = song.Stem();
  Tone warm;
  warm.wave = Wave::Saw;
  warm.detuneCents = 12;
  warm.cutoff = 700;
  warm.env = {0.5f, 0.5f, 0.8f, 0.8f};
  warm.gain = 0.05f;
  for (int bar = 0; bar < 8; ++bar)
    Strum(pad, song.At(bar * 4.0), song.At(3.6), warm, chords[size_t(bar)], 0.0);

  // Hook: a light lead in the second half only, so the groove breathes.
  Buffer hook = song.Stem();
  Tone lead;
  lead.wave = Wave::Triangle;
  lead.octave = 0.2f;
  lead.cutoff = 3000;
  lead.env = {0.01f, 0.2f, 0.6f, 0.2f};
  lead.gain = 0.12f;
  lead.vibratoHz = 5;
  lead.vibratoCents = 8;
  AddPart(hook, song, lead,
          {{16, 76, 0.5},
           {16.5, 79, 0.5},
           {17, 81, 1},
           {18.5, 79, 0.5},
           {19, 76, 1},
           {20.5, 72, 0.5},
           {21, 74, 0.5},
           {21.5, 76, 1.5},
           {24, 79, 0.5},
           {24.5, 76, 0.5},
           {25, 74, 0.5},
           {25.5, 72, 1},
           {27, 74, 0.5},
           {28, 74, 1},
           {29, 71, 0.5},
           {29.5, 74, 1.5},
           {31, 76, 0.75}});

  Mixdown mix(song);
  mix.Add(std::move(drums), 1.0f, 0.0f, 0.1f);
  mix.Add(std::move(hats), 1.0f, 0.3f, 0.0f);
  mix.Add(std::move(bass), 1.0f, 0.0f, 0.0f);
  mix.Add(std::move(arp), 1.0f, -0.3f, 0.3f);
  mix.Add(std::move(pad), 1.0f, 0.1f, 0.4f);
  mix.Add(std::move(hook), 1.0f, 0.12f, 0.5f);
  return mix.Finish(0.5f, 0.5f, 0.3f);
}
