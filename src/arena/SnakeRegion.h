#pragma once
// One grid cell of the map and its own food population: it places food in its allowed
// quarters, schedules replacements after food is eaten, ages remains and hatches the
// pending remains of dead snakes.

#include <array>
#include <string>
#include <vector>

#include "arena/SnakeDieBody.h"
#include "engine/core/Math.h"

class SnakeBody;
class SnakeFood;
class IRegionView;

class SnakeRegion {
 public:
  /// `index` is the region number (column * 11 + row); `render` may be null.
  SnakeRegion(std::string name, int index, IRegionView* render);

  std::string name;     ///< "column^row"
  int index = 0;        ///< region number in the map's flat arrays
  engine::Vec3 centre;  ///< the region's centre (its scene object's position)
  IRegionView* render = nullptr;
  std::vector<SnakeFood*> foods;          ///< food this region placed that is still in the arena
  std::vector<SnakeDieBody> bodies;       ///< remains waiting to appear
  std::vector<SnakeDieBody> tmpList;      ///< scratch: the pieces still waiting after a hatch
  std::vector<int> rdmBlock{0, 1, 2, 3};  ///< allowed quarters (indexes into Block)
  int targetFoodNum = 16;
  bool isVisible = true;
  int border = 0;
  int rdmCount = 4;
  std::vector<int64_t> beEatList;  ///< clock values at which scheduled replacements fall due
  float lastBuildDelta = 0;        ///< seconds since the last replacement check

  /// Scatter half-widths of the three pieces per segment; each death overwrites them.
  static inline float RdmFloor1 = 0.18f, RdmFloor2 = 0.28f, RdmFloor3 = 0.38f;
  /// Quarter centres relative to the region centre: top-left, top-right, bottom-right,
  /// bottom-left.
  static const std::array<engine::Vec3, 4> Block;

  /// Border code (0 interior, 1 top, 2 bottom, 3 left, 4 right, 11/22/33/44 corners).
  void SetBorder(int code);
  /// Shows or hides the region and its food (battle hides regions beyond the bounds).
  void SetVisible(bool v);
  /// The per-frame step: time-outs, then hatching remains or the replacement check.
  void OnUpdate();
  /// At most every 0.5 s: schedule one replacement when below target, place due ones.
  void BuildCheck();
  /// Places half the target count (match start).
  void BuildOriginal();
  /// Places one random piece in a random allowed quarter.
  void BuildRdmFood();
  /// Schedules one replacement 2 to 8 seconds from now.
  void OnFoodBeEat();
  /// Queues the remains of one segment; returns how many pieces (0 for odd segments).
  int BuildDieFood(const SnakeBody& body, int owner, float scale, int delay);
};
