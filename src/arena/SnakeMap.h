#pragma once
// The arena: its bounds, its 11 x 11 grid of regions and the spatial index that says which
// food and which snake segments lie in which region. Region names ("5^5") are the names of
// regions and their scene objects; the index itself works on region numbers
// (column * 11 + row, 0..120) and flat arrays, because every proximity rule asks it every
// frame.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "arena/DiesRadar.h"
#include "arena/IdMap.h"
#include "arena/RegionSet.h"
#include "arena/SnakeBody.h"
#include "arena/SnakeEntity.h"
#include "arena/SnakeFood.h"
#include "engine/core/Math.h"

class SnakeObj;
class SnakeRegion;
class IMapView;

/// Sees every registration of a new segment and every decision of the scans that read the
/// index, as they happen, so a test can hold each against a plain scan of the same rules
/// (tests/arena/ReferenceArena.h). None is installed in play.
class ScanWatch {
 public:
  virtual ~ScanWatch() = default;
  /// A segment was just built and registered, with the radius it has now.
  virtual void OnSegmentAdded(const SnakeBody& segment) = 0;
  /// The collision test of `snake` ends on `first` (null: nothing touches), before acting.
  virtual void OnTouch(const SnakeObj& snake, const SnakeBody* first) = 0;
  /// The eating test of `snake`, with reach `w`, ate `eaten`, in that order; they are
  /// still listed.
  virtual void OnEat(const SnakeObj& snake, float w, const std::vector<SnakeFood*>& eaten) = 0;
  /// The AI threat scan of `snake` ends on `threat` (null: none) with `nearest`.
  virtual void OnThreat(const SnakeObj& snake, const SnakeBody* threat, float nearest) = 0;
};

/// One entry of a region's list: the entity (null once it left) and which of the entity's
/// node slots points back here.
struct IndexSlot {
  SnakeEntity* entity;
  int node;
};

/// One entry of a region's food list: as IndexSlot, with the food's centre and radius,
/// which never change while it lies there, so the eating scan can pass over far food
/// without reading it.
struct FoodSlot {
  SnakeEntity* entity;
  int node;
  float x, y, r;
};

/// Region numbers produced by one cover query, in query order (rows outer, columns inner).
struct RegionList {
  uint8_t ids[121];
  int count = 0;
  void Clear() { count = 0; }
};

/// The spans AxisSpan finds along one axis for one radius, learnt once for the whole
/// arena, in order: a segment leaving its span looks the next one up here.
struct SpanTable {
  static constexpr float kFrom = -60, kTo = 60;  ///< the stretch covered
  static constexpr int kBuckets = 120;           ///< one per unit of that stretch
  static constexpr int kMaxSpans = 80;
  float radius = -1;  ///< the radius learnt for; -1: none
  int count = 0;      ///< 0: not usable, ask AxisSpan
  float lo[kMaxSpans], hi[kMaxSpans];
  bool pass[kMaxSpans];
  uint8_t first[kBuckets];  ///< per unit: the first span reaching into it
};

class SnakeMap {
 public:
  static constexpr int kRegionCount = 121;
  static constexpr int kGridRows = 11;

  /// The one map, for the whole run.
  static SnakeMap& Ins();

  // Class-wide values (see InitMapInfo).
  static inline std::vector<std::vector<std::string>> RegionName;  ///< [column][row]
  static inline float GridWarn = 51.5f;  ///< AI turns back beyond this distance from the centre
  static inline float MapLeft = -54.5f;  ///< a head beyond a bound dies
  static inline float MapRight = 54.5f;
  static inline float MapTop = 54.5f;
  static inline float MapBottom = -54.5f;
  static inline float MinMapPosMul = 1;  ///< mini-map scale
  static inline engine::Vec2i MapGrid{11, 11};
  static inline engine::Vec2 MinPointSize{5, 5};

