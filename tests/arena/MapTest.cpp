// The grid, its border codes, the cover query and the region index.
#include <gtest/gtest.h>

#include "ArenaRig.h"

namespace {
// The cells one axis of a circle covers, as the cover query clamps them to the grid;
// (-1, -1) when it covers none.
std::pair<int, int> AxisCells(float v, float r) {
  // Each end is clamped on one side only, so a circle off the grid ends with lo above hi. For v =
  // 200, r = 1 the low cell is 25 and the high one is cut to 10, which gives (-1, -1).
  const int lo = std::max(0, SnakeMap::CellOf(v - r)), hi = std::min(10, SnakeMap::CellOf(v + r));
  return lo <= hi ? std::pair{lo, hi} : std::pair{-1, -1};
}

// w and h are half sizes, measured from c to each side. Names read column^row, and the order of
// the result is part of what the tests check.
std::vector<std::string> Cover(engine::Vec2 c, float w, float h) {
  std::vector<std::string> out;
  SnakeMap::Ins().GetCoverRegion(c, out, w, h);
  return out;
}
}  // namespace

// Cells are 10 wide and centred on multiples of 10, so 3^7 has its centre at ((3 - 5) * 10, (7 -
// 5) * 10) = (-20, 20). The food target is 4 per allowed quarter: 16 inside, 8 along an edge, 4 in
// a corner. Edge cells allow only the quarters facing inward.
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
      {5, 5, 0, 16, {0, 1, 2, 3}}, {4, 10, 1, 8, {2, 3}}, {4, 0, 2, 8, {0, 1}},
      {0, 4, 3, 8, {1, 2}},        {10, 4, 4, 8, {0, 3}}, {0, 10, 11, 4, {2}},
      {10, 10, 22, 4, {3}},        {10, 0, 33, 4, {0}},   {0, 0, 44, 4, {1}},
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
  // The box reaches 4.9 + 0.2 = 5.1, past the border at x = 5, so the next column joins.
  EXPECT_EQ(Cover({4.9f, 0}, 0.2f, 0.2f), (std::vector<std::string>{"5^5", "6^5"}));
  // Spans -57 to -51 and 51 to 57; the parts beyond the grid are clamped away and leave the corner
  // cell alone.
  EXPECT_EQ(Cover({-54, 54}, 3, 3), (std::vector<std::string>{"0^10"}));
  // Rows outer, columns inner.
  EXPECT_EQ(Cover({5, 5}, 1, 1), (std::vector<std::string>{"5^5", "6^5", "5^6", "6^6"}));
  EXPECT_TRUE(Cover({200, 0}, 1, 1).empty());
  // The result is appended to, not replaced.
  std::vector<std::string> out{"x"};
  SnakeMap::Ins().GetCoverRegion({0, 0}, out, 0.1f, 0.1f);
  EXPECT_EQ(out, (std::vector<std::string>{"x", "5^5"}));
}

// Equality is exact, not within a tolerance: a result one float off near a border would put a
// segment in another region. Samples go past the grid's edge at 55, and every fourth lies a few
// millionths from a multiple of 10, where the remainder wraps.
TEST(SnakeMapGrid, FastRemainderAndCellMatchTheLibrary) {
  engine::Rng rng(3);
  for (int i = 0; i < 200000; ++i) {
    float v = rng.Range(-60.f, 60.f);
    if (i % 4 == 0) v = float(rng.Range(-6, 7)) * 10.f + float(rng.Range(-3, 4)) * 1e-6f;  // near borders
    ASSERT_EQ(SnakeMap::Fmod10(v), std::fmod(v, 10.f)) << v;
    ASSERT_EQ(SnakeMap::CellOf(v), int(std::floor(v / 10.f + 5.5f))) << v;
  }
}

