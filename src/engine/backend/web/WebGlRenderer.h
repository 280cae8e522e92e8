#pragma once
// The browser's renderer: WebGL2 through emscripten's GLES3 layer. One shader (vertex
// colour times texture), the draw list's batches gathered further into one vertex stream
// until the texture, blend mode or clip changes, alpha and additive blending as the desktop
// renderer blends, clip rectangles as scissor boxes. Untextured triangles sample a white
// texel. Every texture keeps its image, so a lost WebGL context (the browser may drop it at
// any time, e.g. when the phone runs short of memory) is made again with all its textures.
//
// The drawable is the canvas's backing store in device pixels; the platform sizes it and
// tells the renderer (SetOutputSize).

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TrueTypeText;

class WebGlRenderer : public Renderer {
 public:
  /// Draws into the current WebGL2 context, which the platform made.
  explicit WebGlRenderer(Vec2i size);
  ~WebGlRenderer() override;
  WebGlRenderer(const WebGlRenderer&) = delete;
  WebGlRenderer& operator=(const WebGlRenderer&) = delete;

  void SetOutputSize(Vec2i size) { size_ = size; }
  Vec2i OutputSize() const override { return size_; }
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

  /// The context is gone: drawing stops and GL objects are forgotten (the browser freed them).
  void ContextLost();
  /// A new context is current: the shader, buffers and every kept texture are made again.
  void ContextRestored();
  bool contextLost() const { return lost_; }

 private:
  struct Texture {
    GLuint gl = 0;
    Image image;  ///< kept to make the texture again after a context loss
    bool live = false;
  };
  /// Makes the shader, buffers and white texel in the current context; false (logged) when
  /// the shader does not build.
  bool MakeObjects();
  GLuint Upload(const Image& img);
  /// Draws the gathered triangles.
  void Flush();
  /// The text rasteriser, opened on first use.
  TrueTypeText& Text();

  Vec2i size_;
  bool lost_ = false;
  bool ready_ = false;
  GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
  GLint screenLoc_ = -1;
  std::vector<Texture> textures_;  ///< by id - 1
  std::vector<TextureId> freeIds_;
  /// The batch being gathered: its texture (0: white), blend and geometry.
  TextureId batchTex_ = 0;
  BlendMode batchBlend_ = BlendMode::Alpha;
  std::vector<Vertex> verts_;
  std::vector<GLuint> indices_;
  std::unique_ptr<TrueTypeText> text_;
};

}  // namespace engine
