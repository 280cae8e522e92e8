// How an AI snake decides: threats, edges, food, random sprints and wandering.
#include <algorithm>
#include <cmath>
#include <vector>

#include "arena/ArenaDelays.h"
#include "arena/ArenaHost.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "arena/ThreatReplay.h"
#include "arena/ZoneCircle.h"
#include "engine/core/DetMath.h"
#include "engine/core/Random.h"

using engine::Random;
using engine::Vec2;
using engine::Vec3;

namespace {
std::vector<NearSegment>& NearScratch() {
  static std::vector<NearSegment> list = [] {
    std::vector<NearSegment> v;
    v.reserve(4096);
    return v;
  }();
  return list;
}
}  // namespace

bool SnakeObj::LvlUpdate(bool inView) {
  const float dt = ArenaHost::Ins().DeltaTime();
  deltaUpdate += dt;
  deltaDirChg -= dt;
  const float threshold = inView ? UpdateInterval : 1.5f * UpdateInterval;
  if (deltaUpdate < threshold) return false;
  deltaUpdate -= UpdateInterval;
  return true;
}

void SnakeObj::AIUpdate() {
  if (!LvlUpdate(isVisible)) return;
  ArenaHost& host = ArenaHost::Ins();
  SnakeMap& map = SnakeMap::Ins();
  const BodyCfgItem& cfg = host.BodyCfg();
  const Vec3 h = head->position;
  const int r = Random::Range(0, 100);
  const float reach = judgeRange + cfg.judge + head->radius;
  headRegions.Clear();
  SnakeMap::GetCoverRegion(h.xy(), headRegions, reach, reach);

  // The scan walks the box's regions in order and each region's segments in list order:
  // `nearest` ends as the smallest distance, and the threat is the last segment that
  // lowered the running nearest while within reach. Only segments in reach, and those no
  // farther than the farthest of them (which could come first and hold the running
  // nearest below it), decide the threat; no segment's radius exceeds the map's largest,
  // so those lie closer than reach plus that. Only they are kept, and replayed in list
  // order (region, then stamp).
  // Distances are compared squared where the order is all that matters (the square root
  // is monotonic, so the smallest distance is the root of the smallest square).
  float nearestSq = 400;
  auto& near = NearScratch();
  near.clear();
  const float nearBound = reach + map.maxSegmentRadius;
  const float nearBoundSq = (nearBound * 1.001f) * (nearBound * 1.001f);
  float farthestInReach = -1;
  for (int k = 0; k < headRegions.count; ++k) {
    map.ForEachSnake(headRegions.ids[k], [&](const SnakeBody& seg) {
      const Vec2 v{h.x - seg.position.x, h.y - seg.position.y};
      const float sq = v.x * v.x + v.y * v.y;
      // Neither nearer than the nearest so far nor near enough to keep: whoever it
      // belongs to, it changes nothing (and its owner, in another cache line, stays unread).
      if (sq >= std::max(nearestSq, nearBoundSq)) return false;
      if (seg.obj == this) return false;
      nearestSq = std::min(nearestSq, sq);
      if (sq >= nearBoundSq) return false;
      const float m = std::sqrt(sq);
      if (m < nearBound) {
        near.push_back({k, seg.stamp, m, &seg, v});
        if (m < reach + seg.radius) farthestInReach = std::max(farthestInReach, m);
      }
      return false;
    });
  }
  const float nearest = std::min(20.f, std::sqrt(nearestSq));
  const NearSegment* found = ReplayThreat(near, farthestInReach, reach);
  const SnakeBody* threat = found ? found->seg : nullptr;
  const Vec2 dir = found ? found->v : Vec2{};
  if (map.watch) map.watch->OnThreat(*this, threat, nearest);
  if (threat && !(dir.x == 0 && dir.y == 0)) {
    AvoidJudge(*threat, dir, nearest - head->radius - threat->radius);
    return;
  }

  float fx = 0, fy = 0;
  if (h.x < -SnakeMap::GridWarn) fx = 1;
  if (h.x > SnakeMap::GridWarn) fx = -1;
  if (h.y < -SnakeMap::GridWarn) fy = 1;
  if (h.y > SnakeMap::GridWarn) fy = -1;
  if (fx != 0 || fy != 0) {
    targetAngle = Vector2Dir({fx, fy});
    return;
  }

  ChangeSpeed(1);
  // Food objects are pooled: one that was eaten may already lie elsewhere under a new id.
  if (!feastFood || feastFood->isBeEat || feastFood->entityId != feastFoodId) {
    feastFood = nullptr;
    if (bodies.size() <= 256 && FindFeast(h)) return;
  }
  if (feastFood) targetAngle = Vector2Dir(feastFood->position.xy() - h.xy());

  if (host.PlayNum() >= 5 && nearest > 5 && nearest < 15 && isVisible && r >= 71 && bodies.size() <= 119)
    ChangeSpeed(2);
  CheckRandomMove(*this);
}

