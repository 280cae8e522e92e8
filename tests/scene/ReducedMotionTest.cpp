// The reduced-motion option, on the home screen as the window opens it: the idle snake no
// longer dashes (the dash is what makes it loop round its targets), the full-screen fade and
// the dialogs' enter and exit are shorter and the dialog panel does not pop. Each case runs
// with the option off and on, so a motion that was never there cannot pass for removed.

#include <gtest/gtest.h>

#include <algorithm>

#include "HomeRig.h"
#include "app/DialogLayout.h"
#include "app/ExtendUI.h"
#include "app/UITransition.h"
#include "engine/ui/UiImage.h"
#include "meta/CharacterHome.h"
#include "player/Preference.h"

namespace {

struct Mode {
  const char* name;
  bool reduced;
};
constexpr Mode kModes[] = {{"full motion", false}, {"reduced motion", true}};

TEST(ReducedMotion, TheHomeSnakeKeepsItsPaceWithoutDashes) {
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.name);
    HomeRig rig({1280, 720}, [&] { Preference::SetReducedMotion(m.reduced); });
    auto* snake = rig.app.Find("CharacterHome")->GetComponent<CharacterHome>();
    float fastest = 0;
    for (int s = 0; s < 120; ++s) {
      rig.app.StepSeconds(0.1);
      fastest = std::max(fastest, snake->speed);
    }
    if (m.reduced)
      EXPECT_EQ(fastest, 3.f);
    else
      EXPECT_GT(fastest, 6.f) << "the dash that reduced motion leaves out";
  }
}

TEST(ReducedMotion, TheFadeAndTheDialogsAreShorterAndStill) {
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.name);
    HomeRig rig({1280, 720}, [&] { Preference::SetReducedMotion(m.reduced); });

    // The fade back home from a match: 0.25 s in, a third of that covered, 0.25 s out.
    bool swapped = false, over = false;
    rig.act->transition->Show([&] { swapped = true; }, [] {}, [&] { over = true; }, 0.25f);
    rig.app.StepSeconds(0.2);
    EXPECT_EQ(swapped, m.reduced) << "the covered moment comes at 0.33 s, or 0.4 of it";
    rig.app.StepSeconds(0.2);
    EXPECT_EQ(over, m.reduced);
    rig.app.StepSeconds(0.3);
    EXPECT_TRUE(over);

    DialogRoot d = DialogLayout::Build(rig.app.Find("HomeCanvas"), "MotionDlg", {400, 300});
    d.root->SetActive(false);
    d.root->SetActive(true);
    rig.app.Step(1);
    const float scale = d.content->transform().localScale.x;
    if (m.reduced)
      EXPECT_EQ(scale, 1.f) << "the panel does not pop";
    else
      EXPECT_LT(scale, 1.f);
    // The enter takes 0.25 s, or 0.1 s with reduced motion.
    rig.app.StepSeconds(0.12);
    EXPECT_EQ(d.group->alpha < 1.f, !m.reduced) << d.group->alpha;
  }
}

TEST(ReducedMotion, TheLightBehindARewardStandsStill) {
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.name);
    HomeRig rig({1280, 720}, [&] {
      HomeRig::SignedIn();
      Preference::SetReducedMotion(m.reduced);
    });
    engine::RectTransform* rt = engine::RectTransform::Create(rig.app.Find("HomeCanvas"), "Light");
    auto* light = rt->gameObject()->AddComponent<engine::UiImage>();
    ExtendUI::TurnLight(light);
    rig.app.StepSeconds(1);
    EXPECT_EQ(rt->transform().localRotation == 0, m.reduced) << rt->transform().localRotation;
  }
}

}  // namespace
