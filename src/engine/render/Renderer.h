#pragma once
// What the engine asks of a graphics backend: textures, batched triangles from one texture
// at a time, text rasterisation and a screenshot. The SDL backend draws for real through
// SDL_RenderGeometry; the headless backend only counts. Coordinates are window pixels,
// origin top-left, y down.

#include <cstdint>
#include <string>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

/// One vertex; laid out like SDL's vertex so the backend can hand batches over as they are.
struct Vertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};
static_assert(sizeof(Vertex) == 20);

enum class BlendMode { Alpha, Additive };

/// How a sprite is drawn: plain, additive glow, or desaturated.
enum class Material { Default, Additive, Grey };

/// The tint a Grey-material picture is drawn with: the grey page alone would still take on
/// the tint's hue, so the tint is desaturated as well (same luminance weights as the page).
inline Color Greyed(Color c) {
  float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {l, l, l, c.a};
}

/// Counters of the last frame, for benchmarks and the HUD's debug line.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int quads = 0;
  int textDraws = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  /// Size of the drawable area in pixels.
  virtual Vec2i OutputSize() const = 0;
  /// Uploads an RGBA image; returns its id (never 0 on success).
  virtual TextureId CreateTexture(const Image& img) = 0;
  virtual void DestroyTexture(TextureId id) = 0;
  virtual void BeginFrame(Color clear) = 0;
  /// One draw call: indexed triangles from one texture with one blend mode.
  virtual void DrawTriangles(TextureId tex, BlendMode blend, const Vertex* verts, int vertCount,
                             const int* indices, int indexCount) = 0;
  /// Clips later draws to a pixel rectangle; null clears the clip.
  virtual void SetClip(const Rect* pixels) = 0;
  virtual void EndFrame() = 0;
  /// Rasterises one line of UTF-8 text in white at `pixelSize` into a new texture and gives
  /// its size. The caller owns the texture (DestroyTexture) and tints it with vertex colours.
  virtual TextureId RenderText(const std::string& utf8, int pixelSize, bool bold, Vec2i* size) = 0;
  /// The size the text would have, without making a texture.
  virtual Vec2i MeasureText(const std::string& utf8, int pixelSize, bool bold) = 0;
  /// Reads back the last frame (for --screenshot); false if the backend cannot.
  virtual bool ReadPixels(Image* out) = 0;

  /// The last frame's counters. BeginFrame zeroes them; DrawList::Flush adds its batches
  /// and quads; RenderText counts text textures made.
  const RenderStats& stats() const { return stats_; }

 protected:
  friend class DrawList;
  RenderStats stats_;
};

}  // namespace engine
