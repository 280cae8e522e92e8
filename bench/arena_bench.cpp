// The cost of one simulated arena frame at dt = 1/60 s, and of its two hottest kernels.
//
//   BM_FrameAllVisible  an Endless wave, every snake in view (every snake updates every frame)
//   BM_FrameStride      the same wave seen by a camera at the centre: hidden snakes update on
//                       their stride frame only, as in a real match
//   BM_FrameTenX        ten Endless waves at once
//   BM_FrameLong        the Endless wave with every snake 500 segments long
//   BM_FrameNaive       the AllVisible scenario through a naive port of the frame's hot path
//                       (string-keyed maps of region names, as the rules read literally),
//                       kept here only as the baseline of the real representation
//   BM_FollowKernel     the follow rule (position, heading, radius, region test) of a
//                       500-segment snake, per segment-frame
//   BM_IndexUpkeepKernel  the region test and index refresh of segments moving at normal
//                       speed, per segment-frame, through the batch the follow rule uses
//
// Counters: us_per_frame, allocs_per_frame (global operator new calls during the timed
// loop), segments (in the arena), ns_per_segment (frame cost over segments).
//
// Run: build/<preset>/bench/arena_bench (it finds the assets through the build folder).
// Callgrind: arena_bench --callgrind-frames=N runs the AllVisible scenario for N frames after
// the warm-up and prints the segment count; collect with --toggle-collect=CallgrindFrame.
// arena_bench --callgrind-upkeep=N does the same for N steps of the index upkeep kernel;
// collect with --toggle-collect='*UpkeepStep*'.
//
// A shortcut that wins time here must still decide as the plain rules do: the arena's
// differential test (tests/arena/DifferentialTest.cpp) checks every decision of a crowded
// match against a reference scan.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "../tests/support/CountingNew.h"
#include "ArenaScenarios.h"

