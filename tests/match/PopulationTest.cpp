// The population and the view: AI rebirths and their cancellation by a new match, the
// spawn rows of successive matches, nicknames, random looks, view culling of regions and
// snakes, the camera-out test and the update stride of hidden snakes.
#include <gtest/gtest.h>

#include <set>

#include "MatchTestSupport.h"
#include "arena/SnakeConfig.h"
#include "arena/SnakeItems.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "match/SnakeCamera.h"
#include "player/SnakeSkin.h"

// Runs whole matches on the headless rig and checks who is in them and what the camera shows of
// them. The tests start a match, change the snakes, the camera or the clock, step frames and then
// read the game's lists and counters. The camera tests first detach the rig from the player, as it
// would otherwise follow the snake. Stride, crowd factor and map are shared statics, so a test
// that changes one has to put it back.
class Population : public MatchTest {
 protected:
  SnakeObj* FirstAI() {
    for (SnakeObj* s : game().snakes)
      if (!s->isCharacter) return s;
    return nullptr;
  }
  int CountNamed(const std::string& name) {
    int n = 0;
    for (SnakeObj* s : game().snakes) n += s->roleName == name ? 1 : 0;
    return n;
  }
};

TEST_F(Population, DeadAISnakeIsRebornFiveSecondsLaterWithItsNameAndLook) {
  Start(PlayMold::Endless);
  SnakeObj* victim = FirstAI();
  ASSERT_NE(victim, nullptr);
  // Copied before the kill, because the snake leaves the list when it dies and the pointer should
  // not be read afterwards.
  std::string name = victim->roleName;
  auto skin = victim->skin;
  engine::Vec2i born = victim->data.born;
  size_t count = game().snakes.size();
  Kill(victim);
  EXPECT_EQ(game().snakes.size(), count - 1);
  EXPECT_EQ(game().PendingRebirths(), 1);
  // The two runs enclose the 5 seconds, with nothing at 4.9 and the rebirth by 5.1, so the test
  // does not hang on the exact frame.
  rig.Run(4.9);
  EXPECT_EQ(game().counters.aiRebirths, 0);
  rig.Run(0.2);
  EXPECT_EQ(game().counters.aiRebirths, 1);
  EXPECT_EQ(game().PendingRebirths(), 0);
  ASSERT_EQ(game().snakes.size(), count);
  SnakeObj* reborn = game().snakes.back();
  EXPECT_EQ(reborn->roleName, name);
  // Compares pointers: the reborn snake wears the same look object, not a newly drawn one.
  EXPECT_EQ(reborn->skin, skin);
  EXPECT_EQ(reborn->data.born, born);
  EXPECT_FALSE(reborn->isCharacter);
}

TEST_F(Population, PendingRebirthIsDroppedByANewMatch) {
  Start(PlayMold::Endless);
  Kill(FirstAI());
  rig.Run(1.0);
  game().GameExit();
  game().GameStart(PlayMold::Endless);
  // The old rebirth is still counted after the new match has begun. It is not removed on exit but
  // discarded when it falls due.
  int pending = game().PendingRebirths();
  ASSERT_GE(pending, 1);
  // The old rebirth falls due 4 s into the new match; a death of this match would need 5.
  rig.Run(4.5);
  EXPECT_EQ(game().counters.aiRebirths, 0);
}

TEST_F(Population, RebirthWaitsOutTheGameOver) {
  Start(PlayMold::Endless);
  Kill(FirstAI());
  game().GameOver(10, false);
  // Longer than the 5 seconds a rebirth takes, so it has fallen due by now.
  rig.Run(5.5);
  EXPECT_EQ(game().counters.aiRebirths, 0);  // the match is over: nobody comes back
}

TEST_F(Population, SuccessiveMatchesTakeSuccessiveRows) {
  const PlayMold modes[] = {PlayMold::Endless, PlayMold::Timing, PlayMold::Endless};
  for (int k = 0; k < 3; ++k) {
    game().GameStart(modes[k]);
    const SnakeItems::Turns& table =
        modes[k] == PlayMold::Timing ? SnakeItems::TurnTiming : SnakeItems::TurnEndless;
    ASSERT_FALSE(table.empty());
    // One counter serves all modes: the Endless matches take rows 0 and 2 of their table and the
    // Timing match between them row 1 of its own. The row index wraps at the table's end.
    EXPECT_EQ(game().tmpBuildAiNum, k + 1);
    EXPECT_EQ(game().snakes.size(), table[size_t(k) % table.size()].size() + 1) << k;
    game().GameExit();
  }
}

TEST_F(Population, CrowdBuildsEveryWaveSeveralTimes) {
  SnakeGame::CrowdFactor = 3;
  game().GameStart(PlayMold::Endless);
  // The factor multiplies the AI snakes of the row; the 1 is the player, who is there once.
  EXPECT_EQ(game().snakes.size(), SnakeItems::TurnEndless[0].size() * 3 + 1);
  SnakeGame::CrowdFactor = 1;
}

