#pragma once
// The headless stand-in for an audio device: no sound, but every frame it moves the mixer's
// voices on by the frame's real time, so sources stop playing when their clip would have
// ended and a test can wait for isPlaying to turn false.

namespace engine {

class Scene;

class SilentAudio {
 public:
  /// Hooks the mixer's advance onto the end of every frame of `scene`. Call once per scene.
  static void Attach(Scene& scene);
};

}  // namespace engine