  /// Region number of column i, row j.
  static int RegionIndex(int i, int j) { return i * MapGrid.y + j; }
  /// Centre of region number r.
  static engine::Vec3 RegionCentre(int r);
  /// Whether a circle of radius r at (x, y) surely lies inside one region: regions are 10
  /// wide and centred on multiples of 10. Conservative: it may say no for a circle that
  /// does, never yes for one that does not. The follow rule skips the index refresh of a
  /// segment for which this holds before and after its step.
  static bool InsideOneRegion(float x, float y, float r) {
    return std::fabs(Fmod10(x)) + r < 5.f && std::fabs(Fmod10(y)) + r < 5.f;
  }
  /// The remainder of v / 10 with the sign of v, exactly as fmod gives it, for |v| < 2^30.
  /// The quotient comes from a rounded product and may be one off; the remainder then
  /// falls outside [0, 10) (or (-10, 0]), which shows it, and the corrected remainder is
  /// exact because a true remainder is always representable.
  static float Fmod10(float v) {
    float q = float(int(v * 0.1f));
    float r = v - q * 10.f;
    if (v >= 0) {
      if (r < 0)
        r = v - (q - 1) * 10.f;
      else if (r >= 10.f)
        r = v - (q + 1) * 10.f;
    } else {
      if (r > 0)
        r = v - (q + 1) * 10.f;
      else if (r <= -10.f)
        r = v - (q - 1) * 10.f;
    }
    return r;
  }
  /// The grid cell of coordinate v: floor(v / 10 + 5.5) exactly as computed with a float
  /// division, but through a product, which only differs from the quotient by an ulp: when
  /// the result lies that close to a cell border the division decides.
  static int CellOf(float v) {
    const float t = v * 0.1f + 5.5f;
    const int c = FloorToInt(t);
    const float frac = t - float(c);
    if (frac > 1e-5f && frac < 1.f - 1e-5f) return c;
    return FloorToInt(v / 10.f + 5.5f);
  }
  /// floor(v) as an int, exactly, without a library call (|v| < 2^31).
  static int FloorToInt(float v) {
    const int i = int(v);
    return i - int(float(i) > v);
  }

  /// Builds the grid once at boot; `view` may be null (no scene).
  void Init(IMapView* view);
  /// Recomputes bounds and mini-map scale for the spawn offset; every match start.
  void InitMapInfo();
  /// Same as InitMapInfo.
  void ReInitMap() { InitMapInfo(); }

  /// Appends the names of the regions the box of half-extents w, h around c overlaps.
  void GetCoverRegion(engine::Vec2 c, std::vector<std::string>& result, float w, float h) const;
  /// The same query by region number; appends to `result`.
  static void GetCoverRegion(engine::Vec2 c, RegionList& result, float w, float h);

  /// One snake's Move re-registers the segments it steps through this, in step order. The
  /// map's stamp counter and the snake's touched regions stay in locals until Close; nothing
  /// else may register segments while a batch is open.
  ///
  /// A segment is refreshed unless its circle lay and lies inside one region
  /// (InsideOneRegion before and after the step). Each segment remembers, around where it
  /// is, the span over which that test and its covered regions stay as they are, so most
  /// steps cost a few comparisons: none of the two tests, and for a segment that must be
  /// refreshed into the regions it is already in, only its new stamp.
  class MoveBatch {
   public:
    MoveBatch(SnakeMap& map, RegionSet& touched) : map_(map), touched_(touched), stamp_(map.nextStamp_) {}
    /// Segment b stepped from (ox, oy) to its `position`, with its `radius`.
    void Stepped(SnakeBody& b, float ox, float oy) {
      const float x = b.position.x, y = b.position.y;
      // One branch: the five comparisons are combined as bits.
      const bool held = (b.radius == b.testR) & (x >= b.testLo[0]) & (x <= b.testHi[0]) & (y >= b.testLo[1]) &
                        (y <= b.testHi[1]);
      if (held) [[likely]] {
        if (!b.testInside) {
          b.stamp = stamp_++;
          touchedLow_ |= b.nodeSet.bits[0];
          touchedHigh_ |= b.nodeSet.bits[1];
        }
        return;
      }
      stamp_ = map_.Retest(b, ox, oy, stamp_);
    }
    /// Hands the stamp counter and the touched regions back.
    void Close() {
      map_.nextStamp_ = stamp_;
      touched_.bits[0] |= touchedLow_;
      touched_.bits[1] |= touchedHigh_;
    }

   private:
    SnakeMap& map_;
    RegionSet& touched_;
    // The touched regions as two words rather than a RegionSet, which the compiler keeps in
    // memory; these stay in registers.
    uint64_t touchedLow_ = 0, touchedHigh_ = 0;
    uint64_t stamp_;
  };

