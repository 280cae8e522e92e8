#include "arena/SnakeMap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "arena/ArenaHost.h"
#include "arena/ArenaViews.h"
#include "arena/ReserveResident.h"
#include "arena/SnakeBody.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"
#include "engine/core/Log.h"

SnakeMap& SnakeMap::Ins() {
  static SnakeMap map;
  return map;
}

namespace {
// Floats in the order of their values, as unsigned keys (for a bisection over floats).
uint32_t OrderKey(float f) {
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}
float FromOrderKey(uint32_t k) {
  const uint32_t u = (k & 0x80000000u) ? (k & 0x7fffffffu) : ~k;
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}
}  // namespace

SnakeMap::SnakeMap() {
  for (int c = 0; c < int(cellLo_.size()); ++c) {
    uint32_t lo = OrderKey(-1000.f), hi = OrderKey(1000.f);  // CellOf(lo) < c <= CellOf(hi)
    while (hi - lo > 1) {
      const uint32_t mid = lo + (hi - lo) / 2;
      if (CellOf(FromOrderKey(mid)) >= c)
        hi = mid;
      else
        lo = mid;
    }
    cellLo_[size_t(c)] = FromOrderKey(hi);
    cellBelow_[size_t(c)] = FromOrderKey(hi - 1);
  }
  for (auto& v : foods_.slots) ReserveResident(v, 768);
  ReserveResident(leavingFood, 1024);
  // Room for a giant coiled up in one region, holes included, so play never grows these.
  for (auto& v : segs_) ReserveResident(v, 768);
}
SnakeMap::~SnakeMap() = default;

engine::Vec3 SnakeMap::RegionCentre(int r) {
  int i = r / MapGrid.y, j = r % MapGrid.y;
  return {float((i - MapGrid.x / 2) * 10), float(j * 10 - (MapGrid.y / 2) * 10), 0};
}

void SnakeMap::Init(IMapView* view) {
  render = view;
  InitMapInfo();
  EntityReset();
  regions.clear();
  RegionName.clear();
  for (int i = 0; i < MapGrid.x; ++i) {
    RegionName.emplace_back();
    for (int j = 0; j < MapGrid.y; ++j) {
      std::string name = std::to_string(i) + "^" + std::to_string(j);
      RegionName[i].push_back(name);
      int r = RegionIndex(i, j);
      IRegionView* rv = render ? render->CreateRegionView(name, RegionCentre(r)) : nullptr;
      regions.push_back(std::make_unique<SnakeRegion>(name, r, rv));
      SnakeRegion& region = *regions.back();
      region.SetVisible(false);
      if (i == 0)
        region.SetBorder(3);
      else if (i == MapGrid.x - 1)
        region.SetBorder(4);
      if (j == 0)
        region.SetBorder(2);
      else if (j == MapGrid.y - 1)
        region.SetBorder(1);
    }
  }
  const int lastI = MapGrid.x - 1, lastJ = MapGrid.y - 1;
  regions[RegionIndex(0, 0)]->SetBorder(44);
  regions[RegionIndex(lastI, 0)]->SetBorder(33);
  regions[RegionIndex(0, lastJ)]->SetBorder(11);
  regions[RegionIndex(lastI, lastJ)]->SetBorder(22);
}

void SnakeMap::InitMapInfo() {
  const float d = float(ArenaHost::Ins().DeltaBornX());
  const float a = 5 - d + 0.5f;
  MinMapPosMul = 5.5f / a;
  MinPointSize = {5 / MinMapPosMul, 5 / MinMapPosMul};
  const float R = (50 - 10 * d) + 5;
  GridWarn = R - 3.5f;
  MapLeft = -R + 0.5f;
  MapRight = R - 0.5f;
  MapTop = R - 0.5f;
  MapBottom = -R + 0.5f;
  if (render) {
    render->SetMiniMapPanel(20 * a, MinMapPosMul);
    render->InitMap(R);
  }
}

void SnakeMap::GetCoverRegion(engine::Vec2 c, RegionList& result, float w, float h) {
  // 5.5 is half the grid plus one half; it is a fixed constant of the grid's placement.
  const int x0 = std::max(0, CellOf(c.x - w));
  const int x1 = std::min(MapGrid.x - 1, CellOf(c.x + w));
  const int y0 = std::max(0, CellOf(c.y - h));
  const int y1 = std::min(MapGrid.y - 1, CellOf(c.y + h));
  for (int row = y0; row <= y1; ++row)
    for (int col = x0; col <= x1; ++col)
      if (result.count < kRegionCount) result.ids[result.count++] = uint8_t(RegionIndex(col, row));
}

