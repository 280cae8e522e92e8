// The browser build's art from the painted emoji sheet: the atlas it packs is the one the
// colour emoji font gives, name for name and pixel for pixel; without a sheet the art falls
// back to its drawings, as it does without the font.
#include <gtest/gtest.h>

#include "engine/assets/Atlas.h"
#include "engine/assets/EmojiRaster.h"
#include "engine/assets/EmojiSheet.h"
#include "scene/art/GameArt.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::Atlas;
using engine::EmojiSheet;

namespace {
EmojiOpener SheetIn(const std::string& dir) {
  return [dir] {
    return std::make_unique<EmojiSheet>(
        EmojiSheet::Load(dir + "/" + EmojiSheet::kPngName, dir + "/" + EmojiSheet::kJsonName));
  };
}
}  // namespace

TEST(EmojiSheetArt, TheSheetGivesTheAtlasTheFontGives) {
  if (!engine::EmojiRaster().ok()) GTEST_SKIP() << "no colour emoji font";
  testing_support::TempDir dir;
  ASSERT_TRUE(WriteEmojiSheet(dir.path()));
  EmojiSheet sheet = EmojiSheet::Load(dir / EmojiSheet::kPngName, dir / EmojiSheet::kJsonName);
  // The fifteen foods (the two mushrooms at two fills) and the home icons.
  EXPECT_GE(sheet.pictures().size(), 25u);

  Atlas fromFont, fromSheet;
  AddGameArt(fromFont);
  AddGameArt(fromSheet, SheetIn(dir.path()));
  ASSERT_TRUE(fromFont.Build(2048));
  ASSERT_TRUE(fromSheet.Build(2048));
  EXPECT_EQ(fromSheet.Names(), fromFont.Names());
  EXPECT_EQ(fromSheet.page().w, fromFont.page().w);
  EXPECT_EQ(fromSheet.page().h, fromFont.page().h);
  EXPECT_TRUE(fromSheet.page().rgba == fromFont.page().rgba) << "the pages differ";
}

TEST(EmojiSheetArt, WithoutASheetTheArtIsWhatItIsWithoutTheFont) {
  testing_support::TempDir dir;
  testing_support::LogCapture log;
  Atlas noSheet, noFont;
  AddGameArt(noSheet, SheetIn(dir.path()));
  AddGameArt(noFont, "/nonexistent/emoji.ttf");
  ASSERT_TRUE(noSheet.Build(2048));
  ASSERT_TRUE(noFont.Build(2048));
  EXPECT_TRUE(log.Has(engine::Log::Level::Error, {"emoji sheet", EmojiSheet::kJsonName}));
  EXPECT_EQ(noSheet.Names(), noFont.Names());
  EXPECT_TRUE(noSheet.page().rgba == noFont.page().rgba) << "the pages differ";
}
