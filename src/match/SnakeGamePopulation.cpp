// The match driver's population, food upkeep and view culling.
#include <algorithm>

#include "arena/SnakeConfig.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "match/MonoPoolSnake.h"
#include "match/RenderDieBreath.h"
#include "match/SnakeCamera.h"
#include "match/SnakeGame.h"
#include "player/SnakeSkin.h"

using engine::Vec3;

namespace {
// AI snakes are born up to a third of a cell right of and above their cell's centre.
constexpr float kBornJitter = 3.3333333f;
// Outside battle a dead AI snake comes back after this many seconds of game time.
constexpr float kRebornDelay = 5;
// Redraws of an AI look that came out like the player's; only a palette of one or two
// colours can use them up, and then the last draw stands.
constexpr int kLookRedraws = 16;

// One period of the colours a list shows along a body: segment i shows colors[i mod n].
std::vector<engine::Color> ColourPeriod(const std::vector<int>& colors,
                                        const std::vector<engine::Color>& palette) {
  std::vector<engine::Color> seq;
  seq.reserve(colors.size() + 1);
  // An index outside the palette shows as white, so two different bad indexes compare as equal.
  for (int c : colors)
    seq.push_back(c >= 0 && size_t(c) < palette.size() ? palette[size_t(c)] : engine::Color::White());
  // An empty list stands for a plain white body, which also keeps n above zero for the modulo in
  // SameBodyColours.
  if (seq.empty()) seq.push_back(engine::Color::White());
  const size_t n = seq.size();
  // Lengths are tried from the shortest up, and only divisors of n, since the list wraps round as
  // a whole. Red, blue, red, blue fails at 1, holds at 2 and is cut to red, blue; red, blue, red
  // stays at 3 because 2 does not divide it.
  for (size_t p = 1; p < n; ++p) {
    if (n % p != 0) continue;
    bool repeats = true;
    for (size_t i = p; i < n && repeats; ++i) repeats = seq[i] == seq[i - p];
    if (repeats) {
      seq.resize(p);
      break;
    }
  }
  return seq;
}
}  // namespace

// Two bodies match when their shortest periods are rotations of each other. Red, blue against
// blue, red, blue, red reduces to two colours on each side and matches at shift 1. Periods of
// different length cannot match, because both are already as short as they can be.
bool SnakeGame::SameBodyColours(const std::vector<int>& a, const std::vector<int>& b,
                                const std::vector<engine::Color>& palette) {
  const std::vector<engine::Color> pa = ColourPeriod(a, palette), pb = ColourPeriod(b, palette);
  if (pa.size() != pb.size()) return false;
  const size_t n = pa.size();
  for (size_t shift = 0; shift < n; ++shift) {
    bool same = true;
    for (size_t i = 0; i < n && same; ++i) same = pa[(i + shift) % n] == pb[i];
    if (same) return true;
  }
  return false;
}

void SnakeGame::BuildPlayFood() {
  SnakeMap& map = SnakeMap::Ins();
  for (int r = 0; r < SnakeMap::kRegionCount; ++r) map.Region(r).BuildOriginal();
}

// Spawns one wave of AI snakes from the mode's table. Successive calls step through the rows and
// wrap round: with three rows, the fourth call uses the first again. The empty check must come
// before the modulo, and leaving there does not advance the wave counter.
void SnakeGame::BuildPlayAI() {
  const SnakeItems::Turns& table = Data().mold == PlayMold::Timing   ? SnakeItems::TurnTiming
                                   : Data().mold == PlayMold::Battle ? SnakeItems::TurnBattle
                                                                     : SnakeItems::TurnEndless;
  if (table.empty()) {
    engine::Log::Error("no AI spawn waves for this mode; the match has no AI snakes");
    return;
  }
  const std::vector<int>& row = table[size_t(tmpBuildAiNum) % table.size()];
  // The whole row is repeated CrowdFactor times; copies share a cell but draw their own jitter.
  for (int copy = 0; copy < CrowdFactor; ++copy) {
    for (int id : row) {
      auto it = SnakeItems::items.find(id);
      if (it == SnakeItems::items.end()) {
        engine::Log::Error("spawn wave names AI record " + std::to_string(id) + ", which SnakeItems lacks");
        continue;
      }
      const SnakeItem& item = it->second;
      float u = engine::Random::Range(0.0f, kBornJitter);
      float v = engine::Random::Range(0.0f, kBornJitter);
      // Cells are 10 units wide and counted from -50. A born.x of 3 with no delta gives -20, and
      // the jitter moves it to at most about -16.67.
      Vec3 at{float((item.born.x + deltaBornX) * 10 - 50) + u,
              float((item.born.y + deltaBornY) * 10 - 50) + v, 0};
      SnakeObj* snake = BuildOneRandom(at, item.style, item.nutrition);
      snake->Init(item);
      snake->PlayStart(false);
    }
  }
  tmpBuildAiNum += 1;
}

