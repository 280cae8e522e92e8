#pragma once
// A small burst effect drawn as UI quads (coin sparkles, reward pops): particles leave the
// rectangle's pivot with a random speed and direction, fall under gravity, shrink and fade.
// The particle array is sized once; emitting and stepping never allocate.

#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UIParticles : public Graphic {
 public:
  /// A pool of 32 that pointers pass through.
  UIParticles();

  /// The picture of one particle (null: a plain square), owned by the atlas.
  const Sprite* sprite = nullptr;
  /// Seconds a particle lives, drawn per particle from [min, max].
  float lifetimeMin = 0.6f, lifetimeMax = 1.0f;
  /// Reference units per second.
  float speedMin = 200, speedMax = 400;
  /// Directions in degrees, counter-clockwise from +x (90 is up).
  float angleMin = 0, angleMax = 360;
  /// Reference units per second squared (negative y falls).
  Vec2 gravity{0, -600};
  /// Edge length in reference units at birth and at death.
  float startSize = 24, endSize = 8;
  /// Runs on real time, so bursts play while the game is paused.
  bool useUnscaledTime = true;

  /// Looks the particle picture up in the main atlas.
  void SetSprite(std::string_view atlasName);
  /// Sizes the pool (drops live particles). Call before emitting.
  void SetCapacity(int n);
  /// Most particles alive at once.
  int capacity() const { return int(particles_.size()); }
  /// Starts up to `count` particles; beyond the capacity the oldest keep running.
  void Emit(int count);
  /// Particles alive now.
  int aliveCount() const { return alive_; }
  /// Ends every particle at once.
  void Clear() { alive_ = 0; }

  /// Ages, moves and retires the particles.
  void Update() override;
  /// One quad per live particle around the pivot, shrinking and fading with age.
  void Populate(UiDrawContext& ctx, const UiMatrix& toPixels, const Rect& rect, Color drawColor) override;

 private:
  struct Particle {
    Vec2 pos, vel;
    float age, life;
  };
  std::vector<Particle> particles_;  ///< sized by SetCapacity; [0, alive_) are live
  int alive_ = 0;
  /// Bursts draw from their own generator: a cosmetic effect must not shift the numbers
  /// the match draws, or a replay would part from its recording.
  static Rng& FxRng();
};

}  // namespace engine
