// A snake as a moving, growing chain: building, starting, the per-frame update, steering,
// the follow rule, growth and shrinking, visibility and the size pulse.
#include "arena/SnakeObj.h"

#include <algorithm>
#include <cmath>

#include "arena/ArenaDelays.h"
#include "arena/ArenaHost.h"
#include "arena/ArenaViews.h"
#include "arena/ReserveResident.h"
#include "arena/SnakeMap.h"
#include "engine/core/DetMath.h"
#include "engine/core/Random.h"

using engine::Random;
using engine::Vec2;
using engine::Vec3;

namespace {
// Owns the snakes for the whole run, while idle lists those free to take. Because owned holds
// pointers, its growth never moves a snake, so raw pointers in idle and elsewhere stay valid.
struct SnakePool {
  std::vector<std::unique_ptr<SnakeObj>> owned;
  std::vector<SnakeObj*> idle;
  size_t warmedSegments = 0;  ///< the most segments WarmPool asked for
};
SnakePool& Pool() {
  static SnakePool pool;
  return pool;
}

}  // namespace

// The added quarter turn puts heading 0 along negative y: (0, -1) gives 0, (1, 0) gives 90 and (0,
// 1) gives 180. Results run up to 270, so compare headings as wrapped angles.
float SnakeObj::Vector2Dir(Vec2 v) { return engine::Atan2(v.y, v.x) * 180.f / engine::kPi + 90.f; }

SnakeObj* SnakeObj::Create(Vec3 position) {
  SnakePool& pool = Pool();
  SnakeObj* s;
  if (pool.idle.empty()) {
    pool.owned.push_back(std::unique_ptr<SnakeObj>(new SnakeObj()));
    s = pool.owned.back().get();
  } else {
    s = pool.idle.back();
    pool.idle.pop_back();
  }
  s->Reset(position);
  return s;
}

void SnakeObj::WarmPool(int count, int segments) {
  SnakePool& pool = Pool();
  while (int(pool.idle.size()) < count) {
    pool.owned.push_back(std::unique_ptr<SnakeObj>(new SnakeObj()));
    pool.idle.push_back(pool.owned.back().get());
  }
  pool.warmedSegments = std::max(pool.warmedSegments, size_t(segments));
  for (SnakeObj* s : pool.idle) {
    ReserveResident(s->bodies, size_t(segments));
    s->roleName.reserve(32);
  }
}

size_t SnakeObj::StorageSegments() {
  int longest = DefaultMaxBodyLen;
  for (const auto& [name, record] : SnakeItems::items) longest = std::max(longest, record.maxBody);
  return std::max(size_t(longest + 4 * 9), Pool().warmedSegments);
}

void SnakeObj::Release(SnakeObj* snake) {
  if (snake->released_) return;  // handed back twice: the pool must not hold it twice
  snake->released_ = true;
  if (snake->bodiesPending_) return;  // ReleaseBodies finishes the hand-back
  snake->ToPool();
}

// The generation moves on at hand-back, not at the next Create, so delayed calls from the finished
// life are already stale while the snake sits idle.
void SnakeObj::ToPool() {
  generation += 1;
  Pool().idle.push_back(this);
}

void SnakeObj::Reset(Vec3 position) {
  // Every field back to its built value, keeping the storage of the segment list and name.
  std::vector<SnakeBody> keepBodies = std::move(bodies);
  // The assignment below would replace these buffers, and resetting the generation would let old
  // delayed calls match again, so all three are carried across it.
  std::string keepName = std::move(roleName);
  const uint32_t gen = generation;
  *this = SnakeObj();
  bodies = std::move(keepBodies);
  bodies.clear();
  roleName = std::move(keepName);
  roleName.clear();
  generation = gen;
  // The field's own default is a fixed 3.5, while OriginalSpeed can be changed at run time.
  speed = OriginalSpeed;
  // A past life that outgrew the common storage size gives the excess back, so pooled
  // snakes do not keep the storage of their longest life.
  const size_t storage = StorageSegments();
  // clear() keeps the capacity, so swapping with an empty vector is what actually frees it.
  if (bodies.capacity() > storage) std::vector<SnakeBody>().swap(bodies);
  ReserveResident(bodies, storage);  // empty here: nothing in the index points into it

  Index += 1;
  BuildIndex = Index;
  HeadSort = Index * 400 - 32768;
  AppendBody(position);
  for (int i = 1; i <= 8; ++i) AppendBody(position + Vec3{0, OriginalSpace * float(i), 0});
  for (int i = 0; i < int(bodies.size()); ++i) bodies[i].OnBodyBuild(i);
}