void SnakeMap::GetCoverRegion(engine::Vec2 c, std::vector<std::string>& result, float w, float h) const {
  RegionList list;
  GetCoverRegion(c, list, w, h);
  for (int k = 0; k < list.count; ++k) {
    int r = list.ids[k];
    result.push_back(RegionName[r / MapGrid.y][r % MapGrid.y]);
  }
}

void SnakeMap::Register(SnakeEntity& e, Lists& lists) {
  const float cx = e.position.x, cy = e.position.y, w = e.radius;
  const int x0 = std::max(0, CellOf(cx - w));
  const int x1 = std::min(MapGrid.x - 1, CellOf(cx + w));
  const int y0 = std::max(0, CellOf(cy - w));
  const int y1 = std::min(MapGrid.y - 1, CellOf(cy + w));
  int k = 0;
  for (int row = y0; row <= y1; ++row) {
    for (int col = x0; col <= x1 && k < SnakeEntity::kMaxNodes; ++col) {
      const int r = RegionIndex(col, row);
      auto& slots = lists.slots[r];
      // A full list squeezes its holes out before it grows (the order stays).
      if (slots.size() == slots.capacity() && lists.holes[r] > 0) Compact(lists, r);
      e.nodes[k] = uint8_t(r);
      e.links[k] = int(slots.size());
      slots.push_back({&e, k, e.position.x, e.position.y, e.radius});
      ++k;
    }
  }
  e.nodeCount = uint8_t(k);
  e.hasNodes = true;
}

void SnakeMap::Unregister(SnakeEntity& e, Lists& lists) {
  for (int k = 0; k < e.nodeCount; ++k) {
    const int r = e.nodes[k];
    lists.slots[r][size_t(e.links[k])].entity = nullptr;
    if (++lists.holes[r] > 32 && size_t(lists.holes[r]) * 2 > lists.slots[r].size()) Compact(lists, r);
  }
  e.nodeCount = 0;
}

void SnakeMap::Compact(Lists& lists, int r) {
  auto& slots = lists.slots[r];
  size_t j = 0;
  for (const FoodSlot& s : slots) {
    if (!s.entity) continue;
    s.entity->links[s.node] = int(j);
    slots[j++] = s;
  }
  slots.resize(j);
  lists.holes[r] = 0;
}

std::vector<int> SnakeMap::Ids(const Lists& lists, int r) {
  std::vector<int> ids;
  for (const FoodSlot& s : lists.slots[r])
    if (s.entity) ids.push_back(s.entity->entityId);
  return ids;
}

void SnakeMap::ClearLists(Lists& lists) {
  for (auto& v : lists.slots) v.clear();
  lists.holes.fill(0);
}

