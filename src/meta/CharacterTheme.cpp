/*
 * Keeps a pending look beside the look it started from and previews it on a swaying snake. SetSkin
 * copies the look into the delta fields, the Add and Revoke methods change those and their
 * charges, and each change ends in SetTheme, which redraws the preview, swatches and price.
 * BuyTheme turns the pending values into the new starting look. The sway in FixedUpdate touches
 * only positions and the head's rotation, so it never affects the edit.
 */
#include "meta/CharacterTheme.h"

#include <cmath>
#include <string>

#include "arena/SnakeConfig.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/RenderBody.h"
#include "meta/LookDress.h"
#include "meta/UITheme.h"
#include "player/Preference.h"
#include "player/SnakeSkin.h"
#include "player/StorageSnake.h"

using namespace engine;

namespace {
/// The head's place and the rise of each following segment, layout units.
constexpr float kHeadY = -140;
constexpr float kSegmentStep = 11;
/// The head turns back at this distance from the centre, leans this far into its sway, and
/// turns at most this fast (degrees per second).
constexpr float kSwayEdge = 80;
constexpr float kLean = 25;
constexpr float kLeanSpeed = 120;
}  // namespace

void CharacterTheme::Awake() {
  bodies.clear();
  SceneObject* self = gameObject();
  for (int i = self->childCount() - 1; i >= 0; --i)
    bodies.emplace_back(self->GetChild(i)->GetComponent<UiImage>());
  for (size_t k = 0; k < bodies.size(); ++k)
    if (UiImage* b = bodies[k].get()) b->transform().localPosition = {0, kHeadY + kSegmentStep * float(k), 0};
}

void CharacterTheme::FixedUpdate() {
  // Reduced motion freezes the snake in its current pose; it is not moved back to the centre.
  if (bodies.empty() || !bodies[0] || Preference::ReducedMotion()) return;
  const float dt = Time::fixedDeltaTime;
  Transform& head = bodies[0]->transform();
  Vec3 p = head.localPosition;
  // Slows towards the edges: at speed 3 the head moves 300 units per second at the centre and 132
  // at x = 80.
  float x = p.x + hmDir * (dt * speed * 100) * Mathf::Lerp(1, 0.3f, std::fabs(p.x) / 100);
  // The direction is set by side rather than flipped, so a head still beyond the edge on the next
  // step keeps heading inwards.
  if (x > kSwayEdge) hmDir = -1;
  if (x < -kSwayEdge) hmDir = 1;
  head.localPosition = {x, p.y, p.z};
  head.localRotation = Mathf::MoveTowardsAngle(head.localRotation, hmDir * kLean, dt * kLeanSpeed);
  // A fixed share per step, about 0.41 at speed 3, not scaled by dt: another fixed step length
  // would change how tightly the body follows.
  const float follow = speed * 0.086f * 1.6f;
  for (size_t k = 1; k < bodies.size(); ++k) {
    if (!bodies[k] || !bodies[k - 1]) continue;
    Transform& seg = bodies[k]->transform();
    const Vec3 s = seg.localPosition;
    seg.localPosition = {Mathf::Lerp(s.x, bodies[k - 1]->transform().localPosition.x, follow), s.y, 0};
  }
}

void CharacterTheme::SetSkin(std::shared_ptr<SnakeSkin> look) {
  skin = std::move(look);
  // A null look ends here: the pending values stay, but nothing is redrawn.
  if (!skin) return;
  // Each opening starts a clean edit: what was left unpaid on leaving is dropped, so a
  // colour is never counted twice and nothing is owed that the buy button does not show.
  deltaEyeMouth = {skin->eye, skin->mouth};
  deltaPattern = skin->pattern;
  deltaColor = skin->colors;
  chargeBody = chargeEye = chargeMouth = chargePattern = 0;
  // Choosing the look's own eye, an index below kEyeChoices, costs nothing and serves to reach
  // SetTheme.
  AddEyeMouth(skin->eye);
}

void CharacterTheme::AddEyeMouth(int index) {
  if (!skin) return;
  // One index covers both lists: 4 is eye 4, 15 is mouth 2. The charge is assigned, not added, so
  // trying several eyes still costs 50 at most.
  if (index < kEyeChoices) {
    chargeEye = index == skin->eye ? 0 : kChangeCharge;
    deltaEyeMouth[0] = index;
  } else {
    const int m = index - kEyeChoices;
    chargeMouth = m == skin->mouth ? 0 : kChangeCharge;
    deltaEyeMouth[1] = m;
  }
  SetTheme();
}

void CharacterTheme::AddPattern(int pattern) {
  if (!skin) return;
  chargePattern = pattern == skin->pattern ? 0 : kChangeCharge;
  deltaPattern = pattern;
  SetTheme();
}

void CharacterTheme::AddColor(int index) {
  if (int(deltaColor.size()) >= kMaxColors) return;
  deltaColor.push_back(index);
  // Colours add up, unlike the other choices: three appended colours owe 150, and RevokeColor
  // clears the sum as a whole.
  chargeBody += kChangeCharge;
  SetTheme();
}

void CharacterTheme::SetTheme() {
  std::vector<UiImage*> images;
  for (const auto& b : bodies) images.push_back(b.get());
  LookDress::Apply(images, eye.get(), mouth.get(),
                   {deltaEyeMouth[0], deltaEyeMouth[1], &deltaColor, deltaPattern});
  for (size_t i = 0; i < swatches.size(); ++i) {
    UiImage* sw = swatches[i].get();
    if (!sw) continue;
    // Swatches past the pattern's end are hidden, and the colour is looked up only for those
    // within it.
    sw->gameObject()->SetActive(i < deltaColor.size());
    if (i < deltaColor.size()) sw->color = RenderBody::SegmentColor(deltaColor, int(i));
  }
  if (Text* count = lblColorCount.get())
    count->SetText(std::to_string(deltaColor.size()) + "/" + std::to_string(kMaxColors));
  if (Text* label = lblBuy.get()) label->SetText(std::to_string(charge()));
  if (SceneObject* buy = btnBuy.get()) buy->SetActive(charge() > 0);
}

void CharacterTheme::RevokeColor() {
  deltaColor.clear();
  chargeBody = 0;
  if (skin) deltaPattern = skin->pattern;
  chargePattern = 0;
  if (theme) theme->ColorsOff();
  SetTheme();
}

void CharacterTheme::RevokeEyeMouth() {
  if (skin) deltaEyeMouth = {skin->eye, skin->mouth};
  chargeEye = chargeMouth = 0;
  SetTheme();
}

// Stores the look and clears the charges but deducts no coins itself, so payment has to be settled
// by the caller.
void CharacterTheme::BuyTheme() {
  // Builds a new object instead of editing skin, which is shared: other holders of the old look
  // keep it unchanged.
  auto look = std::make_shared<SnakeSkin>();
  look->eye = deltaEyeMouth[0];
  look->mouth = deltaEyeMouth[1];
  look->colors = deltaColor;
  look->nodes = SnakeConfig::node1;
  look->level = 0;
  look->pattern = deltaPattern;
  // Later choices are compared with the bought look, so picking its eye, mouth or marking again is
  // free.
  skin = look;
  StorageSnake::SetCharacter(look->ToJson());
  chargeBody = chargeEye = chargeMouth = chargePattern = 0;
  // The preview already shows these values, so hiding the button replaces a full SetTheme.
  if (SceneObject* buy = btnBuy.get()) buy->SetActive(false);
}
