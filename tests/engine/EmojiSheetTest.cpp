// The painted emoji sheet: what is written reads back under the same names to the pixel, and a
// missing, broken or mismatched sheet is reported and serves nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/EmojiSheet.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

/// A picture whose every pixel says where it is and which picture it belongs to.
Image Pattern(int w, int h, int seed) {
  // The casts wrap modulo 256, so any seed is allowed. Alpha is 255 on one half of a checkerboard
  // and x * y on the other, which gives many partly and fully transparent pixels. Those keep
  // nonzero colours, so a sheet that premultiplied or cleared hidden colours would fail the
  // comparison to the pixel.
  Image img = Image::Make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = img.px(x, y);
      p[0] = uint8_t(x * 3 + seed);
      p[1] = uint8_t(y * 5 + seed * 7);
      p[2] = uint8_t(seed * 31);
      p[3] = uint8_t((x + y + seed) % 2 ? 255 : x * y);
    }
  return img;
}

void Write(const std::string& path, const std::string& text) {
  // Truncating replaces what an earlier case left under the same name, and the stream closes on
  // return, so the text is on disk before a Load reads it.
  std::ofstream f(path, std::ios::trunc);
  f << text;
}

}  // namespace

// The escapes are UTF-8: the first is the single code point U+1F344, the second U+2699 followed by
// the variation selector U+FE0F, joined by a plus. The fill is written with three decimals.
TEST(EmojiSheet, KeysNameTheCodePointsTheSquareAndTheFill) {
  EXPECT_EQ(EmojiSheet::Key("\xF0\x9F\x8D\x84", 64, 0.64f), "1F344 64 0.640");
  EXPECT_EQ(EmojiSheet::Key("\xE2\x9A\x99\xEF\xB8\x8F", 96, 0.9f), "2699+FE0F 96 0.900");
  EXPECT_NE(EmojiSheet::Key("\xF0\x9F\x8D\x84", 64, 0.94f), EmojiSheet::Key("\xF0\x9F\x8D\x84", 64, 0.64f));
}

TEST(EmojiSheet, WrittenPicturesReadBackUnderTheirNamesToThePixel) {
  testing_support::TempDir dir;
  EmojiSheet sheet;
  // Enough squares of two sizes that the page takes several rows, and one odd shape.
  std::map<std::string, Image> made;
  // Every third picture is 96 wide, the rest 64. The fill grows in steps of 0.025, which three
  // decimals keep apart, so all 40 keys differ.
  for (int i = 0; i < 40; ++i) {
    const int side = i % 3 ? 64 : 96;
    made[EmojiSheet::Key("\xF0\x9F\x8D\x84", side, float(i) / 40.f)] = Pattern(side, side, i);
  }
  // The name need not follow the pattern of Key: Put takes it as it stands.
  made["odd"] = Pattern(7, 130, 99);
  for (const auto& [key, img] : made) sheet.Put(key, img);
  ASSERT_TRUE(sheet.Save(dir / "s.png", dir / "s.json"));

  EmojiSheet back = EmojiSheet::Load(dir / "s.png", dir / "s.json");
  ASSERT_TRUE(back.ok());
  // Equal counts rule out extra pictures; the loop below then finds any that are missing or
  // changed.
  ASSERT_EQ(back.pictures().size(), made.size());
  for (const auto& [key, img] : made) {
    auto it = back.pictures().find(key);
    ASSERT_NE(it, back.pictures().end()) << key;
    EXPECT_EQ(it->second.w, img.w) << key;
    EXPECT_EQ(it->second.h, img.h) << key;
    EXPECT_EQ(it->second.rgba, img.rgba) << key;
  }
  // Picture 0 was stored with side 96 and fill 0, so Render has to build the same key from its
  // arguments as Key did.
  const Image served = back.Render("\xF0\x9F\x8D\x84", 96, 0.f);
  EXPECT_EQ(served.rgba, made.at(EmojiSheet::Key("\xF0\x9F\x8D\x84", 96, 0.f)).rgba);

  testing_support::LogCapture log;
  // Picture 20 has this emoji and fill at side 64, but a side of 32 was never stored: Render
  // doesn't scale a near match, it returns an empty image and logs the key it looked for.
  EXPECT_TRUE(back.Render("\xF0\x9F\x8D\x84", 32, 0.5f).empty());
  EXPECT_TRUE(log.Has(Log::Level::Error, {"1F344 32 0.500"}));
}