// Returns a snake that is already in the snakes list but not yet started; BuildPlayAI still has to
// call Init and PlayStart. A style other than 1, 2 or 3 falls back to node1.
SnakeObj* SnakeGame::BuildOneRandom(Vec3 position, int style, int nutrition) {
  const std::vector<std::string>& nodes = style == 1   ? SnakeConfig::node2
                                          : style == 2 ? SnakeConfig::node3
                                          : style == 3 ? SnakeConfig::node4
                                                       : SnakeConfig::node1;
  auto skin = std::make_shared<SnakeSkin>();
  skin->eye = engine::Random::Range(0, content.eyeCount);
  skin->mouth = engine::Random::Range(0, content.mouthCount);
  skin->nodes = nodes;
  // Counting from 0 through kLookRedraws allows one first draw plus 16 redraws. Without a player
  // skin to compare with, the first draw stands.
  for (int draw = 0; draw <= kLookRedraws; ++draw) {
    skin->colors.clear();
    // Each colour gets in with a chance of about one in ten, so the list may stay empty, which the
    // comparison treats as white.
    for (int i = 0; i < int(content.colors.size()); ++i)
      if (engine::Random::Range(0, 100) <= 9) skin->colors.push_back(i);
    if (!mySkin || !SameBodyColours(skin->colors, mySkin->colors, content.colors)) break;
  }
  SnakeObj* snake = SnakeObj::Create(position);
  snake->isCharacter = false;
  snake->OnBuild(skin, 0, GetNick(nutrition));
  snakes.push_back(snake);
  return snake;
}

// Nutrition above 2000 takes a name out of nicks, so that entry is not handed out twice. At 2000
// or less, or once nicks has run out, the name comes from content.nicks, where repeats are
// possible.
std::string SnakeGame::GetNick(int nutrition) {
  if (nutrition > 2000 && !nicks.empty()) {
    size_t i = size_t(engine::Random::Range(0, int(nicks.size())));
    std::string nick = std::move(nicks[i]);
    nicks.erase(nicks.begin() + std::ptrdiff_t(i));
    return nick;
  }
  if (content.nicks.empty()) return std::string();
  return content.nicks[size_t(engine::Random::Range(0, int(content.nicks.size())))];
}

// Takes the snake off the list, shows its death and settles when it goes back to the pool. The
// player, and any snake in battle, is released at once; otherwise the release waits for the
// rebirth, because ReBorn still reads the dead snake's data, skin and name.
void SnakeGame::OnSnakeBeDefeated(SnakeObj& snake) {
  RemoveSnake(&snake);
  ShowDeath(snake);
  if (!snake.isCharacter) counters.aiDeaths += 1;
  if (snake.isCharacter || isBattle_) {
    SnakeObj::Release(&snake);
    return;
  }
  int64_t matchId = PlayTimeId;
  SnakeObj* previous = &snake;
  ++pendingRebirths_;
  // Linked to the driver's object: a rebirth still waiting when the match's scene goes away
  // dies with it (the pool the snake would go back to goes too).
  engine::Tweens::NewSequence()
      ->AppendInterval(kRebornDelay)
      ->AppendCallback([this, previous, matchId] {
        // The count drops even when the rebirth is then refused, so it matches the callbacks still
        // waiting.
        --pendingRebirths_;
        // The match id captured at death keeps a snake of an earlier match out of the present one.
        if (matchId == PlayTimeId && (status == GameStatus::Playing || status == GameStatus::Reviving))
          ReBorn(previous);
        // The rebirth has read what it needs; the dead snake goes back to the pool either way.
        SnakeObj::Release(previous);
      })
      ->SetLink(gameObject());
}

// Each death is remembered, but the burst is drawn only for a visible snake or the player. With
// neither a head nor a radar entry there is no place to draw it.
void SnakeGame::ShowDeath(const SnakeObj& snake) {
  RenderDieBreath::RememberDeath(snake.BuildIndex, snake.skin);
  if (!snake.isVisible && !snake.isCharacter) return;
  // The player's segments are already gone; its head's last place is on the radar.
  Vec3 at;
  if (snake.head) {
    at = snake.head->position;
  } else if (const DiesRadar::Entry* e = SnakeMap::Ins().diesRadar.Find(snake.BuildIndex)) {
    at = e->pos;
  } else {
    return;
  }
  MonoPoolSnake::SpawnDieBurst(snake, at);
}

