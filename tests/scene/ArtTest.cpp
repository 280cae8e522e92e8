// The game's art: every sprite the game asks for exists, the pictures have the alpha their
// use needs (opaque bodies, clear corners, soft edges), eyes and mouths sit on the head,
// floors tile without seams, and missing emoji fall back to the drawn foods.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Atlas.h"
#include "scene/art/GameArt.h"
#include "support/LogCapture.h"

using engine::Atlas;
using engine::Image;
using engine::Sprite;

namespace {

/// The picture a sprite's uvs select on the page.
Image Picture(const Atlas& atlas, const Sprite& s) {
  // The uvs are fractions of the page, so the page size turns them back into a pixel position.
  // Rounding matters: a product such as 299.99997 would be cut to 299 by a plain cast and shift
  // the whole picture by one pixel.
  int x = int(std::lround(s.uv.x * float(atlas.page().w)));
  int y = int(std::lround(s.uv.y * float(atlas.page().h)));
  Image img = Image::Make(int(s.sizePx.x), int(s.sizePx.y));
  // The negative offset moves the sprite's top left pixel to (0, 0); the rest of the page falls
  // outside the small image, so this relies on Blit clipping.
  img.Blit(atlas.page(), -x, -y);
  return img;
}

uint8_t Alpha(const Image& img, int x, int y) { return img.px(x, y)[3]; }

int PartialPixels(const Image& img) {
  int n = 0;
  // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4. Only values
  // from 1 to 254 count, so fully clear and fully opaque pixels are both left out.
  for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] > 0 && img.rgba[i] < 255;
  return n;
}

// The weights add up to 1, so white gives 1 and black 0. Alpha plays no part: callers must stay
// inside the opaque area or skip faint pixels themselves.
float Luma(const uint8_t* p) { return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.f; }

class ArtTest : public ::testing::Test {
 protected:
  // One atlas serves the whole suite, so tests must only read it; a change made by one would reach
  // the next.
  static void SetUpTestSuite() {
    atlas_ = new Atlas;
    AddGameArt(*atlas_);
    ASSERT_TRUE(atlas_->Build(2048)) << "the whole art must fit a 2048 page";
  }
  static void TearDownTestSuite() {
    delete atlas_;
    atlas_ = nullptr;
  }
  static const Sprite& Need(const std::string& name) {
    const Sprite* s = atlas_->Find(name);
    // The failure is recorded without ending the test, and the white sprite keeps the returned
    // reference valid, so a loop over names reports every missing one in a single run.
    if (!s) ADD_FAILURE() << "missing sprite " << name;
    return s ? *s : atlas_->White();
  }
  static Image Pic(const std::string& name) { return Picture(*atlas_, Need(name)); }
  static inline Atlas* atlas_ = nullptr;
};

// A sprite outside the counted families is covered only if its constant is written into this list,
// so a new one has to be added here by hand.
std::vector<std::string> EveryNameTheGameUses() {
  std::vector<std::string> names;
  // Ids run past the ordinary foods up to 21. Some of the higher ids give the same name for every
  // face, so names repeat here, which does no harm to a lookup.
  for (int face = 0; face < kFoodFaceCount; ++face)
    for (int id = 0; id < 22; ++id) names.push_back(FoodSpriteName(face, id));
  // The lists are also asked for directly, so all three stay covered even if the mapping from
  // faces to lists changes.
  for (int list = 1; list <= 3; ++list)
    for (int id = 0; id < kOrdinaryFoodCount; ++id) names.push_back(FoodListSpriteName(list, id));
  names.push_back(kBottleGlass);
  for (const char* node : kSkinNodes) {
    names.push_back(SkinSpriteName(node));
    names.push_back(SkinSpriteName(std::string(node) + "Head"));
  }
  for (int p = 0; p < kMarkCount; ++p) names.push_back(MarkSpriteName(p));
  for (int i = 0; i < kEyeCount; ++i) names.push_back(EyeSpriteName(i));
  for (int i = 0; i < kMouthCount; ++i) names.push_back(MouthSpriteName(i));
  for (int i = 0; i < kFloorCount; ++i) names.push_back(FloorSpriteName(i));
  for (const char* n :
       {kShield,     kGlow,        kWallV,      kWallH,    kMinPoint,   kMinArrow,     kRadarPoint,
        kBotRing,    kBotRingBack, kZoneRing,   kHudCoin,  kTipKill,    kTipTop,       kTipCoin,
        kTipBeKill,  kPanel,       kPanelLight, kButton,   kButtonBlue, kButtonOrange, kTabOn,
        kTabOff,     kRowBg,       kRowSelf,    kBar,      kJoyBase,    kJoyKnob,      kCheck,
        kPropShield, kPropScore,   kLock,       kCoinShort})
    names.push_back(n);
  return names;
}

}  // namespace

