/*
 * Checks how toasts appear, fade and are cancelled, and how a button passes its tint on to its
 * label. Set-up provides what ToastUtil works with: a GameApp, a ResAssets holding the toast
 * template, and a ToastMgr on a layer under the canvas. Toasts become children of that layer, so
 * its child count is the number of toasts showing. TestApp moves time on and plays the pointer.
 */
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/ResAssets.h"
#include "app/Toast.h"
#include "app/UIButton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "support/TestApp.h"

using namespace engine;

namespace {
// A toast template like the scene's: a group with a label.
Template ToastTemplate() {
  // UIToast gets its group and label by reference, so the template has to connect both; the tests
  // then read the fade from the group's alpha and the message from the label.
  return Template{"layToast", [](SceneObject* parent) {
                    RectTransform* rt = RectTransform::Create(parent, "toast");
                    auto* toast = rt->gameObject()->AddComponent<UIToast>();
                    toast->canvas.Reset(rt->gameObject()->AddComponent<CanvasGroup>());
                    RectTransform* lbl = RectTransform::Create(rt->gameObject(), "label");
                    toast->label.Reset(lbl->gameObject()->AddComponent<Text>());
                    return rt->gameObject();
                  }};
}

class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.scene().CreateObject("GameApp")->AddComponent<GameApp>();
    app.scene().CreateObject("ResAssets")->AddComponent<ResAssets>()->layToast = ToastTemplate();
    Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
    layer = RectTransform::Create(canvas->gameObject(), "Toasts")->gameObject();
    layer->AddComponent<ToastMgr>();
  }
  int Toasts() const { return layer->childCount(); }
  testing_support::TestApp app;
  SceneObject* layer = nullptr;
};
}  // namespace

TEST_F(ToastTest, TwoToastsOverlapAndCancelRemovesOnlyTheLatest) {
  ToastUtil::Show("first");
  app.StepSeconds(0.5);
  ToastUtil::Show("second");
  app.StepSeconds(0.2);
  // The first toast is 0.7 s old and still up, so showing a second one does not replace it. The
  // assertion also guards the GetChild(0) calls below.
  ASSERT_EQ(Toasts(), 2);
  EXPECT_EQ(layer->GetChild(0)->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{0, -280}));
  EXPECT_GT(layer->GetChild(0)->GetComponent<CanvasGroup>()->alpha, 0.9f) << "the first is faded in";
  ToastUtil::Cancel();
  app.Step();
  ASSERT_EQ(Toasts(), 1);
  // The template builds its object as "toast", yet it is found as "layToast": the copy takes the
  // template's name.
  EXPECT_EQ(app.TextOf("layToast"), "first");
}

TEST_F(ToastTest, AToastFadesAndLeavesOnItsOwn) {
  ToastUtil::Show("hello");
  app.StepSeconds(1.0);
  ASSERT_EQ(Toasts(), 1);
  EXPECT_FLOAT_EQ(layer->GetChild(0)->GetComponent<CanvasGroup>()->alpha, 1.f);
  // That makes 2.3 s in all: fully opaque at 1 s, gone by now without a call to Cancel.
  app.StepSeconds(1.3);
  EXPECT_EQ(Toasts(), 0);
  ToastUtil::Cancel();  // the latest toast is gone already: nothing happens
}

TEST_F(ToastTest, EmptyTextMakesNothing) {
  ToastUtil::Show("");
  // A frame passes before the count, so a toast that was only made during the next frame would be
  // noticed too.
  app.Step();
  EXPECT_EQ(Toasts(), 0);
}

TEST(UIButton, TintsChildGraphicsWithItsState) {
  testing_support::TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  RectTransform* rt = RectTransform::Create(canvas->gameObject(), "Ok");
  // The button needs a real size, since the pointer is aimed at its centre.
  rt->Place({0.5f, 0.5f}, {0, 0}, {200, 80});
  auto* bg = rt->gameObject()->AddComponent<UiImage>();
  RectTransform* lbl = RectTransform::Create(rt->gameObject(), "label");
  auto* text = lbl->gameObject()->AddComponent<Text>();
  auto* button = rt->gameObject()->AddComponent<UIButton>();
  button->label.Reset(text);
  // Without a fade the tint reaches its target within one step, so the colours can be compared
  // exactly.
  button->colors.fadeDuration = 0;
  button->SetText("OK");
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  app.Step();
  app.PointerDown(app.CenterOf("Ok"));
  app.Step();
  EXPECT_EQ(text->tint(), button->colors.pressed) << "the label tints with the button";
  EXPECT_EQ(bg->tint(), button->colors.pressed);
  // Press and release on the same button make one click, and the release also takes both tints
  // back to normal.
  app.PointerUp(app.CenterOf("Ok"));
  app.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(text->tint(), button->colors.normal);
  EXPECT_EQ(app.TextOf("Ok"), "OK");
}
