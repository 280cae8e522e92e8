#pragma once
// The frame's geometry on its way to the renderer. World sprites and UI widgets append
// quads (or small triangle meshes) in draw order; Flush hands them over in batches, one
// draw call per run of equal texture, blend mode and clip. Buffers are kept between frames,
// so a steady frame allocates nothing.

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class DrawList {
 public:
  /// Forgets the last frame's geometry (keeps the buffers).
  void Clear();
  /// A quad in window pixels. Corners and uvs in the order top-left, top-right,
  /// bottom-right, bottom-left.
  void Quad(TextureId tex, BlendMode blend, const Vec2 pos[4], const Vec2 uv[4], Color color);
  /// An axis-aligned quad from a sprite's uv rectangle.
  void Rect(TextureId tex, BlendMode blend, const engine::Rect& pixels, const engine::Rect& uv, Color color);
  /// A triangle mesh (radial fills, rings). Indices refer to `verts`.
  void Mesh(TextureId tex, BlendMode blend, const Vertex* verts, int vertCount, const int* indices,
            int indexCount);
  /// Clips what follows to a pixel rectangle (intersected with the current clip).
  void PushClip(const engine::Rect& pixels);
  void PopClip();
  /// Issues the draw calls, in order, and updates the renderer's stats.
  void Flush(Renderer& r);

  int quadCount() const { return quads_; }
  int batchCount() const { return int(batches_.size()); }

 private:
  struct Batch {
    TextureId tex;
    BlendMode blend;
    int clip;  ///< index into clips_, -1 for none
    int firstIndex, indexCount;
  };
  /// The batch that the next geometry joins: the last one when texture, blend and clip
  /// match, else a new one. Null when the current clip is empty (nothing would show).
  Batch* BatchFor(TextureId tex, BlendMode blend);
  std::vector<Vertex> verts_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::vector<engine::Rect> clips_;
  std::vector<int> clipStack_;
  int quads_ = 0;
};

/// Packs a colour into a vertex's bytes.
inline void SetVertexColor(Vertex& v, Color c) {
  auto to8 = [](float f) { return uint8_t(Mathf::Clamp(f, 0.f, 1.f) * 255.f + 0.5f); };
  v.r = to8(c.r);
  v.g = to8(c.g);
  v.b = to8(c.b);
  v.a = to8(c.a);
}

}  // namespace engine
