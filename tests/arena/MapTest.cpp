// The grid, its border codes, the cover query and the region index.
#include <gtest/gtest.h>

#include "ArenaRig.h"

namespace {
std::vector<std::string> Cover(engine::Vec2 c, float w, float h) {
  std::vector<std::string> out;
  SnakeMap::Ins().GetCoverRegion(c, out, w, h);
  return out;
}
}  // namespace

TEST(SnakeMapGrid, NamesCentresAndBorders) {
  ArenaRig rig(1, PlayMold::Endless, false);
  SnakeMap& map = SnakeMap::Ins();
  ASSERT_EQ(map.regions.size(), 121u);
  EXPECT_EQ(SnakeMap::RegionName[0][10], "0^10");
  EXPECT_EQ(SnakeMap::RegionName[5][5], "5^5");
  EXPECT_EQ(map.RegionByName("3^7")->centre, (engine::Vec3{-20, 20, 0}));
  struct Case {
    int i, j, border, target;
    std::vector<int> blocks;
  } cases[] = {
      {5, 5, 0, 16, {0, 1, 2, 3}}, {4, 10, 1, 8, {2, 3}}, {4, 0, 2, 8, {0, 1}},   {0, 4, 3, 8, {1, 2}},
      {10, 4, 4, 8, {0, 3}},       {0, 10, 11, 4, {2}},    {10, 10, 22, 4, {3}}, {10, 0, 33, 4, {0}},
      {0, 0, 44, 4, {1}},
  };
  for (const auto& c : cases) {
    const SnakeRegion& r = map.Region(SnakeMap::RegionIndex(c.i, c.j));
    EXPECT_EQ(r.border, c.border) << r.name;
    EXPECT_EQ(r.targetFoodNum, c.target) << r.name;
    EXPECT_EQ(r.rdmBlock, c.blocks) << r.name;
    EXPECT_EQ(r.rdmCount, int(c.blocks.size())) << r.name;
  }
  EXPECT_FLOAT_EQ(SnakeMap::MapRight, 54.5f);
  EXPECT_FLOAT_EQ(SnakeMap::GridWarn, 51.5f);
}

TEST(SnakeMapGrid, CoverRegion) {
  ArenaRig rig(1, PlayMold::Endless, false);
  EXPECT_EQ(Cover({0, 0}, 0.2f, 0.2f), (std::vector<std::string>{"5^5"}));
  EXPECT_EQ(Cover({4.9f, 0}, 0.2f, 0.2f), (std::vector<std::string>{"5^5", "6^5"}));
  EXPECT_EQ(Cover({-54, 54}, 3, 3), (std::vector<std::string>{"0^10"}));
  // Rows outer, columns inner.
  EXPECT_EQ(Cover({5, 5}, 1, 1), (std::vector<std::string>{"5^5", "6^5", "5^6", "6^6"}));
  EXPECT_TRUE(Cover({200, 0}, 1, 1).empty());
  // The result is appended to, not replaced.
  std::vector<std::string> out{"x"};
  SnakeMap::Ins().GetCoverRegion({0, 0}, out, 0.1f, 0.1f);
  EXPECT_EQ(out, (std::vector<std::string>{"x", "5^5"}));
}

TEST(SnakeMapGrid, FastRemainderAndCellMatchTheLibrary) {
  engine::Rng rng(3);
  for (int i = 0; i < 200000; ++i) {
    float v = rng.Range(-60.f, 60.f);
    if (i % 4 == 0) v = float(rng.Range(-6, 7)) * 10.f + float(rng.Range(-3, 4)) * 1e-6f;  // near borders
    ASSERT_EQ(SnakeMap::Fmod10(v), std::fmod(v, 10.f)) << v;
    ASSERT_EQ(SnakeMap::CellOf(v), int(std::floor(v / 10.f + 5.5f))) << v;
  }
}

TEST(SnakeMapIndex, SameCellsShortcutAgreesWithTheCoverQuery) {
  ArenaRig rig(1, PlayMold::Endless, false);
  SnakeMap& map = SnakeMap::Ins();
  SnakeObj* s = rig.BuildSnake({0, 0});
  SnakeBody& h = *s->head;
  engine::Rng rng(8);
  for (int i = 0; i < 20000; ++i) {
    // Near the cell borders as often as not.
    const float base = float(rng.Range(-5, 6)) * 10.f + 5.f;
    h.position = {base + rng.Range(-0.5f, 0.5f), float(rng.Range(-4, 5)) * 10.f + rng.Range(-6.f, 6.f), 0};
    h.radius = rng.Range(0.f, 0.6f);
    map.RefreshBodyRegion(h);
    RegionList cover;
    SnakeMap::GetCoverRegion(h.position.xy(), cover, h.radius, h.radius);
    ASSERT_EQ(int(h.nodeCount), cover.count);
    for (int k = 0; k < cover.count; ++k) ASSERT_EQ(h.nodes[k], cover.ids[k]);
  }
}

