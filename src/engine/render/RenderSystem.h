#pragma once
// Draws one frame of a scene: clears to the main camera's background, draws every enabled
// SpriteRenderer of the scene that the camera sees (sorted by sorting order, ties in the
// order they were enabled), then the UI on top, and hands the batches to the renderer.
// Presenting (Renderer::EndFrame) is left to the caller, so a screenshot can read the frame.

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Scene;
class Camera;
class SpriteRenderer;

class RenderSystem {
 public:
  /// Renders `scene` into `r` (BeginFrame .. Flush). Allocates nothing once the buffers
  /// have grown to the scene's size.
  void Render(Scene& scene, Renderer& r);

  /// Sprites drawn in the last frame (after culling).
  int visibleSprites() const { return visible_; }
  /// The last frame's geometry (tests read the batches).
  const DrawList& drawList() const { return list_; }

 private:
  struct Item {
    int order;
    unsigned long long serial;
    const SpriteRenderer* sprite;
  };
  /// Appends one sprite's quads when it overlaps `view`; false when culled.
  bool Emit(const SpriteRenderer& sr, const Camera& cam, Vec2i screen, const Rect& view);

  /// The scene's renderers in draw order, kept from frame to frame: rebuilt when the
  /// registry changes, re-sorted only when a sorting order changed.
  std::vector<Item> items_;
  unsigned long long itemsVersion_ = ~0ull;
  const Scene* itemsScene_ = nullptr;
  DrawList list_;
  /// A mesh sprite's vertices in window pixels, on their way into the draw list.
  std::vector<Vertex> meshVerts_;
  int visible_ = 0;
};

}  // namespace engine