// The mapping is not in order: face 1 uses list 3 and face 2 uses list 2. That is why food 12 of
// face 1 must carry the name of food 12 in list 3.
TEST(ArtNamesTest, FoodFacesPickTheirListsAndBottlesShareOneSet) {
  EXPECT_EQ(FoodListOfFace(0), 1);
  EXPECT_EQ(FoodListOfFace(1), 3);
  EXPECT_EQ(FoodListOfFace(2), 2);
  EXPECT_EQ(FoodSpriteName(1, 12), FoodListSpriteName(3, 12));
  EXPECT_EQ(FoodSpriteName(2, 0), "food2/Pumpkin");
  EXPECT_EQ(FoodSpriteName(0, 14), "food1/Apple");
  for (int face = 0; face < kFoodFaceCount; ++face) {
    EXPECT_EQ(FoodSpriteName(face, 15), "foodBot/Coin");
    EXPECT_EQ(FoodSpriteName(face, 21), "foodBot/BotEnlarge");
  }
  EXPECT_EQ(SkinSpriteName("Skin3Head"), "skin/Skin3Head");
  // Every ordinary food has its own name.
  std::vector<std::string> names;
  for (int id = 0; id < kOrdinaryFoodCount; ++id) names.push_back(FoodListSpriteName(2, id));
  // std::unique only drops equal neighbours, so the names must be sorted first. Getting end() back
  // means nothing was dropped.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

TEST_F(ArtTest, EverySpriteTheGameAsksForExists) {
  for (const std::string& name : EveryNameTheGameUses()) {
    SCOPED_TRACE(name);
    const Sprite& s = Need(name);
    EXPECT_GT(s.sizePx.x, 0);
    EXPECT_GT(s.sizePx.y, 0);
  }
  EXPECT_LE(atlas_->page().w, 2048);
  EXPECT_LE(atlas_->page().h, 2048);
}

TEST_F(ArtTest, RoundPicturesAreOpaqueInsideClearAtTheCornersAndSoftAtTheEdge) {
  std::vector<std::string> round;
  for (const char* node : kSkinNodes) {
    round.push_back(SkinSpriteName(node));
    round.push_back(SkinSpriteName(std::string(node) + "Head"));
  }
  round.push_back(FoodBotSpriteName(15));
  round.push_back(kHudCoin);
  // Only ordinary foods are held to these rules; the coin, id 15, is added on its own above.
  for (int face = 0; face < kFoodFaceCount; ++face)
    for (int id = 0; id < kOrdinaryFoodCount; ++id) round.push_back(FoodSpriteName(face, id));
  for (const std::string& name : round) {
    SCOPED_TRACE(name);
    Image img = Pic(name);
    // This has to stop the test, because an empty image would make the corner reads below use
    // column and row -1.
    ASSERT_FALSE(img.empty());
    int w = img.w, h = img.h;
    EXPECT_EQ(Alpha(img, 0, 0), 0);
    EXPECT_EQ(Alpha(img, w - 1, 0), 0);
    EXPECT_EQ(Alpha(img, 0, h - 1), 0);
    EXPECT_EQ(Alpha(img, w - 1, h - 1), 0);
    // Some opaque body near the centre (foods are not all centred, so look around it).
    int opaque = 0;
    // The window spans a quarter of each side, a sixteenth of the picture, and more than an eighth
    // of it must be opaque. For 128 x 128 that is pixels 48 to 79 each way, 1024 in all, of which
    // over 128 must pass.
    for (int y = h * 3 / 8; y < h * 5 / 8; ++y)
      for (int x = w * 3 / 8; x < w * 5 / 8; ++x) opaque += Alpha(img, x, y) >= 250;
    EXPECT_GT(opaque, w * h / 128);
    EXPECT_GT(PartialPixels(img), w / 2) << "edges should be anti-aliased";
  }
}

TEST_F(ArtTest, SegmentsAreLightSoTheSnakeColourTintsThem) {
  for (const char* node : kSkinNodes) {
    for (const std::string& name : {SkinSpriteName(node), SkinSpriteName(std::string(node) + "Head")}) {
      SCOPED_TRACE(name);
      Image img = Pic(name);
      // The fixed window below is only right for this width.
      ASSERT_EQ(img.w, 128);
      // Mean brightness over the disc: light grey to white, never saturated colour.
      double luma = 0;
      int n = 0, coloured = 0;
      // The corners of this 80 x 80 window lie about 56.6 pixels from the centre (64, 64), inside
      // a disc of radius 64, so the clear corners of the picture never enter the mean.
      for (int y = 24; y < 104; ++y)
        for (int x = 24; x < 104; ++x) {
          const uint8_t* p = img.px(x, y);
          luma += Luma(p);
          ++n;
          // The spread between the strongest and weakest channel measures colour: (200, 200, 206)
          // passes with 6, while (200, 200, 210) counts with 10.
          coloured += std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 8;
        }
      EXPECT_GT(luma / n, 0.6);
      EXPECT_EQ(coloured, 0);
    }
  }
  // The four skins differ in texture.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b)
      EXPECT_NE(Pic(SkinSpriteName(kSkinNodes[a])).rgba, Pic(SkinSpriteName(kSkinNodes[b])).rgba);
}

TEST_F(ArtTest, EyesAndMouthsLandOnTheHeadAndDifferFromEachOther) {
  std::vector<std::string> faces;
  // Eyes and mouths go into one list, so each picture is compared with all earlier ones of both
  // kinds.
  for (int i = 0; i < kEyeCount; ++i) faces.push_back(EyeSpriteName(i));
  for (int i = 0; i < kMouthCount; ++i) faces.push_back(MouthSpriteName(i));
  std::vector<std::vector<uint8_t>> seen;
  for (const std::string& name : faces) {
    SCOPED_TRACE(name);
    const Sprite& s = Need(name);
    EXPECT_GE(s.pivot.x, 0);
    EXPECT_LE(s.pivot.x, 1);
    EXPECT_GE(s.pivot.y, 0);
    EXPECT_LE(s.pivot.y, 1);
    // With the segment's own pixel scale, one pixel here covers one pixel of the head. Without
    // that, the distance below could not be compared with the head's radius of 64.
    EXPECT_EQ(s.pixelsPerUnit, kSegmentPpu);
    Image img = Picture(*atlas_, s);
    // Every drawn pixel, measured from the pivot, lies on the head's 128 px picture.
    float px = s.pivot.x * float(img.w), py = (1 - s.pivot.y) * float(img.h);
    int drawn = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        if (Alpha(img, x, y) == 0) continue;
        ++drawn;
        // Half a pixel is added to measure from pixel centres. Rows count downward while pivot.y
        // counts upward, hence the 1 - pivot.y above: a picture 64 high with pivot.y 0.25 has its
        // pivot at row 48.
        float dx = float(x) + 0.5f - px, dy = float(y) + 0.5f - py;
        ASSERT_LT(std::sqrt(dx * dx + dy * dy), 64.f) << "pixel " << x << "," << y;
      }
    EXPECT_GT(drawn, 40);
    EXPECT_GT(PartialPixels(img), 10);
    for (const auto& other : seen) EXPECT_NE(other, img.rgba);
    seen.push_back(img.rgba);
  }
}

