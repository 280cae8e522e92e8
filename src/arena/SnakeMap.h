#pragma once
// The arena: its bounds, its 11 x 11 grid of regions and the spatial index that says which
// food and which snake segments lie in which region. Region names ("5^5") are the names of
// regions and their scene objects; the index itself works on region numbers
// (column * 11 + row, 0..120) and flat arrays, because every proximity rule asks it every
// frame.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "arena/DiesRadar.h"
#include "arena/IdMap.h"
#include "arena/RegionSet.h"
#include "engine/core/Math.h"

class SnakeBody;
class SnakeFood;
class SnakeObj;
class SnakeRegion;
class SnakeEntity;
class IMapView;

/// Region numbers produced by one cover query, in query order (rows outer, columns inner).
struct RegionList {
  uint8_t ids[121];
  int count = 0;
  void Clear() { count = 0; }
};

class SnakeMap {
 public:
  static constexpr int kRegionCount = 121;

  /// The one map, for the whole run.
  static SnakeMap& Ins();

  // Class-wide values (see InitMapInfo).
  static inline std::vector<std::vector<std::string>> RegionName;  ///< [column][row]
  static inline float GridWarn = 51.5f;    ///< AI turns back beyond this distance from the centre
  static inline float MapLeft = -54.5f;    ///< a head beyond a bound dies
  static inline float MapRight = 54.5f;
  static inline float MapTop = 54.5f;
  static inline float MapBottom = -54.5f;
  static inline float MinMapPosMul = 1;    ///< mini-map scale
  static inline engine::Vec2i MapGrid{11, 11};
  static inline engine::Vec2 MinPointSize{5, 5};

  /// Region number of column i, row j.
  static int RegionIndex(int i, int j) { return i * MapGrid.y + j; }
  /// Centre of region number r.
  static engine::Vec3 RegionCentre(int r);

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

  void AddBodyToRegion(SnakeBody& body);
  void AddFoodToRegion(SnakeFood& food);
  void RefreshBodyRegion(SnakeBody& body);
  /// Unregisters an entity from the region lists; the caller removes it from mapSnake.
  void RemoveSnakeFromRegion(SnakeEntity& entity);
  /// Unregisters each food, drops it from mapFood and its region, returns it to the pool.
  void RemoveFoodListFromRegion(const std::vector<SnakeFood*>& list);
  /// Turns a just-dead snake's segments into pending remains.
  void AddSnakeFood(SnakeObj& snake);
  /// Empties the index at match exit; the grid stays.
  void EntityReset();

  /// The region by number, or by name (nullptr if no such region).
  SnakeRegion& Region(int r) { return *regions[r]; }
  SnakeRegion* RegionByName(const std::string& name);

  std::array<std::vector<int>, kRegionCount> foods;   ///< food ids per region
  std::array<std::vector<int>, kRegionCount> snakes;  ///< segment ids per region
  IdMap<SnakeFood> mapFood;
  IdMap<SnakeBody> mapSnake;
  std::vector<std::unique_ptr<SnakeRegion>> regions;  ///< by region number, the map's order
  IMapView* render = nullptr;
  /// The match driver's remains counters (diesRadar / diesRadarPos) live with the index so
  /// food and death rules can keep them; the driver reads and trims them.
  DiesRadar diesRadar;

 private:
  SnakeMap();
  ~SnakeMap();
  void Register(SnakeEntity& e, std::array<std::vector<int>, kRegionCount>& lists, SnakeObj* owner);
  void Unregister(SnakeEntity& e, std::array<std::vector<int>, kRegionCount>& lists);
};
