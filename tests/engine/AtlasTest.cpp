// The sprite atlas: packing without overlaps, uvs that point at each picture, padding that
// repeats the edge, the grey page, lookups and the white fallback.
#include <gtest/gtest.h>

#include "engine/assets/Atlas.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

// A solid, opaque test picture; `rgb` is 0xRRGGBB.
struct Pic {
  const char* name;
  int w, h;
  uint32_t rgb;
};

// The shapes run from a single pixel to long thin strips, and no two share a colour, so a pixel
// taken from a neighbour fails the colour checks.
const Pic kPics[] = {{"a", 30, 20, 0xFF0000}, {"b", 64, 64, 0x00FF00}, {"c", 5, 90, 0x0000FF},
                     {"d", 120, 7, 0xFFFF00}, {"e", 1, 1, 0xFF00FF},   {"f", 40, 40, 0x00FFFF},
                     {"g", 33, 17, 0x808080}, {"h", 200, 3, 0x102030}};

/// The pixel rectangle a sprite's uvs select on its page.
struct PxRect {
  int x, y, w, h;
};
// Scales the 0..1 uvs by the page size: uv.x 0.0625 on a page 512 wide gives x = 32. Rounding
// matters because a float product just under a whole number would lose a pixel if truncated.
PxRect PixelsOf(const Sprite& s, const Image& page) {
  return {int(std::lround(s.uv.x * float(page.w))), int(std::lround(s.uv.y * float(page.h))),
          int(std::lround(s.uv.w * float(page.w))), int(std::lround(s.uv.h * float(page.h)))};
}

// Compares RGBA bytes and requires full alpha: 0x102030 matches 16, 32, 48, 255.
bool SameColor(const uint8_t* px, uint32_t rgb) {
  return px[0] == ((rgb >> 16) & 255) && px[1] == ((rgb >> 8) & 255) && px[2] == (rgb & 255) && px[3] == 255;
}

class AtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Pic& p : kPics) atlas.Add(p.name, Image::Make(p.w, p.h, Color::Hex(p.rgb)));
    // A fatal failure here keeps the test body from running on an unbuilt atlas.
    ASSERT_TRUE(atlas.Build(1024));
  }
  Atlas atlas;
};

TEST_F(AtlasTest, EveryPictureSitsWhereItsUvsPointWithPaddingBetween) {
  const Image& page = atlas.page();
  std::vector<PxRect> cells;
  for (const Pic& p : kPics) {
    SCOPED_TRACE(p.name);
    const Sprite* s = atlas.Find(p.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->sizePx, Vec2(float(p.w), float(p.h)));
    PxRect r = PixelsOf(*s, page);
    EXPECT_EQ(r.w, p.w);
    EXPECT_EQ(r.h, p.h);
    // These four bounds stop the test before the padding checks below could read outside the page;
    // the furthest pixel read is r.x + r.w + 1, hence the + 2 on the far sides.
    ASSERT_GE(r.x, 2);
    ASSERT_GE(r.y, 2);
    ASSERT_LE(r.x + r.w + 2, page.w);
    ASSERT_LE(r.y + r.h + 2, page.h);
    // Inside, every corner and the centre carry the picture's colour...
    for (auto [x, y] : {std::pair{r.x, r.y},
                        {r.x + r.w - 1, r.y},
                        {r.x, r.y + r.h - 1},
                        {r.x + r.w - 1, r.y + r.h - 1},
                        {r.x + r.w / 2, r.y + r.h / 2}})
      EXPECT_TRUE(SameColor(page.px(x, y), p.rgb)) << x << "," << y;
    // ...and the two-pixel ring around it repeats the edge, corners included.
    for (auto [x, y] : {std::pair{r.x - 1, r.y},
                        {r.x - 2, r.y - 2},
                        {r.x + r.w + 1, r.y + r.h + 1},
                        {r.x + r.w / 2, r.y - 2},
                        {r.x + r.w / 2, r.y + r.h + 1}})
      EXPECT_TRUE(SameColor(page.px(x, y), p.rgb)) << "padding " << x << "," << y;
    // The cell is the picture plus its two-pixel ring, so the 1x1 picture takes 5x5.
    cells.push_back({r.x - 2, r.y - 2, r.w + 4, r.h + 4});
  }
  for (size_t i = 0; i < cells.size(); ++i)
    for (size_t j = i + 1; j < cells.size(); ++j) {
      const PxRect &a = cells[i], &b = cells[j];
      // Strict comparisons let cells touch: a cell at x 0, 34 wide, does not overlap one starting
      // at x 34.
      bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
      EXPECT_FALSE(overlap) << kPics[i].name << " overlaps " << kPics[j].name;
    }
}

