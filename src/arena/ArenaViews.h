#pragma once
// The views the arena lends and takes back. The arena only decides when an entity gains or
// loses a view and when a view copies its entity's state; how it draws lives above the arena
// (the match's view code implements these). Tests and benchmarks run with no views at all.

#include <string>

#include "engine/core/Math.h"

class SnakeBody;
class SnakeFood;
class SnakeObj;

/// The view of one snake segment, on loan from its skin's pool while the snake is in view.
class ISegmentView {
 public:
  virtual ~ISegmentView() = default;
  /// Copies the segment's position, heading, scale, pulse and glow (every drawn frame).
  virtual void RenderUpdate(const SnakeBody& body) = 0;
  /// Additive (glowing) or default material.
  virtual void SetGlow(bool glow) = 0;
  /// Whether this (head) view's look pulses in size while moving.
  virtual bool PulseSetting() const = 0;
};

/// The view of one food, on loan while its region is in view.
class IFoodView {
 public:
  virtual ~IFoodView() = default;
  /// The food was eaten: fly toward the head, then go back to the pool by itself.
  virtual void PlayEaten(engine::Vec3 headPosition) = 0;
  /// The food timed out: fade, then go back to the pool by itself.
  virtual void PlayFadeOut() = 0;
};

/// The view of a snake's shield ("Shield" pool).
class IShieldView {
 public:
  virtual ~IShieldView() = default;
};

/// A region's scene object: placed at the region's centre, activated with the region.
class IRegionView {
 public:
  virtual ~IRegionView() = default;
  virtual void SetActive(bool active) = 0;
};

/// A snake's marker on the mini-map.
class IMiniMapMarker {
 public:
  virtual ~IMiniMapMarker() = default;
  virtual void SetPosition(engine::Vec3 p) = 0;
  virtual void SetRotation(float degrees) = 0;
};

/// The arena's map view: region scene objects, the arena's drawn size, the mini-map panel.
class IMapView {
 public:
  virtual ~IMapView() = default;
  /// A region's scene object named `name` at `centre` (child of the map view).
  virtual IRegionView* CreateRegionView(const std::string& name, engine::Vec3 centre) = 0;
  /// Draws the arena for the half-size `halfSize` (world units).
  virtual void InitMap(float halfSize) = 0;
  /// The mini-map panel's size (pixels) and uniform scale.
  virtual void SetMiniMapPanel(float size, float scale) = 0;
};

/// The view pools. Taken views belong to the pool; the arena holds them only while lent.
class ArenaViewPools {
 public:
  virtual ~ArenaViewPools() = default;
  /// A view for the segment from its owner's skin pool, set up for it.
  virtual ISegmentView* TakeSegmentView(SnakeBody& body) = 0;
  virtual void ReturnSegmentView(ISegmentView* view) = 0;
  /// A view for the food's kind and category, attached to it.
  virtual IFoodView* TakeFoodView(SnakeFood& food) = 0;
  virtual void ReturnFoodView(IFoodView* view) = 0;
  /// A view from the "Shield" pool attached to the snake.
  virtual IShieldView* TakeShieldView(SnakeObj& snake) = 0;
  virtual void ReturnShieldView(IShieldView* view) = 0;
};