// Builds a new object that carries on the old snake's record, look and name, so previous must stay
// out of the pool until this returns.
void SnakeGame::ReBorn(SnakeObj* previous) {
  float u = engine::Random::Range(0.0f, kBornJitter);
  float v = engine::Random::Range(0.0f, kBornJitter);
  Vec3 at{float(previous->data.born.x * 10 - 50) + u, float(previous->data.born.y * 10 - 50) + v, 0};
  SnakeObj* snake = SnakeObj::Create(at);
  snake->isCharacter = false;
  snake->Inherit(*previous);
  snake->OnBuild(previous->skin, 0, previous->roleName);
  snakes.push_back(snake);
  snake->PlayStart(true);
  counters.aiRebirths += 1;
}

// Updates all snakes first and settles deaths afterwards. RemoveSnake erases from the list, and
// doing that inside the first loop would shift the next snake into an index already passed and
// skip its update.
void SnakeGame::AIUpdate() {
  diesTmp.clear();
  for (size_t i = 0; i < snakes.size(); ++i) {
    SnakeObj* snake = snakes[i];
    snake->ObjUpdate();
    if (snake->isDie) {
      diesTmp.push_back(snake);
    } else {
      snake->SetVisible(snake->regions.Intersects(viewRegion));
    }
  }
  for (SnakeObj* snake : diesTmp) {
    // Once the match is decided the player's death is cancelled, and this test comes first so that
    // propDun is not spent on it.
    if (snake->isCharacter && MatchDecided()) {
      snake->isDie = false;
    } else if (snake->isCharacter && Data().propDun) {
      // The flag is cleared on use, so it cancels one death and the next goes through to
      // BeDefeated.
      Data().propDun = false;
      snake->OnDunOver();
      snake->isDie = false;
    } else {
      snake->BeDefeated();
    }
  }
}

void SnakeGame::FoodUpdate() {
  SnakeMap& map = SnakeMap::Ins();
  // Regions out of view are updated too, so food upkeep does not depend on the camera.
  for (int r = 0; r < SnakeMap::kRegionCount; ++r) map.Region(r).OnUpdate();
  // A dead snake's place stays on the radar while more than 9 of its remains are left.
  map.diesRadar.RemoveAtMost(9);
}

namespace {
struct CullBox {
  float cx, cy, halfW, halfH;
};

// Scales the half extents by the camera's zoom relative to the default. The 2.5 margin and widen
// are added unscaled: a half width of 10 at twice the default size gives 10 * 2 + 2.5 = 22.5.
CullBox CullingBox(const SnakeCamera* rig, float widthHalf, float heightHalf, float widen) {
  float z = 1;
  Vec3 c;
  if (rig) {
    if (rig->Camera) z = rig->Camera->orthographicSize / SnakeCamera::kDefaultOrtho;
    c = rig->gameObject()->transform().position();
  }
  return {c.x, c.y, widthHalf * z + widen + 2.5f, heightHalf * z + widen + 2.5f};
}
}  // namespace

// Shows the regions under the camera and hides those it has left. Going from regions 4 and 5 to 5
// and 6 shows 5 and 6 and hides 4.
void SnakeGame::ViewRegionUpdate() {
  CullBox box = CullingBox(Camera, widthHalf, heightHalf, 0);
  tmpRegions.Clear();
  cmpRegions.Clear();
  SnakeMap::GetCoverRegion(engine::Vec2{box.cx, box.cy}, tmpRegions, box.halfW, box.halfH);
  SnakeMap& map = SnakeMap::Ins();
  for (int i = 0; i < tmpRegions.count; ++i) {
    int r = tmpRegions.ids[i];
    cmpRegions.Add(r);
    map.Region(r).SetVisible(true);
  }
  for (int r = 0; r < SnakeMap::kRegionCount; ++r)
    if (viewRegion.Has(r) && !cmpRegions.Has(r)) map.Region(r).SetVisible(false);
  // This must come last, since the loop above needs the previous set to find what to hide.
  viewRegion = cmpRegions;
}

// Widening the box by the radius means an entity counts as out only when its whole circle is past
// the edge; exactly on the widened edge is still in.
bool SnakeGame::IsOutCamera(const SnakeEntity& entity, float radius) const {
  CullBox box = CullingBox(Camera, widthHalf, heightHalf, radius);
  float x = entity.position.x, y = entity.position.y;
  return x > box.cx + box.halfW || x < box.cx - box.halfW || y > box.cy + box.halfH || y < box.cy - box.halfH;
}

// Goes back to body0 at index 0; without a config asset the count is 0.
void SnakeGame::AIBodyCfgReset() {
  bcIndex = 0;
  bodyCfg = body0;
  bcCount = BodyConfigAsset ? int(BodyConfigAsset->items.size()) : 0;
}

// Only drops the pointer and keeps the others in order; releasing the snake is left to the caller,
// and an unlisted snake is ignored.
void SnakeGame::RemoveSnake(SnakeObj* snake) {
  auto it = std::find(snakes.begin(), snakes.end(), snake);
  if (it != snakes.end()) snakes.erase(it);
}
