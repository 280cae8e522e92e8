/*
 * Feeds synthetic pointer and key events into the UI and checks who receives them and in which
 * order. Tests place image panels on canvases through Ui, attach PointerProbe components that
 * write to a shared log, and drive input through TestApp. The log is compared as a whole, so an
 * extra or misplaced event fails too. A press binds its pointer to the target under it, or to the
 * fallback if there is none, and later moves and releases follow that binding wherever the pointer
 * goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "support/TestApp.h"

using namespace engine;
using testing_support::TestApp;

namespace {

// Logs every pointer event it gets as "<name>.<kind>#<pointer id>".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IDragHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  // The log is borrowed and must be alive whenever an event arrives. Probes sharing one log record
  // the order across targets, which separate logs could not show.
  explicit PointerProbe(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData& e) override { Log("down", e); }
  void OnDrag(PointerEventData& e) override {
    Log("drag", e);
    lastDelta = e.delta;
    lastReference = e.referencePosition;
  }
  void OnPointerUp(PointerEventData& e) override { Log("up", e); }
  void OnPointerClick(PointerEventData& e) override { Log("click", e); }
  Vec2 lastDelta, lastReference;

 private:
  void Log(const char* kind, const PointerEventData& e) {
    log_->push_back(gameObject()->name() + "." + kind + "#" + std::to_string(e.pointerId));
  }
  std::vector<std::string>* log_;
};

// A canvas with image panels placed in reference units (the test screen is 1280 x 720, so
// units are pixels with y flipped).
struct Ui {
  explicit Ui(TestApp& app, int order = 0, const char* name = "Canvas") {
    canvas = Canvas::Create(app.scene(), name, order);
  }
  UiImage* Panel(const char* name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
    RectTransform* rt = RectTransform::Create(parent ? parent : canvas->gameObject(), name);
    // Positions count from the screen centre: pos {-200, 0} lands at pixel (440, 360).
    rt->Place({0.5f, 0.5f}, pos, size);
    return rt->gameObject()->AddComponent<UiImage>();
  }
  Canvas* canvas;
};

}  // namespace

TEST(UiRaycast, PicksTheTopmostTarget) {
  TestApp app;
  Ui low(app, 0, "Low");
  Ui high(app, 5, "High");
  // Two overlapping siblings in the low canvas and a small overlay in a canvas sorted above.
  low.Panel("Back", {0, 0}, {400, 400});
  // Added after Back under the same canvas, so it covers Back where they overlap.
  low.Panel("Front", {0, 0}, {200, 200});
  SceneObject* overlay = high.Panel("Overlay", {0, 0}, {100, 100})->gameObject();
  Vec2 centre{640, 360};

  EXPECT_EQ(app.events().Raycast(centre), overlay);
  EXPECT_EQ(app.events().Raycast({640 + 80, 360})->name(), "Front");  // outside the overlay
  EXPECT_EQ(app.events().Raycast({640 + 150, 360})->name(), "Back");
  EXPECT_EQ(app.events().Raycast({10, 10}), nullptr);

  // A higher sorting order wins even when the canvas comes first in the hierarchy.
  high.canvas->sortingOrder = -1;
  EXPECT_EQ(app.events().Raycast(centre)->name(), "Front");
  high.canvas->sortingOrder = 5;

  // Groups that let rays through, inactive objects and non-targets are passed over.
  auto* group = overlay->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(app.events().Raycast(centre)->name(), "Front");
  group->blocksRaycasts = true;
  app.Find("Front")->SetActive(false);
  overlay->SetActive(false);
  EXPECT_EQ(app.events().Raycast(centre)->name(), "Back");
  app.Find("Back")->GetComponent<UiImage>()->raycastTarget = false;
  EXPECT_EQ(app.events().Raycast(centre), nullptr);
}

TEST(UiRaycast, LaterCanvasOfEqualOrderIsOnTop) {
  TestApp app;
  Ui first(app, 0, "First");
  Ui second(app, 0, "Second");
  first.Panel("A", {0, 0}, {100, 100});
  second.Panel("B", {0, 0}, {100, 100});
  EXPECT_EQ(app.events().Raycast({640, 360})->name(), "B");
  // Equal orders fall back to hierarchy position, so moving Second to the front of its siblings
  // puts it underneath.
  second.canvas->gameObject()->SetAsFirstSibling();
  EXPECT_EQ(app.events().Raycast({640, 360})->name(), "A");
}

TEST(UiPointer, ClickNeedsDownAndUpOnTheSameTargetPerPointer) {
  TestApp app;
  Ui ui(app);
  std::vector<std::string> log;
  ui.Panel("A", {-200, 0}, {100, 100})->gameObject()->AddComponent<PointerProbe>(&log);
  ui.Panel("B", {200, 0}, {100, 100})->gameObject()->AddComponent<PointerProbe>(&log);
  Vec2 a = app.CenterOf("A"), b = app.CenterOf("B");

  // Two fingers at once: each press is tracked on its own.
  app.PointerDown(a, 0);
  app.PointerDown(b, 1);
  app.PointerUp(a, 0);
  // B gets an up without a click, and A gets nothing, because this finger did not press A.
  app.PointerUp(a, 1);  // the second finger slid off B before lifting
  EXPECT_EQ(log, (std::vector<std::string>{"A.down#0", "B.down#1", "A.up#0", "A.click#0", "B.up#1"}));

  // Down on one, up on the other clicks neither.
  log.clear();
  app.PointerDown(a, 0);
  app.PointerUp(b, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"A.down#0", "A.up#0"}));
}

TEST(UiPointer, DragAndUpGoToTheDownTarget) {
  TestApp app;
  Ui ui(app);
  std::vector<std::string> log;
  auto* pad = ui.Panel("Pad", {0, 0}, {100, 100})->gameObject()->AddComponent<PointerProbe>(&log);
  ui.Panel("Other", {300, 0}, {100, 100})->gameObject()->AddComponent<PointerProbe>(&log);
  int fallbackCalls = 0;
  // Counts pointer events that reach the fallback. A press that began on a panel must not get
  // there, even when it ends over another panel.
  app.events().SetFallback([&](EventSystem::Phase, PointerEventData&) { ++fallbackCalls; });

  app.PointerDown({640, 360});
  app.PointerMove({700, 360});
  EXPECT_EQ(pad->lastDelta, (Vec2{60, 0}));
  app.PointerMove({940, 340});  // now over "Other"
  // The delta covers just the last move, in pixels with y down: 700 to 940 and 360 to 340.
  EXPECT_EQ(pad->lastDelta, (Vec2{240, -20}));
  // The reference position counts from the screen centre with y up: 940 - 640 = 300 and 360 - 340
  // = 20.
  EXPECT_EQ(pad->lastReference, (Vec2{300, 20}));
  app.PointerUp({940, 340});
  EXPECT_EQ(log, (std::vector<std::string>{"Pad.down#0", "Pad.drag#0", "Pad.drag#0", "Pad.up#0"}));
  EXPECT_EQ(fallbackCalls, 0);
  EXPECT_FALSE(app.events().IsPointerOverUi(0));  // released
}

TEST(UiPointer, PointersOffTheUiGoToTheFallback) {
  TestApp app;
  Ui ui(app);
  std::vector<std::string> log;
  ui.Panel("Button", {0, 0}, {100, 100})->gameObject()->AddComponent<PointerProbe>(&log);
  std::vector<std::string> fallback;
  app.events().SetFallback([&](EventSystem::Phase ph, PointerEventData& e) {
    const char* names[] = {"down", "move", "up"};
    fallback.push_back(std::string(names[int(ph)]) + "#" + std::to_string(e.pointerId));
  });

  app.PointerDown({100, 100}, 0);  // steering finger on empty space
  app.PointerDownOn("Button", 1);
  EXPECT_FALSE(app.events().IsPointerOverUi(0));
  EXPECT_TRUE(app.events().IsPointerOverUi(1));
  app.PointerMoveOn("Button", 0);  // steering across a button stays steering
  // Finger 0 lifts over Button, but its press belongs to the fallback, so Button sees no up and no
  // click from it.
  app.PointerUpOn("Button", 0);
  app.PointerUpOn("Button", 1);
  EXPECT_EQ(fallback, (std::vector<std::string>{"down#0", "move#0", "up#0"}));
  EXPECT_EQ(log, (std::vector<std::string>{"Button.down#1", "Button.up#1", "Button.click#1"}));
}

TEST(UiPointer, ButtonClicksOnlyWhileInteractable) {
  TestApp app;
  Ui ui(app);
  UiImage* img = ui.Panel("Ok", {0, 0}, {160, 60});
  auto* button = img->gameObject()->AddComponent<Button>();
  // With no fade the tint changes at once, so it can be compared without running frames.
  button->colors.fadeDuration = 0;
  int clicks = 0, sounds = 0;
  button->AddListener([&] { ++clicks; });
  // The click sound is a class-wide handler and this one captures locals, so it is cleared at the
  // end of the test. Otherwise a click in a later test would call into a dead stack frame.
  Button::SetClickSound([&](Button& b) {
    EXPECT_EQ(&b, button);
    ++sounds;
  });

  app.PointerDown(app.CenterOf("Ok"));
  EXPECT_EQ(button->state(), Button::State::Pressed);
  EXPECT_EQ(img->tint(), button->colors.pressed);
  app.PointerUp(app.CenterOf("Ok"));
  EXPECT_EQ(img->tint(), button->colors.normal);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, 1);

  // A group above that turns interaction off: no click, no sound, shown disabled.
  auto* group = ui.canvas->gameObject()->AddComponent<CanvasGroup>();
  group->interactable = false;
  // The step gives the button a frame to pick up the group's change before its state is read.
  app.Step();
  EXPECT_EQ(button->state(), Button::State::Disabled);
  EXPECT_TRUE(app.Tap("Ok"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(sounds, 1);
  group->interactable = true;
  app.Step();
  EXPECT_EQ(button->state(), Button::State::Normal);

  button->SetInteractable(false);
  EXPECT_TRUE(app.Tap("Ok"));
  EXPECT_EQ(clicks, 1);
  Button::SetClickSound({});
}

TEST(UiPointer, ButtonHiddenWhileHeldComesBackReleased) {
  TestApp app;
  Ui ui(app);
  UiImage* img = ui.Panel("Ok", {0, 0}, {160, 60});
  auto* button = img->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  Vec2 c = app.CenterOf("Ok");
  app.PointerDown(c);
  img->gameObject()->SetActive(false);  // the dialog closed under the finger
  // The release arrives while the button is inactive, so the press must neither linger nor turn
  // into a click once it is shown again.
  app.PointerUp(c);
  img->gameObject()->SetActive(true);
  EXPECT_EQ(button->state(), Button::State::Normal);
  // The fade time is left at its default here and no frame has run, so the tint must be reset
  // outright, not faded back.
  EXPECT_EQ(img->tint(), button->colors.normal);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(app.Tap("Ok"));
  EXPECT_EQ(clicks, 1);
}

TEST(UiPointer, ListenerMayDestroyItsButton) {
  TestApp app;
  Ui ui(app);
  auto* button = ui.Panel("Close", {0, 0}, {100, 100})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->AddListener([&] {
    ++clicks;
    // The object is destroyed in the middle of its own click. The second listener must still run,
    // so the button and its listeners have to survive until the dispatch ends.
    Destroy(app.Find("Close"));
  });
  button->AddListener([&] { ++clicks; });
  EXPECT_TRUE(app.Tap("Close"));
  app.Step();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(app.Find("Close"), nullptr);
  EXPECT_FALSE(app.Tap("Close"));
}

TEST(UiBackKey, EscapeAndBackRaiseTheClassWideEvent) {
  TestApp app;
  int backs = 0, others = 0;
  int id = EventSystem::AddBackListener([&] { ++backs; });
  int other = EventSystem::AddBackListener([&] { ++others; });
  app.PressBack();
  app.PressKey(Key::Back);
  EXPECT_EQ(backs, 2);
  // Auto-repeat of a held key does not fire again.
  Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyDown, Key::Escape, 0, true));
  EXPECT_EQ(backs, 2);
  EventSystem::RemoveBackListener(id);
  app.PressBack();
  EXPECT_EQ(backs, 2);
  EXPECT_EQ(others, 3);
  // Listeners are static and outlive the test, so this one, which captures a local, must go as
  // well.
  EventSystem::RemoveBackListener(other);
}

TEST(UiHarness, QueuedEventsClocksAndDrags) {
  TestApp app;
  Ui ui(app);
  std::vector<std::string> log;
  ui.Panel("Ok", {0, 0}, {100, 100})->gameObject()->AddComponent<PointerProbe>(&log);

  // Events a window would queue reach the UI in the next frame's input phase.
  Vec2 c = app.CenterOf("Ok");
  app.platform().Push(InputEvent::Pointer(InputEvent::Type::PointerDown, 0, c.x, c.y));
  // Both events wait for the same frame and keep their order, so a press and release within one
  // frame still make a click.
  app.platform().Push(InputEvent::Pointer(InputEvent::Type::PointerUp, 0, c.x, c.y));
  EXPECT_TRUE(log.empty());
  app.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Ok.down#0", "Ok.up#0", "Ok.click#0"}));

  // Frames advance game time by their delta; the wall clock moves only when told.
  double t0 = Time::time;
  app.Step(10, 0.05f);
  EXPECT_NEAR(Time::time - t0, 0.5, 1e-4);
  app.StepSeconds(1.0, 0.1f);
  EXPECT_NEAR(Time::time - t0, 1.5, 1e-4);
  long long w0 = WallClock::NowMillis();
  app.AdvanceWallClock(86'400'000);
  EXPECT_GE(WallClock::NowMillis() - w0, 86'400'000);

  log.clear();
  // Three steps give three drags between down and up. The end lies 300 px away, well outside the
  // 100 px panel, so no click follows.
  app.Drag(c, c + Vec2{300, 0}, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"Ok.down#0", "Ok.drag#0", "Ok.drag#0", "Ok.drag#0", "Ok.up#0"}));
  // A slash-separated path and a bare name find the same object.
  EXPECT_EQ(app.Find("Canvas/Ok"), app.Find("Ok"));
  EXPECT_EQ(app.Find("Missing"), nullptr);
  EXPECT_FALSE(app.Tap("Missing"));
}
