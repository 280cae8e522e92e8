// Collision and bounds, kill credit, defeat and the shield.
#include <algorithm>
#include <cmath>

#include "arena/ArenaDelays.h"
#include "arena/ArenaHost.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"

void SnakeObj::CheckDie() {
  if (isDie) return;
  const engine::Vec3 h = head->position;
  // The shield does not protect against leaving the arena.
  if (h.x < SnakeMap::MapLeft || h.x > SnakeMap::MapRight || h.y < SnakeMap::MapBottom ||
      h.y > SnakeMap::MapTop) {
    isDie = true;
    return;
  }
  if (isShield) return;
  SnakeMap& map = SnakeMap::Ins();
  ArenaHost& host = ArenaHost::Ins();
  // The first touching segment in list order decides: within a region that is the one
  // registered earliest (smallest stamp); regions are taken in the head's order.
  const SnakeBody* first = nullptr;
  const float headRadius = head->radius;
  for (int k = 0; k < head->nodeCount && !first; ++k) {
    // No segment's edge reaches farther than the largest radius from its centre.
    const float scan = (map.maxSegmentRadius + headRadius) * 1.001f;
    map.ForEachSnakeNear(head->nodes[k], h.x, scan, [&](const SnakeBody& seg) {
      const float dx = seg.position.x - h.x, dy = seg.position.y - h.y;
      const float reach = seg.radius + headRadius;
      // Far apart on either axis: no touch (with a margin, so rounding never decides here).
      // One comparison for both axes, so the branch is almost always taken the same way.
      if (std::max(std::fabs(dx), std::fabs(dy)) > reach * 1.001f) return false;
      const SnakeObj* other = seg.obj;
      if (other == this || !other || other->isShield || other->isDie) return false;
      if (first && first->stamp < seg.stamp) return false;
      if (!(std::sqrt(dx * dx + dy * dy) < reach)) return false;
      first = &seg;
      return false;
    });
  }
  if (map.watch) map.watch->OnTouch(*this, first);
  if (!first) return;
  SnakeObj* other = first->obj;
  if (isCharacter && first->index == 0) {
    // The player wins every head-on meeting.
    other->isDie = true;
    OnSelfKillOne();
  } else if (!other->isCharacter && !isVisible && map.diesRadar.Count() >= 8) {
    // Off screen with many remains already lying around: spare the arena another death.
  } else {
    isDie = true;
    if (other->isCharacter)
      OnSelfKillOne();
    else if (isCharacter && !host.PropDun())
      host.TipBeKill(other->roleName);
  }
}

void SnakeObj::OnSelfKillOne() { ArenaHost::Ins().OnSelfKillOne(); }

void SnakeObj::BeDefeated() {
  ArenaHost& host = ArenaHost::Ins();
  SnakeMap& map = SnakeMap::Ins();
  map.AddSnakeFood(*this);
  if (minPoint) host.MinMapDeSpawnItem(minPoint);
  minPoint = nullptr;
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) {
    map.mapSnake.Remove(it->entityId);
    map.RemoveSnakeFromRegion(*it);
  }
  if (isCharacter) {
    ReleaseBodies();
  } else {
    // The views flash for a moment before the segments go.
    dieTime = host.GameTime();
    bodiesPending_ = true;
    ArenaDelays::Post(0.145f, ArenaDelays::Kind::ReleaseBodies, this);
  }
  if (isCharacter) host.OnCharacterDefeated();
  host.OnSnakeBeDefeated(*this);
  isCharacter = false;
}

void SnakeObj::ReleaseBodies() {
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) it->DeSpawn();
  bodies.clear();
  head = nullptr;
  // A shield still showing goes with its snake.
  if (shield) shield->DeSpawn();
  shield = nullptr;
  const bool wasPending = bodiesPending_;
  bodiesPending_ = false;
  if (wasPending && released_) ToPool();
}

void SnakeObj::ShieldUpdate() {
  if (!isShield) return;
  shieldTime -= ArenaHost::Ins().DeltaTime();
  if (shieldTime >= 0) return;
  isShield = false;
  if (speed <= OriginalSpeed) SetGlow(false);
  if (shield) shield->DeSpawn();
  shield = nullptr;
}

void SnakeObj::OnDunOver() {
  shieldTime = 4;
  isShield = true;
  if (!shield) {
    shieldObj_.Bind(this);
    shield = &shieldObj_;
    shield->OnShowHide(isVisible);
  }
  SetGlow(true);
}
