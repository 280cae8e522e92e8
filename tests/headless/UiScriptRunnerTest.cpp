// UI scripts played against a small screen of dialogs: names found without regard to case
// and told apart by their dialog, what counts as visible and tappable, taps that go through
// the pointer path (a covered button is not pressed), the back key, waits on the simulated
// clock, the virtual wall clock, the store, and how a failure is reported.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "engine/assets/Image.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/MainLoop.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "headless/UiLookup.h"
#include "headless/UiScriptRunner.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace {

using namespace engine;

// Plays short scripts on a screen of dialogs built afresh for each test and checks what they
// pressed, printed and returned. SetUp builds the screen and gives each button a counter. Play
// parses a script, runs it on the fixture's loop and scene, and returns the exit code with the
// text of both output files, which the tests compare with the counters and with whole error
// messages. One app serves a whole test, so frames, simulated time and object states carry over
// from one Play to the next.
struct Outcome {
  int code = -1;
  std::string out, err;
};

// Rewinds first, because writing leaves the position at the end of the file. It also closes f, so
// the caller must not use or close it again.
std::string ReadBack(FILE* f) {
  std::string s;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) s += char(c);
  std::fclose(f);
  return s;
}

/// Six dialogs in two rows: A and B share a button name, C's button lies under a cover,
/// the faded one's group is transparent, the locked one's refuses interaction, and the off
/// one is inactive. Each button counts its taps.
class ScriptScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new store for each test, so that a key set by one is not there for the next; the
    // expectations on Missing need that.
    Prefs::Install(std::make_unique<MemoryStore>());
    canvas_ = Canvas::Create(app_.scene(), "Dialogs", 10);
    // Dialogs are 300 by 200 with centres 400 apart across and 300 apart upwards, which leaves 100
    // units between neighbours, so no dialog covers another's buttons.
    SceneObject* a = Dialog("DlgA", {-400, -150});
    Button(a, "BtnOk", {0, -40}, &okA_);
    Button(a, "BtnDisabled", {0, 40}, &disabled_)->SetInteractable(false);
    Text* title = Rect(a, "Title", {0, 80}, {280, 40})->gameObject()->AddComponent<Text>();
    title->SetText("Hello\nthere");
    SceneObject* b = Dialog("DlgB", {0, -150});
    Button(b, "BtnOk", {0, -40}, &okB_);
    Rect(b, "Badge", {0, 40}, {60, 60})->gameObject()->AddComponent<UiImage>();
    SceneObject* music = Rect(b, "TglMusic", {100, 40}, {60, 60})->gameObject();
    music->AddComponent<UiImage>();
    auto* toggle = music->AddComponent<Toggle>();
    toggle->AddListener([this](bool) { ++toggled_; });
    SceneObject* c = Dialog("DlgC", {400, -150});
    Button(c, "BtnCovered", {0, 0}, &covered_);
    // Added after the button and so lying over it. At 280 by 180 about the same centre it hides
    // the whole 120 by 50 button, and an image alone is enough to take the pointer.
    Rect(c, "Cover", {0, 0}, {280, 180})->gameObject()->AddComponent<UiImage>();
    SceneObject* faded = Dialog("DlgFaded", {-400, 150});
    faded->AddComponent<CanvasGroup>()->alpha = 0;
    Button(faded, "BtnFaded", {0, 0}, &faded_);
    SceneObject* locked = Dialog("DlgLocked", {0, 150});
    locked->AddComponent<CanvasGroup>()->interactable = false;
    Button(locked, "BtnLocked", {0, 0}, &locked_);
    SceneObject* off = Dialog("DlgOff", {400, 150});
    Button(off, "BtnOff", {0, 0}, &off_);
    // Only the dialog is switched off. BtnOff keeps its own active flag, which is why the reason
    // given for it names DlgOff above it.
    off->SetActive(false);
    quit_ = Button(canvas_->gameObject(), "BtnQuit", {0, 320}, &quits_);
    quit_->AddListener([] { MainLoop::RequestQuit(); });
  }

  // pos is the offset of the centre from the parent's centre, with y upwards. Error messages count
  // pixels from the top left of the 1280 by 720 screen: BtnCovered at (0, 0) in DlgC at (400,
  // -150) is reported at (640 + 400, 360 + 150) = (1040, 510).
  RectTransform* Rect(SceneObject* parent, const char* name, Vec2 pos, Vec2 size) {
    RectTransform* rt = RectTransform::Create(parent, name);
    rt->Place({0.5f, 0.5f}, pos, size);
    return rt;
  }
  SceneObject* Dialog(const char* name, Vec2 pos) {
    return Rect(canvas_->gameObject(), name, pos, {300, 200})->gameObject();
  }
  // Inside the fixture this method hides the class of the same name, so the class has to be
  // written engine::Button. The listener keeps the taps pointer, which must stay valid as long as
  // the button can be pressed.
  engine::Button* Button(SceneObject* parent, const char* name, Vec2 pos, int* taps) {
    SceneObject* o = Rect(parent, name, pos, {120, 50})->gameObject();
    o->AddComponent<UiImage>();
    auto* b = o->AddComponent<engine::Button>();
    b->AddListener([taps] { ++*taps; });
    return b;
  }
  SceneObject* Find(const char* path) {
    auto found = UiLookup::Find(app_.scene(), path);
    EXPECT_EQ(found.size(), 1u) << path;
    return found.empty() ? nullptr : found.front();
  }

  Outcome Play(const std::string& text) {
    UiScript script;
    std::string error;
    EXPECT_TRUE(UiScript::Parse(text, "t.gcs", &script, &error)) << error;
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    Outcome o;
    {
      // The block ends the runner before ReadBack closes the two files, so it cannot write to a
      // closed one.
      UiScriptRunner runner(app_.loop(), app_.scene(), out, err);
      o.code = runner.Run(script);
    }
    o.out = ReadBack(out);
    o.err = ReadBack(err);
    return o;
  }

  testing_support::TestApp app_;
  Canvas* canvas_ = nullptr;
  engine::Button* quit_ = nullptr;
  int okA_ = 0, okB_ = 0, disabled_ = 0, covered_ = 0, faded_ = 0, locked_ = 0, off_ = 0, quits_ = 0;
  int toggled_ = 0;
};