TEST_F(ArtTest, EveryEyeHasALightAndADarkPartSoItReadsOnAnyBodyColour) {
  // The palette runs from near white to deep blue: an eye drawn only in ink vanishes on the
  // dark colours, one drawn only in pale tones on the light ones.
  for (int i = 0; i < kEyeCount; ++i) {
    const Image img = Pic(EyeSpriteName(i));
    int light = 0, dark = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        const uint8_t* p = img.px(x, y);
        // Luma ignores alpha, so a faint edge pixel would otherwise count as fully light or dark.
        // Tones between the two limits below count for neither side.
        if (p[3] < 230) continue;
        light += Luma(p) > 0.75f;
        dark += Luma(p) < 0.15f;
      }
    EXPECT_GE(light, 30) << "eye " << i << " has too little light part";
    EXPECT_GE(dark, 30) << "eye " << i << " has too little dark part";
  }
}

TEST_F(ArtTest, MarkingsAddDarkAndLightMarksToThePlainSegment) {
  // Marking 0 is the unmarked baseline, so the loop starts at 1.
  const Image plain = Pic(MarkSpriteName(0));
  for (int p = 1; p < kMarkCount; ++p) {
    const Image marked = Pic(MarkSpriteName(p));
    ASSERT_EQ(marked.w, plain.w);
    ASSERT_EQ(marked.h, plain.h);
    int darker = 0, lighter = 0;
    for (int y = 0; y < plain.h; ++y)
      for (int x = 0; x < plain.w; ++x) {
        if (plain.px(x, y)[3] < 230) continue;
        // Negative means the marking darkened the pixel. From 0.9, a drop to 0.55 counts as darker
        // and a rise to 0.95 as lighter; a drop to 0.7 counts as neither.
        const float d = Luma(marked.px(x, y)) - Luma(plain.px(x, y));
        darker += d < -0.3f;
        lighter += d > 0.04f;
      }
    const int area = plain.w * plain.h;
    // The shares are of the whole picture, clear corners included. At 128 x 128 this asks for more
    // than 1365 darker and 163 lighter pixels.
    EXPECT_GT(darker, area / 12) << "marking " << p << ": the dark marks are too faint to tell it apart";
    EXPECT_GT(lighter, area / 100) << "marking " << p;
  }
}

