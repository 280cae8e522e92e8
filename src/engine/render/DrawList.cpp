/*
 * Gathers geometry into shared vertex and index arrays and cuts the index array into batches,
 * which Flush replays in order. Quad and Mesh first get a batch from BatchFor, then append and
 * raise its index count, so batches cover consecutive index ranges. Clip rectangles outlive
 * PopClip and stay until Clear, because batches refer to them by index.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
  verts_.clear();
  indices_.clear();
  batches_.clear();
  clips_.clear();
  clipStack_.clear();
  quads_ = 0;
}

DrawList::Batch* DrawList::BatchFor(TextureId tex, BlendMode blend) {
  int clip = clipStack_.empty() ? -1 : clipStack_.back();
  if (clip >= 0 && (clips_[size_t(clip)].w <= 0 || clips_[size_t(clip)].h <= 0)) return nullptr;
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    // Only the last batch is compared: joining an earlier one would draw this geometry beneath
    // what came between.
    if (last.tex == tex && last.blend == blend && last.clip == clip) return &last;
  }
  batches_.push_back({tex, blend, clip, int(indices_.size()), 0});
  // The pointer holds only until batches_ grows again, so callers use it at once.
  return &batches_.back();
}

void DrawList::Quad(TextureId tex, BlendMode blend, const Vec2 pos[4], const Vec2 uv[4], Color color) {
  Batch* b = BatchFor(tex, blend);
  if (!b) return;
  int base = int(verts_.size());
  for (int i = 0; i < 4; ++i) {
    Vertex v{pos[i].x, pos[i].y, 0, 0, 0, 0, uv[i].x, uv[i].y};
    SetVertexColor(v, color);
    verts_.push_back(v);
  }
  const int tri[6] = {0, 1, 2, 0, 2, 3};
  // Indices count from the start of verts_: with 4 vertices already stored, a quad adds 4, 5, 6,
  // 4, 6, 7.
  for (int i : tri) indices_.push_back(base + i);
  b->indexCount += 6;
  ++quads_;
}

void DrawList::Rect(TextureId tex, BlendMode blend, const engine::Rect& p, const engine::Rect& uv,
                    Color color) {
  const Vec2 pos[4] = {{p.x, p.y}, {p.x + p.w, p.y}, {p.x + p.w, p.y + p.h}, {p.x, p.y + p.h}};
  const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
  Quad(tex, blend, pos, uvs, color);
}

void DrawList::Mesh(TextureId tex, BlendMode blend, const Vertex* verts, int vertCount, const int* indices,
                    int indexCount) {
  if (vertCount <= 0 || indexCount <= 0) return;
  Batch* b = BatchFor(tex, blend);
  if (!b) return;
  int base = int(verts_.size());
  verts_.insert(verts_.end(), verts, verts + vertCount);
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
  b->indexCount += indexCount;
}

void DrawList::PushClip(const engine::Rect& p) {
  engine::Rect r = p;
  if (!clipStack_.empty()) {
    const engine::Rect& c = clips_[size_t(clipStack_.back())];
    float x0 = std::max(r.x, c.x), y0 = std::max(r.y, c.y);
    float x1 = std::min(r.x + r.w, c.x + c.w), y1 = std::min(r.y + r.h, c.y + c.h);
    // Clips that do not meet, such as x 0..10 and 20..30, would give width -10; it becomes 0, and
    // BatchFor then drops what is drawn.
    r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  clips_.push_back(r);
  clipStack_.push_back(int(clips_.size()) - 1);
}

void DrawList::PopClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

void DrawList::Flush(Renderer& r) {
  int clip = -1;
  for (const Batch& b : batches_) {
    if (b.indexCount == 0) continue;
    // The clip is set only when it changes; starting from -1 assumes that the renderer begins
    // without one.
    if (b.clip != clip) {
      r.SetClip(b.clip >= 0 ? &clips_[size_t(b.clip)] : nullptr);
      clip = b.clip;
    }
    r.DrawTriangles(b.tex, b.blend, verts_.data(), int(verts_.size()), indices_.data() + b.firstIndex,
                    b.indexCount);
    r.stats_.drawCalls += 1;
    r.stats_.triangles += b.indexCount / 3;
  }
  if (clip != -1) r.SetClip(nullptr);
  r.stats_.quads += quads_;
}

}  // namespace engine
