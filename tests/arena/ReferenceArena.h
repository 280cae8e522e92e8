#pragma once
// A plain model of the arena's index and of the three scans that read it (collision,
// eating, the AI's threat), for the differential test. It shares nothing with the index's
// representation or its shortcuts: each region's segment list is kept as the rules state
// it (a built segment joins the lists of the regions its circle covers; a segment the follow
// rule re-registers leaves them and joins the lists of its new regions at the end), and
// each scan walks every segment or food of the arena, orders what the scanned regions list
// as the lists would, and applies the rule to that.
//
// It hears of segments as they are built (ScanWatch::OnSegmentAdded) and works out by
// itself which segments each move re-registers; it is told every decision of the real
// scans, makes its own and keeps a note of each difference.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "ArenaRig.h"

class ReferenceArena : public ScanWatch {
 public:
  /// What the run went through, so a test can tell that it exercised the rules.
  struct Counts {
    long touchTests = 0, touches = 0, eatTests = 0, eaten = 0, threatTests = 0, threats = 0;
    long reregistered = 0;  ///< segments re-registered by the follow rule
    /// Segments that crossed their region's centre line while their registration stayed.
    long crossedInside = 0;
  };
  Counts counts;
  /// One line per difference, the first few only.
  std::vector<std::string> differences;
  long differenceCount = 0;

  /// Watches the map from now on: install before the first segment is built.
  explicit ReferenceArena(ArenaRig& rig) : rig_(rig), map_(SnakeMap::Ins()) { map_.watch = this; }
  ~ReferenceArena() override { map_.watch = nullptr; }
  ReferenceArena(const ReferenceArena&) = delete;
  ReferenceArena& operator=(const ReferenceArena&) = delete;

  /// Before each frame: a head moves with the radius it has now, and re-registers with it.
  void BeginFrame(int frame) {
    frame_ = frame;
    CatchUp();
    for (SnakeObj* s : rig_.snakes)
      if (s->head) tracks_[s].headRadius = s->head->radius;
    size_t listed = 0;
    for (const auto& region : map_.regions) listed += region->foods.size();
    // The eating scan walks the regions' own food lists: they must hold all the food.
    if (listed != map_.mapFood.size())
      Differ("food lists hold " + std::to_string(listed) + ", mapFood " +
             std::to_string(map_.mapFood.size()));
  }

  void OnSegmentAdded(const SnakeBody& b) override {
    CatchUp();
    Track& t = tracks_[b.obj];
    if (t.segs.size() <= size_t(b.index)) t.segs.resize(size_t(b.index) + 1);
    Registration& r = t.segs[size_t(b.index)];
    r.id = b.entityId;
    Register(r, b.position.x, b.position.y, b.radius);
  }

  // The collision rule: the head's registered regions in order, each region's segments in
  // list order; the first segment of another live, unshielded snake that the head's circle
  // overlaps decides.
  void OnTouch(const SnakeObj& s, const SnakeBody* first) override {
    CatchUp();
    ++counts.touchTests;
    const SnakeBody& h = *s.head;
    const Registration& hr = tracks_[&s].segs.at(0);
    if (hr.id != h.entityId) Differ("the head of " + Name(s) + " was never seen built");
    const SnakeBody* expected = nullptr;
    int bestK = 0;
    uint64_t bestOrder = 0;
    for (const SnakeObj* o : rig_.snakes) {
      if (o == &s) continue;
      const Track& t = tracks_[o];
      for (size_t i = 0; i < o->bodies.size(); ++i) {
        const SnakeBody& b = o->bodies[i];
        const float dx = b.position.x - h.position.x, dy = b.position.y - h.position.y;
        const float reach = b.radius + h.radius;
        // (Twice the reach away on an axis is surely out of it: this only saves time.)
        if (std::fabs(dx) > 2 * reach || std::fabs(dy) > 2 * reach || !(std::sqrt(dx * dx + dy * dy) < reach))
          continue;
        if (map_.mapSnake.Find(b.entityId) != &b || o->isShield || o->isDie) continue;
        const Registration* r = Of(t, b);
        if (!r) continue;
        for (int k = 0; k < hr.count; ++k) {
          if (!r->regions.Has(hr.cells[k])) continue;
          if (!expected || k < bestK || (k == bestK && r->order < bestOrder)) {
            expected = &b;
            bestK = k;
            bestOrder = r->order;
          }
          break;
        }
      }
    }
    if (expected) ++counts.touches;
    if (expected != first)
      Differ("touch of " + Name(s) + " head " + Pos(h) + ": index " + Name(first) + ", reference " +
             Name(expected));
  }

