#pragma once
// Connects the engine mixer to wherever sound goes: the platform's audio device when it has
// one, else a silent stand-in that still moves voices on with the frames, so sources stop
// playing when their clips would have ended.

namespace engine {

class Platform;
class Scene;

class AudioOutput {
 public:
  /// Starts the platform's output pulling from Mixer::Instance() at the platform's rate.
  /// Returns false when the platform has no output; the mixer is then advanced by the
  /// frames of `scene` in silence. Call once at start.
  static bool Start(Platform& platform, Scene& scene);
  /// Stops the device's pulls (before shutdown).
  static void Stop(Platform& platform);
};

}  // namespace engine
