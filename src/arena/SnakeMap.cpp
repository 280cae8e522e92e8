#include "arena/SnakeMap.h"

#include <algorithm>
#include <cmath>

#include "arena/ArenaHost.h"
#include "arena/ArenaViews.h"
#include "arena/SnakeBody.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"
#include "engine/core/Log.h"

namespace {
void RemoveId(std::vector<int>& list, int id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}
}  // namespace

SnakeMap& SnakeMap::Ins() {
  static SnakeMap map;
  return map;
}

SnakeMap::SnakeMap() {
  for (auto& l : foods) l.reserve(64);
  for (auto& l : snakes) l.reserve(256);
}
SnakeMap::~SnakeMap() = default;

engine::Vec3 SnakeMap::RegionCentre(int r) {
  int i = r / MapGrid.y, j = r % MapGrid.y;
  return {float((i - MapGrid.x / 2) * 10), float(j * 10 - (MapGrid.y / 2) * 10), 0};
}

void SnakeMap::Init(IMapView* view) {
  render = view;
  InitMapInfo();
  for (auto& l : foods) l.clear();
  for (auto& l : snakes) l.clear();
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
      if (i == 0) region.SetBorder(3);
      else if (i == MapGrid.x - 1) region.SetBorder(4);
      if (j == 0) region.SetBorder(2);
      else if (j == MapGrid.y - 1) region.SetBorder(1);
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
  const int x0 = std::max(0, int(std::floor((c.x - w) / 10.f + 5.5f)));
  const int x1 = std::min(MapGrid.x - 1, int(std::floor((c.x + w) / 10.f + 5.5f)));
  const int y0 = std::max(0, int(std::floor((c.y - h) / 10.f + 5.5f)));
  const int y1 = std::min(MapGrid.y - 1, int(std::floor((c.y + h) / 10.f + 5.5f)));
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

void SnakeMap::Register(SnakeEntity& e, std::array<std::vector<int>, kRegionCount>& lists, SnakeObj* owner) {
  RegionList cover;
  GetCoverRegion(e.position.xy(), cover, e.radius, e.radius);
  e.nodeCount = uint8_t(std::min(cover.count, int(SnakeEntity::kMaxNodes)));
  e.hasNodes = true;
  for (int k = 0; k < e.nodeCount; ++k) {
    const int r = cover.ids[k];
    e.nodes[k] = uint8_t(r);
    lists[r].push_back(e.entityId);
    if (owner) owner->regions.Add(r);
  }
}

void SnakeMap::Unregister(SnakeEntity& e, std::array<std::vector<int>, kRegionCount>& lists) {
  for (int k = 0; k < e.nodeCount; ++k) RemoveId(lists[e.nodes[k]], e.entityId);
  e.nodeCount = 0;
}

void SnakeMap::AddBodyToRegion(SnakeBody& body) { Register(body, snakes, body.obj); }

void SnakeMap::AddFoodToRegion(SnakeFood& food) { Register(food, foods, nullptr); }

void SnakeMap::RefreshBodyRegion(SnakeBody& body) {
  Unregister(body, snakes);
  Register(body, snakes, body.obj);
}

void SnakeMap::RemoveSnakeFromRegion(SnakeEntity& entity) {
  if (!entity.hasNodes) return;
  Unregister(entity, snakes);
  entity.hasNodes = false;
}

void SnakeMap::RemoveFoodListFromRegion(const std::vector<SnakeFood*>& list) {
  for (SnakeFood* food : list) {
    if (food->hasNodes) {
      Unregister(*food, foods);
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
  });
  for (auto& l : foods) l.clear();
  for (auto& l : snakes) l.clear();
  mapFood.Clear();
  mapSnake.Clear();
  diesRadar.Clear();
}

SnakeRegion* SnakeMap::RegionByName(const std::string& name) {
  for (auto& r : regions)
    if (r->name == name) return r.get();
  return nullptr;
}
