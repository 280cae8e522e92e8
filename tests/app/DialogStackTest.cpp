/*
 * Checks the dialog stack, the back key, the application hooks, the base screen's way out and the
 * fade between views, by stepping a test app frame by frame and reading back what was recorded.
 * The numbered dialogs keep their counters and settings in statics of their class, so building a
 * StackRig clears them and points them at its own recording screen. A test then opens dialogs
 * through ShowDlg, sends a key, tap or event, and looks twice where an animation matters: a few
 * frames in, and after Settle. The last tests bring their own scenes, one with a simulated device
 * and one that samples the curtain inside each callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Activity.h"
#include "app/CachedDialog.h"
#include "app/DialogLayout.h"
#include "app/GameApp.h"
#include "app/ResAssets.h"
#include "app/Toast.h"
#include "app/UIDialog.h"
#include "app/UITransition.h"
#include "bridge/KestrelBridge.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/SoundMgr.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

// A screen that records what reaches its own back handling and its application hooks.
class RecordingScreen : public Activity {
 public:
  int creates = 0;
  // Kept in arrival order, so a test can compare the whole sequence and notice an extra or missing
  // call.
  std::vector<std::string> calls;
  void OnCreate() override { ++creates; }
  // The base handling is not called, so a press that gets this far leaves an entry here and has no
  // other effect.
  void OnBackPressed(bool sound) override { calls.push_back(sound ? "back(sound)" : "back"); }
  void OnAppPause() override { calls.push_back("pause"); }
  void OnAppResume() override { calls.push_back("resume"); }
  void OnAppFocus() override { calls.push_back("focus"); }
  void OnAppUnFocus() override { calls.push_back("unfocus"); }
};

// What the test dialogs of every kind count.
struct DlgLog {
  // `asked` counts back presses offered to the dialog, whether or not it takes them; `exits`
  // counts exit animations reported as complete, not calls to Dismiss.
  int creates = 0, shown = 0, asked = 0, exits = 0;
  std::string param;
};

// Dialog kinds for the stack: each is its own class with its own cached instance, as the
// game's dialogs are. `answer` empty keeps the base's back handling (close, take the key).
template <int N>
class NumberedDlg : public CachedDialog<NumberedDlg<N>> {
 public:
  using Base = CachedDialog<NumberedDlg<N>>;
  // Static per value of N, so DlgA and DlgB count apart, and the counts outlive the dialog object
  // itself.
  static inline DlgLog log;
  // True takes the key and leaves the dialog open; false passes it on to whatever is below.
  static inline std::optional<bool> answer;
  // Read while the layout is being built. Changing it has no effect on an instance that already
  // exists, so a test has to call CheckDestroy before the next ShowDlg.
  static inline bool outside = false;
  static inline Activity* screen = nullptr;
  std::string param;

  // Builds the dialog in code where the game would use a template: a 400 by 300 content box with a
  // title, and this class on the root, where Open looks for it.
  static Template Layout() {
    return Template{
        "layDlg" + std::to_string(N), [](SceneObject* parent) {
          DialogRoot r = DialogLayout::Build(parent, "Dlg", {400, 300});
          r.root->AddComponent<NumberedDlg>()->canceledOnOutside = outside;
          RectTransform::Create(r.content->gameObject(), "Title")->gameObject()->AddComponent<Text>();
          return r.root;
        }};
  }
  // The text goes onto the instance first and reaches the log in OnShown, so `log.param` shows
  // that the setter ran before the dialog was told it is shown.
  static void ShowDlg(const std::string& p = "") {
    Base::Open(Layout(), screen, [&](NumberedDlg& d) { d.param = p; });
  }
  // Leaves `screen` and any cached instance alone; the rig sets the screen itself, and
  // CheckDestroy is what drops an instance.
  static void Reset() {
    log = {};
    answer.reset();
    outside = false;
  }

  void OnCreate(Activity* context) override {
    ++log.creates;
    UIDialog::OnCreate(context);
  }
  void OnShown() override {
    ++log.shown;
    log.param = param;
  }
  // Counts the press before deciding, so a dialog that passes the key on still shows up as asked.
  bool OnBackPressed() override {
    ++log.asked;
    return answer ? *answer : UIDialog::OnBackPressed();
  }
  // Runs the base first, then counts the exit only when `complete` is 1. A dialog shown again
  // during its exit is expected to leave the count at 0.
  void OnAnimExit(int complete) override {
    UIDialog::OnAnimExit(complete);
    if (complete == 1) ++log.exits;
  }
};
using DlgA = NumberedDlg<0>;
using DlgB = NumberedDlg<1>;

// A canvas with the dialog layer and a screen that owns it; the dialog kinds start fresh.
struct StackRig {
  // The screen must have its dialog layer before the first ShowDlg, since dialogs are parented
  // there. The statics are reset here because they carry over from the previous rig in the same
  // process.
  StackRig() {
    Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
    RectTransform* layer = RectTransform::Create(canvas->gameObject(), "DlgMgr");
    layer->StretchToParent();
    screen = app.scene().CreateObject("SnakeAct")->AddComponent<RecordingScreen>();
    screen->DlgMgr.Reset(layer->gameObject());
    DlgA::Reset();
    DlgB::Reset();
    DlgA::screen = DlgB::screen = screen;
    app.Step();
  }
  // The time scale is global, so a test that stopped the clock would otherwise stop it for the
  // tests that follow.
  ~StackRig() { Time::timeScale = 1; }
  SceneObject* layer() const { return screen->DlgMgr.get(); }
  /// Long enough for any enter or exit animation to finish.
  void Settle() { app.StepSeconds(0.5); }

  testing_support::TestApp app;
  RecordingScreen* screen = nullptr;
};

// Whether the object is active, which differs from IsShowing: a dismissed dialog stops showing at
// once but stays visible until its exit ends. Null counts as not visible.
bool Visible(UIDialog* d) { return d && d->gameObject()->activeSelf(); }

// Gives the fixture tests short names for parts of the rig. The two references bind to members of
// `rig`, so `rig` has to stay declared before them.
class DialogStackTest : public ::testing::Test {
 protected:
  SceneObject* layer() const { return rig.layer(); }
  void Settle() { rig.Settle(); }
  StackRig rig;
  testing_support::TestApp& app = rig.app;
  RecordingScreen*& screen = rig.screen;
};

}  // namespace

// The rig has already stepped one frame, so the count of 1 holds over four frames in all.
TEST_F(DialogStackTest, TheScreenCreatesItselfOnceBeforeItsFirstFrame) {
  app.Step(3);
  EXPECT_EQ(screen->creates, 1);
}

// One row of the back key table. `answers`, `asked` and `showing` run in parallel and must have
// equal lengths, at most two, as there are two dialog kinds.
struct BackCase {
  const char* name;
  /// The dialogs shown, bottom first: the answer each gives (empty: the base's).
  std::vector<std::optional<bool>> answers;
  /// Back presses, two frames apart (well inside an exit animation).
  int presses;
  /// Per dialog, bottom first: asked how often, and still showing at the end.
  std::vector<int> asked;
  std::vector<bool> showing;
  /// Times the key reached the screen's own handling.
  int screenCalls;
};

// Take the row with three presses: the first closes the top dialog; the second comes two frames
// later, while that one is still visible but no longer showing, so the lower one takes it; the
// third finds none showing and reaches the screen. Each dialog is thus asked once and the screen
// once.
TEST(DialogStack, BackKeyWalksTheShowingDialogsFromTheTop) {
  const std::vector<BackCase> cases = {
      {"two showing: only the top closes", {{}, {}}, 1, {0, 1}, {true, false}, 0},
      {"the top passes: the one below takes it", {{}, false}, 1, {1, 1}, {false, true}, 0},
      {"the top takes it without closing", {{}, true}, 1, {0, 1}, {true, true}, 0},
      {"none showing: the screen handles it once", {}, 1, {}, {}, 1},
      {"every dialog passes: the screen", {false, false}, 1, {1, 1}, {true, true}, 1},
      {"a quick second press during the exit goes below", {{}, {}}, 2, {1, 1}, {false, false}, 0},
      {"a third press reaches the screen", {{}, {}}, 3, {1, 1}, {false, false}, 1},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.name);
    StackRig fresh;  // each case on a screen of its own
    DlgLog* logs[] = {&DlgA::log, &DlgB::log};
    UIDialog* dialogs[2] = {};
    // Rows with fewer answers leave the later dialogs unopened and their pointers null; the checks
    // below loop over `answers`, so those pointers are not touched.
    if (c.answers.size() > 0) {
      DlgA::answer = c.answers[0];
      DlgA::ShowDlg();
      dialogs[0] = DlgA::Current();
    }
    if (c.answers.size() > 1) {
      DlgB::answer = c.answers[1];
      DlgB::ShowDlg();
      dialogs[1] = DlgB::Current();
    }
    // Lets the enter animations finish, so the presses meet dialogs at rest.
    fresh.Settle();
    for (int i = 0; i < c.presses; ++i) {
      fresh.app.PressBack();
      fresh.app.Step(2);
    }
    // First look, right after the presses: closed dialogs must already have stopped showing, yet
    // still be visible because their exits have not had time to end.
    for (size_t i = 0; i < c.answers.size(); ++i) {
      EXPECT_EQ(logs[i]->asked, c.asked[i]) << "dialog " << i;
      EXPECT_EQ(dialogs[i]->IsShowing(), c.showing[i]) << "dialog " << i;
      EXPECT_TRUE(Visible(dialogs[i])) << "dialog " << i << ": visible while an exit animation may run";
    }
    // Compares the full list, so it checks the number of calls, that each asked for the sound, and
    // that no other hook fired.
    EXPECT_EQ(fresh.screen->calls, std::vector<std::string>(size_t(c.screenCalls), "back(sound)"));
    // Second look, once the exits are over: visibility now agrees with `showing`, and each closed
    // dialog has completed exactly one exit.
    fresh.Settle();
    for (size_t i = 0; i < c.answers.size(); ++i) {
      EXPECT_EQ(Visible(dialogs[i]), c.showing[i])
          << "dialog " << i << ": a closed dialog hides at its exit's end";
      EXPECT_EQ(logs[i]->exits, c.showing[i] ? 0 : 1) << "dialog " << i;
    }
  }
}

// Sends the two halves of a key press apart, with frames between them, to show that holding the
// key neither triggers nor repeats the back handling.
TEST_F(DialogStackTest, AHeldBackKeyCountsOnceWhenReleased) {
  Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyDown, Key::Back));
  app.Step(3);
  EXPECT_TRUE(screen->calls.empty()) << "the walk waits for the release";
  Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyUp, Key::Back));
  app.Step(3);
  EXPECT_EQ(screen->calls, std::vector<std::string>{"back(sound)"});
}

// B opens second and so sits at child index 1, above A. Showing A again must move it to index 1
// while the count stays 2, which rules out a second copy.
TEST_F(DialogStackTest, ADialogJoinsTheLayerOnceAndEveryShowPutsItOnTop) {
  DlgA::ShowDlg("first");
  DlgB::ShowDlg();
  ASSERT_NE(DlgA::Current(), nullptr);
  EXPECT_EQ(DlgA::Current()->Context(), screen);
  EXPECT_EQ(DlgA::Current()->gameObject()->parent(), layer());
  EXPECT_EQ(layer()->GetChild(1), DlgB::Current()->gameObject());

  DlgA::ShowDlg("again");
  EXPECT_EQ(DlgA::log.creates, 1) << "the cached instance serves every show";
  EXPECT_EQ(DlgA::log.shown, 2) << "showing a showing dialog runs OnShown again";
  EXPECT_EQ(DlgA::log.param, "again");
  EXPECT_EQ(layer()->childCount(), 2);
  EXPECT_EQ(layer()->GetChild(1), DlgA::Current()->gameObject());
}

// With the time scale at 0, an animation on game time would stand still, and the opacity would
// never leave 1.
TEST_F(DialogStackTest, DismissPlaysTheExitOnRealTimeThenHides) {
  DlgA::ShowDlg();
  UIDialog* d = DlgA::Current();
  Settle();
  Time::timeScale = 0;  // the dialogs animate whatever the game's clock does
  d->Dismiss();
  EXPECT_FALSE(d->IsShowing());
  app.Step(3);
  EXPECT_TRUE(Visible(d)) << "visible while the exit animation plays";
  auto* group = d->gameObject()->GetComponent<CanvasGroup>();
  // Strictly between 0 and 1 after three frames: the exit has begun and has not finished.
  EXPECT_LT(group->alpha, 1.f);
  EXPECT_GT(group->alpha, 0.f);
  Settle();
  EXPECT_FALSE(Visible(d));
  EXPECT_EQ(DlgA::log.exits, 1);

  DlgA::ShowDlg();
  Settle();
  EXPECT_TRUE(Visible(d));
  EXPECT_FLOAT_EQ(group->alpha, 1.f) << "the enter animation plays again when it becomes visible";
  EXPECT_FLOAT_EQ(d->gameObject()->Find("Content")->transform().localScale.x, 1.f);
}

// The second show must cancel the running exit; if it still ran to its end, it would hide a dialog
// that counts as showing.
TEST_F(DialogStackTest, ShownAgainDuringItsExitTheDialogStays) {
  DlgA::ShowDlg();
  Settle();
  DlgA::Current()->Dismiss();
  app.Step(3);
  DlgA::ShowDlg();
  Settle();
  EXPECT_TRUE(DlgA::Current()->IsShowing());
  EXPECT_TRUE(Visible(DlgA::Current()));
  EXPECT_EQ(DlgA::log.exits, 0);
  EXPECT_FLOAT_EQ(DlgA::Current()->gameObject()->GetComponent<CanvasGroup>()->alpha, 1.f);
}

// Each round taps twice: on the content, which must never close the dialog, and near the corner at
// (8, 8), outside the content, which closes it only when `canceledOnOutside` is set.
TEST_F(DialogStackTest, BackgroundTapClosesOnlyWhereAllowed) {
  struct Case {
    bool canceledOnOutside;
    bool closedByCornerTap;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.canceledOnOutside ? "canceled on outside" : "kept on outside taps");
    // The flag is copied into the dialog at build time, so the instance left from the previous
    // round has to go first.
    DlgA::outside = c.canceledOnOutside;
    DlgA::CheckDestroy();
    DlgA::ShowDlg();
    UIDialog* d = DlgA::Current();
    Settle();
    app.Tap("Content");
    app.Step();
    EXPECT_TRUE(d->IsShowing()) << "a tap on the content is no background tap";
    app.Tap(Vec2{8, 8});
    app.Step();
    EXPECT_EQ(d->IsShowing(), !c.closedByCornerTap);
    Settle();
    EXPECT_EQ(Visible(d), !c.closedByCornerTap);
  }
}

TEST_F(DialogStackTest, ShowDlgAfterCheckDestroyMakesANewInstance) {
  DlgA::ShowDlg();
  // A handle rather than a raw pointer, because it turns false once its target is destroyed and
  // can still be tested afterwards.
  Handle<UIDialog> first(DlgA::Current());
  DlgA::CheckDestroy();
  EXPECT_EQ(DlgA::Current(), nullptr);
  EXPECT_FALSE(first) << "the old dialog is destroyed";
  EXPECT_EQ(layer()->childCount(), 0) << "and has left the layer at once";
  DlgA::CheckDestroy();  // nothing made: nothing happens

  DlgA::ShowDlg("new");
  ASSERT_NE(DlgA::Current(), nullptr);
  EXPECT_EQ(DlgA::log.creates, 2);
  EXPECT_EQ(DlgA::log.param, "new");
  EXPECT_EQ(DlgA::Current()->gameObject()->parent(), layer());
  EXPECT_TRUE(DlgA::Current()->IsShowing());
}

// The template builds a valid root without an Orphan component on it. Open must then return null,
// log an error naming the template, and remove the object it had built from the layer.
TEST_F(DialogStackTest, ALayoutWithoutItsDialogIsReportedAndLeavesNothing) {
  testing_support::LogCapture log;
  class Orphan : public CachedDialog<Orphan> {
   public:
    static Orphan* Try(Activity* act) {
      return Open(Template{"layEmpty",
                           [](SceneObject* p) {
                             return DialogLayout::Build(p, "Empty", {10, 10}).root;
                           }},
                  act);
    }
  };
  EXPECT_EQ(Orphan::Try(screen), nullptr);
  EXPECT_TRUE(log.Has(Log::Level::Error, {"layEmpty"}));
  EXPECT_EQ(layer()->childCount(), 0);
}

// The events enter through Input and GameApp passes them on to the screen. The calls must arrive
// in the order sent.
TEST_F(DialogStackTest, FocusAndPauseReachTheScreenWhileItIsActive) {
  using T = InputEvent::Type;
  testing_support::LogCapture log;
  app.scene().CreateObject("GameApp")->AddComponent<GameApp>();
  for (T t : {T::FocusLost, T::Paused, T::Resumed, T::FocusGained}) Input::Dispatch(InputEvent::Of(t));
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"unfocus", "pause", "resume", "focus"}));
  EXPECT_TRUE(log.Has(Log::Level::Info, {"OnApplicationFocus False"}));
  EXPECT_TRUE(log.Has(Log::Level::Info, {"OnApplicationFocus True"}));

  // After deactivation neither a focus event nor a back press may add to the four calls already
  // recorded.
  screen->gameObject()->SetActive(false);
  Input::Dispatch(InputEvent::Of(T::FocusLost));
  app.PressBack();
  app.Step();
  EXPECT_EQ(screen->calls.size(), 4u) << "an inactive screen hears nothing";
}

namespace {
// Reuses the clip if it is already registered under this name. It is long enough to be still
// playing one frame after the click, when the test counts the players.
AudioClip* MenuClip() {
  if (AudioClip* c = AudioClips::Get("testMenu")) return c;
  PcmBuffer pcm;
  pcm.samples.assign(size_t(0.2f * kAudioRate), 0.1f);
  return AudioClips::Register(std::make_unique<AudioClip>("testMenu", std::move(pcm)));
}
}  // namespace

// Uses a plain Activity, so the base back handling runs: one press must play the menu sound,
// remove the toast and leave through the device.
TEST(ActivityBack, TheBaseClicksCancelsTheToastAndLeaves) {
  Prefs::Install(std::make_unique<MemoryStore>());
  KestrelPlatBridge::KestrelDeviceSim::Install();
  auto& sim = KestrelPlatBridge::KestrelDeviceSim::Ins();
  sim.Reset();
  int exits = 0;
  // Leaving the app is only counted here, which lets the test carry on after the press.
  sim.SetExitHook([&] { ++exits; });
  {
    // The inner scope destroys the app and its scene before the simulator is reset and the
    // preference store is removed.
    testing_support::TestApp app;
    KestrelBridge::Create(app.scene());
    app.scene().CreateObject("SoundMgr")->AddComponent<SoundMgr>();
    auto* assets = app.scene().CreateObject("ResAssets")->AddComponent<ResAssets>();
    assets->sMenu = MenuClip();
    assets->layToast = Template{"layToast", [](SceneObject* parent) {
                                  RectTransform* rt = RectTransform::Create(parent, "toast");
                                  auto* toast = rt->gameObject()->AddComponent<UIToast>();
                                  toast->canvas.Reset(rt->gameObject()->AddComponent<CanvasGroup>());
                                  return rt->gameObject();
                                }};
    Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
    SceneObject* toasts = RectTransform::Create(canvas->gameObject(), "Toasts")->gameObject();
    toasts->AddComponent<ToastMgr>();
    auto* act = app.scene().CreateObject("Screen")->AddComponent<Activity>();
    act->DlgMgr.Reset(RectTransform::Create(canvas->gameObject(), "DlgMgr")->gameObject());
    app.Step();
    ToastUtil::Show("bye");
    // A frame for the toast to appear, so that its later absence means it was cancelled.
    app.Step();
    ASSERT_EQ(toasts->childCount(), 1);

    app.PressBack();
    app.Step();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(toasts->childCount(), 0) << "the toast is cancelled";
    // Counts the players that hold the menu clip and are still playing; empty handles are skipped.
    // Exactly one means the click was not doubled.
    int menuSounds = 0;
    for (auto& h : SoundMgr::sPlayer2D)
      if (AudioSource* s = h.get(); s && s->clip == assets->sMenu && s->isPlaying()) ++menuSounds;
    EXPECT_EQ(menuSounds, 1);
  }
  sim.Reset();
  Prefs::Install(nullptr);
}

// Sets up a curtain image with the transition on the same object, so one active flag hides both.
// It starts inactive, which lets a test see that Show switches it on.
class TransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Canvas* canvas = Canvas::Create(app.scene(), "Canvas", 100);
    RectTransform* rt = RectTransform::Create(canvas->gameObject(), "Transition");
    rt->StretchToParent();
    curtain = rt->gameObject()->AddComponent<UiImage>();
    transition = rt->gameObject()->AddComponent<UITransition>();
    transition->image.Reset(curtain);
    rt->gameObject()->SetActive(false);
  }
  void TearDown() override { Time::timeScale = 1; }

  // What one callback saw at the moment it ran; reading the curtain after the steps would show
  // only its final state.
  struct Call {
    std::string what;
    double at;     ///< real seconds since the fade started
    float alpha;   ///< the curtain's opacity then
    bool visible;  ///< the transition shown then
  };
  // Captures the fixture, so `start` and the curtain are read when the callback runs, not when it
  // is made. `what` is kept as a pointer and must outlive the callback, as string literals do.
  std::function<void()> Record(const char* what) {
    return [this, what] {
      calls.push_back(
          {what, Time::unscaledTime - start, curtain->color.a, curtain->gameObject()->activeSelf()});
    };
  }

  testing_support::TestApp app;
  UiImage* curtain = nullptr;
  UITransition* transition = nullptr;
  std::vector<Call> calls;
  double start = 0;
};

// With a fade of 0.25 s, the curtain closes by 0.25 s, stays full for a third of that, and swaps
// at about 0.333 s, which is frame 20 at 60 frames a second. Opening takes another 0.25 s, so the
// end comes near 0.583 s, or frame 35, well within the 60 frames stepped.
TEST_F(TransitionTest, SwapsTheViewsOnceUnderAFullCurtainAndEndsAfterItIsGone) {
  for (float scale : {1.f, 0.f}) {
    SCOPED_TRACE(scale == 0 ? "time scale 0" : "time scale 1");
    Time::timeScale = scale;  // the fade runs on real time either way
    calls.clear();
    start = Time::unscaledTime;
    transition->Show(Record("hide"), Record("show"), Record("over"), 0.25f);
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(curtain->color, (Color{0, 0, 0, 0}));
    app.Step(20);  // 0.33 s: covered, and swapped
    ASSERT_EQ(calls.size(), 2u);
    app.Step(40);
    ASSERT_EQ(calls.size(), 3u) << "each step runs once";
    EXPECT_EQ(calls[0].what, "hide");
    EXPECT_EQ(calls[1].what, "show");
    EXPECT_EQ(calls[2].what, "over");
    for (int i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(calls[size_t(i)].alpha, 1.f) << calls[size_t(i)].what;
      // The tolerance is one and a half frames, since a callback can only fall on a frame.
      EXPECT_NEAR(calls[size_t(i)].at, 0.25 + 0.25 / 3, 1.5 / 60) << calls[size_t(i)].what;
    }
    EXPECT_FLOAT_EQ(calls[2].alpha, 0.f);
    EXPECT_FALSE(calls[2].visible) << "the curtain is gone before onOver";
    EXPECT_NEAR(calls[2].at, 0.25 * 2 + 0.25 / 3, 1.5 / 60);
  }
}

// A null end action must be accepted. The whole run takes 0.15 * 2 + 0.05 = 0.35 s, so 0.6 s is
// enough for the curtain to be gone.
TEST_F(TransitionTest, WithoutAnEndActionTheCurtainStillGoes) {
  int swaps = 0;
  transition->Show([&] { ++swaps; }, [&] { ++swaps; }, nullptr, 0.15f);
  app.StepSeconds(0.6);
  EXPECT_EQ(swaps, 2);
  EXPECT_FALSE(curtain->gameObject()->activeSelf());
}
