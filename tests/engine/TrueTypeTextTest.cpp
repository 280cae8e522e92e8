// The stb_truetype text of the browser build against FreeType's headless measure (which a
// window test holds to the desktop's text to the pixel), and where its raster puts the ink.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/backend/headless/FontMeasure.h"
#include "engine/render/TrueTypeText.h"
#include "support/LogCapture.h"
#include "support/ShippedTexts.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr int kSizes[] = {9, 11, 14, 19, 24, 30, 40, 64};

/// Lines in the game's languages and the awkward cases: a capital's accent above the line, a
/// descender, a glyph the font lacks, a broken byte.
const char* const kTable[] = {
    "",
    " ",
    "AVA Wo",
    "Hello, World!",
    "0123456789",
    "108,080 \xC3\x97"
    "10",
    "Gr\xC3\xB6\xC3\x9F"
    "e \xC3\x84rger \xC3\x9C"
    "bermut",
    "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\x81\xD0\xB6\xD0\xB8\xD0\xBA!",
    "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t: Ng\xC6\xB0\xE1\xBB\x9Di ch\xC6\xA1i \xC4\x91\xC3\xA3 th\xE1\xBA\xAFng",
    "\xE1\xBA\xA4\xE1\xBA\xB6\xE1\xBB\xB8 \xC3\x85ngstr\xC3\xB6m",
    "Nick \xF0\x9F\x98\x80\xF0\x9F\x90\x8D \xE2\x9A\x99\xEF\xB8\x8F",
    "\xE6\x97\xA5\xE6\x9C\xAC",
    "bad \xC3 byte",
    "g_jpqy|",
    "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84",
    "\xC4\xB0stanbul \xC5\x9F"
    "e\xC4\x9F\xC4\xB1",
};

/// The ink's bounding box of a raster (alpha above a faint fringe); w 0 when blank.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
Box InkBox(const Image& img) {
  Box b{img.w, img.h, 0, 0};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.px(x, y)[3] > 40)
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
  if (b.x1 == 0) b = {};
  return b;
}

}  // namespace

TEST(TrueTypeText, MeasuresLikeFreeTypeOverTheTableAndEveryShippedText) {
  TrueTypeText stb;
  FontMeasure ft;
  ASSERT_TRUE(stb.ok());
  ASSERT_TRUE(ft.ok());
  std::vector<std::string> texts(std::begin(kTable), std::end(kTable));
  for (std::string& t : testing_support::ShippedTexts()) texts.push_back(std::move(t));
  ASSERT_GT(texts.size(), 500u);
  int worstX = 0, worstY = 0, offX = 0, offY = 0, compared = 0;
  std::string worstText;
  for (const std::string& t : texts)
    for (int px : kSizes)
      for (bool bold : {false, true}) {
        const Vec2i a = stb.Measure(t, px, bold), b = ft.Measure(t, px, bold);
        const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
        offX += dx != 0;
        offY += dy != 0;
        if (dx + dy > worstX + worstY) worstText = t + " at " + std::to_string(px) + (bold ? " bold" : "");
        worstX = std::max(worstX, dx);
        worstY = std::max(worstY, dy);
        ++compared;
      }
  // stb does not hint, so ink reaching past the pen or the line may round a pixel otherwise.
  EXPECT_LE(worstX, 1) << worstText;
  EXPECT_LE(worstY, 1) << worstText;
  // Advances are exact: only such ink edges may differ, and rarely.
  EXPECT_LT(offX + offY, compared / 50)
      << offX << " widths and " << offY << " heights differ of " << compared;
  std::printf("compared %d lines: %d widths and %d heights differ, at most %d and %d px (%s)\n", compared,
              offX, offY, worstX, worstY, worstText.c_str());
}

