#pragma once
// The arena's frame: the tiled floor and the four walls, laid out for the arena's radius at
// match start; and the marker on each region's scene object, under which the region's food
// views hang so a hidden region hides its food at once.

#include "arena/ArenaViews.h"
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

class RenderMap : public engine::Component {
 public:
  engine::SpriteRenderer* bg = nullptr;  ///< the floor, tiled
  engine::SpriteRenderer *left = nullptr, *right = nullptr, *top = nullptr, *bottom = nullptr;

  /// Floor 2r x 2r, as far as the walls reach; walls scaled to the arena's side at its
  /// bounds. Takes the arena look from the settings (ArenaLook::Refresh).
  void Init(float radius);
  /// The wall scale along the side for an arena radius (5.12 units is one wall picture).
  static float WallScale(float radius) { return (radius - 0.5f) * 2 / 5.12f; }
};

/// The region view: a plain scene object placed at the region's centre.
class RenderRegion : public engine::Component, public IRegionView {
 public:
  void SetActive(bool active) override;
};
