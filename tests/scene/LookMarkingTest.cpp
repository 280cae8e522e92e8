// A look's marking in the match: the player's body segments wear the marked picture of the
// stored look, the head keeps its face, and a view handed back to its pool and taken by a
// plain look wears the plain picture again.

#include <gtest/gtest.h>

#include "SceneStart.h"
#include "arena/SnakeObj.h"
#include "engine/assets/Atlas.h"
#include "engine/render/SpriteRenderer.h"
#include "match/RenderBody.h"
#include "match/SnakeGame.h"
#include "player/SnakeSkin.h"
#include "player/StorageSnake.h"
#include "scene/art/GameArt.h"

using namespace engine;

namespace {

const Sprite* Picture(const SnakeBody& b) {
  auto* v = dynamic_cast<RenderBody*>(b.render);
  return v ? v->render->sprite : nullptr;
}

TEST(LookMarking, ThePlayersBodyWearsTheStoredMarkingAndTheHeadItsFace) {
  testing_support::TestApp app;
  GameScene* gs = scene_test::Start(app, GameSceneOptions{}, 5);
  SnakeSkin look = SnakeSkin::Default();
  look.colors = {3, 8};
  look.pattern = SnakeSkin::Scales;
  StorageSnake::SetCharacter(look.ToJson());
  app.Step(2);  // starts the match with the stored look
  SnakeGame& game = *gs->game;
  ASSERT_NE(game.character, nullptr);
  SnakeObj& self = *game.character;
  ASSERT_GT(self.bodies.size(), 3u);

  const Atlas& atlas = Atlas::Main();
  EXPECT_EQ(Picture(self.bodies[0]), &atlas.Get(SkinSpriteName("Skin1Head")));
  for (size_t i = 1; i < self.bodies.size(); ++i)
    EXPECT_EQ(Picture(self.bodies[i]), &atlas.Get(MarkSpriteName(SnakeSkin::Scales))) << i;

  // The same pooled views, taken again for a plain look, are plain again.
  self.skin->pattern = SnakeSkin::Plain;
  self.SetVisible(false);
  self.SetVisible(true);
  for (size_t i = 1; i < self.bodies.size(); ++i)
    EXPECT_EQ(Picture(self.bodies[i]), &atlas.Get(SkinSpriteName("Skin1"))) << i;
  scene_test::End(game);
}

}  // namespace
