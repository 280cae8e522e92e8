#pragma once
// A headless renderer that also keeps the geometry of every draw call of the frame, so a
// test can check where things landed in window pixels.

#include <vector>

#include "engine/backend/headless/HeadlessRenderer.h"

namespace testing_support {

class RecordingRenderer : public engine::HeadlessRenderer {
 public:
  using HeadlessRenderer::HeadlessRenderer;

  /// One draw call, its indexed vertices expanded into triangle corners.
  struct Call {
    engine::TextureId tex;
    engine::BlendMode blend;
    std::vector<engine::Vertex> corners;  ///< three per triangle
  };

  void BeginFrame(engine::Color clear) override {
    HeadlessRenderer::BeginFrame(clear);
    calls_.clear();
  }
  void DrawTriangles(engine::TextureId tex, engine::BlendMode blend, const engine::Vertex* verts,
                     int vertCount, const int* indices, int indexCount) override {
    HeadlessRenderer::DrawTriangles(tex, blend, verts, vertCount, indices, indexCount);
    Call c{tex, blend, {}};
    for (int i = 0; i < indexCount; ++i) c.corners.push_back(verts[indices[i]]);
    calls_.push_back(std::move(c));
  }

  const std::vector<Call>& calls() const { return calls_; }
  /// Every triangle corner of the frame, in draw order.
  std::vector<engine::Vertex> AllCorners() const {
    std::vector<engine::Vertex> out;
    for (auto& c : calls_) out.insert(out.end(), c.corners.begin(), c.corners.end());
    return out;
  }
  /// The pixel bounding box of every corner of the frame (empty rectangle when none).
  engine::Rect Bounds() const {
    auto all = AllCorners();
    if (all.empty()) return {};
    float x0 = all[0].x, y0 = all[0].y, x1 = x0, y1 = y0;
    for (auto& v : all) {
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

 private:
  std::vector<Call> calls_;
};

}  // namespace testing_support
