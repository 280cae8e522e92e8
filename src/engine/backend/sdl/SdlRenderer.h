#pragma once
// The desktop renderer: SDL's 2D renderer drawing batched triangles with SDL_RenderGeometry,
// alpha and additive blending, clip rectangles, linearly filtered textures, and text
// rasterised with SDL2_ttf from DejaVu Sans.

#include <map>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

class SdlRenderer : public Renderer {
 public:
  /// Draws through `r` (owned by the platform, which outlives this renderer).
  explicit SdlRenderer(SDL_Renderer* r);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  Vec2i OutputSize() const override;
  TextureId CreateTexture(const Image& img) override;
  void DestroyTexture(TextureId id) override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(TextureId tex, BlendMode blend, const Vertex* verts, int vertCount, const int* indices,
                     int indexCount) override;
  void SetClip(const Rect* pixels) override;
  void EndFrame() override;
  TextureId RenderText(const std::string& utf8, int pixelSize, bool bold, Vec2i* size) override;
  Vec2i MeasureText(const std::string& utf8, int pixelSize, bool bold) override;
  bool ReadPixels(Image* out) override;

 private:
  /// The font of that size and weight, opened on first use; null (logged once) if missing.
  TTF_Font* Font(int pixelSize, bool bold);
  TextureId Register(SDL_Texture* t);

  SDL_Renderer* r_;
  std::vector<SDL_Texture*> textures_;  ///< by id - 1; null once destroyed
  std::vector<TextureId> freeIds_;
  std::map<int, TTF_Font*> fonts_;  ///< by pixelSize * 2 + bold
  bool fontWarned_ = false;
};

}  // namespace engine
