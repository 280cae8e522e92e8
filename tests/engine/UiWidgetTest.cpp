#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "support/TestApp.h"

using namespace engine;
using testing_support::TestApp;

namespace {

// A toggle with a background (the hit area) and a check mark child.
Toggle* MakeToggle(SceneObject* parent, const std::string& name, float x) {
  RectTransform* rt = RectTransform::Create(parent, name);
  rt->Place({0.5f, 0.5f}, {x, 0}, {80, 80});
  rt->gameObject()->AddComponent<UiImage>();
  RectTransform* mark = RectTransform::Create(rt->gameObject(), name + "Mark");
  auto* markImg = mark->gameObject()->AddComponent<UiImage>();
  markImg->raycastTarget = false;
  auto* t = rt->gameObject()->AddComponent<Toggle>();
  t->graphic = markImg;
  return t;
}

}  // namespace

TEST(UiToggle, GroupKeepsOneOn) {
  TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  Toggle* t[3];
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    t[i] = MakeToggle(canvas->gameObject(), std::string("T").append(std::to_string(i)), float(i) * 200 - 200);
    t[i]->SetGroup(group);
    t[i]->AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
  }
  EXPECT_FALSE(group->AnyTogglesOn());
  app.Step();
  EXPECT_FALSE(app.Find("T1Mark")->GetComponent<UiImage>()->enabled());  // off shows no mark

  ASSERT_TRUE(app.Tap("T0"));
  EXPECT_EQ(group->ActiveToggle(), t[0]);
  ASSERT_TRUE(app.Tap("T2"));
  EXPECT_EQ(group->ActiveToggle(), t[2]);
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_FALSE(app.Find("T0Mark")->GetComponent<UiImage>()->enabled());
  EXPECT_TRUE(app.Find("T2Mark")->GetComponent<UiImage>()->enabled());
  // Tapping the one that is on keeps it on.
  ASSERT_TRUE(app.Tap("T2"));
  EXPECT_TRUE(t[2]->isOn());
  EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));

  group->allowSwitchOff = true;
  ASSERT_TRUE(app.Tap("T2"));
  EXPECT_FALSE(group->AnyTogglesOn());

  // Setting one on from code also turns the others off; a destroyed toggle leaves the group.
  t[1]->SetIsOn(true);
  t[0]->SetIsOn(true);
  EXPECT_FALSE(t[1]->isOn());
  Destroy(t[0]->gameObject());
  app.Step();
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(UiToggle, WithoutGroupFlips) {
  TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  Toggle* t = MakeToggle(canvas->gameObject(), "Music", 0);
  ASSERT_TRUE(app.Tap("Music"));
  EXPECT_TRUE(t->isOn());
  ASSERT_TRUE(app.Tap("Music"));
  EXPECT_FALSE(t->isOn());
  t->interactable = false;
  ASSERT_TRUE(app.Tap("Music"));
  EXPECT_FALSE(t->isOn());
}