// The head keeps its registration from one pass to the next, so each refresh starts from the cells
// of the previous position and must still end with what a fresh query gives, in the same order.
TEST(SnakeMapIndex, SameCellsShortcutAgreesWithTheCoverQuery) {
  ArenaRig rig(1, PlayMold::Endless, false);
  SnakeMap& map = SnakeMap::Ins();
  SnakeObj* s = rig.BuildSnake({0, 0});
  SnakeBody& h = *s->head;
  engine::Rng rng(8);
  for (int i = 0; i < 20000; ++i) {
    // Near the cell borders as often as not.
    const float base = float(rng.Range(-5, 6)) * 10.f + 5.f;
    // x is drawn around borders up to 55, the right edge of the grid, so some circles cover no
    // region and nodeCount has to be 0.
    h.position = {base + rng.Range(-0.5f, 0.5f), float(rng.Range(-4, 5)) * 10.f + rng.Range(-6.f, 6.f), 0};
    h.radius = rng.Range(0.f, 0.6f);
    map.RefreshBodyRegion(h);
    RegionList cover;
    SnakeMap::GetCoverRegion(h.position.xy(), cover, h.radius, h.radius);
    ASSERT_EQ(int(h.nodeCount), cover.count);
    for (int k = 0; k < cover.count; ++k) ASSERT_EQ(h.nodes[k], cover.ids[k]);
  }
}

// AxisSpan returns the region test for v and a range around v over which neither that test nor the
// covered cells change, so a caller may skip both while the coordinate stays in the range. A range
// too wide would leave a segment in the wrong lists.
TEST(SnakeMapIndex, AxisSpanKeepsTheTestAndTheCellsThroughout) {
  ArenaRig rig(1, PlayMold::Endless, false);
  const SnakeMap& map = SnakeMap::Ins();
  engine::Rng rng(12);
  // True means the circle stays inside one cell on this axis, but false does not mean it covers
  // two: v = 7, r = 0.2 gives 7.2, though the circle lies in cell 6 alone.
  const auto half = [](float v, float r) { return std::fabs(std::fmod(v, 10.f)) + r < 5.f; };
  // Both answers are compared because either can change alone: 7 and 12 share cell 6 at r = 0.2,
  // but the test fails at 7 and holds at 12.
  const auto same = [&](float a, float b, float r) {
    return half(a, r) == half(b, r) && AxisCells(a, r) == AxisCells(b, r);
  };
  int wide = 0;
  for (int i = 0; i < 100000; ++i) {
    const float r = i % 3 == 0 ? 0.2f : rng.Range(0.05f, 2.f);
    float v = rng.Range(-70.f, 70.f);
    // Right at the thresholds: multiples of 10, and where the distance from one plus r is 5.
    if (i % 4 == 1) v = float(rng.Range(-5, 6)) * 10.f + float(rng.Range(-3, 4)) * 4e-6f;
    // Here the distance plus r comes to 5, where the strict comparison flips; the offsets of 4e-6
    // are about one float step at 50.
    if (i % 4 == 2)
      v = float(rng.Range(-5, 6)) * 10.f + (rng.Range(0, 2) ? 1.f : -1.f) * (5.f - r) +
          float(rng.Range(-3, 4)) * 4e-6f;
    float lo, hi;
    ASSERT_EQ(map.AxisSpan(v, r, lo, hi), half(v, r)) << v << " r " << r;
    ASSERT_LE(lo, v);
    ASSERT_GE(hi, v);
    if (hi - lo > 0.5f) ++wide;
    // Both ends belong to the span, so they are tested along with their inner neighbours. For a
    // span of a single point nextafter returns that same point, which still has to pass.
    for (const float u :
         {lo, hi, lo + (hi - lo) * rng.Range(0.f, 1.f), std::nextafter(lo, hi), std::nextafter(hi, lo)})
      ASSERT_TRUE(same(u, v, r)) << "v " << v << " r " << r << " span " << lo << ".." << hi << " at " << u;
  }
  // Conservative, not useless: most spans are wide.
  EXPECT_GT(wide, 80000);
}