TEST(SnakeMapIndex, RefreshMovesRegistrationAndKeepsListOrder) {
  ArenaRig rig(1, PlayMold::Endless, false);
  SnakeMap& map = SnakeMap::Ins();
  SnakeObj* a = rig.BuildSnake({4.9f, -20});
  SnakeBody& h = *a->head;
  h.radius = 0.2f;
  map.RefreshBodyRegion(h);
  const int r55 = SnakeMap::RegionIndex(5, 3), r65 = SnakeMap::RegionIndex(6, 3);
  // Every segment's circle reaches past x = 5: all nine are listed in both regions.
  EXPECT_EQ(h.nodeCount, 2);
  EXPECT_EQ(map.SnakeIds(r65).size(), 9u);
  // The head was re-registered last: it now ends both lists, listed once in each.
  EXPECT_EQ(map.SnakeIds(r55).back(), h.entityId);
  EXPECT_EQ(map.SnakeIds(r65).back(), h.entityId);
  EXPECT_EQ(map.SnakeIds(r55).front(), a->bodies[1].entityId);
  h.position = {2, -20, 0};
  map.RefreshBodyRegion(h);
  EXPECT_EQ(h.nodeCount, 1);
  auto right = map.SnakeIds(r65);
  EXPECT_EQ(std::count(right.begin(), right.end(), h.entityId), 0);
  EXPECT_EQ(right.size(), 8u);
  auto ids = map.SnakeIds(r55);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), h.entityId), 1);
  EXPECT_EQ(int(ids.size()), 9);
}

TEST(SnakeMapIndex, ManyRefreshesKeepEveryListExact) {
  ArenaRig rig(9, PlayMold::Endless, false);
  SnakeMap& map = SnakeMap::Ins();
  for (int k = 0; k < 6; ++k) rig.BuildSnake({float(k) * 3 - 9, 0})->PlayStart(true);
  rig.Frames(400);
  // Every segment is listed exactly in the regions it records, and nowhere else.
  for (int r = 0; r < SnakeMap::kRegionCount; ++r) {
    for (int id : map.SnakeIds(r)) {
      const SnakeBody* b = map.mapSnake.Find(id);
      ASSERT_NE(b, nullptr);
      bool found = false;
      for (int k = 0; k < b->nodeCount; ++k) found |= b->nodes[k] == r;
      EXPECT_TRUE(found);
    }
  }
  for (SnakeObj* s : rig.snakes)
    for (const SnakeBody& b : s->bodies)
      for (int k = 0; k < b.nodeCount; ++k) {
        auto ids = map.SnakeIds(b.nodes[k]);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), b.entityId), 1);
      }
}

TEST(SnakeMapIndex, EntityResetEmptiesListsIdsKeepGrowing) {
  int lastId;
  {
    ArenaRig rig(1);
    rig.BuildSnake({0, 0});
    lastId = SnakeEntity::NextId;
  }
  SnakeMap& map = SnakeMap::Ins();
  for (int r = 0; r < SnakeMap::kRegionCount; ++r) {
    EXPECT_TRUE(map.SnakeIds(r).empty());
    EXPECT_TRUE(map.FoodIds(r).empty());
    EXPECT_TRUE(map.Region(r).foods.empty());
  }
  EXPECT_EQ(map.mapFood.size(), 0u);
  EXPECT_EQ(map.mapSnake.size(), 0u);
  EXPECT_EQ(map.regions.size(), 121u);
  ArenaRig next(2, PlayMold::Endless, false);
  SnakeObj* s = next.BuildSnake({0, 0});
  EXPECT_GE(s->head->entityId, lastId);
}

TEST(IdMapTable, SetFindRemoveUnderChurn) {
  IdMap<int> m;
  std::vector<int> vals(5000);
  std::map<int, int*> ref;
  engine::Rng rng(4);
  for (int i = 0; i < 20000; ++i) {
    int id = rng.Range(1, 3000);
    if (rng.Range(0, 3) == 0) {
      EXPECT_EQ(m.Remove(id), ref.erase(id) == 1);
    } else {
      m.Set(id, &vals[size_t(id)]);
      ref[id] = &vals[size_t(id)];
    }
  }
  EXPECT_EQ(m.size(), ref.size());
  for (int id = 1; id < 3000; ++id) EXPECT_EQ(m.Find(id), ref.count(id) ? ref[id] : nullptr);
}
