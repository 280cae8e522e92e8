/*
 * Moves a chain of pictures around the home screen. Awake collects the segments and OnEnable
 * dresses them and sets a first direction. Each fixed step then derives targetAngle from targetP,
 * TurnDir turns the head and refreshes direction, and MoveBody advances the head along it and
 * pulls the rest after. Reaching a target makes ChangeDir pick another and restart the speed
 * pulse.
 */
#include "meta/CharacterHome.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "meta/LookDress.h"
#include "player/Preference.h"
#include "player/SnakeSkin.h"
#include "player/StorageSnake.h"

using namespace engine;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;
/// Closer than this to the target (layout units), the snake picks the next one.
constexpr float kReach = 100;
}  // namespace

// The result runs from -90 to 270, so callers that store a heading add 360 and take the remainder:
// (-1, -1) gives -45, stored as 315.
float CharacterHome::DirAngle(Vec2 v) { return engine::Atan2(v.y, v.x) * kRadToDeg + 90; }

Transform* CharacterHome::Head() const {
  SceneObject* h = bodies.empty() ? nullptr : bodies[0].get();
  return h ? &h->transform() : nullptr;
}

void CharacterHome::Awake() {
  bodies.clear();
  SceneObject* self = gameObject();
  for (int i = self->childCount() - 1; i >= 0; --i) bodies.emplace_back(self->GetChild(i));
  for (size_t k = 0; k < bodies.size(); ++k) {
    Transform& t = bodies[k]->transform();
    // Segment 10 gets scale 0.9 and y -600.
    const float s = 0.75f + 0.015f * float(k);
    t.localPosition = {0, -400 - 20 * float(k), 0};
    t.localScale = {s, s, 1};
  }
}

void CharacterHome::OnEnable() {
  targetAngle = 90;
  SetSkin();
  // Sets direction before the first MoveBody; the 90 lasts only until FixedUpdate aims at targetP.
  TurnDir();
}

void CharacterHome::SetSkin() {
  const std::string text = StorageSnake::GetCharacter();
  if (text.size() < 6 || bodies.empty() || !bodies[0]) return;
  const SnakeSkin skin = SnakeSkin::FromStored(text);
  SceneObject* head = bodies[0].get();
  std::vector<UiImage*> images;
  // Missing segments stay in the list as null, so image indexes keep matching segment indexes.
  for (const auto& b : bodies) images.push_back(b ? b->GetComponent<UiImage>() : nullptr);
  auto part = [head](int i) {
    return head->childCount() > i ? head->GetChild(i)->GetComponent<UiImage>() : nullptr;
  };
  LookDress::Apply(images, part(0), part(1), {skin.eye, skin.mouth, &skin.colors, skin.pattern});
}

void CharacterHome::FixedUpdate() {
  Transform* head = Head();
  if (!head) return;
  const Vec3 h = head->localPosition;
  const float dx = targetP.x - h.x, dy = targetP.y - h.y;
  if (std::sqrt(dx * dx + dy * dy) < kReach)
    ChangeDir();
  else
    targetAngle = std::fmod(DirAngle({dx, dy}) + 360, 360.f);
  // Within half a degree the head and direction stay as the last turn left them.
  if (std::fabs(Mathf::DeltaAngle(head->localRotation, targetAngle)) > 0.5f) TurnDir();
  MoveBody();
}

void CharacterHome::ChangeDir() {
  Transform* head = Head();
  SceneObject* self = gameObject();
  if (!head || self->childCount() == 0) return;
  // Child 0 is the tail, as Awake reads the children backwards. A tail on the right sends the
  // target left, at least 100 units off the centre line.
  const bool tailRight = self->GetChild(0)->transform().localPosition.x > 0;
  const Vec2 roam = engine::Screen::width < engine::Screen::height ? kRoamPortrait : kRoamLandscape;
  const int x = tailRight ? rng_.Range(-int(roam.x), -100) : rng_.Range(100, int(roam.x));
  const int y = rng_.Range(-int(roam.y), int(roam.y));
  targetP = {float(x), float(y), 0};
  if (leader) leader->transform().localPosition = targetP;
  const Vec3 h = head->localPosition;
  targetAngle = std::fmod(DirAngle({targetP.x - h.x, targetP.y - h.y}) + 360, 360.f);

  // Ended before the reduced-motion return, so a pulse still running when the option is switched
  // on does not go on changing the speed.
  if (Tween* old = spTween.get()) old->Complete();
  spTween.Reset(nullptr);
  // At its base speed the snake turns inside the reach of its target, so it never circles
  // one: with reduced motion it keeps that speed.
  if (Preference::ReducedMotion()) return;
  // At speed 3 and 210 degrees per second the turning radius is about 82 layout units, inside
  // kReach; at 9 it is about 246, well outside.
  auto get = [this] { return speed; };
  auto set = [this](float v) { speed = v; };
  Sequence* pulse = Tweens::NewSequence();
  pulse->Append(Tweens::To(get, set, 9.f, 1));
  pulse->Append(Tweens::To(get, set, 3.f, 1));
  pulse->SetLink(self);
  spTween.Reset(pulse);
}

void CharacterHome::TurnDir() {
  Transform* head = Head();
  if (!head) return;
  const float a = Mathf::MoveTowardsAngle(head->localRotation, targetAngle, rotSpeed * Time::fixedDeltaTime);
  head->localRotation = a;
  // Subtracting 90 undoes DirAngle's offset: heading 180 gives (0, 1), straight up.
  direction = {engine::Cos((a - 90) * kDegToRad), engine::Sin((a - 90) * kDegToRad), 0};
}

void CharacterHome::MoveBody() {
  Transform* head = Head();
  if (!head) return;
  const Vec3 step = direction * (speed * Time::fixedDeltaTime);
  head->localPosition = head->localPosition + step * kUnitsPerWorld;
  const float stepLen = std::sqrt(step.x * step.x + step.y * step.y);
  // The share of the gap closed this step, with stepLen in movement units. For a 0.02 s step,
  // speed 3 gives about 0.32 and speed 9 about 0.66; the clamp stops a segment overshooting the
  // one ahead.
  const float t = Mathf::Clamp01(speed * 0.086f * (0.333f / (stepLen + 0.21f)));
  // Runs from the head back, so each segment follows a position already moved in this step.
  for (size_t k = 1; k < bodies.size(); ++k) {
    if (!bodies[k] || !bodies[k - 1]) continue;
    Transform& seg = bodies[k]->transform();
    const Vec3 to = bodies[k - 1]->transform().localPosition;
    const Vec3 from = seg.localPosition;
    seg.localPosition = {Mathf::LerpUnclamped(from.x, to.x, t), Mathf::LerpUnclamped(from.y, to.y, t),
                         from.z};
    // Each segment faces the one it follows.
    if (to.x != from.x || to.y != from.y) seg.localRotation = DirAngle({to.x - from.x, to.y - from.y});
  }
}
