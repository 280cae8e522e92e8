#pragma once
// The renderer of headless runs: it draws nothing, hands out texture ids, measures text
// with the window's font files (FontMeasure) and counts what it was asked to draw.

#include <memory>
#include <vector>

#include "engine/backend/headless/FontMeasure.h"
#include "engine/render/Renderer.h"

namespace engine {

class HeadlessRenderer : public Renderer {
 public:
  explicit HeadlessRenderer(Vec2i size = {1280, 720}) : size_(size) {}

  void SetOutputSize(Vec2i size) { size_ = size; }
  Vec2i OutputSize() const override { return size_; }
  TextureId CreateTexture(const Image& img) override;
  void DestroyTexture(TextureId id) override;
  void BeginFrame(Color clear) override;
  void DrawTriangles(TextureId tex, BlendMode blend, const Vertex* verts, int vertCount, const int* indices,
                     int indexCount) override;
  void SetClip(const Rect* pixels) override;
  void EndFrame() override { ++framesPresented_; }
  /// The size DejaVu Sans gives the text (the font opens on first use); without the font
  /// files, 0.55 px per code point per pixel of size by 1.2 px per pixel of size.
  TextureId RenderText(const std::string& utf8, int pixelSize, bool bold, Vec2i* size) override;
  Vec2i MeasureText(const std::string& utf8, int pixelSize, bool bold) override;
  /// An image of the output size filled with the frame's clear colour.
  bool ReadPixels(Image* out) override;

  /// Textures created and not destroyed.
  int liveTextures() const { return live_; }
  /// Size of a live texture, or {0, 0}.
  Vec2i TextureSize(TextureId id) const;
  int framesPresented() const { return framesPresented_; }
  /// Clip changes seen since the frame began (null clears count too).
  int clipChanges() const { return clipChanges_; }
  Color clearColor() const { return clear_; }

 private:
  Vec2i size_;
  std::vector<Vec2i> textures_;  ///< by id - 1; {-1, -1} once destroyed
  int live_ = 0;
  int framesPresented_ = 0;
  int clipChanges_ = 0;
  Color clear_ = Color::Black();
  std::unique_ptr<FontMeasure> fonts_;
};

}  // namespace engine
