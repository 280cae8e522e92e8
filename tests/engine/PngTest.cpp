// PNG files: what is saved loads back byte for byte; bad files give an empty image and a
// log line instead of a crash.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Image.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

TEST(Png, RoundTripKeepsEveryPixelIncludingAlpha) {
  testing_support::TempDir dir;
  Image img = Image::Make(37, 19);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      uint8_t* p = img.px(x, y);
      p[0] = uint8_t(x * 7);
      p[1] = uint8_t(y * 13);
      p[2] = uint8_t(x * y);
      p[3] = uint8_t(255 - x * 3);
    }
  ASSERT_TRUE(SavePng(img, dir / "a.png"));
  Image back = LoadPng(dir / "a.png");
  EXPECT_EQ(back.w, img.w);
  EXPECT_EQ(back.h, img.h);
  EXPECT_EQ(back.rgba, img.rgba);
}

TEST(Png, FailuresAreReportedNotCrashed) {
  testing_support::TempDir dir;
  {
    std::ofstream f(dir / "junk.png");
    f << "this is not a picture";
  }
  testing_support::LogCapture log;
  EXPECT_TRUE(LoadPng(dir / "missing.png").empty());
  EXPECT_TRUE(log.Has(Log::Level::Error, {"missing.png"}));
  EXPECT_TRUE(LoadPng(dir / "junk.png").empty());
  EXPECT_TRUE(log.Has(Log::Level::Error, {"junk.png"}));
  EXPECT_FALSE(SavePng(Image::Make(4, 4), dir / "no-dir/x.png"));
  EXPECT_FALSE(SavePng(Image{}, dir / "empty.png"));
}

TEST(ImageOps, BlendAndBlitClipAtTheEdges) {
  Image img = Image::Make(4, 4, Color::Black());
  img.Blend(1, 1, Color::White(), 0.5f);
  EXPECT_NEAR(img.px(1, 1)[0], 128, 1);
  EXPECT_EQ(img.px(1, 1)[3], 255);
  img.Blend(-1, 7, Color::White());  // outside: ignored
  Image clear = Image::Make(2, 2);
  clear.Blend(0, 0, Color::Hex(0xFF0000), 0.5f);
  // Over a transparent pixel the colour stays pure; only alpha carries the coverage.
  EXPECT_EQ(clear.px(0, 0)[0], 255);
  EXPECT_NEAR(clear.px(0, 0)[3], 128, 1);

  Image src = Image::Make(3, 3, Color::Hex(0x00FF00));
  img.Blit(src, 2, -1);  // hangs over the right and top edges
  EXPECT_EQ(img.px(3, 0)[1], 255);
  EXPECT_EQ(img.px(2, 1)[1], 255);
  EXPECT_EQ(img.px(2, 2)[1], 0);
  EXPECT_EQ(img.px(1, 0)[1], 0);
}