  /// One axis of the region test for coordinate v and radius r (|Fmod10(v)| + r < 5), and a
  /// span [lo, hi] around v on which that answer and the cells of v - r and v + r stay the
  /// same (v alone where v is too close to a threshold to tell).
  bool AxisSpan(float v, float r, float& lo, float& hi) const;
  /// Learns t for radius r.
  void LearnSpans(SpanTable& t, float r) const;
  /// AxisSpan for t's radius, from the table where it can.
  bool TableSpan(const SpanTable& t, float v, float& lo, float& hi) const {
    const float u = v - SpanTable::kFrom;
    if (t.count > 0 && u >= 0 && u < float(SpanTable::kBuckets)) [[likely]] {
      int i = t.first[int(u)];
      while (t.hi[i] < v) ++i;
      if (t.lo[i] <= v) {
        lo = t.lo[i];
        hi = t.hi[i];
        return t.pass[i];
      }
    }
    return AxisSpan(v, t.radius, lo, hi);
  }

  void AddBodyToRegion(SnakeBody& body);
  void AddFoodToRegion(SnakeFood& food);
  void RefreshBodyRegion(SnakeBody& body);
  /// Unregisters a segment from the region lists; the caller removes it from mapSnake.
  void RemoveSnakeFromRegion(SnakeBody& body);
  /// Unregisters each food, drops it from mapFood and its region, returns it to the pool.
  void RemoveFoodListFromRegion(const std::vector<SnakeFood*>& list);
  /// Scratch for the food leaving in one step (what one snake ate, what timed out in one
  /// region), refilled by each caller of RemoveFoodListFromRegion. Reserved for a giant's
  /// remains at once, so play never grows it.
  std::vector<SnakeFood*> leavingFood;
  /// Turns a just-dead snake's segments into pending remains.
  void AddSnakeFood(SnakeObj& snake);
  /// Empties the index at match exit; the grid stays.
  void EntityReset();

  /// The region by number, or by name (nullptr if no such region).
  SnakeRegion& Region(int r) { return *regions[r]; }
  SnakeRegion* RegionByName(const std::string& name);

  /// Walks the segments registered in region r in no particular order (their list order
  /// is the order of their `stamp`s); `f` returns true to stop.
  template <class F>
  void ForEachSnake(int r, F&& f) const {
    for (int half = 0; half < 2; ++half)
      for (const IndexSlot& slot : segs_[size_t(ListOf(r, half))])
        if (f(*static_cast<SnakeBody*>(slot.entity))) return;
  }
  /// The same, passing over the half of the region's segments that all lie farther than
  /// `reach` from x along the x axis.
  template <class F>
  void ForEachSnakeNear(int r, float x, float reach, F&& f) const {
    const float centre = RegionCentreX(r);
    for (int half = 0; half < 2; ++half) {
      if (half == 0 ? x - reach > centre : x + reach < centre) continue;
      for (const IndexSlot& slot : segs_[size_t(ListOf(r, half))])
        if (f(*static_cast<SnakeBody*>(slot.entity))) return;
    }
  }
  /// The same for food.
  template <class F>
  void ForEachFood(int r, F&& f) const {
    for (const FoodSlot& slot : foods_.slots[r])
      if (slot.entity && f(*static_cast<SnakeFood*>(slot.entity))) return;
  }
  /// The food of region r that may lie within `reach` of (x, y), edge to edge: what lies
  /// farther on either axis (by a margin, so rounding never decides) is passed over unread.
  template <class F>
  void ForEachFoodNear(int r, float x, float y, float reach, F&& f) const {
    for (const FoodSlot& slot : foods_.slots[r]) {
      if (!slot.entity) continue;
      if (std::max(std::fabs(slot.x - x), std::fabs(slot.y - y)) > (reach + slot.r) * 1.001f) continue;
      if (f(*static_cast<SnakeFood*>(slot.entity))) return;
    }
  }
  /// After a food's radius changed: its list entries carry the new one.
  void SyncFoodRadius(const SnakeEntity& food) {
    for (int k = 0; k < food.nodeCount; ++k)
      foods_.slots[food.nodes[k]][size_t(food.links[k])].r = food.radius;
  }
  /// The ids listed in a region, in list order (the `snakes` / `foods` lists by name).
  std::vector<int> SnakeIds(int r) const;
  std::vector<int> FoodIds(int r) const { return Ids(foods_, r); }
  /// After a segment moved in memory: its list entries point at its new place.
  void Repoint(SnakeEntity& e) {
    for (int k = 0; k < e.nodeCount; ++k) segs_[size_t(ListOf(e, k))][size_t(e.links[k])].entity = &e;
  }
  IdMap<SnakeFood> mapFood;
  IdMap<SnakeBody> mapSnake;
  std::vector<std::unique_ptr<SnakeRegion>> regions;  ///< by region number, the map's order
  IMapView* render = nullptr;
  /// The largest radius a registered segment has had since the index was last emptied:
  /// no segment reaches farther than this from its centre. Kept by whoever sets a
  /// segment's radius (building, moving, refreshing).
  float maxSegmentRadius = 0;
  void NoteSegmentRadius(float r) { maxSegmentRadius = std::max(maxSegmentRadius, r); }
  /// The match driver's remains counters (diesRadar / diesRadarPos) live with the index so
  /// food and death rules can keep them; the driver reads and trims them.
  DiesRadar diesRadar;
  /// The installed scan watch, or null (always, in play).
  ScanWatch* watch = nullptr;