TEST(UiInputField, TypingIsFilteredLimitedAndEditable) {
  TestApp app;
  Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
  RectTransform* rt = RectTransform::Create(canvas->gameObject(), "Name");
  rt->Place({0.5f, 0.5f}, {0, 0}, {300, 60});
  rt->gameObject()->AddComponent<UiImage>();
  auto* label = RectTransform::Create(rt->gameObject(), "NameText")->gameObject()->AddComponent<Text>();
  auto* hint = RectTransform::Create(rt->gameObject(), "Hint")->gameObject()->AddComponent<Text>();
  auto* field = rt->gameObject()->AddComponent<InputField>();
  field->textComponent = label;
  field->placeholder = hint;
  field->characterLimit = 8;
  std::vector<std::string> ended;
  field->AddEndEditListener([&](const std::string& s) { ended.push_back(s); });

  app.TypeText("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");
  EXPECT_FALSE(Screen::typing);
  ASSERT_TRUE(app.Tap("Name"));
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(Screen::typing);           // a phone's browser raises its keyboard
  app.TypeText("h\xC3\xA9\x01llo\x7F");  // "héllo" with control characters in between
  EXPECT_EQ(field->text(), "h\xC3\xA9llo");
  EXPECT_EQ(app.TextOf("NameText"), "h\xC3\xA9llo");
  EXPECT_FALSE(hint->enabled());
  app.TypeText(" w\xC3\xB6rld");  // only three more code points fit
  EXPECT_EQ(field->text(), "h\xC3\xA9llo w\xC3\xB6");
  app.TypeText("\xFF\xFE");  // broken UTF-8 never lands in the text
  EXPECT_EQ(InputField::CountCodePoints(field->text()), 8);

  // The caret moves by code points; Backspace removes the whole "é".
  app.PressKey(Key::Home);
  app.PressKey(Key::Right);
  app.PressKey(Key::Right);
  EXPECT_EQ(field->caret(), 3);
  app.PressKey(Key::Backspace);
  EXPECT_EQ(field->text(), "hllo w\xC3\xB6");
  app.PressKey(Key::End);
  app.PressKey(Key::Backspace);
  EXPECT_EQ(field->text(), "hllo w");
  app.Render();  // the caret draws without trouble

  // A tap elsewhere ends the edit; later typing goes nowhere.
  app.Tap({10, 10});
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Screen::typing);
  EXPECT_EQ(ended, (std::vector<std::string>{"hllo w"}));
  app.TypeText("x");
  EXPECT_EQ(field->text(), "hllo w");

  // The clipboard pastes through the same filter and limit; cut empties the field.
  std::string clip = "ab\ncdefgh";
  InputField::SetClipboard([&] { return clip; }, [&](const std::string& s) { clip = s; });
  ASSERT_TRUE(app.Tap("Name"));
  app.PressKey(Key::V, kModCtrl);
  EXPECT_EQ(field->text(), "hllo wab");
  app.PressKey(Key::X, kModCtrl);
  EXPECT_EQ(clip, "hllo wab");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->enabled());
  app.PressKey(Key::V, kModCtrl);
  EXPECT_EQ(field->text(), "hllo wab");
  InputField::SetClipboard({}, {});
  field->Blur();

  // Text set by code is filtered the same way.
  field->SetText("a\nb\tc");
  EXPECT_EQ(field->text(), "abc");

  // A field destroyed while it takes typing leaves no keyboard up.
  ASSERT_TRUE(app.Tap("Name"));
  ASSERT_TRUE(Screen::typing);
  Destroy(field->gameObject());
  app.Step();
  EXPECT_FALSE(Screen::typing);
}

// How screens build their widgets in code: a panel with a sliced background, a translated
// title and an OK button, faded in by its group.
TEST(UiPanel, BuiltInCodeAndDrivenByName) {
  TestApp app;
  Text::SetTranslator([](const std::string& key) { return key == "Ok" ? "OK" : "?" + key; });
  Canvas* canvas = Canvas::Create(app.scene(), "Dialogs", 10);

  RectTransform* panel = RectTransform::Create(canvas->gameObject(), "Panel");
  panel->Place({0.5f, 0.5f}, {0, 0}, {600, 400});
  auto* bg = panel->gameObject()->AddComponent<UiImage>();
  bg->type = UiImage::Type::Sliced;
  bg->color = Color::Hex(0x203040);
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0;

  RectTransform* title = RectTransform::Create(panel->gameObject(), "Title");
  title->anchorMin = {0, 1};
  title->anchorMax = {1, 1};
  title->pivot = {0.5f, 1};
  title->sizeDelta = {-40, 60};
  title->SetAnchoredPosition({0, -20});
  auto* label = title->gameObject()->AddComponent<Text>();
  label->fontSize = 36;
  label->bold = true;
  label->SetTermKey("Ok");

  RectTransform* ok = RectTransform::Create(panel->gameObject(), "BtnOk");
  ok->Place({0.5f, 0}, {0, 40}, {200, 70}, {0.5f, 0});
  ok->gameObject()->AddComponent<UiImage>();
  auto* button = ok->gameObject()->AddComponent<Button>();
  bool closed = false;
  button->AddListener([&] { closed = true; });

  app.Step();
  EXPECT_EQ(app.stats().quads, 0);  // fully transparent: nothing drawn
  group->alpha = 1;
  app.Render();
  EXPECT_EQ(app.stats().quads, 3);  // background (no sprite yet: one plain quad), button, title
  EXPECT_EQ(app.TextOf("Title"), "OK");
  EXPECT_NEAR(app.CenterOf("BtnOk").y, 360 + 200 - 40 - 35, 1e-3f);
  ASSERT_TRUE(app.Tap("BtnOk"));
  EXPECT_TRUE(closed);
  Text::SetTranslator({});
}