// Segments are referred to by address from head, from mapSnake and from the region lists. Any
// growth of the vector has to come through here, or those pointers would dangle.
void SnakeObj::ReserveBodies(size_t n) {
  if (bodies.capacity() >= n) return;
  const SnakeBody* old = bodies.data();
  bodies.reserve(std::max(n, bodies.capacity() * 2));
  if (!bodies.empty()) head = &bodies[0];
  if (bodies.data() == old) return;
  // The storage moved: the index must point at the segments' new places.
  SnakeMap& map = SnakeMap::Ins();
  for (SnakeBody& b : bodies) {
    // Segments that are not registered in mapSnake stay unregistered; a move of storage must not
    // add them.
    if (map.mapSnake.Find(b.entityId)) map.mapSnake.Set(b.entityId, &b);
    map.Repoint(b);
  }
}

void SnakeObj::AppendBody(Vec3 position) {
  ReserveBodies(bodies.size() + 1);
  bodies.emplace_back().Init(position, this);
  head = &bodies[0];
}

SnakeObj* SnakeObj::OnBuild(std::shared_ptr<SnakeSkin> skin_, int score_, const std::string& name) {
  roleName = name;
  skin = std::move(skin_);
  totalNutrition = 0;
  totalScore = 0;
  score = score_;
  minPoint = ArenaHost::Ins().MinMapBuildItem(*this);
  if (minPoint) minPoint->SetPosition(head->position);
  return this;
}

int SnakeObj::BuildLvl(int n) {
  if (n > 33000) return 6;
  if (n > 9999) return 5;
  if (n > 4999) return 4;
  if (n > 2499) return 3;
  if (n > 1199) return 2;
  return 1;
}

// Sets up a freshly built snake from its record. Level and score come from the full nutrition,
// because the battle cut to 88 percent is applied last. Higher levels decide faster:
// UpdateInterval is 0.275 s at level 1 and 0.15 s at level 6.
void SnakeObj::Init(const SnakeItem& record) {
  data = record;
  lvl = BuildLvl(record.nutrition);
  nutrition = record.nutrition;
  maxBodyLen = record.maxBody;
  const float l = float(lvl);
  UpdateInterval = (1 - l / 10.f) * 0.25f + 0.05f;
  DirChgInterval = deltaDirChg = Random::Range((2 * l) / 10.f + 1, (4 * l) / 10.f + 2);
  judgeRange = record.judgeRadius;
  safeRange = tmpSafeRange = record.safeRadius;
  score = nutrition * 3;
  viewRange = l / 10.f * 2 + 3.5f;
  // Converts inclusive cell numbers to world units, with 10-unit cells and cell 5 spanning -5 to
  // 5. Cells 1 to 3 give a start of -45 and a width of 30, ending at -15.
  moveRect = {(float(record.minMove.x) - 5.5f) * 10, (float(record.minMove.y) - 5.5f) * 10,
              float(record.maxMove.x - record.minMove.x) * 10 + 10,
              float(record.maxMove.y - record.minMove.y) * 10 + 10};
  avoidWeight = record.avoidWeight;
  // The sum adds to the existing total, so it relies on the zero that Reset leaves.
  if (avoidWeight)
    for (const auto& w : *avoidWeight) avoidWeightTotal += w.y;
  avoidParam = record.avoidParam;
  attackProb = record.attackProb;
  attackCD = record.attackCD;
  if (ArenaHost::Ins().Mold() == PlayMold::Battle) nutrition = int(float(nutrition) * 0.88f);
}