// The last part of a path names the object, the parts before it name ancestors from the outside
// in. Two dialogs hold a BtnOk, so the bare name finds two and a dialog in front leaves one.
TEST_F(ScriptScreen, NamesIgnoreCaseAndADialogPrefixTellsThemApart) {
  EXPECT_EQ(UiLookup::Find(app_.scene(), "btnok").size(), 2u);
  EXPECT_EQ(UiLookup::Find(app_.scene(), "BTNOK").size(), 2u);
  EXPECT_EQ(Find("dlga/BtnOk")->parent()->name(), "DlgA");
  EXPECT_EQ(Find("Dialogs/DlgB/btnok")->parent()->name(), "DlgB");
  // Ancestors in the order given, not necessarily the parent.
  EXPECT_EQ(UiLookup::Find(app_.scene(), "Dialogs/BtnOk").size(), 2u);
  // Both ancestors exist, but Dialogs lies above DlgB and not below it, so nothing matches.
  EXPECT_TRUE(UiLookup::Find(app_.scene(), "DlgB/Dialogs/BtnOk").empty());
  EXPECT_TRUE(UiLookup::Find(app_.scene(), "DlgA/BtnCovered").empty());
  EXPECT_TRUE(UiLookup::Find(app_.scene(), "BtnO").empty());
}

TEST_F(ScriptScreen, VisibleMeansActiveAndNotHiddenByAGroup) {
  struct Case {
    const char* path;
    bool visible, tappable;
    const char* whyHidden;
  };
  const Case cases[] = {
      {"DlgA/BtnOk", true, true, ""},
      {"BtnDisabled", true, false, ""},  // seen, but its own flag refuses taps
      {"Badge", true, false, ""},        // seen, not a button
      {"TglMusic", true, true, ""},
      {"BtnCovered", true, true, ""},  // the cover is found when tapping, not here
      {"BtnFaded", false, false, "the canvas group on DlgFaded is transparent"},
      {"BtnLocked", false, false, "the canvas group on DlgLocked is not interactable"},
      {"BtnOff", false, false, "DlgOff above it is inactive"},
      {"DlgOff", false, false, "DlgOff is inactive"},
  };
  for (const Case& c : cases) {
    SceneObject* o = Find(c.path);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(UiLookup::IsVisible(*o), c.visible) << c.path;
    EXPECT_EQ(UiLookup::IsTappable(*o), c.tappable) << c.path;
    EXPECT_EQ(UiLookup::WhyHidden(*o), c.whyHidden) << c.path;
  }
}

