/*
 * Feeds the arena's state, value by value, into one running 64-bit hash. The snakes go first, then
 * each region's lists, then the remains counters. The result depends on the order of the calls as
 * much as on the values, so reordering, adding or dropping a field changes every fingerprint.
 */
#include "arena/ArenaStateHash.h"

#include <cstdio>
#include <cstring>

#include "arena/SnakeFood.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"

namespace {
struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  // Integers are widened to 64 bits first, so each one adds eight bytes whatever its original
  // type.
  void I(int64_t v) { Bytes(&v, sizeof v); }
  void F(float v) {
    // Hashes the exact bit pattern, so the smallest rounding difference shows, and 0.0 and -0.0
    // count as different.
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    Bytes(&u, sizeof u);
  }
  void V(engine::Vec3 v) {
    F(v.x);
    F(v.y);
    F(v.z);
  }
};
}  // namespace

uint64_t ArenaStateHash(const std::vector<SnakeObj*>& snakes, int idBase) {
  Fnv f;
  f.I(SnakeEntity::NextId - idBase);
  for (const SnakeObj* s : snakes) {
    f.I(s->BuildIndex);
    f.I(s->score);
    f.I(s->totalScore);
    f.I(s->nutrition);
    f.I(s->isDie);
    f.I(s->isShield);
    f.F(s->targetAngle);
    f.F(s->targetScale);
    f.F(s->localScale.x);
    f.F(s->speed);
    f.F(s->tmpSafeRange);
    f.V(s->moveTarget);
    f.I(int64_t(s->bodies.size()));
    for (const SnakeBody& b : s->bodies) {
      // With `idBase` 500, entity 507 enters as 7; a replay starting at 900 gives its counterpart
      // 907 the same 7.
      f.I(b.entityId - idBase);
      f.V(b.position);
      f.F(b.Heading());
      f.F(b.radius);
    }
  }
  SnakeMap& map = SnakeMap::Ins();
  for (int r = 0; r < SnakeMap::kRegionCount; ++r) {
    map.ForEachFood(r, [&](const SnakeFood& food) {
      f.I(food.entityId - idBase);
      return false;
    });
    // The -1 and -2 mark where a list ends. Without them, food 5 with snake 6 would feed the same
    // values as foods 5 and 6 with no snake.
    f.I(-1);
    for (int id : map.SnakeIds(r)) f.I(id - idBase);
    f.I(-2);
    if (r < int(map.regions.size())) {
      const SnakeRegion& region = *map.regions[r];
      for (const SnakeFood* food : region.foods) {
        f.I(food->entityId - idBase);
        f.I(int(food->fid));
        f.I(int(food->foodType));
        f.V(food->position);
        f.I(food->DieTime);
      }
      for (const SnakeDieBody& d : region.bodies) {
        f.V(d.position);
        f.I(d.delay);
      }
      for (int64_t t : region.beEatList) f.I(t);
      f.F(region.lastBuildDelta);
    }
  }
  for (const auto& e : map.diesRadar.entries()) {
    f.I(e.key);
    f.I(e.count);
  }
  return f.h;
}

std::string ArenaStateHashHex(const std::vector<SnakeObj*>& snakes, int idBase) {
  // Sixteen hex digits and the terminating zero.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(ArenaStateHash(snakes, idBase)));
  return buf;
}
