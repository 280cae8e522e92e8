/*
 * Animates a weaving snake made of UI pictures. Awake collects the segments, and OnEnable dresses
 * them and picks the first target. Each FixedUpdate then turns the head towards targetP, derives
 * `direction` from its rotation and lets MoveBody shift the head vertically and pull the segments
 * after it.
 */
#include "meta/OverSnake.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "match/SnakeGame.h"
#include "meta/CharacterHome.h"
#include "meta/LookDress.h"
#include "player/Preference.h"
#include "player/SnakeSkin.h"

using namespace engine;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
/// The two targets, left of the head, above and below it; closer than kReach to one, the
/// head turns to the other.
constexpr float kTargetX = -180, kTargetY = 30, kReach = 90.1f;
}  // namespace

void OverSnake::Awake() {
  bodies.clear();
  SceneObject* self = gameObject();
  // Reversed, because the last child is the head and `bodies` starts with it.
  for (int i = self->childCount() - 1; i >= 0; --i) bodies.emplace_back(self->GetChild(i));
  Layout();
}

void OverSnake::Layout() {
  for (size_t k = 0; k < bodies.size(); ++k) {
    if (!bodies[k]) continue;
    Transform& t = bodies[k]->transform();
    // The head sits at x -90 with scale 0.75; segment 5 at x 10 with scale 0.825.
    const float s = 0.75f + 0.015f * float(k);
    t.localPosition = {-90 + 20 * float(k), 0, 0};
    t.localScale = {s, s, 1};
    t.localRotation = k == 0 ? 90 : 0;
  }
}

void OverSnake::OnEnable() {
  SetSkin(nullptr);
  targetAngle = 90;
  ChangeDir();
}

void OverSnake::SetSkin(const SnakeSkin* look) {
  if (!look) look = SnakeGame::mySkin.get();
  // Without a look the method stops before Layout, so the pose stays as it was too.
  if (!look || bodies.empty() || !bodies[0]) return;
  Layout();
  SceneObject* head = bodies[0].get();
  std::vector<UiImage*> images;
  for (const auto& b : bodies) images.push_back(b ? b->GetComponent<UiImage>() : nullptr);
  auto part = [head](int i) {
    return head->childCount() > i ? head->GetChild(i)->GetComponent<UiImage>() : nullptr;
  };
  LookDress::Apply(images, part(0), part(1), {look->eye, look->mouth, &look->colors, look->pattern});
}

void OverSnake::ChangeDir() {
  if (bodies.empty() || !bodies[0]) return;
  const Vec3 h = bodies[0]->transform().localPosition;
  // A head at y 0 gets the target at 30, one at y 20 the target at -30.
  targetP = {kTargetX, h.y <= 0 ? kTargetY : -kTargetY, 0};
  if (leader) leader->transform().localPosition = targetP;
  // Adding 360 before the remainder turns a negative angle positive: -45 becomes 315.
  targetAngle = std::fmod(CharacterHome::DirAngle({targetP.x - h.x, targetP.y - h.y}) + 360, 360.f);
}

void OverSnake::FixedUpdate() {
  // With reduced motion the snake rests in its current pose.
  if (bodies.empty() || !bodies[0] || Preference::ReducedMotion()) return;
  Transform& head = bodies[0]->transform();
  const Vec3 h = head.localPosition;
  const float dx = targetP.x - h.x, dy = targetP.y - h.y;
  // The head's x stays at -90, so the target is always 90 units away sideways; a reach of 90.1 is
  // met once the heights differ by less than about 4.2.
  if (std::sqrt(dx * dx + dy * dy) < kReach)
    ChangeDir();
  else
    targetAngle = std::fmod(CharacterHome::DirAngle({dx, dy}) + 360, 360.f);
  if (std::fabs(Mathf::DeltaAngle(head.localRotation, targetAngle)) > 0.5f) {
    const float a = Mathf::MoveTowardsAngle(head.localRotation, targetAngle, rotSpeed * Time::fixedDeltaTime);
    head.localRotation = a;
    // Rotation 90 faces +x, hence the 90 taken off: 180 gives straight up, 0 straight down.
    direction = {engine::Cos((a - 90) * kDegToRad), engine::Sin((a - 90) * kDegToRad), 0};
  }
  MoveBody();
}

void OverSnake::MoveBody() {
  Transform& head = bodies[0]->transform();
  // The head only weaves up and down; the body carries the wave to the tail.
  const Vec3 step{0, direction.y * speed * Time::fixedDeltaTime, 0};
  head.localPosition = head.localPosition + step * CharacterHome::kUnitsPerWorld;
  // The share of the height gap closed per step, smaller the faster the head moves: at speed 3
  // about 0.41 for a step of 0 and 0.32 for 0.06.
  const float t = Mathf::Clamp01(speed * 0.086f * (0.333f / (std::fabs(step.y) + 0.21f)));
  // From the head backwards, so each segment follows a neighbour already moved in this step; only
  // y changes, which keeps the spacing.
  for (size_t k = 1; k < bodies.size(); ++k) {
    if (!bodies[k] || !bodies[k - 1]) continue;
    Transform& seg = bodies[k]->transform();
    const Vec3 to = bodies[k - 1]->transform().localPosition;
    const Vec3 from = seg.localPosition;
    seg.localPosition = {from.x, Mathf::LerpUnclamped(from.y, to.y, t), from.z};
    // Each segment faces the one it follows.
    seg.localRotation = CharacterHome::DirAngle({to.x - from.x, to.y - from.y});
  }
}