// Init runs first and the copies then overwrite its fresh random rolls. The halving follows any
// battle cut, but the score keeps the full value: a record of 1000 in battle gives nutrition 440
// and score 4000, before PlayStart adds its own bonus.
SnakeObj* SnakeObj::Inherit(const SnakeObj& previous) {
  Init(previous.data);
  nutrition = nutrition / 2;
  lvl = previous.lvl;
  UpdateInterval = previous.UpdateInterval;
  DirChgInterval = deltaDirChg = previous.DirChgInterval;
  judgeRange = previous.judgeRange;
  safeRange = tmpSafeRange = previous.safeRange;
  viewRange = previous.viewRange;
  maxBodyLen = previous.maxBodyLen;
  moveRect = previous.moveRect;
  avoidWeight = previous.avoidWeight;
  avoidWeightTotal = previous.avoidWeightTotal;
  avoidParam = previous.avoidParam;
  attackProb = previous.attackProb;
  attackCD = previous.attackCD;
  if (ArenaHost::Ins().Mold() == PlayMold::Battle) score += 1000;
  totalScore = score;
  totalNutrition = nutrition;
  return this;
}

void SnakeObj::PlayStart(bool isReborn) {
  targetScale = OriginalScale;
  localScale.x = localScale.y = OriginalScale;
  isShield = true;
  head->moveBreathMul = 1;
  dieTime = 0;
  bool glow;
  shieldTime = 4;
  if (isCharacter || nutrition <= 0 || isReborn) {
    shieldObj_.Bind(this);
    shield = &shieldObj_;
    glow = true;
  } else {
    // A fresh AI snake is born at the length its nutrition buys, without a visible shield.
    JudgeGrowUp();
    // Jumps straight to the grown scale, which CheckChangeSize would otherwise approach by 0.005
    // per half second.
    localScale.x = localScale.y = targetScale;
    glow = false;
  }
  // Comes after JudgeGrowUp so that newly added segments get the same glow.
  SetGlow(glow);
  targetAngle = Random::Range(-180.f, 180.f);
  if (ArenaHost::Ins().Mold() == PlayMold::Battle) {
    score += 1000;
    totalScore += 1000;
  }
}

void SnakeObj::ObjUpdate() {
  // Sits before the stride test so the shield is updated on skipped frames too.
  ShieldUpdate();
  ArenaHost& host = ArenaHost::Ins();
  // Off screen a snake advances only on its stride frame, with movement doubled.
  if (!isVisible && host.FrameComp() != BuildIndex % host.FrameInterval()) return;
  // Emptied before Move, which collects this update's regions into it again.
  regions.Clear();
  bodyCount = int(bodies.size());
  BottleUpdate();
  CheckDie();
  if (!isDie) {
    // The order carries a decision through in one frame: AIUpdate picks targetAngle, CheckDirector
    // turns towards it and sets direction_, and Move steps along that direction.
    if (!isCharacter) AIUpdate();
    CheckDirector();
    SubScoreCheck();
    Move();
    CheckEatFood();
    CheckChangeSize();
    if (isCharacter && isVisible) PropCheck();
  }
  MinMapUpdate();
}

void SnakeObj::direction(Vec3 d) { direction_ = d; }

// Turns the head by a limited angle per frame. At a frame time of 0.02 s and rotMul 1 the limit is
// 7.2 degrees, or 10.8 with botAgility. Once on target it returns early and direction_ keeps its
// last value.
void SnakeObj::CheckDirector() {
  float a = head->angles.z;
  if (std::fabs(a - targetAngle) < 0.0001f) return;
  const float step = ArenaHost::Ins().DeltaTime() * float(rotSpeed) * rotMul * (botAgility ? 1.5f : 1.f);
  a = engine::Mathf::MoveTowardsAngle(a, targetAngle, step);
  head->angles.z = a;
  const Vec2 d = engine::Mathf::HeadingDir(a);
  direction_ = {d.x, d.y, 0};
}