// The table of spans for one radius answers as AxisSpan does: a span around v over which
// the test and the cells stay as they are at v.
TEST(SnakeMapIndex, SpanTableLooksUpValidSpans) {
  ArenaRig rig(1, PlayMold::Endless, false);
  const SnakeMap& map = SnakeMap::Ins();
  engine::Rng rng(13);
  const auto half = [](float v, float r) { return std::fabs(std::fmod(v, 10.f)) + r < 5.f; };
  for (const float r : {0.2f, 0.21f, 0.35f, 0.5f, 0.9f, 1.3f, 1.99f}) {
    SpanTable table;
    map.LearnSpans(table, r);
    // Every 10 units hold three stretches. For r = 0.2, 4.8 to 5.2 covers two cells, 5.2 to 10 one
    // cell with the test false, and 10 to 14.8 one cell with it true. Eleven cells thus need about
    // 33 spans.
    ASSERT_GT(table.count, 30) << r;
    for (int i = 0; i < 20000; ++i) {
      float v = rng.Range(-70.f, 70.f);
      if (i % 3 == 1) v = float(rng.Range(-6, 7)) * 10.f + float(rng.Range(-3, 4)) * 4e-6f;
      // The two signs reach the flip on either side of a multiple of 10.
      if (i % 3 == 2)
        v = float(rng.Range(-6, 7)) * 10.f + (rng.Range(0, 2) ? 5.f - r : r - 5.f) +
            float(rng.Range(-3, 4)) * 4e-6f;
      float lo, hi;
      ASSERT_EQ(map.TableSpan(table, v, lo, hi), half(v, r)) << v << " r " << r;
      ASSERT_LE(lo, v);
      ASSERT_GE(hi, v);
      for (const float u : {lo, hi, lo + (hi - lo) * rng.Range(0.f, 1.f)}) {
        ASSERT_EQ(half(u, r), half(v, r)) << "v " << v << " r " << r << " at " << u;
        ASSERT_EQ(AxisCells(u, r), AxisCells(v, r)) << "v " << v << " r " << r << " at " << u;
      }
    }
  }
}

// Segments stepped through a batch are refreshed exactly when the region test asks for it
// (not inside one region before and after the step), in step order, into the regions they
// now cover, and the snake's touched regions are what those refreshes touched.
TEST(SnakeMapIndex, MoveBatchRefreshesExactlyWhatTheRegionTestAsks) {
  ArenaRig rig(1, PlayMold::Endless, false);
  SnakeMap& map = SnakeMap::Ins();
  SnakeObj* s = rig.BuildSnake({0, 0});
  engine::Rng rng(21);
  // Stamps of all refreshes across all steps, in the order they happened; the checks at the end
  // read the step order from them.
  std::vector<uint64_t> stamps;
  int refreshed = 0, kept = 0;
  for (int step = 0; step < 3000; ++step) {
    // The radius holds for 450 steps at a time, from 0.2 up to 0.45, then changes with every step
    // for 50. This covers both a batch that can reuse what it knows of a radius and one that
    // cannot.
    const float r = step % 500 < 450 ? 0.2f + 0.05f * float(step / 500) : rng.Range(0.1f, 1.5f);
    const engine::Vec2 d{rng.Range(-0.12f, 0.12f), rng.Range(-0.12f, 0.12f)};
    if (step % 97 == 0) {
      // Put by hand somewhere else, as a test or a rebirth would, and refreshed there.
      SnakeBody& b = s->bodies[size_t(step) % s->bodies.size()];
      b.position = {rng.Range(-40.f, 40.f), rng.Range(-40.f, 40.f), 0};
      map.RefreshBodyRegion(b);
    }
    // Emptied before the batch starts adding to it, or regions touched in the previous step would
    // remain and differ from expected.
    s->regions.Clear();
    RegionSet expected;
    SnakeMap::MoveBatch batch(map, s->regions);
    for (SnakeBody& b : s->bodies) {
      // Stepped gets the body already moved, so the old position has to be saved first.
      const float ox = b.position.x, oy = b.position.y;
      // The old position is tested with the new radius, as the rule uses one radius for both ends
      // of the step.
      const bool stay = SnakeMap::InsideOneRegion(ox, oy, r);
      // The limit of 50 keeps every circle on the grid, which ends at 55, so no cover is empty.
      b.position.x = std::clamp(ox + d.x, -50.f, 50.f);
      b.position.y = std::clamp(oy + d.y, -50.f, 50.f);
      b.radius = r;
      const uint64_t before = b.stamp;
      batch.Stepped(b, ox, oy);
      const bool refresh = !(stay && SnakeMap::InsideOneRegion(b.position.x, b.position.y, r));
      // A changed stamp is the sign of a refresh. It is read right after Stepped, so registration
      // may not be put off until Close.
      ASSERT_EQ(b.stamp != before, refresh) << "step " << step << " segment " << b.index;
      if (!refresh) {
        ++kept;
        continue;
      }
      ++refreshed;
      stamps.push_back(b.stamp);
      RegionList cover;
      SnakeMap::GetCoverRegion(b.position.xy(), cover, r, r);
      ASSERT_EQ(int(b.nodeCount), cover.count);
      for (int k = 0; k < cover.count; ++k) {
        ASSERT_EQ(b.nodes[k], cover.ids[k]);
        expected.Add(cover.ids[k]);
      }
    }
    // The touched regions are compared only once the batch is closed; before that s->regions need
    // not be complete.
    batch.Close();
    ASSERT_EQ(s->regions, expected) << "step " << step;
  }
  // Sorted and without equal neighbours together mean strictly rising: no two refreshes share a
  // stamp and none ran out of step order.
  EXPECT_TRUE(std::is_sorted(stamps.begin(), stamps.end()));
  EXPECT_EQ(std::adjacent_find(stamps.begin(), stamps.end()), stamps.end());
  EXPECT_GT(refreshed, 1000);
  EXPECT_GT(kept, 1000);
}

