#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "support/TestApp.h"

using namespace engine;
using testing_support::TestApp;

namespace {

struct LayoutCase {
  const char* name;
  Vec2i screen;
  float match;
  Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
  Rect expectPixels;
};

void ExpectRectNear(const Rect& got, const Rect& want, float tol = 0.01f) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.w, want.w, tol);
  EXPECT_NEAR(got.h, want.h, tol);
}

}  // namespace

TEST(UiLayout, AnchorsAndStretchAcrossScreenShapes) {
  const float k43 = 768.f / 720.f;         // 4:3 matched on height
  const float kPortrait = 720.f / 1280.f;  // portrait matched on width
  const LayoutCase cases[] = {
      // A 200 x 100 badge in the top-right corner, 10 units in.
      {"16:9 reference",
       {1280, 720},
       0,
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {200, 100},
       {1070, 10, 200, 100}},
      {"16:9 at 1.5x",
       {1920, 1080},
       0.5f,
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {200, 100},
       {1605, 15, 300, 150}},
      {"4:3 keeps height",
       {1024, 768},
       1,
       {1, 1},
       {1, 1},
       {1, 1},
       {-10, -10},
       {200, 100},
       {(960 - 210) * k43, 10 * k43, 200 * k43, 100 * k43}},
      // A panel stretched to the canvas with a 20 unit margin: 21:9 is wider in units.
      {"21:9 stretch",
       {2520, 1080},
       1,
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -40},
       {30, 30, 2460, 1020}},
      // A bar across the bottom, 20 units up: portrait keeps the width and grows tall.
      {"portrait bottom bar",
       {720, 1280},
       0,
       {0, 0},
       {1, 0},
       {0.5f, 0},
       {0, 20},
       {0, 100},
       {0, 1280 - 120 * kPortrait, 720, 100 * kPortrait}},
      // A centred square; a half-and-half match blends the two axes in log space.
      {"log blend",
       {1280, 1440},
       0.5f,
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 100},
       {640 - 50 * 1.41421356f, 720 - 50 * 1.41421356f, 100 * 1.41421356f, 100 * 1.41421356f}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestApp app(c.screen);
    Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
    canvas->gameObject()->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
    RectTransform* rt = RectTransform::Create(canvas->gameObject(), "Item");
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->sizeDelta = c.sizeDelta;
    rt->SetAnchoredPosition(c.pos);
    ExpectRectNear(rt->ScreenRect(), c.expectPixels);
  }
}

TEST(UiLayout, CanvasSizeFollowsTheScreenAndTheMatch) {
  TestApp app({2560, 1080});
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  auto* scaler = canvas->gameObject()->GetComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
  EXPECT_NEAR(canvas->sizeInUnits().x, 2560 / 1.5f, 1e-3f);
  EXPECT_NEAR(canvas->sizeInUnits().y, 720, 1e-3f);
  scaler->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.f);
  // A resize between frames changes the layout at once.
  app.SetOutputSize({1280, 720});
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
}

TEST(UiLayout, NestedPivotsRotationAndScale) {
  TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  RectTransform* panel = RectTransform::Create(canvas->gameObject(), "Panel");
  panel->Place({0, 0}, {100, 50}, {400, 200}, {0, 0});  // bottom-left corner at (100, 50)
  RectTransform* child = RectTransform::Create(panel->gameObject(), "Child");
  child->Place({0.5f, 0.5f}, {0, 0}, {50, 50});
  // Centred in the panel: 300 units right, 150 up from the bottom-left of the window.
  ExpectRectNear(child->ScreenRect(), {275, 720 - 175, 50, 50});

  child->transform().localScale = {2, 2, 1};
  ExpectRectNear(child->ScreenRect(), {250, 720 - 200, 100, 100});

  // Turning the panel a quarter about its pivot swings the child to the pivot's left.
  child->transform().localScale = {1, 1, 1};
  panel->transform().localRotation = 90;
  Vec2 c = child->ScreenCenter();
  EXPECT_NEAR(c.x, 100 - 100, 0.01f);
  EXPECT_NEAR(c.y, 720 - (50 + 200), 0.01f);

  // Moving a widget to a canvas point puts its pivot there, whatever its parents do.
  RectTransform* coin = RectTransform::Create(child->gameObject(), "Coin");
  coin->SetCanvasPosition({-300, 100});
  EXPECT_NEAR(coin->canvasPosition().x, -300, 1e-3f);
  EXPECT_NEAR(coin->canvasPosition().y, 100, 1e-3f);
  EXPECT_NEAR(coin->ScreenCenter().x, 640 - 300, 1e-3f);

  // Window pixels and own units map both ways.
  Vec2 local;
  ASSERT_TRUE(child->ScreenPointToLocal(child->LocalToScreen({10, -5}), &local));
  EXPECT_NEAR(local.x, 10, 1e-3f);
  EXPECT_NEAR(local.y, -5, 1e-3f);
}

TEST(UiLayout, SizeSettersKeepStretchedAnchors) {
  TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  RectTransform* bar = RectTransform::Create(canvas->gameObject(), "Bar");
  bar->anchorMin = {0, 0.5f};
  bar->anchorMax = {1, 0.5f};
  bar->sizeDelta = {0, 40};
  EXPECT_FLOAT_EQ(bar->size().x, 1280);
  bar->SetWidth(1000);
  EXPECT_FLOAT_EQ(bar->size().x, 1000);
  EXPECT_FLOAT_EQ(bar->sizeDelta.x, -280);
  bar->SetHeight(60);
  EXPECT_FLOAT_EQ(bar->size().y, 60);
  app.SetOutputSize({1920, 720});  // with match 0 the canvas stays 1280 wide
  EXPECT_FLOAT_EQ(bar->size().x, 1000);
}