TEST_F(ArtTest, FloorsAreDarkAndTileWithoutSeams) {
  for (int i = 0; i < kFloorCount; ++i) {
    SCOPED_TRACE(FloorSpriteName(i));
    Image img = Pic(FloorSpriteName(i));
    // One n serves both axes below, so the picture must be square.
    ASSERT_EQ(img.w, img.h);
    int n = img.w;
    double luma = 0, inner = 0, seamX = 0, seamY = 0;
    for (int a = 0; a < n; ++a) {
      for (int b = 0; b < n; ++b) {
        luma += Luma(img.px(a, b));
        ASSERT_EQ(Alpha(img, a, b), 255);
      }
      // Across the wrap the last column meets the first, as neighbours inside do.
      seamX += std::fabs(Luma(img.px(n - 1, a)) - Luma(img.px(0, a)));
      seamY += std::fabs(Luma(img.px(a, n - 1)) - Luma(img.px(a, 0)));
      // The step between the two middle columns shows how much neighbours differ inside the
      // picture, as a yardstick for the seams.
      inner += std::fabs(Luma(img.px(n / 2 - 1, a)) - Luma(img.px(n / 2, a)));
    }
    EXPECT_LT(luma / (n * n), 0.25);
    // A seam may be twice as rough as the inside; the 0.01 keeps a perfectly flat floor from being
    // held to a limit of zero. An inner mean of 0.01 gives 0.03.
    double tolerance = 2 * inner / n + 0.01;
    EXPECT_LT(seamX / n, tolerance);
    EXPECT_LT(seamY / n, tolerance);
  }
}