// List order matters because the collision scan takes the first hit in it. A refresh removes the
// segment from its old lists and appends it to the new ones, even when the regions stay the same.
TEST(SnakeMapIndex, RefreshMovesRegistrationAndKeepsListOrder) {
  ArenaRig rig(1, PlayMold::Endless, false);
  SnakeMap& map = SnakeMap::Ins();
  SnakeObj* a = rig.BuildSnake({4.9f, -20});
  SnakeBody& h = *a->head;
  h.radius = 0.2f;
  map.RefreshBodyRegion(h);
  // y = -20 falls in row 3, so these are 5^3 and 6^3.
  const int r55 = SnakeMap::RegionIndex(5, 3), r65 = SnakeMap::RegionIndex(6, 3);
  // Every segment's circle reaches past x = 5: all nine are listed in both regions.
  EXPECT_EQ(h.nodeCount, 2);
  EXPECT_EQ(map.SnakeIds(r65).size(), 9u);
  // The head was re-registered last: it now ends both lists, listed once in each.
  EXPECT_EQ(map.SnakeIds(r55).back(), h.entityId);
  EXPECT_EQ(map.SnakeIds(r65).back(), h.entityId);
  EXPECT_EQ(map.SnakeIds(r55).front(), a->bodies[1].entityId);
  // The circle now ends at 2.2, short of the border at 5, so the head has to leave the right-hand
  // list and stay in the left one exactly once.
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

// After 400 frames of real play the index is checked in both directions. The first pass finds
// stale ids and listings the segment does not record; the second finds missing and doubled ones.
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

// The inner scope destroys the first rig, which has to empty the shared map while its 121 regions
// remain. Ids go on from where they were, so an id kept from the old match cannot match a new
// entity.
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
  // NextId itself may be the first id handed out next, hence at least and not greater.
  EXPECT_GE(s->head->entityId, lastId);
}

// Random sets and removals run against a std::map. Setting an id twice must not raise the size,
// Remove must say whether the id was there, and the last loop looks up absent ids as well as
// present ones.
TEST(IdMapTable, SetFindRemoveUnderChurn) {
  IdMap<int> m;
  // The table holds plain pointers into this vector, so it must not be resized while they are in
  // use.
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
