#pragma once
// A sound clip: float PCM at 44100 Hz, mono or stereo (interleaved). The samples live in a
// shared buffer so a voice in the mixer keeps them alive while the clip unloads; a clip made
// by a generator (the synthesised music) can drop its samples and make them again on demand.

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// The sample rate of every clip and of the mixer's output.
inline constexpr int kAudioRate = 44100;

/// Immutable sample data shared between a clip and the voices playing it.
struct PcmBuffer {
  int channels = 1;            ///< 1 (mono) or 2 (stereo, interleaved L R)
  std::vector<float> samples;  ///< frames() * channels values in [-1, 1]
  int frames() const { return channels > 0 ? int(samples.size()) / channels : 0; }
};

class AudioClip {
 public:
  /// Makes the samples when asked (once at first play, again after UnloadAudioData).
  using Generator = std::function<PcmBuffer()>;

  /// A clip over samples made already.
  AudioClip(std::string name, PcmBuffer pcm);
  /// A clip whose samples are made by `gen` on first use (LoadAudioData).
  AudioClip(std::string name, int channels, Generator gen);
  /// Leaves the frame loop's queue.
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return kAudioRate; }
  /// Frames of the loaded data (0 while not loaded).
  int samples() const;
  /// Seconds of the loaded data (0 while not loaded).
  float length() const { return float(samples()) / float(kAudioRate); }
  bool loaded() const;

  /// Makes sure the samples are there (runs the generator if needed) and returns them.
  /// Main thread; a generated clip may take tens of milliseconds the first time.
  std::shared_ptr<const PcmBuffer> LoadAudioData() const;
  /// False while a worker started by Prepare is still making the samples (LoadAudioData
  /// would wait for it); true otherwise.
  bool ready() const;
  /// Starts making the samples on a worker thread, so a later first play finds them ready
  /// (or waits only for the rest); without threads it leaves them to the frame loop
  /// (PrepareInLoop). Does nothing when loaded, making or without a generator.
  void Prepare() const;
  /// Leaves the samples to the frame loop, which makes one clip so left per frame (MakeQueued)
  /// in the order they were left: a build without threads starts without making every sound
  /// first. Until then the clip is not ready, so a source waits for it; a one-shot play
  /// makes it on the spot. Does nothing when loaded, making, queued or without a generator.
  void PrepareInLoop() const;
  /// Makes the oldest clip left to the loop that is not made yet; false when none is left.
  /// The main loop calls it once per frame from the second frame on.
  static bool MakeQueued();
  /// Drops this clip's reference to the samples; a voice still playing keeps its own. A clip
  /// without a generator cannot reload, so its samples stay.
  void UnloadAudioData() const;

 private:
  std::string name_;
  int channels_;
  Generator gen_;
  // The samples are a cache of what the clip is, so loading and unloading work on a const
  // clip (the scene holds clips as const references).
  mutable std::mutex mu_;
  mutable std::shared_ptr<const PcmBuffer> pcm_;
  mutable std::future<PcmBuffer> making_;  ///< a Prepare in flight
  mutable bool queued_ = false;            ///< left to the frame loop (PrepareInLoop)
};

/// The clips of the game by name, owned here for the whole run.
class AudioClips {
 public:
  /// Adds a clip under its name and returns it; a name already taken keeps its first clip,
  /// which is returned instead.
  static AudioClip* Register(std::unique_ptr<AudioClip> clip);
  /// The clip of that name, or null.
  static AudioClip* Get(const std::string& name);
  /// The names in registration order.
  static std::vector<std::string> Names();
  /// Forgets every clip (tests only: pointers handed out before dangle). Voices keep their
  /// samples until they end.
  static void Clear();
};

}  // namespace engine