void SnakeMap::RegisterSegment(SnakeBody& b) {
  const float cx = b.position.x, cy = b.position.y, w = b.radius;
  SnakeObj* owner = b.obj;
  const auto halvesHold = [&] {
    for (int k = 0; k < b.nodeCount; ++k)
      if (RightHalf(cx, b.nodes[k]) != bool((b.halves >> k) & 1)) return false;
    return true;
  };
  if (b.hasNodes && b.nodeCount > 0) {
    // Its box still spans the same cells (the first and last registered regions are its
    // corner cells), on the same sides of their centres: re-entering them is only a new
    // stamp. The flat arrays are sized for the 11 x 11 grid, so its row count is a
    // constant here.
    const int first = b.nodes[0], last = b.nodes[b.nodeCount - 1];
    const size_t x0 = size_t(first / kGridRows), y0 = size_t(first % kGridRows);
    const size_t x1 = size_t(last / kGridRows), y1 = size_t(last % kGridRows);
    if (cx - w >= cellLo_[x0] && cx - w < cellLo_[x0 + 1] && cx + w >= cellLo_[x1] &&
        cx + w < cellLo_[x1 + 1] && cy - w >= cellLo_[y0] && cy - w < cellLo_[y0 + 1] &&
        cy + w >= cellLo_[y1] && cy + w < cellLo_[y1 + 1] && halvesHold()) {
      b.stamp = nextStamp_++;
      if (owner) owner->regions |= b.nodeSet;
      return;
    }
  }
  const int x0 = std::max(0, CellOf(cx - w));
  const int x1 = std::min(MapGrid.x - 1, CellOf(cx + w));
  const int y0 = std::max(0, CellOf(cy - w));
  const int y1 = std::min(MapGrid.y - 1, CellOf(cy + w));
  uint8_t cover[SnakeEntity::kMaxNodes];
  int n = 0;
  for (int row = y0; row <= y1; ++row)
    for (int col = x0; col <= x1 && n < SnakeEntity::kMaxNodes; ++col)
      cover[n++] = uint8_t(RegionIndex(col, row));
  uint8_t halves = 0;
  for (int k = 0; k < n; ++k) halves |= uint8_t(RightHalf(cx, cover[k]) << k);
  b.stamp = nextStamp_++;
  bool same = b.hasNodes && n == b.nodeCount && halves == b.halves;
  for (int k = 0; same && k < n; ++k) same = cover[k] == b.nodes[k];
  if (same) {
    // Same regions: leaving and re-entering them only moves it last, which the stamp says.
    if (owner) owner->regions |= b.nodeSet;
    return;
  }
  // In the lists it stays in, its entries stay where they are (the stamp says the order);
  // it leaves the others and joins the new ones.
  const auto listOfNew = [&](int k) { return ListOf(cover[k], (halves >> k) & 1); };
  const int oldCount = b.hasNodes ? b.nodeCount : 0;
  int oldLists[SnakeEntity::kMaxNodes];
  int oldLinks[SnakeEntity::kMaxNodes];
  for (int k = 0; k < oldCount; ++k) {
    oldLists[k] = ListOf(b, k);
    oldLinks[k] = b.links[k];
    bool stays = false;
    for (int j = 0; j < n && !stays; ++j) stays = listOfNew(j) == oldLists[k];
    if (!stays) RemoveSlot(segs_[size_t(oldLists[k])], size_t(oldLinks[k]));
  }
  RegionSet now;
  for (int k = 0; k < n; ++k) {
    const int list = listOfNew(k);
    auto& slots = segs_[size_t(list)];
    int link = -1;
    for (int j = 0; j < oldCount && link < 0; ++j)
      if (oldLists[j] == list) link = oldLinks[j];
    if (link >= 0) {
      slots[size_t(link)].node = k;
    } else {
      link = int(slots.size());
      slots.push_back({&b, k});
    }
    b.nodes[k] = cover[k];
    b.links[k] = link;
    now.Add(cover[k]);
  }
  b.nodeSet = now;
  b.halves = halves;
  if (owner) owner->regions |= now;
  b.nodeCount = uint8_t(n);
  b.hasNodes = true;
}

uint64_t SnakeMap::Retest(SnakeBody& b, float ox, float oy, uint64_t stamp) {
  const float r = b.radius;
  // The owner keeps the spans of its radius, which all its segments take from the head as
  // it moves; a segment still on another radius asks AxisSpan.
  SpanTable* table = b.obj ? &b.obj->spans : nullptr;
  if (table && table->radius != r) {
    if (b.obj->head && b.obj->head->radius == r)
      LearnSpans(*table, r);
    else
      table = nullptr;
  }
  const auto span = [&](float v, float& lo, float& hi) {
    return table ? TableSpan(*table, v, lo, hi) : AxisSpan(v, r, lo, hi);
  };
  bool before;
  if (r == b.testR && ox >= b.testLo[0] && ox <= b.testHi[0] && oy >= b.testLo[1] && oy <= b.testHi[1]) {
    // The old position lies in the spans learnt last time (it always does unless someone
    // moved the segment by hand); learn again only for the axis that left its span.
    before = b.testInside;
    for (int a = 0; a < 2; ++a) {
      const float v = a == 0 ? b.position.x : b.position.y;
      if (v < b.testLo[a] || v > b.testHi[a]) b.testAxis[a] = span(v, b.testLo[a], b.testHi[a]);
    }
  } else {
    before = InsideOneRegion(ox, oy, r);
    b.testAxis[0] = span(b.position.x, b.testLo[0], b.testHi[0]);
    b.testAxis[1] = span(b.position.y, b.testLo[1], b.testHi[1]);
    b.testR = r;
  }
  b.testInside = b.testAxis[0] && b.testAxis[1];
  if (before && b.testInside) {
    // Its registration stays, but a span ends at its region's centre line, so it may have
    // crossed to the other side.
    KeepHalves(b);
    return stamp;
  }
  // The spans assume the registration matches the new position: refresh it.
  nextStamp_ = stamp;
  RegisterSegment(b);
  return nextStamp_;
}

