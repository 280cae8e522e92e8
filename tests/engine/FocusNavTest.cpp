// Moving between a panel's controls with a game controller: the D-pad moves the highlight to
// the nearest control that way, A presses it, B sends the back key; a backdrop and disabled
// controls are skipped, and only the panel enabled last takes the input, which the steering
// behind it then does not see.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNav.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

void Pad(ControllerButton b) {
  InputEvent e;
  e.type = InputEvent::Type::ControllerButtonDown;
  e.button = b;
  Input::Dispatch(e);
  e.type = InputEvent::Type::ControllerButtonUp;
  Input::Dispatch(e);
}

class FocusNavTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
    panel = RectTransform::Create(canvas->gameObject(), "Panel");
    panel->StretchToParent();
    // A backdrop first, as dialogs have, then a 2 x 2 grid, a toggle below it and a
    // disabled button to the right of the toggle.
    Add("Backdrop", {0, 0}, {1280, 720});
    for (const char* n : {"A", "B", "C", "D"}) {
      const int i = n[0] - 'A';
      Add(n, {i % 2 ? 200.f : -200.f, i / 2 ? -100.f : 100.f}, {160, 80});
    }
    RectTransform* t = RectTransform::Create(panel->gameObject(), "T");
    t->Place({0.5f, 0.5f}, {-200, -250}, {160, 80});
    t->gameObject()->AddComponent<UiImage>();
    toggle = t->gameObject()->AddComponent<Toggle>();
    Add("X", {200, -250}, {160, 80})->SetInteractable(false);
    nav = panel->gameObject()->AddComponent<FocusNav>();
    app.Step();
  }
  Button* Add(const char* name, Vec2 pos, Vec2 size) {
    RectTransform* rt = RectTransform::Create(panel->gameObject(), name);
    rt->Place({0.5f, 0.5f}, pos, size);
    rt->gameObject()->AddComponent<UiImage>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->AddListener([this, name] { clicks += name; });
    return b;
  }
  std::string FocusName() const { return nav->Focused() ? nav->Focused()->name() : "none"; }
  testing_support::TestApp app;
  RectTransform* panel = nullptr;
  Toggle* toggle = nullptr;
  FocusNav* nav = nullptr;
  std::string clicks;
};

TEST_F(FocusNavTest, TheDpadWalksTheGridAndAPressesWhatIsFocused) {
  std::string seen;
  for (SceneObject* o : nav->Controls()) seen += o->name();
  EXPECT_EQ(seen, "ABCDT") << "no backdrop, no disabled control";
  EXPECT_EQ(app.Find("Canvas/Panel/A/FocusMark"), nullptr) << "no highlight before the controller is used";
  struct Step {
    ControllerButton b;
    const char* focus;
  } steps[] = {{ControllerButton::DpadRight, "A"},  // the first press shows the focus
               {ControllerButton::DpadRight, "B"}, {ControllerButton::DpadDown, "D"},
               {ControllerButton::DpadLeft, "C"},  {ControllerButton::DpadDown, "T"},
               {ControllerButton::DpadRight, "D"},  // past the disabled button beside it
               {ControllerButton::DpadUp, "B"},    {ControllerButton::DpadUp, "B"},  // nothing above
               {ControllerButton::DpadLeft, "A"}};
  for (const Step& s : steps) {
    Pad(s.b);
    app.Step();
    EXPECT_EQ(FocusName(), s.focus) << "step " << (&s - steps);
  }
  SceneObject* mark = app.Find("Canvas/Panel/A/FocusMark");
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(mark->activeInHierarchy());
  Pad(ControllerButton::A);
  EXPECT_EQ(clicks, "A");
  for (ControllerButton b : {ControllerButton::DpadDown, ControllerButton::DpadDown}) Pad(b);
  Pad(ControllerButton::A);
  EXPECT_TRUE(toggle->isOn());
  app.Step();
  EXPECT_EQ(app.Find("Canvas/Panel/T/FocusMark")->activeInHierarchy(), true) << "the highlight followed";
}

TEST_F(FocusNavTest, BIsTheBackKeyAndOnlyTheTopPanelTakesTheInput) {
  int escapes = 0, padsBehind = 0;
  const Input::SubscriptionId sub = Input::Subscribe([&](const InputEvent& e) {
    escapes += e.type == InputEvent::Type::KeyUp && e.key == Key::Escape;
    padsBehind += e.type == InputEvent::Type::ControllerButtonDown;
    return false;
  });
  Pad(ControllerButton::B);
  app.Step();
  EXPECT_EQ(escapes, 1);
  EXPECT_EQ(padsBehind, 0) << "the steering does not see what the panel took";

  // A second panel over the first takes the input until it goes.
  RectTransform* top = RectTransform::Create(app.Find("Canvas"), "Top");
  top->StretchToParent();
  RectTransform* ok = RectTransform::Create(top->gameObject(), "Ok");
  ok->Place({0.5f, 0.5f}, {0, 0}, {100, 60});
  ok->gameObject()->AddComponent<UiImage>();
  bool okClicked = false;
  ok->gameObject()->AddComponent<Button>()->AddListener([&] { okClicked = true; });
  top->gameObject()->AddComponent<FocusNav>();
  app.Step();
  Pad(ControllerButton::A);
  EXPECT_TRUE(okClicked);
  EXPECT_EQ(clicks, "");
  top->gameObject()->SetActive(false);
  Pad(ControllerButton::A);
  EXPECT_EQ(clicks, "A");
  // With no panel the pad goes to whoever else listens.
  panel->gameObject()->SetActive(false);
  Pad(ControllerButton::DpadDown);
  EXPECT_EQ(padsBehind, 1);
  Input::Unsubscribe(sub);
}

}  // namespace