  // The eating rule: the regions of the box of half-size w around the head in order, each
  // region's food in list order (the order it was registered in); every food not yet eaten
  // whose circle the reach overlaps is eaten, once.
  void OnEat(const SnakeObj& s, float w, const std::vector<SnakeFood*>& eaten) override {
    CatchUp();
    ++counts.eatTests;
    const SnakeBody& h = *s.head;
    // The reach is the head's radius plus 1.2 with the magnet, 0.2 without; a magnet drunk
    // in this very walk counts from the next one.
    const bool drankMagnet = std::any_of(eaten.begin(), eaten.end(),
                                         [](const SnakeFood* f) { return f->fid == FoodId::BotMagnetic; });
    if (!(w == h.radius + 0.2f || w == h.radius + 1.2f) ||
        (!drankMagnet && w != h.radius + (s.botMagnetic ? 1.2f : 0.2f)))
      Differ("eating reach of " + Name(s) + " is " + std::to_string(w));
    Cover box;
    CoverOf(h.position.x, h.position.y, w, w, box);
    hits_.clear();
    for (const auto& region : map_.regions) {
      for (const SnakeFood* f : region->foods) {
        const float dx = f->position.x - h.position.x, dy = f->position.y - h.position.y;
        const float reach = w + f->radius;
        if (std::fabs(dx) > 2 * reach || std::fabs(dy) > 2 * reach || !(std::sqrt(dx * dx + dy * dy) < reach))
          continue;
        const bool ateNow = std::find(eaten.begin(), eaten.end(), f) != eaten.end();
        if (!ateNow && (map_.mapFood.Find(f->entityId) != f || f->isBeEat)) continue;
        // Food registers once, when built, with the radius every food is built with.
        Cover own;
        CoverOf(f->position.x, f->position.y, 0.2f, 0.2f, own);
        for (int k = 0; k < box.count; ++k)
          if (std::find(own.ids, own.ids + own.count, box.ids[k]) != own.ids + own.count) {
            hits_.push_back({k, f->entityId, f});
            break;
          }
      }
    }
    std::sort(hits_.begin(), hits_.end(),
              [](const Hit& a, const Hit& b) { return a.k != b.k ? a.k < b.k : a.id < b.id; });
    counts.eaten += long(hits_.size());
    bool same = hits_.size() == eaten.size();
    for (size_t i = 0; same && i < eaten.size(); ++i) same = hits_[i].food == eaten[i];
    if (!same) {
      std::string index, reference;
      for (const SnakeFood* f : eaten) (index += ' ') += std::to_string(f->entityId);
      for (const Hit& hit : hits_) (reference += ' ') += std::to_string(hit.id);
      Differ("eating of " + Name(s) + " head " + Pos(h) + ": index [" + index + " ], reference [" +
             reference + " ]");
    }
  }

  // The threat rule: the regions of the box of half-size reach around the head in order,
  // each region's segments in list order, the snake's own skipped; the running nearest
  // starts at 20, and the threat is the last segment that lowered it while within reach.
  void OnThreat(const SnakeObj& s, const SnakeBody* threat, float nearest) override {
    CatchUp();
    ++counts.threatTests;
    const SnakeBody& h = *s.head;
    const float reach = s.judgeRange + rig_.bodyCfg.judge + h.radius;
    Cover box;
    CoverOf(h.position.x, h.position.y, reach, reach, box);
    RegionSet boxSet;
    for (int k = 0; k < box.count; ++k) boxSet.Add(box.ids[k]);
    walk_.clear();
    for (const SnakeObj* o : rig_.snakes) {
      if (o == &s) continue;
      const Track& t = tracks_[o];
      for (const SnakeBody& b : o->bodies) {
        if (map_.mapSnake.Find(b.entityId) != &b) continue;
        const Registration* r = Of(t, b);
        if (!r || !r->regions.Intersects(boxSet)) continue;
        for (int k = 0; k < box.count; ++k)
          if (r->regions.Has(box.ids[k])) walk_.push_back({k, r->order, &b});
      }
    }
    std::sort(walk_.begin(), walk_.end(),
              [](const Listed& a, const Listed& b) { return a.k != b.k ? a.k < b.k : a.order < b.order; });
    float near = 20;
    const SnakeBody* expected = nullptr;
    for (const Listed& l : walk_) {
      const float m = (h.position.xy() - l.seg->position.xy()).Length();
      if (m < near) {
        near = m;
        if (m < reach + l.seg->radius) expected = l.seg;
      }
    }
    if (expected) ++counts.threats;
    if (expected != threat || near != nearest) {
      char buf[64];
      std::snprintf(buf, sizeof buf, " (nearest %.9g / %.9g)", double(nearest), double(near));
      Differ("threat of " + Name(s) + " head " + Pos(h) + ": index " + Name(threat) + ", reference " +
             Name(expected) + buf);
    }
  }

