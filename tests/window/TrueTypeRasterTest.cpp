// The browser build draws its labels with stb_truetype: held against the desktop's text
// raster, the same lines come out the same size, with their ink in the same columns and the
// same coverage but for the hinting stb does not do.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/render/TrueTypeText.h"

using namespace engine;

namespace {

/// The window's raster of a line: its texture drawn white on black and read back, so each
/// pixel's grey is the text's coverage.
Image WindowRaster(Renderer& r, const std::string& text, int px, bool bold) {
  Vec2i size;
  const TextureId tex = r.RenderText(text, px, bold, &size);
  if (!tex) return {};
  r.BeginFrame(Color::Black());
  const float w = float(size.x), h = float(size.y);
  const Vertex v[4] = {{0, 0, 255, 255, 255, 255, 0, 0},
                       {w, 0, 255, 255, 255, 255, 1, 0},
                       {w, h, 255, 255, 255, 255, 1, 1},
                       {0, h, 255, 255, 255, 255, 0, 1}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  r.DrawTriangles(tex, BlendMode::Alpha, v, 4, idx, 6);
  Image frame;
  r.ReadPixels(&frame);
  r.EndFrame();
  r.DestroyTexture(tex);
  Image out = Image::Make(size.x, size.y);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) out.px(x, y)[3] = frame.px(x, y)[0];
  return out;
}

}  // namespace

TEST(Window, TheBrowsersTextRasterIsTheDesktopsButForHinting) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the window tests run under xvfb-run)";
  auto platform = SdlPlatform::Create();
  ASSERT_NE(platform, nullptr);
  TrueTypeText stb;
  ASSERT_TRUE(stb.ok());
  const char* const lines[] = {
      "Glowcoil: Endless Timing Battle",
      "108,080 \xC3\x97"
      "10",
      "Gr\xC3\xB6\xC3\x9F"
      "e \xC3\x84rger \xC3\x9C"
      "bermut",
      "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\x81\xD0\xB6\xD0\xB8\xD0\xBA!",
      "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t: Ng\xC6\xB0\xE1\xBB\x9Di ch\xC6\xA1i",
      // A nickname with emoji: DejaVu's own smiley, the missing-glyph box for the snake, the
      // gear with its (invisible) emoji selector.
      "Nick \xF0\x9F\x98\x80\xF0\x9F\x90\x8D \xE2\x9A\x99\xEF\xB8\x8F",
  };
  for (const char* line : lines)
    for (int px : {14, 24, 40})
      for (bool bold : {false, true}) {
        SCOPED_TRACE(std::string(line) + " at " + std::to_string(px) + (bold ? " bold" : ""));
        const Image desk = WindowRaster(platform->renderer(), line, px, bold);
        const Image web = stb.Render(line, px, bold);
        ASSERT_FALSE(desk.empty());
        ASSERT_EQ(web.w, desk.w);
        ASSERT_NEAR(web.h, desk.h, 1);
        // Column by column the ink adds up alike (the hinting moves it mostly up and down),
        // and pixel by pixel the coverage is close, with the lines laid over each other at
        // the row that fits best (a line a pixel shorter lost a faint top row).
        long inkDesk = 0, colOff = 0;
        for (int x = 0; x < web.w; ++x) {
          long a = 0, b = 0;
          for (int y = 0; y < desk.h; ++y) a += desk.px(x, y)[3];
          for (int y = 0; y < web.h; ++y) b += web.px(x, y)[3];
          inkDesk += a;
          colOff += std::abs(a - b);
        }
        // Small bold sizes differ most: there the hinting also thickens stems.
        EXPECT_LT(double(colOff), 0.2 * double(inkDesk));
        double best = 255;
        for (int dy = -1; dy <= 1; ++dy) {
          long off = 0, inked = 0;
          for (int y = std::max(0, -dy); y < web.h && y + dy < desk.h; ++y)
            for (int x = 0; x < web.w; ++x) {
              const int d = desk.px(x, y + dy)[3], s = web.px(x, y)[3];
              if (d || s) off += std::abs(d - s), ++inked;
            }
          best = std::min(best, double(off) / double(std::max(1L, inked)));
        }
        EXPECT_LT(best, 45);
      }
}