TEST_F(ScriptScreen, ListPrintsWhatCanBeTappedByNamesThatTapIt) {
  // The lines come in the order the objects were made. Only BtnOk needs its dialog in front, as
  // two visible buttons share that name. BtnDisabled and Badge are left out as not tappable.
  const Outcome o = Play("list");
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out, "DlgA/BtnOk\nDlgB/BtnOk\nTglMusic\nBtnCovered\nBtnQuit\n");
}

TEST_F(ScriptScreen, TapsGoThroughThePointerPath) {
  const Outcome o = Play("tap dlgb/btnok\ntap DlgA/BtnOk\ntap DlgB/BtnOk\ntap tglmusic");
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(okA_, 1);
  EXPECT_EQ(okB_, 2);
  EXPECT_EQ(toggled_, 1);
  // Each tap is one frame's input phase, after the first frame the runner shows.
  EXPECT_EQ(app_.loop().frameCount(), 5);
}

TEST_F(ScriptScreen, TapsThatCannotReachTheirButtonFailAndPressNothing) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"tap BtnOk",
       "t.gcs:1: tap BtnOk: names 2 visible buttons: DlgA/BtnOk, DlgB/BtnOk (name one as DIALOG/NAME)\n"},
      {"tap BtnCovered", "t.gcs:1: tap BtnCovered: covered by Dialogs/DlgC/Cover at (1040, 510)\n"},
      {"tap BtnFaded", "t.gcs:1: tap BtnFaded: not visible: the canvas group on DlgFaded is transparent\n"},
      {"tap BtnLocked",
       "t.gcs:1: tap BtnLocked: not visible: the canvas group on DlgLocked is not interactable\n"},
      {"tap BtnOff", "t.gcs:1: tap BtnOff: not visible: DlgOff above it is inactive\n"},
      {"tap BtnDisabled", "t.gcs:1: tap BtnDisabled: BtnDisabled is not interactable\n"},
      {"tap Badge", "t.gcs:1: tap Badge: Badge is not a button or toggle\n"},
      {"tap BtnNone", "t.gcs:1: tap BtnNone: no object is named BtnNone\n"},
      // An optional tap skips what is not on screen, not what is there and refuses.
      {"tap? BtnDisabled", "t.gcs:1: tap? BtnDisabled: BtnDisabled is not interactable\n"},
  };
  for (const Case& c : cases) {
    const Outcome o = Play(c.script);
    EXPECT_EQ(o.code, UiScriptRunner::kFailed) << c.script;
    EXPECT_EQ(o.err, c.error) << c.script;
  }
  // The counts never go down, so a single wrong press in the table would make the sum positive.
  EXPECT_EQ(okA_ + okB_ + covered_ + faded_ + locked_ + off_ + disabled_, 0);
}

TEST_F(ScriptScreen, AnOptionalTapSkipsWhatIsNotShown) {
  const Outcome o = Play("tap? BtnOff\ntap? BtnFaded\ntap? BtnNever\ntap? DlgA/BtnOk");
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(off_ + faded_, 0);
  EXPECT_EQ(okA_, 1);
}

TEST_F(ScriptScreen, TheBackKeyReachesTheBackListenersOnce) {
  int backs = 0;
  // The listener holds backs by reference, so it has to be removed before that variable goes out
  // of scope; the event system would otherwise keep a dangling reference.
  const int id = EventSystem::AddBackListener([&] { ++backs; });
  // The half second between the presses is 30 frames. A key that stayed down and fired again in
  // them would push the count above 2.
  const Outcome o = Play("key back\nwait 0.5\nkey back");
  EventSystem::RemoveBackListener(id);
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(backs, 2);
}

TEST_F(ScriptScreen, WaitsRunSimulatedTime) {
  // wait 0 runs no frame: 1 + 60 + 0 + 15 = 76 frames, which is 76/60 = 1.267 s on the simulated
  // clock.
  const Outcome o = Play("wait 1\nwait 0\nwait 0.25");
  EXPECT_EQ(o.code, 0) << o.err;
  // The first frame, then 60 and 15 frames of 1/60 s.
  EXPECT_EQ(app_.loop().frameCount(), 1 + 60 + 15);
  EXPECT_NEAR(app_.loop().simulatedSeconds(), 1 / 60.0 + 1.25, 1e-6);
}

