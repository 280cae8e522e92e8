/*
 * Steps a test app through time and checks which clips an Animator starts, when they end and which
 * events arrive. The fixture sets up two states with a trigger to each; its clip factories append
 * to `starts` and its receivers to `events`. Tests fire triggers or toggle the object, step short
 * of or past the 0.2 s clip, then compare those logs and `value`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "support/TestApp.h"

using namespace engine;

namespace {
// An animator with an "Idle" default state and an "Out" state that ends with the event
// Done(7); each clip drives `value` to its target over 0.2 s and counts its starts.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    obj = app.scene().CreateObject("Anim");
    anim = obj->AddComponent<Animator>();
    anim->AddState("Idle", Clip("Idle", 1.f));
    anim->AddState("Out", Clip("Out", 0.f), Animator::Event{"Done", 7});
    anim->AddTrigger("GoIdle", "Idle");
    anim->AddTrigger("GoOut", "Out");
    anim->AddEventReceiver("Done", [this](int v) { events.push_back("Done " + std::to_string(v)); });
    // No state raises Other, so an entry from this receiver would mean an event reached the wrong
    // name.
    anim->AddEventReceiver("Other", [this](int v) { events.push_back("Other " + std::to_string(v)); });
  }
  // The scale is static and outlives the fixture, so a value of 0 left by one test would freeze
  // game time in the next.
  void TearDown() override { Time::timeScale = 1; }

  // Returns a factory, not a tween, so a start is logged when the factory is called rather than
  // when the state is added.
  Animator::Clip Clip(std::string name, float target) {
    return [this, name, target]() -> Tween* {
      starts.push_back(name);
      return Tweens::To([this] { return value; }, [this](float v) { value = v; }, target, 0.2f);
    };
  }

  testing_support::TestApp app;
  SceneObject* obj = nullptr;
  Animator* anim = nullptr;
  float value = 0.5f;
  std::vector<std::string> starts, events;
};
}  // namespace

TEST_F(AnimatorTest, TheDefaultStatePlaysWhenActiveAndAgainOnEveryActivation) {
  EXPECT_EQ(starts, std::vector<std::string>{"Idle"}) << "active already when the default state was added";
  EXPECT_TRUE(anim->IsInState("Idle"));
  app.StepSeconds(0.3);
  EXPECT_TRUE(anim->clipEnded());
  EXPECT_FLOAT_EQ(value, 1.f);
  obj->SetActive(false);
  EXPECT_EQ(anim->currentState(), 0);
  obj->SetActive(true);
  EXPECT_EQ(starts, (std::vector<std::string>{"Idle", "Idle"}));
  EXPECT_FALSE(anim->clipEnded());
}

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndTheEndEventReachesItsReceivers) {
  anim->SetTrigger("GoIdle");
  EXPECT_EQ(starts.size(), 1u) << "the state already playing does not restart";
  app.Step(3);
  anim->SetTrigger(Animator::StringToHash("GoOut"));
  EXPECT_TRUE(anim->IsInState("Out"));
  anim->SetTrigger("GoOut");
  anim->SetTrigger("NoSuchTrigger");
  app.StepSeconds(0.1);
  EXPECT_TRUE(events.empty()) << "the event waits for the clip's end";
  app.StepSeconds(0.2);
  EXPECT_EQ(events, std::vector<std::string>{"Done 7"});
  EXPECT_FLOAT_EQ(value, 0.f);
  EXPECT_EQ(starts, (std::vector<std::string>{"Idle", "Out"}));
}

TEST_F(AnimatorTest, LeavingAStateStopsItsClipAndItsEvent) {
  anim->SetTrigger("GoOut");
  app.StepSeconds(0.1);
  anim->SetTrigger("GoIdle");
  // Done was due 0.2 s after GoOut; 0.1 + 0.4 s is well past that, so a clip left running would
  // show in `events`.
  app.StepSeconds(0.4);
  EXPECT_TRUE(events.empty());
  EXPECT_FLOAT_EQ(value, 1.f);

  anim->SetTrigger("GoOut");
  app.StepSeconds(0.1);
  obj->SetActive(false);
  app.StepSeconds(0.4);
  EXPECT_TRUE(events.empty()) << "an inactive animator's clip ends with no event";
}

TEST_F(AnimatorTest, ATriggerWhileInactiveIsDropped) {
  obj->SetActive(false);
  anim->SetTrigger("GoOut");
  obj->SetActive(true);
  EXPECT_TRUE(anim->IsInState("Idle"));
  EXPECT_EQ(starts, (std::vector<std::string>{"Idle", "Idle"}));
}

TEST_F(AnimatorTest, ClipsFollowTheTimeModeAsked) {
  struct Case {
    bool unscaled;
    bool ends;
  };
  for (Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.unscaled ? "real time" : "game time");
    anim->unscaledTime = c.unscaled;
    events.clear();
    // At scale 0, the 0.4 s stepped below is twice the clip's length in real time and nothing in
    // game time.
    Time::timeScale = 0;
    anim->SetTrigger("GoIdle");
    anim->SetTrigger("GoOut");
    app.StepSeconds(0.4);
    EXPECT_EQ(events.size(), c.ends ? 1u : 0u);
    Time::timeScale = 1;
    // Leaves Out, so the next round's GoOut enters it anew instead of being ignored as already
    // playing.
    anim->SetTrigger("GoIdle");
  }
}