TEST_F(Population, BigSnakesTakeUniqueNamesSmallOnesMayRepeat) {
  Start(PlayMold::Endless);
  game().nicks = {"A", "B", "C"};
  std::set<std::string> seen;
  // Above 2000 a name is taken out of the match's list, so three draws from three names give each
  // of them once and leave the list empty.
  for (int i = 0; i < 3; ++i) seen.insert(game().GetNick(2500));
  EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(game().nicks.empty());
  std::string fallback = game().GetNick(2500);  // the match's list is used up
  EXPECT_FALSE(fallback.empty());
  std::set<std::string> all(game().content.nicks.begin(), game().content.nicks.end());
  EXPECT_TRUE(all.count(fallback));
  game().nicks = {"Z"};
  // A snake at the limit draws from the full content list and not from the match's remaining
  // names, which here are just Z.
  EXPECT_NE(game().GetNick(2000), "Z");  // 2000 is not above 2000
}

TEST_F(Population, RandomLooksUseTheStyleNodesAndAscendingColours) {
  Start(PlayMold::Endless);
  // Indexed by style; the fifth style shares its nodes with the first.
  const std::vector<std::string>* lists[] = {&SnakeConfig::node1, &SnakeConfig::node2, &SnakeConfig::node3,
                                             &SnakeConfig::node4, &SnakeConfig::node1};
  for (int style = 0; style < 5; ++style) {
    SnakeObj* s = game().BuildOneRandom({20, 20, 0}, style, 100);
    EXPECT_EQ(game().snakes.back(), s);
    EXPECT_EQ(s->skin->nodes, *lists[style]) << style;
    EXPECT_GE(s->skin->eye, 0);
    EXPECT_LT(s->skin->eye, game().content.eyeCount);
    EXPECT_LT(s->skin->mouth, game().content.mouthCount);
    // Strictly ascending indices also mean that no colour is drawn twice.
    for (size_t i = 1; i < s->skin->colors.size(); ++i) EXPECT_LT(s->skin->colors[i - 1], s->skin->colors[i]);
  }
}

TEST(SnakeLooks, BodyColoursCompareByWhatTheBodyShows) {
  // Index 3 is white, the colour of a body without a pattern, which is why {3} and {} compare as
  // equal below.
  const std::vector<engine::Color> palette = {engine::Color::Hex(0xFF0000), engine::Color::Hex(0x00FF00),
                                              engine::Color::Hex(0x0000FF), engine::Color::White()};
  struct Case {
    const char* what;
    std::vector<int> a, b;
    bool same;
  };
  // The pattern repeats along the body, so its starting point does not matter: {0, 1, 2} and {1,
  // 2, 0} show the same stripes. The direction does, as no rotation of {0, 1, 2} gives {2, 1, 0}.
  const Case cases[] = {
      {"both plain", {}, {}, true},
      {"a white entry is plain", {}, {3}, true},
      {"white repeated is plain", {3, 3}, {}, true},
      {"one colour against plain", {0}, {}, false},
      {"same pattern", {0, 1}, {0, 1}, true},
      {"pattern started one segment later", {0, 1, 2}, {1, 2, 0}, true},
      {"pattern written twice", {0, 1, 0, 1}, {1, 0}, true},
      {"mirrored pattern", {0, 1, 2}, {2, 1, 0}, false},
      {"same colours, other counts", {0, 0, 1}, {0, 1, 1}, false},
      {"an index outside the palette shows white", {9}, {}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SnakeGame::SameBodyColours(c.a, c.b, palette), c.same) << c.what;
    // The comparison must not depend on which snake comes first.
    EXPECT_EQ(SnakeGame::SameBodyColours(c.b, c.a, palette), c.same) << c.what << " (swapped)";
  }
}

TEST_F(Population, NoAISnakeWearsThePlayersColours) {
  // The default look is plain white; drawn freely, about a quarter of the AI snakes would be
  // plain too (no colour drawn, or only the palette's white).
  for (int match = 0; match < 5; ++match) {
    game().GameStart(PlayMold::Endless);
    ASSERT_NE(game().character, nullptr);
    const std::vector<int> mine = game().character->skin->colors;
    int ai = 0;
    for (SnakeObj* s : game().snakes) {
      if (s->isCharacter) continue;
      ++ai;
      EXPECT_FALSE(SnakeGame::SameBodyColours(s->skin->colors, mine, game().content.colors)) << s->roleName;
    }
    // Makes sure the loop had enough snakes to compare; with none it would pass without checking
    // anything.
    EXPECT_GT(ai, 10);
    game().GameExit();
  }
}