TEST_F(AtlasTest, WhiteIsAlwaysThereAndStandsInForMissingNamesLoggingOnce) {
  const Sprite& white = atlas.White();
  EXPECT_EQ(white.name, Atlas::kWhite);
  EXPECT_TRUE(
      SameColor(atlas.page().px(PixelsOf(white, atlas.page()).x, PixelsOf(white, atlas.page()).y), 0xFFFFFF));

  testing_support::LogCapture log;
  // Addresses are compared because the fallback must be the white sprite itself, not a copy; Find,
  // below, returns null for the same name.
  EXPECT_EQ(&atlas.Get("no-such-sprite"), &white);
  EXPECT_EQ(&atlas.Get("no-such-sprite"), &white);
  EXPECT_EQ(&atlas.Get("another-missing"), &white);
  EXPECT_EQ(atlas.Find("no-such-sprite"), nullptr);
  int lines = 0;
  // Adds 1 for each line that holds the name, so the two lookups above must leave a single line.
  for (auto& l : log.lines()) lines += l.text.find("no-such-sprite") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(log.Has(Log::Level::Error, {"another-missing"}));
}

TEST_F(AtlasTest, GreyPageKeepsLuminanceAndAlpha) {
  const Sprite* s = atlas.Find("a");  // pure red
  PxRect r = PixelsOf(*s, atlas.page());
  const uint8_t* g = atlas.greyPage().px(r.x, r.y);
  EXPECT_EQ(g[0], g[1]);
  EXPECT_EQ(g[1], g[2]);
  // Red's luminance weight gives 0.299 * 255 = 76.2, so a byte of 76 or 77 passes.
  EXPECT_NEAR(g[0], 0.299 * 255, 1.0);
  EXPECT_EQ(g[3], 255);
  EXPECT_EQ(atlas.greyPage().w, atlas.page().w);
}

TEST_F(AtlasTest, RebuildKeepsSpriteAddressesAndReplacesByName) {
  // Held across the rebuild: the same pointer must afterwards describe the new 10x12 picture in
  // place of the 30x20 one.
  const Sprite* a = atlas.Find("a");
  atlas.Add("a", Image::Make(10, 12, Color::Hex(0x123456)));
  atlas.Add("late", Image::Make(8, 8, Color::White()));
  ASSERT_TRUE(atlas.Build(1024));
  EXPECT_EQ(atlas.Find("a"), a);
  EXPECT_EQ(a->sizePx, Vec2(10, 12));
  EXPECT_TRUE(
      SameColor(atlas.page().px(PixelsOf(*a, atlas.page()).x, PixelsOf(*a, atlas.page()).y), 0x123456));
  EXPECT_TRUE(atlas.Has("late"));
  EXPECT_TRUE(atlas.Has("b"));
}

TEST_F(AtlasTest, UploadGivesEverySpriteThePageAndGreyTextures) {
  HeadlessRenderer r;
  atlas.Upload(r);
  const Sprite* b = atlas.Find("b");
  EXPECT_NE(b->texture, 0);
  EXPECT_NE(b->greyTexture, 0);
  EXPECT_NE(b->texture, b->greyTexture);
  EXPECT_EQ(r.TextureSize(b->texture), (Vec2i{atlas.page().w, atlas.page().h}));
  // White shares the page with the pictures, so it must carry the same texture id.
  EXPECT_EQ(atlas.White().texture, b->texture);
}

TEST(AtlasLimits, PicturesThatDoNotFitFailTheBuild) {
  Atlas atlas;
  atlas.Add("big", Image::Make(300, 300, Color::White()));
  testing_support::LogCapture log;
  EXPECT_FALSE(atlas.Build(256));
  EXPECT_TRUE(log.Has(Log::Level::Error, {"atlas"}));
  // The picture is not added again, so a failed build must keep it for this larger attempt.
  EXPECT_TRUE(atlas.Build(512));
}

}  // namespace

TEST(AtlasPainted, PicturesPaintedOnWorkersAndMergedQueuesPackAsIfAddedInOrder) {
  // The same pictures, once added one by one and once painted on workers into two queues
  // that are merged: the pages must match byte for byte.
  Atlas plain, parallel, second;
  for (const Pic& p : kPics) plain.Add(p.name, Image::Make(p.w, p.h, Color::Hex(p.rgb)));
  // By now `b` has been added at 64x64, so the packed result must hold only the 9x9 version.
  plain.Add("b", Image::Make(9, 9, Color::Hex(0x445566)));  // a later picture replaces by name
  ASSERT_TRUE(plain.Build(1024));

  for (size_t i = 0; i < std::size(kPics); ++i) {
    const Pic p = kPics[i];
    // Pictures a to d go to the first queue and e to h to the second, so merging in this order
    // restores the order of `plain`.
    Atlas& queue = i < 4 ? parallel : second;
    // The closure owns a copy of the picture's description, so it can run after this loop step has
    // ended.
    queue.AddPainted(p.name, [p] { return Image::Make(p.w, p.h, Color::Hex(p.rgb)); });
  }
  // The first `b` sits in the other queue, so this replacement takes effect only across the merge.
  second.AddPainted("b", [] { return Image::Make(9, 9, Color::Hex(0x445566)); });
  parallel.Merge(std::move(second));
  ASSERT_TRUE(parallel.Build(1024));

  EXPECT_EQ(parallel.Names(), plain.Names());
  ASSERT_EQ(parallel.page().w, plain.page().w);
  ASSERT_EQ(parallel.page().h, plain.page().h);
  EXPECT_TRUE(parallel.page().rgba == plain.page().rgba);
  EXPECT_EQ(parallel.Get("b").sizePx, Vec2(9, 9));
}
