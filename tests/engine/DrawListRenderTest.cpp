// Batching in the draw list: runs of equal texture, blend and clip become one draw call;
// any change splits; an empty clip drops what it covers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

/// Remembers each draw call and clip change.
class RecordingRenderer : public HeadlessRenderer {
 public:
  struct Call {
    TextureId tex;
    BlendMode blend;
    int indices;
    bool clipped;
  };
  // Logs the call before checking its indices: a failed ASSERT returns from this void function, so
  // the call still counts but lastVerts keeps the vertices of an earlier one.
  void DrawTriangles(TextureId tex, BlendMode blend, const Vertex* v, int vc, const int* idx,
                     int ic) override {
    calls.push_back({tex, blend, ic, clipped_});
    for (int i = 0; i < ic; ++i) {
      ASSERT_GE(idx[i], 0);
      ASSERT_LT(idx[i], vc);
    }
    lastVerts.assign(v, v + vc);
  }
  // A null rectangle means no clipping and only lowers the flag, so clips[0] is the first real
  // rectangle set, not the first SetClip call.
  void SetClip(const Rect* r) override {
    clipped_ = r != nullptr;
    if (r) clips.push_back(*r);
  }
  std::vector<Call> calls;
  std::vector<Rect> clips;
  std::vector<Vertex> lastVerts;

 private:
  bool clipped_ = false;
};

/// One step of a case: 'a'/'b' a quad with texture 1/2, '+' an additive quad with texture 1,
/// '[' push a clip, '0' push an empty clip, ']' pop.
struct Case {
  const char* name;
  const char* ops;
  int drawCalls;
  int quads;
};

// Draw order has to survive, so in "aba" the outer quads can't join across the middle one. In
// "[a[a]a]" both clips are the same rectangle, yet push and pop still split. In "a0aa]a" the two
// covered quads vanish and the pop restores the unclipped state, so the outer two merge into one
// call of 2 quads.
const Case kCases[] = {
    {"same texture merges", "aaaa", 1, 4},
    {"texture change splits", "aab", 2, 3},
    {"texture back and forth", "aba", 3, 3},
    {"blend change splits", "a+a", 3, 3},
    {"clip splits before and after", "a[aa]a", 3, 4},
    {"nested clips split", "[a[a]a]", 3, 3},
    {"empty clip drops its quads", "a0aa]a", 1, 2},
    {"nothing draws nothing", "", 0, 0},
};

class DrawListBatching : public ::testing::TestWithParam<Case> {};

TEST_P(DrawListBatching, MergesAndSplits) {
  const Case& c = GetParam();
  DrawList list;
  RecordingRenderer r;
  // Twice, so a reused list behaves like a fresh one.
  for (int round = 0; round < 2; ++round) {
    // Both rounds expect the same numbers, so no quads, calls or statistics may carry over from
    // the first.
    list.Clear();
    r.BeginFrame(Color::Black());
    r.calls.clear();
    for (const char* p = c.ops; *p; ++p) {
      switch (*p) {
        case 'a':
          list.Rect(1, BlendMode::Alpha, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
          break;
        case 'b':
          list.Rect(2, BlendMode::Alpha, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
          break;
        case '+':
          list.Rect(1, BlendMode::Additive, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
          break;
        case '[':
          list.PushClip({0, 0, 100, 100});
          break;
        case '0':
          list.PushClip({50, 50, 0, 10});
          break;
        case ']':
          list.PopClip();
          break;
      }
    }
    list.Flush(r);
    EXPECT_EQ(int(r.calls.size()), c.drawCalls);
    EXPECT_EQ(r.stats().drawCalls, c.drawCalls);
    EXPECT_EQ(r.stats().quads, c.quads);
    EXPECT_EQ(r.stats().triangles, c.quads * 2);
    EXPECT_EQ(list.quadCount(), c.quads);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawListBatching, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  // googletest accepts only letters, digits and underscores here, so "blend change splits" becomes
  // "blend_change_splits". The cast is needed because isalnum is undefined for negative char
  // values.
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST(DrawList, ClipsAreIntersectedAndClearedAfterTheFrame) {
  DrawList list;
  RecordingRenderer r;
  list.PushClip({0, 0, 100, 100});
  // Spans 50 to 150 across and 60 to 160 down; cut to the first clip it leaves 50 by 40 at (50,
  // 60).
  list.PushClip({50, 60, 100, 100});
  // Lies wholly outside that intersection and is still sent to the renderer: the list drops quads
  // for an empty clip, not for missing a clip.
  list.Rect(1, BlendMode::Alpha, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
  list.PopClip();
  list.PopClip();
  list.Rect(1, BlendMode::Alpha, {0, 0, 10, 10}, {0, 0, 1, 1}, Color::White());
  list.Flush(r);
  ASSERT_EQ(r.calls.size(), 2u);
  EXPECT_TRUE(r.calls[0].clipped);
  EXPECT_FALSE(r.calls[1].clipped);
  ASSERT_FALSE(r.clips.empty());
  EXPECT_EQ(r.clips[0], (Rect{50, 60, 50, 40}));
}

TEST(DrawList, RectAndMeshWriteCornersUvsAndColours) {
  DrawList list;
  RecordingRenderer r;
  list.Rect(3, BlendMode::Alpha, {10, 20, 30, 40}, {0.25f, 0.5f, 0.25f, 0.5f}, Color{1, 0, 0, 0.5f});
  const Vertex tri[3] = {{0, 0, 1, 2, 3, 4, 0, 0}, {1, 0, 1, 2, 3, 4, 1, 0}, {0, 1, 1, 2, 3, 4, 0, 1}};
  const int idx[3] = {0, 1, 2};
  list.Mesh(3, BlendMode::Alpha, tri, 3, idx, 3);
  list.Flush(r);
  ASSERT_EQ(r.calls.size(), 1u);
  // The quad's 6 indices and the triangle's 3 share one call, with 4 + 3 = 7 vertices. The mesh's
  // own indices 0 to 2 therefore have to be moved past the quad's four vertices.
  EXPECT_EQ(r.calls[0].indices, 9);
  ASSERT_EQ(r.lastVerts.size(), 7u);
  const Vertex& tl = r.lastVerts[0];
  const Vertex& br = r.lastVerts[2];
  EXPECT_EQ(tl.x, 10);
  EXPECT_EQ(tl.y, 20);
  EXPECT_EQ(br.x, 40);
  EXPECT_EQ(br.y, 60);
  EXPECT_EQ(tl.u, 0.25f);
  EXPECT_EQ(tl.v, 0.5f);
  EXPECT_EQ(br.u, 0.5f);
  EXPECT_EQ(br.v, 1.0f);
  EXPECT_EQ(tl.r, 255);
  EXPECT_EQ(tl.g, 0);
  // Half of 255 is 127.5, which is rounded up rather than cut off.
  EXPECT_EQ(tl.a, 128);
  EXPECT_EQ(r.lastVerts[6].v, 1);
}

}  // namespace