TEST_F(ScriptScreen, WaitForStopsWhenTheObjectShowsAndFailsAfterItsTime) {
  auto* timer = canvas_->gameObject()->AddComponent<Component>();
  SceneObject* off = Find("DlgOff");
  timer->Invoke(0.5, [off] { off->SetActive(true); });
  // Gives up at 0.2 s, before the timer fires at 0.5 s. The timer lives on with the app, so the
  // next script waits only for the remaining 0.3 s or so.
  Outcome o = Play("wait-for BtnOff 0.2");
  EXPECT_EQ(o.code, UiScriptRunner::kFailed);
  EXPECT_EQ(o.err, "t.gcs:1: wait-for BtnOff 0.2: not visible after 0.2 s: DlgOff above it is inactive\n");
  // The second script should need about 18 frames of waiting and one for the tap; the full 5 s
  // would take 300.
  const int before = app_.loop().frameCount();
  o = Play("wait-for BtnOff 5\ntap BtnOff");
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(off_, 1);
  // Shown at 0.5 s: it did not wait the whole 5 s.
  EXPECT_LT(app_.loop().frameCount() - before, 40);
  o = Play("wait-for BtnNever 0.1");
  EXPECT_EQ(o.err, "t.gcs:1: wait-for BtnNever 0.1: not visible after 0.1 s: no object is named BtnNever\n");
}

TEST_F(ScriptScreen, TheWallClockFollowsSimulatedTimeAndMovesByTheHour) {
  const long long start = 1709251200000;  // 2024-03-01T00:00:00Z, as --clock sets it
  WallClock::Freeze(start);
  // The first frame and the wait last 1/60 + 2 s = 2016.67 ms, which comes out as 2017. 24 hours
  // are 86,400,000 ms and half an hour is 1,800,000 ms.
  const Outcome o = Play("wait 2\nclock +24\nclock -0.5");
  EXPECT_EQ(o.code, 0) << o.err;
  // The first frame, two seconds, a day on and half an hour back.
  EXPECT_EQ(WallClock::NowMillis(), start + 17 + 2000 + 86'400'000 - 1'800'000);
}

TEST_F(ScriptScreen, ExpectationsReadLabelsVisibilityAndTheStore) {
  Prefs::SetInt("Coin", 120);
  Prefs::SetFloat("Volume", 0.5f);
  Prefs::SetString("OwnNick", "Glow Worm");
  // expect-visible accepts a name with two visible matches, while expect-text refuses one, as the
  // next test shows. The doubled backslash reaches the script as \n, which the parser turns into
  // the title's line break.
  const Outcome o = Play(
      "expect-text dlga/title Hello\\nthere\n"
      "expect-visible BtnOk\nexpect-visible badge\nexpect-hidden BtnOff\nexpect-hidden BtnFaded\n"
      "expect-store Coin 120\nexpect-store Coin >=100\nexpect-store Coin != 0\nexpect-store Volume <1\n"
      "expect-store OwnNick Glow Worm\nexpect-store Missing != 3");
  EXPECT_EQ(o.code, 0) << o.err;
}

TEST_F(ScriptScreen, TheFirstFailedExpectationEndsTheRunWithItsLineAndWhatWasFound) {
  Prefs::SetInt("Coin", 120);
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"# a comment\n\nexpect-text Title Hello",
       "t.gcs:3: expect-text Title Hello: found \"Hello\\nthere\"\n"},
      {"expect-text BtnOk x",
       "t.gcs:1: expect-text BtnOk x: names 2 visible objects: DlgA/BtnOk, DlgB/BtnOk "
       "(name one as DIALOG/NAME)\n"},
      {"expect-text Badge x", "t.gcs:1: expect-text Badge x: Badge shows no text\n"},
      {"expect-text BtnOff x", "t.gcs:1: expect-text BtnOff x: not visible: DlgOff above it is inactive\n"},
      {"expect-visible BtnFaded",
       "t.gcs:1: expect-visible BtnFaded: not visible: the canvas group on DlgFaded is "
       "transparent\n"},
      {"expect-hidden dlgb/btnok", "t.gcs:1: expect-hidden dlgb/btnok: visible\n"},
      // A misspelt name is an error, not an object that happens to be hidden.
      {"expect-hidden BtnOkk", "t.gcs:1: expect-hidden BtnOkk: no object is named BtnOkk\n"},
      {"expect-store Coin <100", "t.gcs:1: expect-store Coin <100: the store holds the int 120\n"},
      {"expect-store Gems 3", "t.gcs:1: expect-store Gems 3: the store holds no value\n"},
      {"steer 90", "t.gcs:1: steer 90: there is no match to steer\n"},
  };
  for (const Case& c : cases) {
    const Outcome o = Play(std::string(c.script) + "\ntap DlgA/BtnOk");
    EXPECT_EQ(o.code, UiScriptRunner::kFailed) << c.script;
    EXPECT_EQ(o.err, c.error) << c.script;
  }
  EXPECT_EQ(okA_, 0);  // nothing after a failure runs
}