// Moves the head, then walks the chain from front to back, so a segment follows the already
// updated position of the one ahead. Positions and radii are updated even off screen; just the
// pulse and drawing are skipped there.
void SnakeObj::Move() {
  ArenaHost& host = ArenaHost::Ins();
  SnakeMap& map = SnakeMap::Ins();
  const float step = speed * host.DeltaTime() * visibleMoveMul;
  deltaMove = direction_ * step;
  head->position = head->position + deltaMove;
  map.RefreshBodyRegion(*head);
  const float r = localScale.x * BodyRadiusMul;
  head->radius = r;
  // AIUpdate widens its scan by the map's largest radius and would miss threats if a segment
  // exceeded it.
  map.NoteSegmentRadius(r);
  const float m =
      std::sqrt(deltaMove.x * deltaMove.x + deltaMove.y * deltaMove.y + deltaMove.z * deltaMove.z);
  const size_t n = bodies.size();
  if (n >= 2) {
    const float space = localScale.x * TargetSpace;
    // This fraction holds the spacing steady. With space 0.12 and a step of 0.07, the gap opens to
    // 0.19 and f is 0.07 / 0.19, so the follower covers 0.07 and leaves 0.12. A step of zero gives
    // zero, and the chain rests.
    const float f = m / (m + space);
    SnakeBody* seg = bodies.data();
    SnakeMap::MoveBatch batch(map, regions);
    for (size_t k = 1; k < n; ++k) {
      SnakeBody& b = seg[k];
      const SnakeBody& p = seg[k - 1];
      const float vx = p.position.x - b.position.x;
      const float vy = p.position.y - b.position.y;
      b.follow = {vx, vy};
      const float d = std::sqrt(vx * vx + vy * vy);
      float t = f;
      if (d < space) {
        // Closer than the spacing: pull gently so bunched segments spread out.
        float c = 1 - (space - d) / space;
        // Before the limits, c equals d / space. With space 0.12, a gap of 0.08 gives 0.67 and is
        // capped at 0.5, 0.03 gives 0.25, and 0.006 gives 0.05 and is raised to 0.1.
        c = std::min(c, 0.5f);
        c = std::max(c, 0.1f);
        t = f * c;
      }
      const float ox = b.position.x, oy = b.position.y;
      b.position.x = ox + vx * t;
      b.position.y = oy + vy * t;
      b.radius = r;
      batch.Stepped(b, ox, oy);
    }
    batch.Close();
  }
  if (!isVisible) return;
  if (isMoveBreath && host.FrameIndex() % 2 == 0) {
    const bool sprint = speed > OriginalSpeed;
    const float delta = sprint ? MBreathAccMulDelta : MBreathNorMulDelta;
    const float low = sprint ? MBreathAccMulMin : MBreathNorMulMin;
    if (head->moveBreathMul > MBreathMulMax)
      head->moveBreathDelta = -delta;
    else if (head->moveBreathMul < low)
      head->moveBreathDelta = delta;
    head->moveBreathMul += head->moveBreathDelta;
    // The body continues from the head's value and direction, stepping once per segment and
    // turning back at the limits, so the pulse runs along the snake as a wave.
    float v = head->moveBreathMul, s = head->moveBreathDelta;
    for (SnakeBody& b : bodies) {
      if (b.index >= 1) {
        v += s;
        b.moveBreathMul = v;
        if (v > MBreathMulMax)
          s = -delta;
        else if (v < low)
          s = delta;
      }
      b.RenderUpdate();
    }
  } else {
    for (SnakeBody& b : bodies) b.RenderUpdate();
  }
}

// Sets the speed from OriginalSpeed, so repeated calls do not compound. Factor 1 may add or remove
// segments through JudgeGrowUp.
void SnakeObj::ChangeSpeed(int factor) {
  speed = OriginalSpeed * float(factor);
  if (!isShield) SetGlow(factor > 1);
  // Growth held back during a sprint happens as soon as it ends.
  if (factor == 1) JudgeGrowUp();
}

void SnakeObj::SetGlow(bool glow) {
  isGlow = glow;
  for (SnakeBody& b : bodies)
    if (b.render) b.render->SetGlow(glow);
}

void SnakeObj::SetVisible(bool v) {
  if (v != isVisible) {
    isVisible = v;
    for (SnakeBody& b : bodies) b.OnShowHide();
    if (shield) shield->OnShowHide(v);
    isMoveBreath = v && head && head->render && head->render->PulseSetting();
  }
  // Set even when visibility did not change: a new snake starts hidden with a multiplier of 1, and
  // its first hidden call must still raise it to 2 to match the stride updates.
  visibleMoveMul = v ? 1.f : 2.f;
}

// Fills 38 entries, which must exist before JudgeGrowUp reads them. Costs run 18, 36, 54, 72, 90,
// 342, then rise with the scale gain: entry 6 gains 0.007 and costs 342 + 25 = 367.
void SnakeObj::InitGrowUp() {
  GrowUpNutrition.clear();
  GrowUpScale.clear();
  for (int i = 0; i < 5; ++i) {
    GrowUpNutrition.push_back(18 * (i + 1));
    GrowUpScale.push_back(0.f);
  }
  GrowUpNutrition.push_back(342);
  GrowUpScale.push_back(0.005f);
  for (int i = 6; i < 38; ++i) {
    const float s = GrowUpScale[i - 1] + 0.002f;
    GrowUpScale.push_back(s);
    GrowUpNutrition.push_back(GrowUpNutrition[i - 1] + int(2.0 * (double(s) / 0.01 * 18.0)));
  }
}

