// The colour-blind-safe arena, held against the colour vision model of the engine: in the
// crowded view (ten snakes round the player's, remains, food) every snake's drawn colours
// are read from its views, and the player's snake, the other snakes, a power-up bottle and
// the floor are compared by lightness (CIE L*) under normal vision, protanopia,
// deuteranopia and tritanopia. With the option on they stay apart by lightness whatever
// the hues become; with it off no rim or frame is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "SceneStart.h"
#include "arena/SnakeBody.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeObj.h"
#include "engine/assets/Atlas.h"
#include "engine/assets/ColorVision.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/ArenaLook.h"
#include "match/MonoPoolSnake.h"
#include "match/RenderBody.h"
#include "match/RenderFood.h"
#include "match/RenderOutline.h"
#include "player/Preference.h"

using namespace engine;

namespace {

constexpr ColorVision kVisions[] = {ColorVision::Normal, ColorVision::Protanopia, ColorVision::Deuteranopia,
                                    ColorVision::Tritanopia};
/// The least lightness step that tells two pieces apart at a glance on a phone: about a
/// third of the scale from black to white.
constexpr float kApart = 35;

class ColorSafeArena : public ::testing::Test {
 protected:
  void Open(bool colorSafe) {
    GameSceneOptions o;
    o.crowded = true;
    gs = scene_test::Start(app, o, 5, [&] { Preference::SetColorSafeArena(colorSafe); });
    app.Step(30);
  }
  void TearDown() override {
    if (gs) scene_test::End(*gs->game);
  }
  /// The floor as drawn: its picture's mean colour under its tint.
  Color Floor() {
    auto* floor = app.Find("Floor")->GetComponent<SpriteRenderer>();
    const Image& page = Atlas::Main().page();
    const Rect uv = floor->sprite->uv;
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = int(uv.y * float(page.h)); y < int((uv.y + uv.h) * float(page.h)); ++y)
      for (int x = int(uv.x * float(page.w)); x < int((uv.x + uv.w) * float(page.w)); ++x, ++n)
        for (int c = 0; c < 3; ++c) sum[c] += page.px(x, y)[c] / 255.0;
    const Color t = floor->color;
    return {float(sum[0] / n) * t.r, float(sum[1] / n) * t.g, float(sum[2] / n) * t.b, 1};
  }
  testing_support::TestApp app;
  GameScene* gs = nullptr;
};

/// The views of a snake's segments in view.
std::vector<RenderBody*> Views(const SnakeObj& s) {
  std::vector<RenderBody*> out;
  for (const SnakeBody& b : s.bodies)
    if (auto* v = dynamic_cast<RenderBody*>(b.render)) out.push_back(v);
  return out;
}

/// L* of `c` drawn over `under`, as seen with `v`.
float Seen(Color c, Color under, ColorVision v) { return Lightness(SimulateVision(Over(c, under), v)); }

TEST_F(ColorSafeArena, ThePlayersSnakeOtherSnakesBottlesAndTheFloorStayApartByLightness) {
  Open(true);
  ASSERT_TRUE(ArenaLook::ColorSafe());
  const Color floor = Floor();
  std::ostringstream faults;
  int others = 0;
  for (const SnakeObj* s : gs->game->snakes) {
    const std::vector<RenderBody*> views = Views(*s);
    if (views.empty()) continue;
    others += !s->isCharacter;
    for (RenderBody* v : views) {
      ASSERT_NE(v->outline, nullptr);
      SpriteRenderer* rim = v->outline->disc;
      ASSERT_TRUE(rim->gameObject()->activeInHierarchy()) << s->roleName;
      EXPECT_EQ(rim->color, s->isCharacter ? ArenaLook::kSelfRim : ArenaLook::kOtherRim) << s->roleName;
      EXPECT_LT(rim->sortingOrder, s->HeadSort - int(s->bodies.size())) << "under all of its segments";
      EXPECT_GT(rim->transform().localScale.x, 1.1f) << "wider than its segment";
    }
    for (ColorVision vision : kVisions) {
      const char* name = VisionName(vision);
      const Color rim = views[0]->outline->disc->color;
      const float rimL = Seen(rim, floor, vision), floorL = Seen(floor, floor, vision);
      if (s->isCharacter) {
        // The player's snake: a white rim on the dark floor, brighter than any other rim.
        if (rimL - floorL < 2 * kApart) faults << name << ": the player's rim on the floor\n";
        if (rimL - Seen(ArenaLook::kOtherRim, floor, vision) < 2 * kApart)
          faults << name << ": the player's rim against the others'\n";
      } else {
        // Another snake: the light part of its body stands off its dark rim, whatever its
        // colours (the dark part of a look lies on the floor as dark as the rim).
        float lightest = 0;
        for (RenderBody* v : views) lightest = std::max(lightest, Seen(v->originC, floor, vision));
        if (lightest - rimL < kApart) faults << name << ": " << s->roleName << "'s body on its rim\n";
      }
    }
  }
  EXPECT_GE(others, 5) << "the crowded view shows the player's snake among others";

  // A power-up bottle in view wears its frame, which stands off the floor.
  SnakeFood bottle;
  bottle.fid = FoodId::BotMagnetic;
  bottle.foodType = FoodType::Bottle;
  RenderFood* view = MonoPoolSnake::SpawnFood(bottle.fid, bottle.foodType);
  ASSERT_NE(view, nullptr);
  view->OnInCamera(bottle);
  ASSERT_NE(view->frame, nullptr);
  EXPECT_TRUE(view->frame->gameObject()->activeSelf());
  EXPECT_LT(view->frame->sortingOrder, view->bottle->sortingOrder) << "behind the glass";
  for (ColorVision vision : kVisions)
    if (Seen(view->frame->color, floor, vision) - Seen(floor, floor, vision) < 2 * kApart)
      faults << VisionName(vision) << ": the bottle frame on the floor\n";
  view->OnOutCamera();
  EXPECT_EQ(faults.str(), "");
}

TEST_F(ColorSafeArena, OffDrawsNoRimsAndNoFrames) {
  Open(false);
  int views = 0;
  for (const SnakeObj* s : gs->game->snakes)
    for (RenderBody* v : Views(*s)) {
      ++views;
      EXPECT_FALSE(v->outline->disc->gameObject()->activeSelf()) << s->roleName;
    }
  EXPECT_GT(views, 0);
  SnakeFood bottle;
  bottle.fid = FoodId::BotRadar;
  bottle.foodType = FoodType::Bottle;
  RenderFood* view = MonoPoolSnake::SpawnFood(bottle.fid, bottle.foodType);
  view->OnInCamera(bottle);
  EXPECT_FALSE(view->frame->gameObject()->activeSelf());
  view->OnOutCamera();
}

}  // namespace