TEST_F(Population, RegionsShowAndHideInTheFrameTheViewMoves) {
  Start(PlayMold::Endless);
  SnakeMap& map = SnakeMap::Ins();
  int centre = SnakeMap::RegionIndex(5, 5), corner = SnakeMap::RegionIndex(10, 10);
  rig.cameraRig().follower = nullptr;
  rig.cameraRig().gameObject()->transform().SetPosition({0, 0, 0});
  rig.camera().orthographicSize = SnakeCamera::kDefaultOrtho;
  // With the target equal to the current size, the zoom has nothing to ease toward and the view
  // keeps its extent during the frame.
  rig.cameraRig().targetOrtho = SnakeCamera::kDefaultOrtho;
  rig.Frame();
  EXPECT_TRUE(map.Region(centre).isVisible);
  EXPECT_FALSE(map.Region(corner).isVisible);
  EXPECT_TRUE(game().viewRegion.Has(centre));
  rig.cameraRig().gameObject()->transform().SetPosition({50, 50, 0});
  // A single frame has to do both, hide the old regions and show the new ones, or the view would
  // show a gap after a jump.
  rig.Frame();
  EXPECT_FALSE(map.Region(centre).isVisible);
  EXPECT_TRUE(map.Region(corner).isVisible);
  EXPECT_FALSE(game().viewRegion.Has(centre));
}

TEST_F(Population, CameraOutTestUsesTheZoomAndTheRadius) {
  Start(PlayMold::Endless);
  rig.cameraRig().follower = nullptr;
  rig.cameraRig().gameObject()->transform().SetPosition({0, 0, 0});
  rig.camera().orthographicSize = SnakeCamera::kDefaultOrtho;  // z = 1: half extents 8.9 x 6.1
  struct Case {
    float x, y, radius;
    bool out;
  };
  // The radius widens the limit: at x = 9.0 a point is outside 8.9, but with a radius of 0.2 its
  // edge reaches back to 8.8 and it counts as inside.
  const Case cases[] = {
      {8.8f, 0, 0, false}, {9.0f, 0, 0, true},  {-9.0f, 0, 0, true},    {9.0f, 0, 0.2f, false},
      {0, 6.0f, 0, false}, {0, -6.2f, 0, true}, {0, 6.2f, 0.2f, false},
  };
  for (const Case& c : cases) {
    SnakeEntity e;
    e.position = {c.x, c.y, 0};
    EXPECT_EQ(game().IsOutCamera(e, c.radius), c.out) << c.x << "," << c.y << " r " << c.radius;
  }
  // The extents fit a 16:9 view plus a fixed 2.5 on each side: 6.4 + 2.5 = 8.9 before and 12.8 +
  // 2.5 = 15.3 now. The margin does not grow with the zoom.
  rig.camera().orthographicSize = 7.2f;  // zoomed out twice: 15.3 x 9.7
  SnakeEntity far;
  far.position = {15, 0, 0};
  EXPECT_FALSE(game().IsOutCamera(far, 0));
  far.position = {15.5f, 0, 0};
  EXPECT_TRUE(game().IsOutCamera(far, 0));
}

TEST_F(Population, SnakesAreShownByTheRegionsTheyTouch) {
  Start(PlayMold::Endless);
  rig.Run(0.5);
  // Visibility is tested by shared regions, not by exact position, so a snake may count as visible
  // while it is still outside the picture.
  for (SnakeObj* s : game().snakes)
    EXPECT_EQ(s->isVisible, s->regions.Intersects(game().viewRegion)) << s->roleName;
}

TEST_F(Population, HiddenSnakesAdvanceOnlyOnTheirStrideFrame) {
  Start(PlayMold::Endless);
  rig.Run(0.2);
  // With a stride of 8, sixteen frames take each hidden snake through two rounds.
  for (int f = 0; f < 16; ++f) {
    std::vector<engine::Vec3> before;
    std::vector<bool> wasVisible;
    for (SnakeObj* s : game().snakes) {
      before.push_back(s->head->position);
      // Recorded before the frame, because a snake may come into view or leave it during the step.
      wasVisible.push_back(s->isVisible);
    }
    // A copy, since the frame may change the game's own list and the recorded positions are
    // matched by index.
    std::vector<SnakeObj*> list = game().snakes;
    rig.Frame();
    EXPECT_EQ(SnakeGame::FrameComp, SnakeGame::FrameIndex % SnakeGame::FrameInterval);
    if (SnakeGame::FrameIndex % SnakeGame::FrameInterval == 0) {
      EXPECT_EQ(SnakeGame::FrameComp, 0);
    }
    for (size_t i = 0; i < list.size(); ++i) {
      SnakeObj* s = list[i];
      if (s->isDie || wasVisible[i] || s->head == nullptr) continue;
      // BuildIndex spreads the hidden snakes over the stride: with a stride of 8, snake 11 moves
      // on frames where the index modulo 8 is 3. Both directions are checked, so it must move on
      // its frame and stand still on the others.
      bool onStride = s->BuildIndex % SnakeGame::FrameInterval == SnakeGame::FrameComp;
      bool moved = !(s->head->position == before[i]);
      EXPECT_EQ(moved, onStride) << s->roleName << " frame " << SnakeGame::FrameIndex;
    }
  }
}