bool SnakeObj::FindFeast(Vec3 h) {
  SnakeMap& map = SnakeMap::Ins();
  float nearest = 10;
  Vec2 dir;
  for (int k = 0; k < headRegions.count; ++k) {
    map.ForEachFood(headRegions.ids[k], [&](SnakeFood& food) {
      if (food.foodType != FoodType::DieBody && food.foodType != FoodType::Bottle) return false;
      const Vec2 v = food.position.xy() - h.xy();
      const float m = v.Length();
      if (m < nearest && m <= viewRange + head->radius) {
        dir = v;
        feastFood = &food;
        feastFoodId = food.entityId;
        nearest = m;
      }
      return false;
    });
  }
  if (dir.x == 0 && dir.y == 0) return false;
  TurnToFeast(dir, true);
  return true;
}

void SnakeObj::TurnToFeast(Vec2 dir, bool sprint) {
  targetAngle = Vector2Dir(dir);
  if (sprint && !isShield && bodies.size() < 120) ChangeSpeed(2);
}

bool SnakeObj::AttackTest() const {
  ArenaHost& host = ArenaHost::Ins();
  const BodyCfgItem& cfg = host.BodyCfg();
  const int a = Random::Range(0, 100);
  return attackProb + cfg.attach > float(a) &&
         double(attackCD + cfg.cd) * 1000.0 <= double(host.Now() - lastAttack);
}

void SnakeObj::AvoidJudge(const SnakeBody& threat, Vec2 dir, float gap) {
  ArenaHost& host = ArenaHost::Ins();
  if (gap <= tmpSafeRange + host.BodyCfg().safe) return;
  const SnakeObj* player = host.Character();
  // The attack test draws only when a head is in reach.
  if (player && threat.obj == player) {
    if (threat.index == 0 && AttackTest())
      AttackSnake(threat, dir, gap);
    else
      AvoidSnake(threat, dir, gap);
  } else {
    if (threat.index == 0 && AttackTest())
      AttackSnake(threat, dir, gap);
    else
      targetAngle = Vector2Dir(dir);
  }
}

void SnakeObj::AvoidSnake(const SnakeBody& /*threat*/, Vec2 dir, float /*gap*/) {
  const BodyCfgItem& cfg = ArenaHost::Ins().BodyCfg();
  const int total = avoidWeightTotal + cfg.weight1 + cfg.weight2 + cfg.weight3;
  const int c = Random::Range(0, total < 0 ? 1 : total);
  int code = 1;  // no entry chosen: sprint away
  if (avoidWeight) {
    int s = 0;
    for (size_t i = 0; i < avoidWeight->size(); ++i) {
      const engine::Vec2i& e = (*avoidWeight)[i];
      const int w = e.y + (i == 0 ? cfg.weight1 : i == 1 ? cfg.weight2 : i == 2 ? cfg.weight3 : 0);
      if (s <= c && c < s + w) {
        code = e.x;
        break;
      }
      s += w;
    }
  }
  if (code == 2) {
    targetAngle = Vector2Dir(dir);
    SafeRadiusAdd();
  } else if (code == 1) {
    targetAngle = Vector2Dir(dir);
    ChangeSpeed(2);
    const float seconds = (avoidParam && !avoidParam->empty()) ? (*avoidParam)[0].x : 0.f;
    ArenaDelays::Post(seconds, ArenaDelays::Kind::SprintEnd, this);
  }
  moveTarget = {};
}