TEST_F(ScriptScreen, AShotSavesTheNextFrameOrSaysWhyNot) {
  testing_support::TempDir dir;
  const std::string png = dir / "frame.png";
  Outcome o = Play("shot " + png);
  EXPECT_EQ(o.code, 0) << o.err;
  const Image saved = LoadPng(png);
  EXPECT_EQ(saved.w, 1280);
  EXPECT_EQ(saved.h, 720);
  o = Play("shot /nonexistent/frame.png\nlist");
  EXPECT_EQ(o.code, UiScriptRunner::kFailed);
  EXPECT_EQ(o.err,
            "t.gcs:1: shot /nonexistent/frame.png: cannot save the frame to /nonexistent/frame.png (see the "
            "log)\n");
}

// The page drives a run from its animation frames: every step runs at most one frame, and
// the run ends with what Run returns.
TEST_F(ScriptScreen, SteppedARunTakesOneFrameAStepAndEndsAsRunDoes) {
  // The frames of a case add up from its commands: a tap takes one, wait 0.05 takes 0.05 * 60 = 3,
  // expectations and list take none. So tap, wait, tap gives 1 + 3 + 1 = 5.
  const struct {
    const char* script;
    int frames;  ///< after the first frame
    int code;
    const char* summary;
  } cases[] = {
      {"expect-visible DlgA/BtnOk\nlist", 0, 0, "script t.gcs: 2 commands passed"},
      {"tap DlgA/BtnOk\nwait 0.05\ntap DlgB/BtnOk", 5, 0, "script t.gcs: 3 commands passed"},
      {"wait 0.05\nexpect-hidden DlgA/BtnOk", 3, UiScriptRunner::kFailed,
       "t.gcs:2: expect-hidden DlgA/BtnOk: visible"},
      {"tap BtnQuit\nwait 1", 1, UiScriptRunner::kFailed, "t.gcs:2: wait 1: the game has quit"},
  };
  // The cases share one app, so the one that taps BtnQuit has to stay last: nothing could be
  // played after it.
  for (const auto& c : cases) {
    UiScript script;
    std::string error;
    ASSERT_TRUE(UiScript::Parse(c.script, "t.gcs", &script, &error)) << error;
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    UiScriptRunner runner(app_.loop(), app_.scene(), out, err);
    runner.Start(script);
    // Read after Start, so the frame that first shows the screen has to come from a step; it is
    // the 1 in the sums below.
    const int before = app_.loop().frameCount();
    int steps = 0;
    // frames is updated only after the body and so holds the count from before the step; the
    // difference is what that single step ran.
    for (int frames = before; runner.Step(); frames = app_.loop().frameCount()) {
      ++steps;
      EXPECT_LE(app_.loop().frameCount() - frames, 1) << c.script << ", step " << steps;
    }
    EXPECT_EQ(steps, 1 + c.frames) << c.script;
    EXPECT_EQ(app_.loop().frameCount() - before, 1 + c.frames) << c.script;
    EXPECT_EQ(runner.code(), c.code) << c.script;
    EXPECT_EQ(runner.summary(), c.summary) << c.script;
    EXPECT_FALSE(runner.Step()) << "a finished run stays finished: " << c.script;
    const std::string printed = ReadBack(err);
    // A passing run prints nothing to err, a failed one its summary and a line end.
    EXPECT_EQ(printed, c.code ? std::string(c.summary) + "\n" : "") << c.script;
    std::fclose(out);
  }
}

// Leaving ends the program: what it left can still be checked, nothing can be played.
TEST_F(ScriptScreen, AfterTheGameQuitsTheExpectationsStillRun) {
  // Expectations, clock and list need no further frame, so they work on the state that the quit
  // left behind.
  const Outcome o = Play("tap BtnQuit\nexpect-visible DlgA/BtnOk\nexpect-store Missing !=1\nclock +1\nlist");
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(quits_, 1);
  EXPECT_NE(o.out.find("BtnQuit"), std::string::npos);
}

TEST_F(ScriptScreen, AfterTheGameQuitsNothingCanBePlayed) {
  const Outcome o = Play("tap BtnQuit\nwait 1");
  EXPECT_EQ(o.code, UiScriptRunner::kFailed);
  EXPECT_EQ(o.err, "t.gcs:2: wait 1: the game has quit\n");
}

}  // namespace
