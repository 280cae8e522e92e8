// The settings rows of the colour-safe arena, reduced motion and the interface size over the
// real home screen: each tap stores the option and the game applies it, and a dialog made
// again shows what was stored.

#include <gtest/gtest.h>

#include "HomeRig.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "match/ArenaLook.h"
#include "meta/SettingDlg.h"
#include "player/Preference.h"

namespace {

constexpr double kSettled = 0.4;

void OpenSettings(HomeRig& rig) {
  rig.app.Tap("BtnSet");
  rig.app.StepSeconds(kSettled);
  ASSERT_TRUE(SettingDlg::Showing());
}

bool On(HomeRig& rig, const char* name) { return rig.app.Find(name)->GetComponent<engine::Toggle>()->isOn(); }

float HomeScale(HomeRig& rig) {
  return rig.app.Find("HomeCanvas")->GetComponent<engine::CanvasScaler>()->userScale;
}

TEST(AccessSettings, EachRowStoresItsOptionAndTheGameAppliesIt) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  OpenSettings(rig);
  struct Switch {
    const char* name;
    bool (*stored)();
    bool (*applied)();
  } switches[] = {
      {"setColorSafe", &Preference::ColorSafeArena, &ArenaLook::ColorSafe},
      {"setReducedMotion", &Preference::ReducedMotion, &Preference::ReducedMotion},
  };
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.name);
    EXPECT_FALSE(On(rig, s.name));
    for (bool want : {true, false}) {
      ASSERT_TRUE(rig.app.Tap(s.name));
      rig.app.Step();
      EXPECT_EQ(On(rig, s.name), want);
      EXPECT_EQ(s.stored(), want);
      EXPECT_EQ(s.applied(), want);
    }
  }
  // The interface size: a step of 10 % a tap, applied to the canvases on the next frame, and
  // no step beyond either end.
  EXPECT_EQ(rig.app.TextOf("UiScaleValue"), "100 %");
  ASSERT_TRUE(rig.app.Tap("BtnUiSmaller"));
  rig.app.Step();
  EXPECT_EQ(Preference::UiScalePercent(), 90);
  EXPECT_EQ(rig.app.TextOf("UiScaleValue"), "90 %");
  EXPECT_FLOAT_EQ(HomeScale(rig), 0.9f);
  rig.app.Tap("BtnUiSmaller");
  rig.app.Step();
  EXPECT_EQ(Preference::UiScalePercent(), 80) << "80 % is the smallest";
  for (int i = 0; i < 8; ++i) {
    rig.app.Tap("BtnUiLarger");
    rig.app.Step();
  }
  EXPECT_EQ(Preference::UiScalePercent(), 150) << "150 % is the largest";
  EXPECT_EQ(rig.app.TextOf("UiScaleValue"), "150 %");
  EXPECT_GT(rig.app.Find("Dialogs")->GetComponent<engine::CanvasScaler>()->userScale, 1.f);
}

TEST(AccessSettings, AStartShowsTheStoredOptions) {
  HomeRig rig({1280, 720}, [] {
    HomeRig::SignedIn();
    Preference::SetColorSafeArena(true);
    Preference::SetReducedMotion(true);
    Preference::SetUiScalePercent(120);
  });
  OpenSettings(rig);
  EXPECT_TRUE(On(rig, "setColorSafe"));
  EXPECT_TRUE(On(rig, "setReducedMotion"));
  EXPECT_EQ(rig.app.TextOf("UiScaleValue"), "120 %");
}

}  // namespace