TEST(TrueTypeText, RasterIsMeasuresSizeWhiteWithInkOnItsBaseline) {
  TrueTypeText text;
  ASSERT_TRUE(text.ok());
  for (const char* t : kTable)
    for (int px : {11, 24, 40})
      for (bool bold : {false, true}) {
        const Image img = text.Render(t, px, bold);
        const Vec2i size = text.Measure(t, px, bold);
        if (std::string(t).empty()) {
          EXPECT_TRUE(img.empty());
          continue;
        }
        ASSERT_EQ(Vec2i(img.w, img.h), size) << t << " at " << px;
        for (size_t i = 0; i < img.rgba.size(); i += 4)
          ASSERT_TRUE(img.rgba[i] == 255 && img.rgba[i + 1] == 255 && img.rgba[i + 2] == 255) << t;
        EXPECT_EQ(InkBox(img).x1 > 0, std::string(t) != " ") << t << " at " << px;
      }
  // DejaVu Sans at 40 px: the baseline lies 38 px down (ascender 1901 of 2048 units, rounded
  // up); a capital T stands on it and reaches 1493 units up, an underscore hangs below it.
  const Box t = InkBox(text.Render("T", 40, false));
  EXPECT_EQ(t.y1, 38);
  EXPECT_NEAR(t.y0, 38 - 1493 * 40 / 2048, 1);
  const Box u = InkBox(text.Render("_", 40, false));
  EXPECT_GT(u.y0, 38);
  EXPECT_EQ(text.Measure("", 40, false).y, 47);
}

TEST(TrueTypeText, GlyphsOfALineStandWhereTheirAdvancesPutThem) {
  TrueTypeText text;
  ASSERT_TRUE(text.ok());
  // "Hi" is "H" with "i" drawn the width of "H" further on: neither letter overhangs.
  for (bool bold : {false, true}) {
    const Image h = text.Render("H", 30, bold), i = text.Render("i", 30, bold),
                hi = text.Render("Hi", 30, bold);
    ASSERT_EQ(hi.w, h.w + i.w);
    for (int y = 0; y < hi.h; ++y) {
      for (int x = 0; x < h.w; ++x) ASSERT_EQ(hi.px(x, y)[3], h.px(x, y)[3]) << x << "," << y;
      for (int x = 0; x < i.w; ++x) ASSERT_EQ(hi.px(h.w + x, y)[3], i.px(x, y)[3]) << x << "," << y;
    }
  }
  // The letter is not squeezed against the box: a space before it moves its ink right.
  EXPECT_GT(InkBox(text.Render(" l", 30, false)).x0, InkBox(text.Render("l", 30, false)).x0 + 4);
}

TEST(TrueTypeText, CodePointsTheFontLacksShowItsMissingGlyphBox) {
  TrueTypeText text;
  ASSERT_TRUE(text.ok());
  // A snake emoji, a CJK sign and a private code point all draw the same box, with ink; the
  // smiling face is one of the emoji DejaVu Sans draws itself, in outline.
  const Image snake = text.Render("\xF0\x9F\x90\x8D", 30, false);
  const Image cjk = text.Render("\xE6\x97\xA5", 30, false);
  const Image priv = text.Render("\xF4\x8F\xBF\xBD", 30, false);
  const Image smile = text.Render("\xF0\x9F\x98\x80", 30, false);
  EXPECT_EQ(snake.rgba, cjk.rgba);
  EXPECT_EQ(snake.rgba, priv.rgba);
  EXPECT_NE(snake.rgba, smile.rgba);
  const Box b = InkBox(snake);
  EXPECT_GT(b.x1 - b.x0, 5);
  EXPECT_GT(b.y1 - b.y0, 10);
  EXPECT_GT(InkBox(smile).x1, 0);
}

TEST(TrueTypeText, MissingOrBrokenFontsAreReportedAndDrawNothing) {
  testing_support::TempDir dir;
  const std::string junk = dir / "junk.ttf";
  {
    std::ofstream f(junk);
    f << "not a font";
  }
  for (const std::string& path : {std::string("/nonexistent/DejaVuSans.ttf"), junk}) {
    testing_support::LogCapture log;
    TrueTypeText text(path);
    EXPECT_FALSE(text.ok());
    EXPECT_TRUE(log.Has(Log::Level::Error, {path}));
    EXPECT_EQ(text.Measure("abc", 20, false), Vec2i(0, 0));
    EXPECT_TRUE(text.Render("abc", 20, false).empty());
  }
}
