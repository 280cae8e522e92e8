/*
 * Runs a fixed pool whose live particles are packed at the front, in [0, alive_). Emit appends
 * behind them, Update ages, moves and retires them, and Populate draws that same range.
 */
#include "engine/ui/UIParticles.h"

#include "engine/assets/Atlas.h"
#include "engine/core/Time.h"

namespace engine {

UIParticles::UIParticles() {
  raycastTarget = false;
  SetCapacity(32);
}

void UIParticles::SetSprite(std::string_view atlasName) { sprite = &Atlas::Main().Get(atlasName); }

void UIParticles::SetCapacity(int n) {
  particles_.assign(size_t(std::max(0, n)), Particle{});
  alive_ = 0;
}

Rng& UIParticles::FxRng() {
  static Rng rng(0x51A7C0FFEEull);
  return rng;
}

void UIParticles::Emit(int count) {
  Rng& rng = FxRng();
  for (int i = 0; i < count && alive_ < capacity(); ++i) {
    float a = rng.Range(angleMin, angleMax) * kDeg2Rad;
    float speed = rng.Range(speedMin, speedMax);
    Particle& p = particles_[size_t(alive_++)];
    p.pos = {0, 0};
    p.vel = {engine::Cos(a) * speed, engine::Sin(a) * speed};
    p.age = 0;
    // The floor of 0.01 keeps Populate's division by life away from zero.
    p.life = std::max(0.01f, rng.Range(lifetimeMin, lifetimeMax));
  }
}

void UIParticles::Update() {
  Graphic::Update();
  float dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  // The index advances only past a survivor, so a particle moved into a freed slot is still
  // stepped this frame.
  for (int i = 0; i < alive_;) {
    Particle& p = particles_[size_t(i)];
    p.age += dt;
    if (p.age >= p.life) {
      p = particles_[size_t(--alive_)];  // the last live particle takes the slot
      continue;
    }
    p.vel += gravity * dt;
    p.pos += p.vel * dt;
    ++i;
  }
}

void UIParticles::Populate(UiDrawContext& ctx, const UiMatrix& m, const Rect&, Color c) {
  TextureId tex = sprite ? sprite->texture : 0;
  Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  BlendMode blend = BlendFor(material);
  for (int i = 0; i < alive_; ++i) {
    const Particle& p = particles_[size_t(i)];
    float t = p.age / p.life;
    // With sizes 24 and 8, a particle at half its life is 16 wide and has half the alpha.
    float s = startSize + (endSize - startSize) * t;
    Color pc = c;
    pc.a *= 1 - t;
    EmitQuad(ctx, m, Rect{p.pos.x - s * 0.5f, p.pos.y - s * 0.5f, s, s}, uv, tex, blend, pc);
  }
}

}  // namespace engine
