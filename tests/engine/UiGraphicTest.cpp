#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRender.h"
#include "support/RecordingRenderer.h"
#include "support/TestApp.h"

using namespace engine;
using testing_support::RecordingRenderer;
using testing_support::TestApp;

namespace {

// One canvas on a 1280 x 720 screen drawn straight into a recording renderer.
class UiDraw : public ::testing::Test {
 protected:
  UiDraw() {
    Screen::Set({1280, 720});
    canvas = Canvas::Create(scene, "Canvas");
  }

  UiImage* AddImage(const char* name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
    RectTransform* rt = RectTransform::Create(parent ? parent : canvas->gameObject(), name);
    rt->Place({0.5f, 0.5f}, pos, size);
    return rt->gameObject()->AddComponent<UiImage>();
  }
  void Draw() {
    renderer.BeginFrame(Color::Black());
    list.Clear();
    DrawUi(scene, list, renderer, {1280, 720});
    list.Flush(renderer);
  }

  // The renderer outlives the scene, as in the program.
  RecordingRenderer renderer{Vec2i{1280, 720}};
  DrawList list;
  Scene scene;
  Canvas* canvas;
};

}  // namespace

TEST_F(UiDraw, HorizontalAndVerticalFillsCutTheRectangle) {
  // 400 x 100 bar centred: pixels x 440..840, y 310..410.
  UiImage* bar = AddImage("Bar", {0, 0}, {400, 100});
  bar->type = UiImage::Type::Filled;
  bar->fillMethod = UiImage::FillMethod::Horizontal;
  struct Case {
    float amount;
    int origin;
    Rect expect;
  } cases[] = {
      {0.25f, 0, {440, 310, 100, 100}},
      {0.5f, 0, {440, 310, 200, 100}},
      {0.5f, 1, {640, 310, 200, 100}},
      {1.0f, 0, {440, 310, 400, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    bar->fillAmount = c.amount;
    bar->fillOrigin = c.origin;
    Draw();
    EXPECT_EQ(renderer.Bounds(), c.expect);
  }
  bar->fillMethod = UiImage::FillMethod::Vertical;
  bar->fillOrigin = 0;  // from the bottom
  bar->fillAmount = 0.25f;
  Draw();
  EXPECT_EQ(renderer.Bounds(), (Rect{440, 385, 400, 25}));

  bar->fillAmount = 0;
  Draw();
  EXPECT_EQ(renderer.stats().triangles, 0);
  EXPECT_TRUE(renderer.calls().empty());
}

TEST_F(UiDraw, RadialFillSweepsFromItsOrigin) {
  UiImage* ring = AddImage("Ring", {0, 0}, {200, 200});  // pixels 540..740, 260..460
  ring->type = UiImage::Type::Filled;
  ring->fillMethod = UiImage::FillMethod::Radial360;
  ring->fillOrigin = UiImage::kOriginTop;
  ring->fillClockwise = true;
  struct Case {
    float amount;
    int triangles;
  } cases[] = {{0.1f, 1}, {0.3f, 2}, {0.5f, 3}, {0.7f, 4}, {1.0f, 5}, {0.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    ring->fillAmount = c.amount;
    Draw();
    EXPECT_EQ(renderer.stats().triangles, c.triangles);
  }
  // A quarter clockwise from the top covers exactly the top-right quadrant.
  ring->fillAmount = 0.25f;
  Draw();
  EXPECT_EQ(renderer.Bounds(), (Rect{640, 260, 100, 100}));
  // Counter-clockwise from the top goes to the left instead.
  ring->fillClockwise = false;
  Draw();
  EXPECT_EQ(renderer.Bounds(), (Rect{540, 260, 100, 100}));
  // A full sweep is the whole square.
  ring->fillAmount = 1;
  Draw();
  EXPECT_EQ(renderer.Bounds(), (Rect{540, 260, 200, 200}));
}

TEST_F(UiDraw, SlicedKeepsBordersAndSimpleCanKeepAspect) {
  Sprite panel;
  panel.sizePx = {64, 64};
  panel.uv = {0, 0, 0.5f, 0.5f};
  panel.border[0] = panel.border[1] = panel.border[2] = panel.border[3] = 16;
  UiImage* img = AddImage("Panel", {0, 0}, {300, 100});
  img->sprite = &panel;
  img->type = UiImage::Type::Sliced;
  Draw();
  EXPECT_EQ(renderer.stats().quads, 9);
  // The bottom-left corner piece (drawn first) stays 16 x 16 pixels with the sprite's
  // corner uvs; its top-left and top-right corners come first.
  const auto& corners = renderer.calls().at(0).corners;
  ASSERT_GE(corners.size(), 6u);
  EXPECT_FLOAT_EQ(corners[0].x, 490);
  EXPECT_FLOAT_EQ(corners[0].y, 394);
  EXPECT_FLOAT_EQ(corners[1].x, 506);
  EXPECT_FLOAT_EQ(corners[0].u, 0);
  EXPECT_FLOAT_EQ(corners[1].u, 0.125f);
  EXPECT_FLOAT_EQ(corners[0].v, 0.375f);
  EXPECT_EQ(renderer.Bounds(), (Rect{490, 310, 300, 100}));

  img->type = UiImage::Type::Simple;
  img->preserveAspect = true;  // square sprite in a 300 x 100 box: 100 x 100 in the middle
  Draw();
  EXPECT_EQ(renderer.Bounds(), (Rect{590, 310, 100, 100}));
}

TEST_F(UiDraw, GroupAlphaMultipliesDownTheTree) {
  RectTransform* outer = RectTransform::Create(canvas->gameObject(), "Outer");
  outer->StretchToParent();
  RectTransform* inner = RectTransform::Create(outer->gameObject(), "Inner");
  inner->StretchToParent();
  UiImage* img = AddImage("Img", {0, 0}, {10, 10}, inner->gameObject());
  img->color = Color{1, 1, 1, 0.8f};
  auto* g1 = outer->gameObject()->AddComponent<CanvasGroup>();
  auto* g2 = inner->gameObject()->AddComponent<CanvasGroup>();
  g1->alpha = 0.5f;
  g2->alpha = 0.5f;
  Draw();
  ASSERT_EQ(renderer.calls().size(), 1u);
  EXPECT_EQ(renderer.calls()[0].corners[0].a, 51);  // 0.8 x 0.5 x 0.5 of 255
  g1->alpha = 0;
  Draw();
  EXPECT_TRUE(renderer.calls().empty());
  // Inactive subtrees are not drawn at all.
  g1->alpha = 1;
  inner->gameObject()->SetActive(false);
  Draw();
  EXPECT_TRUE(renderer.calls().empty());
}

TEST_F(UiDraw, CanvasesDrawInSortingThenHierarchyOrder) {
  Canvas* top = Canvas::Create(scene, "Top", 10);
  Canvas* mid = Canvas::Create(scene, "Mid", 0);  // same order as the first, made later
  auto mark = [](Canvas* c, Color col) {
    RectTransform* rt = RectTransform::Create(c->gameObject(), "Mark");
    rt->Place({0.5f, 0.5f}, {0, 0}, {10, 10});
    rt->gameObject()->AddComponent<UiImage>()->color = col;
  };
  mark(top, Color{0, 0, 1, 1});
  mark(canvas, Color{1, 0, 0, 1});
  mark(mid, Color{0, 1, 0, 1});
  // White texture 0 everywhere, so the draw list merges them; read the colours in order.
  Draw();
  auto all = renderer.AllCorners();
  ASSERT_EQ(all.size(), 18u);
  EXPECT_EQ(all[0].r, 255);   // the first canvas
  EXPECT_EQ(all[6].g, 255);   // then the later one of equal order
  EXPECT_EQ(all[12].b, 255);  // then the higher order
}

TEST_F(UiDraw, ParticlesBurstFallAndFadeWithoutGrowing) {
  RectTransform* rt = RectTransform::Create(canvas->gameObject(), "Burst");
  auto* fx = rt->gameObject()->AddComponent<UIParticles>();
  fx->SetCapacity(8);
  fx->lifetimeMin = fx->lifetimeMax = 0.5f;
  // A burst leaves the game's random sequence alone (replays depend on it).
  Random::InitState(7);
  float expected = Rng(7).Value();
  fx->Emit(20);
  EXPECT_EQ(Random::value(), expected);
  EXPECT_EQ(fx->aliveCount(), 8);
  Draw();
  EXPECT_EQ(renderer.stats().quads, 8);
  scene.Frame(0.1f);
  Draw();
  // Fading: the vertex alpha has dropped with age.
  EXPECT_LT(renderer.calls()[0].corners[0].a, 255);
  for (int i = 0; i < 5; ++i) scene.Frame(0.1f);
  EXPECT_EQ(fx->aliveCount(), 0);
  Draw();
  EXPECT_EQ(renderer.stats().quads, 0);
  EXPECT_EQ(fx->capacity(), 8);
}

TEST(UiText, TextureIsMadeOnlyWhenTextSizeOrWeightChange) {
  TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  RectTransform* rt = RectTransform::Create(canvas->gameObject(), "Label");
  rt->Place({0.5f, 0.5f}, {0, 0}, {400, 60});
  auto* label = rt->gameObject()->AddComponent<Text>();
  label->SetText("Score");
  int base = app.renderer().liveTextures();

  app.Render();
  EXPECT_EQ(label->textureBuilds(), 1);
  EXPECT_EQ(app.stats().textDraws, 1);
  app.Step(5);
  label->SetText("Score");  // same text
  app.Render();
  EXPECT_EQ(label->textureBuilds(), 1);
  EXPECT_EQ(app.stats().textDraws, 0);

  label->SetText("Score 10");
  app.Render();
  EXPECT_EQ(label->textureBuilds(), 2);
  EXPECT_EQ(app.renderer().liveTextures(), base + 1);  // the old texture was freed
  label->bold = true;
  app.Render();
  EXPECT_EQ(label->textureBuilds(), 3);
  label->fontSize = 30;
  app.Render();
  EXPECT_EQ(label->textureBuilds(), 4);
  // A bigger window rasterises at the new pixel size.
  app.SetOutputSize({1920, 1080});
  app.Render();
  EXPECT_EQ(label->textureBuilds(), 5);
  EXPECT_EQ(label->pixelSize().y, app.renderer().MeasureText("Score 10", 45, true).y);

  // Two lines make two textures; destroying the label frees them.
  label->SetText("one\ntwo");
  app.Render();
  EXPECT_EQ(app.renderer().liveTextures(), base + 2);
  Destroy(rt->gameObject());
  app.Step();
  EXPECT_EQ(app.renderer().liveTextures(), base);
}

TEST_F(UiDraw, TextSitsOnWholePixelsAtItsAlignment) {
  RectTransform* rt = RectTransform::Create(canvas->gameObject(), "Label");
  rt->Place({0.5f, 0.5f}, {0.3f, 0.2f}, {301, 101});  // off the pixel grid on purpose
  auto* label = rt->gameObject()->AddComponent<Text>();
  label->fontSize = 20;
  label->SetText("abc");
  // The rectangle spans 489.8 .. 790.8 px across and 309.4 .. 410.4 px down.
  const Vec2i size = renderer.MeasureText("abc", 20, false);
  const float w = float(size.x);
  struct Case {
    TextAnchor anchor;
    float x, y;  // expected top-left in pixels
  } cases[] = {
      {TextAnchor::UpperLeft, 490, 309},
      {TextAnchor::MiddleCenter, std::round(640.3f - w / 2), 348},
      {TextAnchor::LowerRight, std::round(790.8f - w), 386},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.anchor));
    label->alignment = c.anchor;
    Draw();
    Rect b = renderer.Bounds();
    EXPECT_FLOAT_EQ(b.x, c.x);
    EXPECT_FLOAT_EQ(b.y, c.y);
    EXPECT_FLOAT_EQ(b.w, w);
    EXPECT_FLOAT_EQ(b.h, float(size.y));
  }
}

TEST(UiText, BestFitShrinksToTheRectangle) {
  TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  RectTransform* rt = RectTransform::Create(canvas->gameObject(), "Label");
  rt->Place({0.5f, 0.5f}, {0, 0}, {100, 40});
  auto* label = rt->gameObject()->AddComponent<Text>();
  label->fontSize = 30;
  label->bestFit = true;
  label->SetText("Long caption");
  app.Render();
  EXPECT_LE(label->pixelSize().x, 100);
  EXPECT_GE(label->pixelSize().x, 90);  // as large as still fits
  label->SetText("Hi");
  app.Render();
  EXPECT_EQ(label->pixelSize().y, app.renderer().MeasureText("Hi", 30, false).y);
}

TEST(UiText, BestFitCutsWhatStillSpillsAtTheSmallestSizeWithAnEllipsis) {
  struct Case {
    const char* name;
    const char* text;
    Vec2 box;
    bool wrap;
    bool truncated;
    int lines;
  } cases[] = {
      {"fits after shrinking", "Skip", {70, 40}, false, false, 1},
      {"too long even at the minimum", "Wiederbeleben", {80, 40}, false, true, 1},
      {"wrapped, fits in two lines", "eat the food", {120, 60}, true, false, 2},
      {"wrapped, more lines than the height", "eat the glowing food every day", {120, 45}, true, true, 2},
      {"one word wider than the wrap width", "Wiederbelebung", {80, 60}, true, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app;
    Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
    RectTransform* rt = RectTransform::Create(canvas->gameObject(), "Label");
    rt->Place({0.5f, 0.5f}, {0, 0}, c.box);
    auto* label = rt->gameObject()->AddComponent<Text>();
    label->fontSize = 30;
    label->minFontSize = 18;
    label->bestFit = true;
    label->wrap = c.wrap;
    label->SetText(c.text);
    const int base = app.renderer().liveTextures();
    app.Render();
    EXPECT_EQ(label->truncated(), c.truncated);
    EXPECT_EQ(app.renderer().liveTextures() - base, c.lines);
    EXPECT_LE(label->pixelSize().x, int(c.box.x));
    EXPECT_LE(label->pixelSize().y, int(c.box.y));
    if (c.truncated) {
      EXPECT_EQ(label->drawnPixelSize(), 18);
    }
    // The full text stays the label's text; a shorter one draws whole again.
    EXPECT_EQ(label->text(), c.text);
    label->SetText("Ok");
    app.Render();
    EXPECT_FALSE(label->truncated());
    EXPECT_EQ(label->drawnPixelSize(), 30);
  }
}

TEST(UiText, AFitGroupDrawsEveryLabelAtTheSizeTheLongestFitsAt) {
  TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  Text::FitGroup group = std::make_shared<std::vector<Text*>>();
  auto make = [&](const char* text, float x) {
    RectTransform* rt = RectTransform::Create(canvas->gameObject(), text);
    rt->Place({0.5f, 0.5f}, {x, 0}, {150, 40});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->fontSize = 30;
    t->minFontSize = 12;
    t->bestFit = true;
    t->SetText(text);
    t->JoinFitGroup(group);
    return t;
  };
  Text* shortLabel = make("Skip", -200);
  Text* longLabel = make("Watch the video", 200);
  app.Render();
  EXPECT_LT(longLabel->drawnPixelSize(), 30);
  EXPECT_EQ(shortLabel->drawnPixelSize(), longLabel->drawnPixelSize());
  // A hidden member no longer holds the others down; a destroyed one leaves the group.
  longLabel->gameObject()->SetActive(false);
  app.Render();
  EXPECT_EQ(shortLabel->drawnPixelSize(), 30);
  longLabel->gameObject()->SetActive(true);
  app.scene().Destroy(longLabel->gameObject());
  app.Step(1);
  EXPECT_EQ(group->size(), 1u);
  EXPECT_EQ(shortLabel->drawnPixelSize(), 30);
}

TEST(UiText, HeadlessMeasureHasTheFontsProportions) {
  // The estimate it replaced gave every code point the same width.
  HeadlessRenderer r;
  EXPECT_LT(r.MeasureText("iiiiiiii", 20, false).x * 2, r.MeasureText("WWWWWWWW", 20, false).x);
  EXPECT_GT(r.MeasureText("Score", 20, true).x, r.MeasureText("Score", 20, false).x);
  EXPECT_EQ(r.MeasureText("", 20, false).x, 0);
  EXPECT_GT(r.MeasureText("", 20, false).y, 20);
}

TEST(UiText, WrapBreaksAtSpacesToFitTheWidth) {
  TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  RectTransform* rt = RectTransform::Create(canvas->gameObject(), "Body");
  rt->Place({0.5f, 0.5f}, {0, 0}, {120, 200});
  auto* body = rt->gameObject()->AddComponent<Text>();
  body->fontSize = 20;  // DejaVu Sans at 20 px: "eat the" and "glowing" fit 120, no more
  body->SetText("eat the glowing food");
  int base = app.renderer().liveTextures();
  app.Render();
  EXPECT_EQ(app.renderer().liveTextures(), base + 1);  // one line, overflowing
  body->wrap = true;
  app.Render();
  // "eat the" / "glowing" / "food": three lines, none wider than the box.
  EXPECT_EQ(app.renderer().liveTextures(), base + 3);
  EXPECT_LE(body->pixelSize().x, 120);
  EXPECT_EQ(body->pixelSize().y, 3 * app.renderer().MeasureText("x", 20, false).y);
  // A wider box re-breaks the lines.
  rt->sizeDelta.x = 400;
  app.Render();
  EXPECT_EQ(app.renderer().liveTextures(), base + 1);
}

TEST(UiText, TermKeysRetranslateWhenTheLanguageChanges) {
  TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  std::string lang = "en";
  Text::SetTranslator([&](const std::string& key) { return lang + ":" + key; });
  auto* title = RectTransform::Create(canvas->gameObject(), "Title")->gameObject()->AddComponent<Text>();
  auto* score = RectTransform::Create(canvas->gameObject(), "Score")->gameObject()->AddComponent<Text>();
  // Labels on a hidden dialog follow the language too.
  SceneObject* hidden = RectTransform::Create(canvas->gameObject(), "Dialog")->gameObject();
  hidden->SetActive(false);
  auto* hint = RectTransform::Create(hidden, "Hint")->gameObject()->AddComponent<Text>();
  title->SetTermKey("Play");
  hint->SetTermKey("Tip");
  score->SetTermKey("Score");
  score->SetText("1,250");  // the code writes a number over it
  EXPECT_EQ(app.TextOf("Title"), "en:Play");

  lang = "fr";
  Text::RetranslateAll();
  EXPECT_EQ(app.TextOf("Title"), "fr:Play");
  EXPECT_EQ(hint->text(), "fr:Tip");
  EXPECT_EQ(app.TextOf("Score"), "1,250");
  Text::SetTranslator({});
  Text::RetranslateAll();
  EXPECT_EQ(app.TextOf("Title"), "Play");  // no translator: the key itself
}