TEST_F(ArtTest, WorldSizesMatchWhatTheArenaRulesAssume) {
  auto units = [](const Sprite& s, float px) { return px / s.pixelsPerUnit; };
  // A segment of scale s has radius s, so its picture is 2 units across at scale 1.
  for (const char* node : kSkinNodes) {
    const Sprite& seg = Need(SkinSpriteName(node));
    EXPECT_FLOAT_EQ(units(seg, seg.sizePx.x), 2.f);
    const Sprite& head = Need(SkinSpriteName(std::string(node) + "Head"));
    EXPECT_FLOAT_EQ(units(head, head.sizePx.x), 2.f);
  }
  // A food's radius is half its picture's width: 0.25 for every look.
  for (int face = 0; face < kFoodFaceCount; ++face)
    for (int id = 0; id < kOrdinaryFoodCount; ++id) {
      const Sprite& f = Need(FoodSpriteName(face, id));
      EXPECT_FLOAT_EQ(units(f, f.sizePx.x) / 2, 0.25f) << FoodSpriteName(face, id);
    }
  // The frame scales walls over 5.12 units; floor tiles repeat every 5.12 units.
  const Sprite& v = Need(kWallV);
  const Sprite& h = Need(kWallH);
  // Each wall is measured along its length: the vertical one by height, the horizontal one by
  // width.
  EXPECT_FLOAT_EQ(units(v, v.sizePx.y), 5.12f);
  EXPECT_FLOAT_EQ(units(h, h.sizePx.x), 5.12f);
  for (int i = 0; i < kFloorCount; ++i) {
    const Sprite& f = Need(FloorSpriteName(i));
    EXPECT_FLOAT_EQ(units(f, f.sizePx.x), 5.12f);
  }
}

TEST_F(ArtTest, SlicedPiecesHaveBordersThatFit) {
  for (const char* name :
       {kPanel, kPanelLight, kButton, kButtonBlue, kButtonOrange, kTabOn, kTabOff, kRowBg, kRowSelf, kBar}) {
    SCOPED_TRACE(name);
    const Sprite& s = Need(name);
    for (float b : s.border) EXPECT_GT(b, 0);
    // Opposite borders are paired, 0 with 2 across and 1 with 3 down. Strictly less leaves a
    // middle strip that can stretch.
    EXPECT_LT(s.border[0] + s.border[2], s.sizePx.x);
    EXPECT_LT(s.border[1] + s.border[3], s.sizePx.y);
    // The centre of a sliced piece is filled so it stretches without holes.
    Image img = Picture(*atlas_, s);
    EXPECT_GT(Alpha(img, img.w / 2, img.h / 2), 0);
  }
}

TEST_F(ArtTest, GlowAndRingSuitTheirUse) {
  Image glow = Pic(kGlow);
  EXPECT_GE(Alpha(glow, glow.w / 2, glow.h / 2), 250);
  EXPECT_EQ(Alpha(glow, 0, glow.h / 2), 0);
  const uint8_t* c = glow.px(glow.w / 2, glow.h / 2);
  // The sum reaches 765 only when all three channels are 255.
  EXPECT_EQ(c[0] + c[1] + c[2], 3 * 255) << "white, so additive tinting gives the snake colour";
  Image ring = Pic(kBotRing);
  EXPECT_EQ(Alpha(ring, ring.w / 2, ring.h / 2), 0);
  // The stroke must cover the point 42 pixels above the centre, which ties the ring to its present
  // radius in pixels.
  EXPECT_EQ(Alpha(ring, ring.w / 2, ring.h / 2 - 42), 255);
}

TEST(ArtFallbackTest, WithoutTheEmojiFontTheFirstFoodLookIsTheDrawnOne) {
  testing_support::LogCapture log;
  Atlas atlas;
  // This test builds its own atlas, since the suite's shared one must keep its normal art. The log
  // capture is already in place when the font fails to load.
  AddGameArt(atlas, "/nonexistent/emoji.ttf");
  ASSERT_TRUE(atlas.Build(2048));
  EXPECT_TRUE(log.Has(engine::Log::Level::Error, {"/nonexistent/emoji.ttf"}));
  for (int id = 0; id < kOrdinaryFoodCount; ++id) {
    SCOPED_TRACE(id);
    Image emoji = Picture(atlas, atlas.Get(FoodListSpriteName(1, id)));
    Image drawn = Picture(atlas, atlas.Get(FoodListSpriteName(2, id)));
    // List 2 is always the drawn look, so equal bytes prove that list 1 fell back food by food.
    EXPECT_EQ(emoji.rgba, drawn.rgba);
  }
}