namespace {
// The float next to f toward +infinity (up) or -infinity.
float Adjacent(float f, bool up) {
  if (f == 0) return std::nextafter(f, up ? 1.f : -1.f);
  uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  u += (f > 0) == up ? 1u : uint32_t(-1);
  std::memcpy(&f, &u, sizeof f);
  return f;
}
// The smallest float at or above d, and the largest at or below it.
float FloatAtOrAbove(double d) {
  const float f = float(d);
  return double(f) < d ? Adjacent(f, true) : f;
}
float FloatAtOrBelow(double d) {
  const float f = float(d);
  return double(f) > d ? Adjacent(f, false) : f;
}
constexpr double kBelow5 = 5.0 - 0x1p-21;  // the float just below 5
}  // namespace

bool SnakeMap::AxisSpan(float v, float r, float& lo, float& hi) const {
  // The same expression as InsideOneRegion, so the answer at v is the test's own.
  const float fm = Fmod10(v);
  const bool pass = std::fabs(fm) + r < 5.f;
  // The bounds are worked out in double, where sums of these floats are exact, and rounded
  // inward at the end, so every float within them gives what v gives. An open bound is
  // pulled in by less than any float step here. Where v lies too close to a threshold to
  // tell, the span is v alone.
  lo = hi = v;
  const double vd = v, rd = r;
  constexpr double kOpen = 1e-9;
  // Between two multiples of 10 the remainder is v's distance from the one toward zero
  // (exact, as the remainder is), so the test's half flips once in between: where that
  // distance plus r reaches 5.
  const double base = vd - double(fm);
  double l, h;
  if (v >= 0) {
    const double m = vd - base + rd;
    l = base;
    h = base + 10.0 - kOpen;
    if (m <= kBelow5)
      h = base + kBelow5 - rd;
    else if (m >= 5.0)
      l = base + 5.0 - rd;
    else
      return pass;
  } else {
    const double m = base - vd + rd;
    l = base - 10.0 + kOpen;
    h = base < 0 ? base : -double(std::numeric_limits<float>::denorm_min());
    if (m <= kBelow5)
      l = base - kBelow5 + rd;
    else if (m >= 5.0)
      h = base - 5.0 + rd;
    else
      return pass;
  }
  // The cells of the circle's two edges, as RegisterSegment computes them: a float edge
  // stays in its cell while the exact v - r (v + r) does. Cell -1 is all below the grid.
  for (const double side : {-1.0, 1.0}) {
    const int c = CellOf(side < 0 ? v - r : v + r);
    if (c < -1 || c + 1 >= int(cellLo_.size())) return pass;
    if (c >= 0) l = std::max(l, double(cellLo_[size_t(c)]) - side * rd);
    h = std::min(h, double(cellBelow_[size_t(c + 1)]) - side * rd);
  }
  const float fl = FloatAtOrAbove(l), fh = FloatAtOrBelow(h);
  if (fl <= v && v <= fh) {
    lo = fl;
    hi = fh;
  }
  return pass;
}

void SnakeMap::LearnSpans(SpanTable& t, float r) const {
  t.radius = r;
  t.count = 0;
  // Walk the stretch span by span; a float too close to a threshold to tell (a span of its
  // own) is stepped over: lookups leave such floats to AxisSpan.
  int n = 0;
  float v = SpanTable::kFrom;
  for (int steps = 0; v <= SpanTable::kTo; ++steps) {
    if (steps == 4 * SpanTable::kMaxSpans) return;  // unusable: lookups ask AxisSpan
    float lo, hi;
    const bool pass = AxisSpan(v, r, lo, hi);
    if (lo == hi) {
      v = std::nextafter(v, SpanTable::kTo + 1);
      continue;
    }
    if (n == SpanTable::kMaxSpans) return;
    t.lo[n] = lo;
    t.hi[n] = hi;
    t.pass[n] = pass;
    ++n;
    v = std::nextafter(hi, SpanTable::kTo + 1);
  }
  // Per unit of the stretch, the first span reaching into it; the last span reaches past
  // the stretch's end, so a lookup's walk always ends.
  if (n == 0 || t.hi[n - 1] < SpanTable::kTo) return;
  for (int b = 0, k = 0; b < SpanTable::kBuckets; ++b) {
    while (t.hi[k] < SpanTable::kFrom + float(b)) ++k;
    t.first[b] = uint8_t(k);
  }
  t.count = n;
}

void SnakeMap::RemoveSlot(std::vector<IndexSlot>& slots, size_t i) {
  slots[i] = slots.back();
  slots[i].entity->links[slots[i].node] = int(i);
  slots.pop_back();
}