 private:
  /// Region numbers in the cover query's order (rows outer, columns inner), as the rules
  /// compute them: floor(v / 10 + 5.5) clamped to the grid.
  struct Cover {
    int ids[SnakeMap::kRegionCount];
    int count = 0;
  };
  static void CoverOf(float cx, float cy, float w, float h, Cover& out) {
    const auto cell = [](float v) { return int(std::floor(v / 10.f + 5.5f)); };
    const int x0 = std::max(0, cell(cx - w)), x1 = std::min(10, cell(cx + w));
    const int y0 = std::max(0, cell(cy - h)), y1 = std::min(10, cell(cy + h));
    out.count = 0;
    for (int row = y0; row <= y1; ++row)
      for (int col = x0; col <= x1; ++col) out.ids[out.count++] = col * 11 + row;
  }
  static bool InsideOneRegion(float x, float y, float r) {
    return std::fabs(std::fmod(x, 10.f)) + r < 5.f && std::fabs(std::fmod(y, 10.f)) + r < 5.f;
  }

  /// A segment's place in the lists: the regions it joined, and when.
  struct Registration {
    int id = 0;  ///< the segment's entity id
    RegionSet regions;
    int cells[4] = {};  ///< the same regions in query order
    int count = 0;
    uint64_t order = 0;
    float x = 0, y = 0;  ///< where it was when last seen
  };
  struct Track {
    std::vector<Registration> segs;  ///< by segment index
    float headRadius = 0;            ///< the head's radius before its move this frame
  };
  struct Hit {
    int k, id;
    const SnakeFood* food;
  };
  struct Listed {
    int k;
    uint64_t order;
    const SnakeBody* seg;
  };

  void Register(Registration& r, float x, float y, float radius) {
    Cover c;
    CoverOf(x, y, radius, radius, c);
    if (c.count > 4)
      Differ("a circle of radius " + std::to_string(radius) + " covers " + std::to_string(c.count));
    r.regions.Clear();
    r.count = std::min(c.count, 4);
    for (int k = 0; k < r.count; ++k) {
      r.cells[k] = c.ids[k];
      r.regions.Add(c.ids[k]);
    }
    r.order = ++clock_;
    r.x = x;
    r.y = y;
  }

  const Registration* Of(const Track& t, const SnakeBody& b) {
    const size_t i = size_t(b.index);
    if (i < t.segs.size() && t.segs[i].id == b.entityId) return &t.segs[i];
    Differ("segment " + std::to_string(b.entityId) + " was never seen built");
    return nullptr;
  }

  // A snake that moved since it was last seen (only the one updating can have) re-registers
  // as its move did: the head always, with the radius it had before the move; then each
  // segment in order, unless its circle lay and lies inside one region.
  void CatchUp() {
    for (const SnakeObj* s : rig_.snakes) {
      if (s->bodies.empty()) continue;
      Track& t = tracks_[s];
      if (t.segs.empty()) continue;
      const SnakeBody& h = s->bodies[0];
      Registration& hr = t.segs[0];
      if (hr.id != h.entityId || (hr.x == h.position.x && hr.y == h.position.y)) continue;
      Register(hr, h.position.x, h.position.y, t.headRadius);
      for (size_t i = 1; i < s->bodies.size() && i < t.segs.size(); ++i) {
        const SnakeBody& b = s->bodies[i];
        Registration& r = t.segs[i];
        if (r.id != b.entityId) continue;
        const float x = b.position.x, y = b.position.y;
        if (!(InsideOneRegion(r.x, r.y, b.radius) && InsideOneRegion(x, y, b.radius))) {
          Register(r, x, y, b.radius);
          ++counts.reregistered;
          continue;
        }
        const float centre = float((r.cells[0] / 11 - 5) * 10);
        if ((r.x < centre) != (x < centre)) ++counts.crossedInside;
        r.x = x;
        r.y = y;
      }
      t.headRadius = h.radius;
    }
  }

  void Differ(const std::string& what) {
    if (++differenceCount <= 10) differences.push_back("frame " + std::to_string(frame_) + ": " + what);
  }
  static std::string Pos(const SnakeBody& b) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%.7g, %.7g)", double(b.position.x), double(b.position.y));
    return buf;
  }
  static std::string Name(const SnakeObj& s) { return s.roleName + "#" + std::to_string(s.BuildIndex); }
  static std::string Name(const SnakeBody* b) {
    if (!b) return "none";
    return Name(*b->obj) + " segment " + std::to_string(b->index) + " at " + Pos(*b) + " r " +
           std::to_string(b->radius);
  }

  ArenaRig& rig_;
  SnakeMap& map_;
  std::unordered_map<const SnakeObj*, Track> tracks_;
  uint64_t clock_ = 0;
  int frame_ = 0;
  std::vector<Hit> hits_;
  std::vector<Listed> walk_;
};