namespace {

using engine::Vec2;
using engine::Vec3;

using arena_scenarios::Scenario;
using arena_scenarios::SegmentCount;
using arena_scenarios::Setup;

using Clock = std::chrono::steady_clock;

// Plain-number counters from the wall time of the timed loop.
void Report(benchmark::State& state, long allocs, long segmentsSum, Clock::duration spent) {
  const double frames = double(state.iterations());
  const double ns = double(std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
  state.counters["allocs_per_frame"] = double(allocs) / frames;
  state.counters["segments"] = double(segmentsSum) / frames;
  state.counters["us_per_frame"] = ns / frames / 1000.0;
  state.counters["ns_per_segment"] = segmentsSum > 0 ? ns / double(segmentsSum) : 0;
}

void RunScenario(benchmark::State& state, Scenario sc) {
  ArenaRig rig(arena_scenarios::kSeed);
  Setup(rig, sc);
  long segments = 0;
  const long before = counting_new::Count();
  const auto t0 = Clock::now();
  for (auto _ : state) {
    rig.Frame();
    segments += SegmentCount(rig);
  }
  Report(state, counting_new::Count() - before, segments, Clock::now() - t0);
}

void BM_FrameAllVisible(benchmark::State& state) { RunScenario(state, Scenario::AllVisible); }
void BM_FrameStride(benchmark::State& state) { RunScenario(state, Scenario::Stride); }
void BM_FrameTenX(benchmark::State& state) { RunScenario(state, Scenario::TenX); }
void BM_FrameLong(benchmark::State& state) { RunScenario(state, Scenario::Long); }

// ---- the naive port --------------------------------------------------------------------
// The frame's hot path as the rules read literally: every index keyed by region name in
// ordered maps, lists of names per entity, a name-keyed set of touched regions per snake.
namespace naive {

struct Snake;
struct Body {
  int id;
  Vec3 position;
  float radius;
  float angle = 0;
  int index;
  Snake* obj;
};
struct Food {
  int id;
  Vec3 position;
  float radius;
  FoodType type;
  bool eaten = false;
};
struct Snake {
  std::vector<Body*> bodies;
  std::map<std::string, int> regions;
  std::vector<std::string> headRegions, tmpEatReg;
  float targetAngle, speed, scale, judgeRange, viewRange, updateInterval, deltaUpdate = 0;
  Vec3 direction;
  bool isShield, isDie = false, isVisible = true;
  int score = 0;
};

struct Region {
  std::vector<Food*> foods;
  std::vector<int64_t> beEatList;
  float lastBuildDelta = 0;
  bool isVisible = false;
  int targetFoodNum = 16;
};

struct World {
  std::vector<std::vector<std::string>> RegionName;
  std::map<std::string, Region> regions;
  std::map<std::string, std::string> cmpRegions;
  std::vector<std::string> tmpRegions;
  int64_t now = 0;
  std::map<std::string, std::vector<int>> foods, snakes;
  std::map<int, std::vector<std::string>> nodes;
  std::map<int, Food*> mapFood;
  std::map<int, Body*> mapSnake;
  std::map<std::string, int> viewRegion;
  std::vector<std::unique_ptr<Snake>> list;
  std::vector<std::unique_ptr<Body>> bodyStore;
  std::vector<std::unique_ptr<Food>> foodStore;
  engine::Rng rng{7};

  void GetCoverRegion(Vec2 c, std::vector<std::string>& out, float w, float h) {
    int x0 = std::max(0, int(std::floor((c.x - w) / 10.f + 5.5f)));
    int x1 = std::min(10, int(std::floor((c.x + w) / 10.f + 5.5f)));
    int y0 = std::max(0, int(std::floor((c.y - h) / 10.f + 5.5f)));
    int y1 = std::min(10, int(std::floor((c.y + h) / 10.f + 5.5f)));
    for (int row = y0; row <= y1; ++row)
      for (int col = x0; col <= x1; ++col) out.push_back(RegionName[col][row]);
  }
  static void Remove(std::vector<int>& l, int id) {
    auto it = std::find(l.begin(), l.end(), id);
    if (it != l.end()) l.erase(it);
  }
  void RefreshBodyRegion(Body& b) {
    auto& l = nodes[b.id];
    for (auto& n : l) Remove(snakes[n], b.id);
    l.clear();
    GetCoverRegion(b.position.xy(), l, b.radius, b.radius);
    for (auto& n : l) {
      snakes[n].push_back(b.id);
      b.obj->regions[n] = 1;
    }
  }

  // Copies the real arena: same snakes, segments, food and registrations.
  explicit World(const ArenaRig& rig) {
    for (int i = 0; i < 11; ++i) {
      RegionName.emplace_back();
      for (int j = 0; j < 11; ++j) {
        RegionName[i].push_back(std::to_string(i) + "^" + std::to_string(j));
        foods[RegionName[i][j]];
        snakes[RegionName[i][j]];
        regions[RegionName[i][j]];
      }
    }
    auto name = [&](int r) { return RegionName[r / 11][r % 11]; };
    SnakeMap& map = SnakeMap::Ins();
    for (const SnakeObj* s : rig.snakes) {
      auto ns = std::make_unique<Snake>();
      ns->targetAngle = s->targetAngle;
      ns->speed = s->speed;
      ns->scale = s->localScale.x;
      ns->judgeRange = s->judgeRange;
      ns->viewRange = s->viewRange;
      ns->updateInterval = s->UpdateInterval;
      ns->direction = s->direction();
      ns->isShield = s->isShield;
      for (const SnakeBody& b : s->bodies) {
        bodyStore.push_back(
            std::make_unique<Body>(Body{b.entityId, b.position, b.radius, b.angles.z, b.index, ns.get()}));
        Body* nb = bodyStore.back().get();
        ns->bodies.push_back(nb);
        mapSnake[nb->id] = nb;
        auto& l = nodes[nb->id];
        for (int k = 0; k < b.nodeCount; ++k) {
          l.push_back(name(b.nodes[k]));
          snakes[l.back()].push_back(nb->id);
        }
      }
      list.push_back(std::move(ns));
    }
    for (int r = 0; r < SnakeMap::kRegionCount; ++r)
      for (const SnakeFood* f : map.Region(r).foods) {
        foodStore.push_back(std::make_unique<Food>(Food{f->entityId, f->position, f->radius, f->foodType}));
        Food* nf = foodStore.back().get();
        mapFood[nf->id] = nf;
        regions[name(r)].foods.push_back(nf);
        auto& l = nodes[nf->id];
        for (int k = 0; k < f->nodeCount; ++k) {
          l.push_back(name(f->nodes[k]));
          foods[l.back()].push_back(nf->id);
        }
      }
  }

  void CheckDie(Snake& s) {
    Body& h = *s.bodies[0];
    if (h.position.x < -54.5f || h.position.x > 54.5f || h.position.y < -54.5f || h.position.y > 54.5f) {
      s.isDie = true;
      return;
    }
    if (s.isShield) return;
    for (auto& n : nodes[h.id])
      for (int id : snakes[n]) {
        auto it = mapSnake.find(id);
        if (it == mapSnake.end() || it->second->obj == &s || it->second->obj->isShield ||
            it->second->obj->isDie)
          continue;
        Body& o = *it->second;
        if ((o.position.xy() - h.position.xy()).Length() < o.radius + h.radius) {
          s.isDie = true;
          return;
        }
      }
  }

  void AIUpdate(Snake& s, float dt) {
    s.deltaUpdate += dt;
    if (s.deltaUpdate < s.updateInterval) return;
    s.deltaUpdate -= s.updateInterval;
    Body& h = *s.bodies[0];
    const float reach = s.judgeRange + h.radius;
    s.headRegions.clear();
    GetCoverRegion(h.position.xy(), s.headRegions, reach, reach);
    float nearest = 20;
    Vec2 dir;
    bool threat = false;
    for (auto& n : s.headRegions)
      for (int id : snakes[n]) {
        auto it = mapSnake.find(id);
        if (it == mapSnake.end() || it->second->obj == &s) continue;
        Vec2 v = h.position.xy() - it->second->position.xy();
        float m = v.Length();
        if (m < nearest) {
          nearest = m;
          if (m < reach + it->second->radius) {
            threat = true;
            dir = v;
          }
        }
      }
    if (threat) {
      s.targetAngle = SnakeObj::Vector2Dir(dir);
      return;
    }
    float best = 10;
    Vec2 fdir;
    for (auto& n : s.headRegions)
      for (int id : foods[n]) {
        auto it = mapFood.find(id);
        if (it == mapFood.end() || it->second->type == FoodType::Candy) continue;
        Vec2 v = it->second->position.xy() - h.position.xy();
        float m = v.Length();
        if (m < best && m <= s.viewRange + h.radius) {
          best = m;
          fdir = v;
        }
      }
    if (best < 10)
      s.targetAngle = SnakeObj::Vector2Dir(fdir);
    else if (rng.Range(0, 100) < 20)
      s.targetAngle = rng.Range(-180.f, 180.f);
    if (std::fabs(h.position.x) > 45 || std::fabs(h.position.y) > 45)
      s.targetAngle = SnakeObj::Vector2Dir(-h.position.xy());
  }

  void Move(Snake& s, float dt) {
    Body& h = *s.bodies[0];
    float a = engine::Mathf::MoveTowardsAngle(h.angle, s.targetAngle, dt * 360);
    h.angle = a;
    Vec2 d = engine::Mathf::HeadingDir(a);
    s.direction = {d.x, d.y, 0};
    Vec3 dm = s.direction * (s.speed * dt);
    h.position = h.position + dm;
    RefreshBodyRegion(h);
    const float r = s.scale * SnakeObj::BodyRadiusMul;
    h.radius = r;
    const float m = dm.xy().Length();
    const float space = s.scale * SnakeObj::TargetSpace;
    const float f = m / (m + space);
    for (size_t k = 1; k < s.bodies.size(); ++k) {
      Body& b = *s.bodies[k];
      Body& p = *s.bodies[k - 1];
      Vec2 v = p.position.xy() - b.position.xy();
      b.angle = SnakeObj::Vector2Dir(v);
      float dd = v.Length();
      float t = f;
      if (dd < space) t = f * std::max(std::min(1 - (space - dd) / space, 0.5f), 0.1f);
      Vec3 old = b.position;
      b.position.x += v.x * t;
      b.position.y += v.y * t;
      b.radius = r;
      if (!(SnakeMap::InsideOneRegion(old.x, old.y, r) &&
            SnakeMap::InsideOneRegion(b.position.x, b.position.y, r)))
        RefreshBodyRegion(b);
    }
  }

  void CheckEatFood(Snake& s) {
    Body& h = *s.bodies[0];
    s.tmpEatReg.clear();
    const float w = h.radius + 0.2f;
    GetCoverRegion(h.position.xy(), s.tmpEatReg, w, w);
    std::vector<Food*> eaten;
    for (auto& n : s.tmpEatReg)
      for (int id : foods[n]) {
        auto it = mapFood.find(id);
        if (it == mapFood.end() || it->second->eaten) continue;
        if ((it->second->position.xy() - h.position.xy()).Length() < w + it->second->radius) {
          it->second->eaten = true;
          s.score += 10;
          eaten.push_back(it->second);
          mapFood.erase(it);
        }
      }
    for (Food* f : eaten) {
      for (auto& n : nodes[f->id]) Remove(foods[n], f->id);
      nodes.erase(f->id);
    }
  }

  // View culling by region names, as the driver's step reads: collect the covered names,
  // mark them in a name set, show them, hide the previous ones not in it, keep the set.
  void ViewRegionUpdate() {
    tmpRegions.clear();
    cmpRegions.clear();
    GetCoverRegion({0, 0}, tmpRegions, 60, 60);  // every region in view
    for (auto& n : tmpRegions) {
      cmpRegions[n] = n;
      regions[n].isVisible = true;
    }
    for (auto& [n, v] : viewRegion)
      if (!cmpRegions.count(n)) regions[n].isVisible = false;
    viewRegion.clear();
    for (auto& n : tmpRegions) viewRegion[n] = 1;
  }

  // Every region's upkeep in map order: time-outs, then the half-second replacement check.
  void FoodUpdate(float dt) {
    std::vector<Food*> timedOut;
    for (auto& [n, r] : regions) {
      timedOut.clear();
      for (Food* f : r.foods)
        if (f->eaten) timedOut.push_back(f);
      for (Food* f : timedOut) r.foods.erase(std::find(r.foods.begin(), r.foods.end(), f));
      if (r.lastBuildDelta < 0.5f) {
        r.lastBuildDelta += dt;
        continue;
      }
      r.lastBuildDelta = 0;
      if (int(r.foods.size()) + int(r.beEatList.size()) < r.targetFoodNum) r.beEatList.push_back(now + 5000);
      for (size_t i = r.beEatList.size(); i-- > 0;)
        if (now > r.beEatList[i]) r.beEatList.erase(r.beEatList.begin() + long(i));
    }
  }

  void Frame(float dt) {
    now += int64_t(dt * 1000);
    ViewRegionUpdate();
    FoodUpdate(dt);
    for (auto& sp : list) {
      Snake& s = *sp;
      if (s.isDie) continue;
      s.regions.clear();
      CheckDie(s);
      if (s.isDie) continue;
      AIUpdate(s, dt);
      Move(s, dt);
      CheckEatFood(s);
      bool visible = false;
      for (auto& [n, v] : s.regions)
        if (viewRegion.count(n)) visible = true;
      s.isVisible = visible;
    }
  }
};

}  // namespace naive

void BM_FrameNaive(benchmark::State& state) {
  long segments = 0;
  long allocs = 0;
  Clock::duration spent{};
  {
    ArenaRig rig(arena_scenarios::kSeed);
    Setup(rig, Scenario::AllVisible);
    naive::World world(rig);
    for (int i = 0; i < 60; ++i) world.Frame(1.f / 60.f);  // its own warm-up
    const long before = counting_new::Count();
    const auto t0 = Clock::now();
    for (auto _ : state) {
      world.Frame(1.f / 60.f);
      long n = 0;
      for (auto& s : world.list)
        if (!s->isDie) n += long(s->bodies.size());
      segments += n;
    }
    spent = Clock::now() - t0;
    allocs = counting_new::Count() - before;
  }
  Report(state, allocs, segments, spent);
}

// ---- kernels ---------------------------------------------------------------------------
// A 500-segment snake circling the arena's middle: the follow rule in its real code path.
void BM_FollowKernel(benchmark::State& state) {
  ArenaRig rig(5, PlayMold::Endless, false);
  SnakeObj* s = rig.BuildSnake({0, -20, 0});
  s->PlayStart(true);
  s->maxBodyLen = 100000;
  s->AddBody(491);
  s->isVisible = false;  // no views: the pulse and view copies are not part of the kernel
  s->visibleMoveMul = 1;
  for (int i = 0; i < 600; ++i) {  // lay the body out along a circle
    s->targetAngle += 1.f;
    s->CheckDirector();
    s->Move();
  }
  const long before = counting_new::Count();
  const auto t0 = Clock::now();
  for (auto _ : state) {
    s->targetAngle += 1.f;
    s->CheckDirector();
    s->Move();
    benchmark::ClobberMemory();
  }
  Report(state, counting_new::Count() - before, long(state.iterations()) * long(s->bodies.size()),
         Clock::now() - t0);
}

// Index upkeep: the region test of every segment before and after its step, and the index
// refresh of those that may have crossed, for the AllVisible arena moved rigidly at the
// normal head speed (3.5 units/s, one frame per iteration, heading changing slowly).
__attribute__((noinline)) void UpkeepStep(ArenaRig& rig, float heading) {
  SnakeMap& map = SnakeMap::Ins();
  const Vec2 step = engine::Mathf::HeadingDir(heading) * (3.5f / 60.f);
  for (SnakeObj* s : rig.snakes) {
    SnakeMap::MoveBatch batch(map, s->regions);
    for (SnakeBody& b : s->bodies) {
      const float ox = b.position.x, oy = b.position.y;
      b.position.x += step.x;
      b.position.y += step.y;
      batch.Stepped(b, ox, oy);
    }
    batch.Close();
  }
}

void BM_IndexUpkeepKernel(benchmark::State& state) {
  ArenaRig rig(arena_scenarios::kSeed);
  Setup(rig, Scenario::AllVisible);
  const long segments = SegmentCount(rig);
  float heading = 0;
  const long before = counting_new::Count();
  const auto t0 = Clock::now();
  for (auto _ : state) {
    heading += 0.5f;
    UpkeepStep(rig, heading);
    benchmark::ClobberMemory();
  }
  Report(state, counting_new::Count() - before, long(state.iterations()) * segments, Clock::now() - t0);
}

}  // namespace

BENCHMARK(BM_FrameAllVisible)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameStride)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameTenX)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameNaive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FollowKernel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexUpkeepKernel)->Unit(benchmark::kMicrosecond);

// Called once per frame of the callgrind run, so the profile can be limited to it.
__attribute__((noinline)) void CallgrindFrame(ArenaRig& rig) { rig.Frame(); }

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--callgrind-upkeep=", 19) == 0) {
      const int frames = std::atoi(argv[i] + 19);
      ArenaRig rig(arena_scenarios::kSeed);
      Setup(rig, Scenario::AllVisible);
      for (int f = 0; f < frames; ++f) UpkeepStep(rig, 0.5f * float(f + 1));
      std::printf("upkeep frames %d segment-frames %ld\n", frames, long(frames) * SegmentCount(rig));
      return 0;
    }
    if (std::strncmp(argv[i], "--callgrind-frames=", 19) == 0) {
      const int frames = std::atoi(argv[i] + 19);
      ArenaRig rig(arena_scenarios::kSeed);
      Setup(rig, Scenario::AllVisible);
      long segments = 0;
      for (int f = 0; f < frames; ++f) {
        CallgrindFrame(rig);
        segments += SegmentCount(rig);
      }
      std::printf("frames %d snakes %zu segment-frames %ld\n", frames, rig.snakes.size(), segments);
      return 0;
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