TEST(EmojiSheet, AnEmptySheetIsNotWritten) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  EXPECT_FALSE(EmojiSheet().Save(dir / "s.png", dir / "s.json"));
  EXPECT_TRUE(log.Has(Log::Level::Error, {"no pictures"}));
}

TEST(EmojiSheet, MissingBrokenOrMismatchedSheetsAreReportedAndServeNothing) {
  testing_support::TempDir dir;
  EmojiSheet good;
  good.Put("a", Pattern(64, 64, 1));
  good.Put("b", Pattern(64, 64, 2));
  ASSERT_TRUE(good.Save(dir / "good.png", dir / "good.json"));
  Write(dir / "junk.png", "not a picture");
  Write(dir / "small.json", R"({"page": [64, 64], "sprites": {"a": [0, 0, 64, 64]}})");
  struct Case {
    const char* what;
    std::string json;    ///< the JSON's text; empty: no JSON file
    std::string png;     ///< which PNG beside it
    const char* blamed;  ///< the file the message names
  };
  // Faults in the JSON are blamed on the JSON, faults in the picture or its size on the PNG. The
  // rectangle past the page starts inside it but ends at 100 + 64 = 164, beyond 128; the huge
  // number doesn't fit in 32 bits, so it must be refused before any narrowing.
  const Case cases[] = {
      {"no JSON file", "", "good.png", "case.json"},
      {"not JSON", "{\"page\": [128, 64],", "good.png", "case.json"},
      {"no page size", R"({"sprites": {"a": [0, 0, 64, 64]}})", "good.png", "case.json"},
      {"no sprites", R"({"page": [128, 64], "sprites": {}})", "good.png", "case.json"},
      {"a rectangle past the page", R"({"page": [128, 64], "sprites": {"a": [100, 0, 64, 64]}})", "good.png",
       "case.json"},
      {"a negative place", R"({"page": [128, 64], "sprites": {"a": [-1, 0, 64, 64]}})", "good.png",
       "case.json"},
      {"a rectangle of three numbers", R"({"page": [128, 64], "sprites": {"a": [0, 0, 64]}})", "good.png",
       "case.json"},
      {"an empty rectangle", R"({"page": [128, 64], "sprites": {"a": [0, 0, 0, 64]}})", "good.png",
       "case.json"},
      {"a huge number", R"({"page": [128, 64], "sprites": {"a": [0, 0, 64, 99999999999999]}})", "good.png",
       "case.json"},
      {"no PNG file", R"({"page": [128, 64], "sprites": {"a": [0, 0, 64, 64]}})", "missing.png",
       "missing.png"},
      {"a broken PNG", R"({"page": [128, 64], "sprites": {"a": [0, 0, 64, 64]}})", "junk.png", "junk.png"},
      {"a PNG of another size", R"({"page": [64, 64], "sprites": {"a": [0, 0, 64, 64]}})", "good.png",
       "good.png"},
  };
  for (const Case& c : cases) {
    // All cases share this file name, so the last case's JSON has to go first, or a case without
    // one would load it. A failed removal, as on the first round, is ignored.
    std::remove((dir / "case.json").c_str());
    if (!c.json.empty()) Write(dir / "case.json", c.json);
    // Made anew for each case, so a message logged for an earlier one can't satisfy the check
    // below.
    testing_support::LogCapture log;
    EmojiSheet sheet = EmojiSheet::Load(dir / c.png, dir / "case.json");
    EXPECT_FALSE(sheet.ok()) << c.what;
    EXPECT_TRUE(sheet.pictures().empty()) << c.what;
    EXPECT_TRUE(log.Has(Log::Level::Error, {"emoji sheet", c.blamed})) << c.what;
    EXPECT_TRUE(sheet.Render("a", 64, 1).empty()) << c.what;
  }
}
