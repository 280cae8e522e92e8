/*
 * Checks the bounds and repeatability of the seeded generator, and the first-in, first-out order
 * of the object pool and ring queue.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Random, IntegerRangeExcludesUpperAndFloatRangeIncludesBoth) {
  Rng r(42);
  bool sawLow = false;
  for (int i = 0; i < 20000; ++i) {
    int v = r.Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawLow |= v == 3;
    float f = r.Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
  }
  EXPECT_TRUE(sawLow);
  // An empty or reversed range yields its lower bound.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, SameSeedSameSequence) {
  Rng a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.Next();
    EXPECT_EQ(x, b.Next());
    differs |= x != c.Next();
  }
  EXPECT_TRUE(differs);
}

namespace {
struct Item : IObjPool {
  int spawns = 0, despawns = 0;
  void OnSpawn() override { ++spawns; }
  void OnDeSpawn() override { ++despawns; }
};
}  // namespace

TEST(ObjectPool, ReturnsObjectsInTheOrderTheyCameBack) {
  ObjectPool<Item> pool;
  Item* a = pool.Spawn();
  Item* b = pool.Spawn();
  EXPECT_NE(a, b);
  pool.DeSpawn(a);
  pool.DeSpawn(b);
  EXPECT_EQ(pool.Spawn(), a);
  EXPECT_EQ(pool.Spawn(), b);
  // The hook runs on creation as well as on reuse, so two spawns count 2.
  EXPECT_EQ(a->spawns, 2);
  EXPECT_EQ(a->despawns, 1);
  EXPECT_EQ(pool.created(), 2u);
}

TEST(ObjectPool, RingQueueKeepsOrderAcrossGrowth) {
  RingQueue<int> q;
  for (int i = 0; i < 10; ++i) q.push_back(i);
  // Leaves 5 to 9 with the head moved forward; 30 more pushes make 35 elements, so growth that
  // copied slots without starting at the head would scramble the order.
  for (int i = 0; i < 5; ++i) q.pop_front();
  for (int i = 10; i < 40; ++i) q.push_back(i);  // grows while wrapped
  for (int i = 5; i < 40; ++i) {
    ASSERT_EQ(q.front(), i);
    q.pop_front();
  }
  EXPECT_TRUE(q.empty());
}
