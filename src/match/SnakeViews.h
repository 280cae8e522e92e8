#pragma once
// What the arena borrows its views from: the segment, food and shield pools (through
// MonoPoolSnake) and the map view (region objects, the arena frame, the mini-map panel).
// One component on the arena's root; the scene assigns its references.

#include "arena/ArenaViews.h"
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}
class RenderMap;

class SnakeViews : public engine::Component, public ArenaViewPools, public IMapView {
 public:
  RenderMap* map = nullptr;                   ///< the arena frame
  engine::SceneObject* regionRoot = nullptr;  ///< parent of the region objects
  engine::RectTransform* miniMap = nullptr;   ///< the mini-map container (MinMap)

  ISegmentView* TakeSegmentView(SnakeBody& body) override;
  void ReturnSegmentView(ISegmentView* view) override;
  IFoodView* TakeFoodView(SnakeFood& food) override;
  void ReturnFoodView(IFoodView* view) override;
  IShieldView* TakeShieldView(SnakeObj& snake) override;
  void ReturnShieldView(IShieldView* view) override;

  IRegionView* CreateRegionView(const std::string& name, engine::Vec3 centre) override;
  void InitMap(float halfSize) override;
  void SetMiniMapPanel(float size, float scale) override;
};
