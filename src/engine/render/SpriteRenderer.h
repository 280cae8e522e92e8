#pragma once
// A sprite drawn in the world at its object's transform: picture, tint, material, sorting
// order and, for sliced or tiled drawing, a size in world units. Every enabled renderer is
// kept in a class-wide registry (in OnEnable/OnDisable), so the render system never walks
// the scene tree.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  enum class DrawMode {
    Simple,  ///< the picture at its own size (sizePx / pixelsPerUnit)
    Sliced,  ///< 9-slice: corners keep their size, edges and centre stretch to `size`
    Tiled,   ///< the picture repeated at its own size to fill `size`
    Mesh     ///< the triangles of `mesh`, textured from the picture
  };

  /// Triangles in local units for DrawMode::Mesh. Vertex x, y are local positions; u, v
  /// run 0..1 over the picture (0, 0 its top-left corner); vertex colours multiply `color`.
  /// Flips do not apply. The owner keeps it alive while the renderer draws it and may
  /// change it between frames.
  struct LocalMesh {
    std::vector<Vertex> verts;
    std::vector<int> indices;
    /// Empties both lists, keeping their storage.
    void Clear() {
      verts.clear();
      indices.clear();
    }
  };

  /// The picture (an atlas sprite, which outlives every renderer). Null draws nothing.
  const Sprite* sprite = nullptr;
  /// Tint multiplied with the picture; alpha fades.
  Color color = Color::White();
  Material material = Material::Default;
  /// Higher draws later (on top). Equal orders draw in the order the renderers were enabled.
  int sortingOrder = 0;
  DrawMode drawMode = DrawMode::Simple;
  /// World size for Sliced and Tiled (before the transform's scale).
  Vec2 size{1, 1};
  /// What DrawMode::Mesh draws (not owned; null draws nothing).
  const LocalMesh* mesh = nullptr;
  bool flipX = false;
  bool flipY = false;

  /// The drawn size in local units: `size` when sliced or tiled, else the picture's size.
  Vec2 LocalSize() const;
  /// The local rectangle drawn, before the transform: the picture's or `size` about the
  /// pivot, or the extent of the mesh's vertices (empty without vertices).
  Rect LocalRect() const;
  /// The world-space axis-aligned box the sprite covers (after scale and rotation).
  Rect bounds() const;

  void OnEnable() override;
  void OnDisable() override;

  /// Every enabled renderer, in no particular order (the render system sorts).
  static const std::vector<SpriteRenderer*>& Active() { return active_; }
  /// When this renderer was last enabled, for stable ordering of equal sorting orders.
  unsigned long long registration() const { return serial_; }
  /// Changes whenever a renderer is enabled or disabled, so the render system can keep
  /// its sorted list between frames.
  static unsigned long long registryVersion() { return nextSerial_ + removals_; }

 private:
  static inline std::vector<SpriteRenderer*> active_;
  static inline unsigned long long nextSerial_ = 0;
  static inline unsigned long long removals_ = 0;
  int index_ = -1;
  unsigned long long serial_ = 0;
};

}  // namespace engine
