// Heap allocations of whole frames of the game scene: the pooled views, the HUD, the
// camera and the render. Once the pools hold what the view needs (they are filled before
// the first match), drawing a crowded match allocates nothing per frame.
#include <gtest/gtest.h>

#include <memory>

#include "SceneStart.h"
#include "arena/SnakeMap.h"
#include "engine/assets/Atlas.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "scene/GameScene.h"
#include "support/CountingNew.h"
#include "support/TestApp.h"

namespace {

TEST(SceneAllocation, DrawingAFrozenMatchAllocatesNothing) {
  testing_support::TestApp app;
  GameSceneOptions o;
  o.crowded = true;
  GameScene* gs = scene_test::Start(app, o, 5);
  app.StepSeconds(3);
  // The arena frozen (as under the gift dialog): the views, the HUD, the camera and the
  // render still run every frame.
  SnakeGame::IsGiftShow = true;
  app.StepSeconds(1);
  const long before = counting_new::Count();
  app.Step(120);
  const long frozen = counting_new::Count() - before;
  SnakeGame::IsGiftShow = false;
  EXPECT_EQ(frozen, 0);
  scene_test::End(*gs->game);
}

}  // namespace