void SnakeMap::KeepHalves(SnakeBody& b) {
  for (int k = 0; k < b.nodeCount; ++k) {
    const bool right = RightHalf(b.position.x, b.nodes[k]);
    if (right == bool((b.halves >> k) & 1)) continue;
    RemoveSlot(segs_[size_t(ListOf(b, k))], size_t(b.links[k]));
    b.halves = uint8_t(b.halves ^ (1u << k));
    auto& slots = segs_[size_t(ListOf(b, k))];
    b.links[k] = int(slots.size());
    slots.push_back({&b, k});
  }
}

void SnakeMap::UnregisterSegment(SnakeEntity& e) {
  for (int k = 0; k < e.nodeCount; ++k) RemoveSlot(segs_[size_t(ListOf(e, k))], size_t(e.links[k]));
  e.nodeCount = 0;
}

std::vector<int> SnakeMap::SnakeIds(int r) const {
  std::vector<const SnakeEntity*> list;
  for (int half = 0; half < 2; ++half)
    for (const IndexSlot& s : segs_[size_t(ListOf(r, half))]) list.push_back(s.entity);
  std::sort(list.begin(), list.end(),
            [](const SnakeEntity* a, const SnakeEntity* b) { return a->stamp < b->stamp; });
  std::vector<int> ids;
  ids.reserve(list.size());
  for (const SnakeEntity* e : list) ids.push_back(e->entityId);
  return ids;
}

void SnakeMap::AddBodyToRegion(SnakeBody& body) {
  body.hasNodes = false;
  body.nodeCount = 0;
  RegisterSegment(body);
  if (watch) watch->OnSegmentAdded(body);
}

void SnakeMap::AddFoodToRegion(SnakeFood& food) { Register(food, foods_); }

void SnakeMap::RefreshBodyRegion(SnakeBody& body) {
  // Called for the head, and for segments put somewhere by hand: what a Move batch learnt
  // about the old place no longer holds.
  body.ForgetRegionTest();
  NoteSegmentRadius(body.radius);
  RegisterSegment(body);
}

void SnakeMap::RemoveSnakeFromRegion(SnakeBody& body) {
  if (!body.hasNodes) return;
  UnregisterSegment(body);
  body.hasNodes = false;
  body.ForgetRegionTest();
}

void SnakeMap::RemoveFoodListFromRegion(const std::vector<SnakeFood*>& list) {
  for (SnakeFood* food : list) {
    if (food->hasNodes) {
      Unregister(*food, foods_);
      food->hasNodes = false;
    }
    mapFood.Remove(food->entityId);
    auto& own = food->region->foods;
    auto it = std::find(own.begin(), own.end(), food);
    if (it != own.end()) own.erase(it);
    SnakeFood::Pool().DeSpawn(food);
  }
}

void SnakeMap::AddSnakeFood(SnakeObj& snake) {
  const float s = (snake.localScale.x / 0.21f + ArenaHost::Ins().CameraTargetSpace()) * 0.5f;
  SnakeRegion::RdmFloor1 = s * 0.18f;
  SnakeRegion::RdmFloor2 = s * 0.3f;
  SnakeRegion::RdmFloor3 = s * 0.42f;
  const int d = snake.isCharacter ? 0 : 150;
  int total = 0;
  for (const SnakeBody& body : snake.bodies) {
    if (body.hasNodes && body.nodeCount > 0) {
      total += regions[body.nodes[0]]->BuildDieFood(body, snake.BuildIndex, s, d);
    } else {
      engine::Log::Info("AddSnakeFood ------EMPTY REGION-----");
    }
  }
  diesRadar.Set(snake.BuildIndex, total, snake.head ? snake.head->position : engine::Vec3{});
}

void SnakeMap::EntityReset() {
  ArenaViewPools* views = ArenaHost::Ins().Views();
  // Food still lying in the arena goes back to its pool, so a run of many matches does not
  // keep growing the pool.
  for (auto& region : regions) {
    for (SnakeFood* food : region->foods) {
      if (food->render && views) views->ReturnFoodView(food->render);
      food->render = nullptr;
      food->hasNodes = false;
      food->nodeCount = 0;
      SnakeFood::Pool().DeSpawn(food);
    }
    region->foods.clear();
    region->bodies.clear();
  }
  mapSnake.ForEach([](int, SnakeBody* b) {
    b->hasNodes = false;
    b->nodeCount = 0;
    b->ForgetRegionTest();
  });
  ClearLists(foods_);
  for (auto& v : segs_) v.clear();
  mapFood.Clear();
  mapSnake.Clear();
  maxSegmentRadius = 0;
  diesRadar.Clear();
}

SnakeRegion* SnakeMap::RegionByName(const std::string& name) {
  for (auto& r : regions)
    if (r->name == name) return r.get();
  return nullptr;
}
