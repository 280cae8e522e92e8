#pragma once
// Building blocks for making sounds at start instead of shipping recordings: band-limited
// oscillators, noise, ADSR envelopes, pitch glides, a one-pole low-pass, a feedback delay,
// a small stereo reverb and chords. Everything renders into float buffers at 44100 Hz;
// noise draws from its own seeded generator, so a clip comes out the same every run.

#include <initializer_list>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"

namespace engine::synth {

/// Oscillator shapes. Saw and square are band-limited (polyBLEP), so high notes do not
/// alias into whistles; the triangle's harmonics fall fast enough on their own.
enum class Wave { Sine, Triangle, Square, Saw };

/// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
float NoteHz(float midi);
/// Frames of `seconds` at 44100 Hz, rounded.
int Frames(double seconds);

/// Attack, decay, sustain level and release, in seconds (sustain 0..1). A note always runs
/// through its attack and decay, so a tap (held 0) on a percussive envelope (sustain 0)
/// rings for attack + decay and then releases.
struct Adsr {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.1f;
  /// Level at `t` seconds after the note began, for a note held `held` seconds.
  float At(float t, float held) const;
  /// When the release begins for a note held `held` seconds.
  float Gate(float held) const { return held > attack + decay ? held : attack + decay; }
  /// Seconds from the start of the note to silence.
  float Length(float held) const { return Gate(held) + release; }
};

/// A one-pole low-pass (6 dB per octave): softens edges without ringing. Cheap enough to
/// move its corner every few samples (plucks, sweeps).
class OnePoleLowPass {
 public:
  explicit OnePoleLowPass(float cutoffHz = 20000) { SetCutoff(cutoffHz); }
  void SetCutoff(float hz);
  float Process(float x) {
    y_ += a_ * (x - y_);
    return y_;
  }

 private:
  float a_ = 1;
  float y_ = 0;
};

/// One note of a tone: wave, pitch (with an optional glide), envelope and colour.
struct Tone {
  Wave wave = Wave::Sine;
  float hz = 440;
  float hzEnd = 0;  ///< 0: steady; else glides exponentially to this over `glide` s
  float glide = 0;
  Adsr env;
  float gain = 0.5f;
  float cutoff = 0;       ///< one-pole low-pass in Hz (0: none)
  float cutoffEnv = 0;    ///< extra cutoff at full envelope (bright attack, mellow tail)
  float detuneCents = 0;  ///< a second oscillator this far up, for width and warmth
  float octave = 0;       ///< level of a sine an octave up (bell and piano colour)
  float vibratoHz = 0;
  float vibratoCents = 0;
};

/// Filtered noise with an envelope: hats, snares, whooshes, rattles.
struct NoiseHit {
  Adsr env{0.001f, 0.05f, 0.0f, 0.02f};
  float gain = 0.3f;
  float lowCut = 0;       ///< high-pass corner in Hz (0: none)
  float highCut = 12000;  ///< low-pass corner at the start, Hz
  float highCutEnd = 0;   ///< 0: fixed; else the low-pass glides to this over the note
  float tremoloHz = 0;    ///< amplitude wobble (rattles)
};

/// A mono sample buffer being built.
using Buffer = std::vector<float>;

/// Mixes one note into `buf` from `start` s, held `held` s, plus its release; grows `buf`
/// when the note runs past its end.
void AddTone(Buffer& buf, double start, double held, const Tone& tone);
/// Mixes one note for each MIDI number of `notes`, sharing the rest of `tone`.
void AddChord(Buffer& buf, double start, double held, Tone tone, std::initializer_list<float> notes);
/// Mixes a noise burst, drawing from `rng`.
void AddNoise(Buffer& buf, double start, double held, const NoiseHit& hit, Rng& rng);

/// A feedback echo in place: each repeat `seconds` later and `feedback` as loud, mixed in at
/// `mix`. The buffer grows by the echo tail.
void ApplyDelay(Buffer& buf, float seconds, float feedback, float mix, int maxRepeats = 6);

/// A small room (parallel damped combs, then all-passes; slightly different per side).
class Reverb {
 public:
  /// `room` 0..1 sets the decay, `damp` 0..1 darkens the tail.
  Reverb(float room, float damp);
  /// Adds the reverb of mono `in` to interleaved stereo `out` (same frame count) at `mix`.
  void Process(const Buffer& in, Buffer& stereoOut, float mix);

 private:
  struct Comb {
    std::vector<float> line;
    size_t i = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> line;
    size_t i = 0;
  };
  float feedback_, damp_;
  Comb combs_[2][4];
  AllPass passes_[2][2];
};

/// Adds mono `in` to interleaved stereo `out` from frame 0 with a constant-power pan
/// (-1 left .. 1 right).
void MixPanned(const Buffer& in, Buffer& stereoOut, float gain, float pan);

/// For loops: folds everything past `loopFrames` back onto the start, so notes and echoes
/// that ring over the loop point sound at the top of the next pass, then truncates.
void FoldTail(Buffer& buf, int loopFrames, int channels);

/// Largest absolute sample.
float Peak(const Buffer& buf);
/// Root mean square of the samples.
float Rms(const Buffer& buf);
/// Scales so the peak is `peak` (no change for silence).
void Normalize(Buffer& buf, float peak);
/// Short fades at both ends so a one-shot starts and stops on silence.
void FadeEdges(Buffer& buf, int channels, float inSeconds, float outSeconds);

/// Wraps a finished mono or stereo buffer as clip data.
PcmBuffer ToPcm(Buffer buf, int channels);

}  // namespace engine::synth