// Trades nutrition for blocks of 9 segments, keeping the remainder. Nine segments with nutrition
// 60 pay 18 and 36, keep 6 and grow to 27. During a sprint nothing is traded.
void SnakeObj::JudgeGrowUp() {
  int a = int(bodies.size()) - 1;
  if (speed <= OriginalSpeed) {
    if (nutrition >= 0) {
      int g = 0;
      for (;;) {
        const int i = std::min((a + g) / 9, 37);
        if (nutrition < GrowUpNutrition[i]) break;
        nutrition -= GrowUpNutrition[i];
        targetScale += GrowUpScale[i] * 1.28f;
        g += 9;
      }
      if (g > 0) AddBody(g);
      a += g;
    }
    if (nutrition < 0) {
      // Length is repaid block by block, the block just below the current length first.
      int g = 0;
      for (;;) {
        const int b = a + g;
        const int q = b / 9;
        // Picks the entry that growth paid for the same block, so shrinking refunds the same
        // amount. With 27 segments, b is 26 and q is 2, giving entry 1, whose 36 bought segments
        // 19 to 27.
        const int i = q > 38 ? 37 : (b > 8 ? q - 1 : 0);
        if (GrowUpNutrition[i] > -nutrition) break;
        nutrition += GrowUpNutrition[i];
        targetScale -= GrowUpScale[i] * 1.28f;
        g -= 9;
      }
      if (g < 0) SubBody(-g);
      a += g;
    }
  }
  if (isCharacter) ArenaHost::Ins().RecordCharacterSize(score, a);
}

void SnakeObj::AddBody(int count) {
  if (bodies.empty()) return;
  ReserveBodies(bodies.size() + size_t(count));
  // A copy, not a reference, since bodies changes below. New segments start stacked on the tail
  // and spread out as Move pulls the chain along.
  const Vec3 tail = bodies.back().position;
  for (int k = 0; k < count; ++k) {
    AppendBody(tail);
    SnakeBody& b = bodies.back();
    b.OnBodyBuild(int(bodies.size()) - 1);
    b.OnShowHide();
  }
}

void SnakeObj::SubBody(int count) {
  // A cut that would leave fewer than 8 segments is refused whole, not shortened: 18 minus 9 goes
  // ahead, 9 minus 9 does nothing.
  if (isDie || int(bodies.size()) - count < 8) return;
  SnakeMap& map = SnakeMap::Ins();
  for (int k = 0; k < count; ++k) {
    SnakeBody& b = bodies.back();
    // The map holds pointers to the segment, so both of its entries go before the segment is
    // destroyed.
    map.mapSnake.Remove(b.entityId);
    map.RemoveSnakeFromRegion(b);
    b.DeSpawn();
    bodies.pop_back();
  }
}

void SnakeObj::CheckChangeSize() {
  lastSizeCheck += ArenaHost::Ins().DeltaTime();
  if (lastSizeCheck < SizeChangeInterval) return;
  lastSizeCheck = 0;
  // The drawn scale only grows; after shrinking it waits for the next start.
  if (targetScale - localScale.x > 0.005f) {
    localScale.x += 0.005f;
    localScale.y += 0.005f;
  }
  // The camera follows the target scale, not the drawn one: 0.21 gives 1 and 0.31 gives 1.075.
  if (isCharacter && bodyCount >= SizeChangeMinLen)
    ArenaHost::Ins().SetCameraTargetSpace((targetScale - 0.21f) * 0.75f + 1);
}

void SnakeObj::MinMapUpdate() {
  minMapUpdateDelta += ArenaHost::Ins().DeltaTime();
  // The player's marker moves on every call, an AI's after 0.4 s of accumulated frame time.
  if ((minMapUpdateDelta >= 0.4f || isCharacter) && minPoint && head) {
    minPoint->SetPosition(head->position);
    if (isCharacter) minPoint->SetRotation(head->angles.z);
    minMapUpdateDelta = 0;
  }
}