void SnakeObj::SafeRadiusAdd() {
  if (!avoidParam || avoidParam->size() < 2) return;
  const Vec2 p = (*avoidParam)[1];
  tmpSafeRange += p.x;
  ArenaDelays::Post(p.y, ArenaDelays::Kind::SafeRangeEnd, this, p.x);
}

void SnakeObj::AttackSnake(const SnakeBody& target, Vec2 /*dir*/, float /*gap*/) {
  lastAttack = ArenaHost::Ins().Now();
  const Vec3 td = target.obj->direction();
  const Vec3 aim = target.position + td * (target.radius + 1);
  // Aiming just ahead of the target's head means running alongside it, the same way.
  targetAngle = Vector2Dir(aim.xy() - target.position.xy());
  ChangeSpeed(2);
}

void SnakeObj::CheckRandomMove(SnakeObj& self) {
  if (self.deltaDirChg >= 0) return;
  ArenaHost& host = ArenaHost::Ins();
  const float l = float(self.lvl);
  const Vec3 h = self.head->position;
  bool randomTurn = false;
  if (host.Mold() == PlayMold::Battle) {
    if (self.CheckBattleMove()) return;
    const SnakeObj* player = host.Character();
    if (self.isVisible && Random::Range(0, 100) >= 61 && self.bodies.size() <= 119 && player &&
        player->head) {
      self.targetAngle = Vector2Dir(player->head->position.xy() - h.xy());
      return;
    }
    const int stage = host.ShrinkIndex();
    self.DirChgInterval = self.deltaDirChg = stage < 3
                                                 ? Random::Range((2 * l) / 10.f + 1, (4 * l) / 10.f + 2)
                                                 : Random::Range((2 * l) / 10.f + 0.5f, (4 * l) / 10.f + 1);
    if (stage > 2) {
      // Within the refuge circle, not its box: a box corner can lie outside the safe circle.
      const Vec2 target = ZoneCircle::Of(host.RefugeArea()).RandomPoint();
      self.targetAngle = Vector2Dir(target - h.xy());
      return;
    }
    randomTurn = true;
  } else {
    const bool hasTarget = !(self.moveTarget == Vec3{});
    if (!hasTarget && !self.moveRect.Contains(h.xy())) {
      const float tx = self.moveRect.x + Random::Range(0.f, self.moveRect.w);
      const float ty = self.moveRect.y + Random::Range(0.f, self.moveRect.h);
      self.moveTarget = {tx, ty, 0};
    } else if (hasTarget && (self.moveTarget.xy() - h.xy()).Length() <= 3) {
      self.moveTarget = {};
    }
    if (!(self.moveTarget == Vec3{})) {
      self.targetAngle = Vector2Dir(self.moveTarget.xy() - h.xy());
      return;
    }
    self.DirChgInterval = self.deltaDirChg = Random::Range((2 * l) / 10.f + 1, (4 * l) / 10.f + 2);
    randomTurn = true;
  }
  if (randomTurn) {
    float A = Random::Range(0.f, 1.f) * 100 + 30;
    if (!(Random::Range(0.f, 1.f) > 0.5f)) A = -A;
    self.targetAngle = Vector2Dir({engine::Cos(A), engine::Sin(A)});
  }
}

bool SnakeObj::CheckBattleMove() {
  ArenaHost& host = ArenaHost::Ins();
  if (host.Mold() != PlayMold::Battle) return false;
  const ZoneCircle c3 = ZoneCircle::Of(host.RefugeArea());
  if (c3.Contains(head->position.xy())) return false;
  targetAngle = Vector2Dir(c3.center - head->position.xy());
  return true;
}