 private:
  SnakeMap();
  ~SnakeMap();
  // Food lists: a region's list is an array in registration order. Food that leaves it
  // leaves a hole instead of shifting the rest; the holes are squeezed out once they make
  // up half of the array. Walks skip the holes.
  struct Lists {
    std::array<std::vector<FoodSlot>, kRegionCount> slots;
    std::array<int, kRegionCount> holes{};
  };
  void Register(SnakeEntity& e, Lists& lists);
  void Unregister(SnakeEntity& e, Lists& lists);
  static void Compact(Lists& lists, int r);
  static std::vector<int> Ids(const Lists& lists, int r);
  static void ClearLists(Lists& lists);
  Lists foods_;
  // Segment lists. Segments re-register almost every frame, and a re-registration puts
  // the segment last in each of its regions; keeping that order physically would mean
  // moving entries every frame. Instead each registration takes a new stamp, a region's
  // list is an unordered array (swap-removal), and the few rules whose outcome depends on
  // list order choose by stamp. A re-registration into the same regions is then only a new
  // stamp.
  void RegisterSegment(SnakeBody& b);
  /// A MoveBatch step outside the learnt span: tests afresh, refreshes if the test asks for
  /// it, and returns the stamp counter (held by the batch) after it. By value, so the batch
  /// keeps its counter in a register.
  uint64_t Retest(SnakeBody& b, float ox, float oy, uint64_t stamp);
  /// CellLo[c]: the smallest float v with CellOf(v) >= c, so CellOf(v) == c exactly when
  /// CellLo[c] <= v < CellLo[c + 1] (CellOf only rises with v). Lets a segment whose box
  /// stays on the same cells be recognised with comparisons alone.
  std::array<float, 13> cellLo_{};
  /// The float just below each of those: the largest v with CellOf(v) < c.
  std::array<float, 13> cellBelow_{};
  void UnregisterSegment(SnakeEntity& e);
  /// Moves a segment whose registration stays to the half of each of its lists that its
  /// position now falls in; its place in list order (its stamp) stays.
  void KeepHalves(SnakeBody& b);
  /// Swap-removes entry i of a segment list, re-linking the entry moved into its place.
  static void RemoveSlot(std::vector<IndexSlot>& slots, size_t i);
  // Each region's segments are listed in two halves, by which side of the region's centre
  // line (x) they lie: the collision scan of a head well to one side passes over the
  // other half. A segment's spans (MoveBatch) never reach across a multiple of 10, where
  // the centre lines are, so a step that keeps its span keeps its halves; a step that
  // leaves it moves the segment between halves when it crossed, whether or not its
  // registration is refreshed. On the line itself a segment counts as on the side its
  // spans do: right for x >= 0, left for x < 0.
  static float RegionCentreX(int r) { return float((r / kGridRows - kGridRows / 2) * 10); }
  static bool RightHalf(float x, int r) {
    const float centre = RegionCentreX(r);
    return x > centre || (x == centre && centre >= 0);
  }
  static int ListOf(int r, int half) { return r * 2 + half; }
  static int ListOf(const SnakeEntity& e, int k) { return ListOf(e.nodes[k], (e.halves >> k) & 1); }
  std::array<std::vector<IndexSlot>, 2 * kRegionCount> segs_;
  uint64_t nextStamp_ = 1;
};
