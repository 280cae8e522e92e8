// Input: polled state follows the events; consumers see events in order, can consume
// them, and can come and go while an event is being delivered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device/DeviceInfo.h"
#include "engine/device/Input.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Input is reached through static calls, so its state outlives a single test. Resetting on both
// sides keeps held keys, subscribers and captures of one test out of the next; the handlers here
// capture locals by reference and must be gone before the next dispatch.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PolledStateFollowsEvents) {
  using T = InputEvent::Type;
  Input::Dispatch(InputEvent::Pointer(T::PointerDown, 0, 10, 20));
  Input::Dispatch(InputEvent::Pointer(T::PointerDown, 1, 30, 40));
  Input::Dispatch(InputEvent::Pointer(T::PointerMove, 1, 35, 45));
  EXPECT_TRUE(Input::PointerDown(0));
  EXPECT_TRUE(Input::PointerDown(1));
  EXPECT_EQ(Input::PointerPosition(1), Vec2(35, 45));
  Input::Dispatch(InputEvent::Pointer(T::PointerUp, 1, 36, 46));
  EXPECT_FALSE(Input::PointerDown(1));
  EXPECT_EQ(Input::PointerPosition(1), Vec2(36, 46));
  // Indices just outside the range at either end read as not pressed. Callers may pass any index
  // without checking it first.
  EXPECT_FALSE(Input::PointerDown(-1));
  EXPECT_FALSE(Input::PointerDown(Input::kMaxPointers));

  Input::Dispatch(InputEvent::KeyEvent(T::KeyDown, Key::W));
  EXPECT_TRUE(Input::GetKey(Key::W));
  EXPECT_TRUE(Input::GetKeyDown(Key::W));
  // BeginFrame ends the "went down this frame" state while the key stays held. Without it the
  // first press would still make GetKeyDown true, and the check on the auto-repeat would prove
  // nothing.
  Input::BeginFrame();
  Input::Dispatch(InputEvent::KeyEvent(T::KeyDown, Key::W, 0, true));  // auto-repeat
  EXPECT_FALSE(Input::GetKeyDown(Key::W));
  Input::Dispatch(InputEvent::KeyEvent(T::KeyUp, Key::W));
  EXPECT_FALSE(Input::GetKey(Key::W));

  InputEvent axis;
  axis.type = T::ControllerAxisMotion;
  axis.axis = ControllerAxis::LeftX;
  axis.value = -0.75f;
  Input::Dispatch(axis);
  EXPECT_FLOAT_EQ(Input::GetAxis(ControllerAxis::LeftX), -0.75f);
  InputEvent button;
  button.type = T::ControllerButtonDown;
  button.button = ControllerButton::A;
  Input::Dispatch(button);
  EXPECT_TRUE(Input::GetButton(ControllerButton::A));
}

TEST_F(InputTest, ConsumersRunInOrderAndAConsumedEventStops) {
  // Each handler appends its letter and then, through the comma operator, returns whether it
  // consumed the event. Only 'c' ever returns true, and only for Escape. The last one subscribes
  // with front set, so it runs first and Space gives "abcd".
  std::string order;
  Input::Subscribe([&](const InputEvent&) { return order += 'b', false; });
  Input::Subscribe([&](const InputEvent& e) { return order += 'c', e.key == Key::Escape; });
  Input::Subscribe([&](const InputEvent&) { return order += 'd', false; });
  Input::Subscribe([&](const InputEvent&) { return order += 'a', false; }, /*front=*/true);
  Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyDown, Key::Space));
  EXPECT_EQ(order, "abcd");
  order.clear();
  // The third handler in the row consumes Escape, so 'd' is not called and the order ends at
  // "abc".
  Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyDown, Key::Escape));
  EXPECT_EQ(order, "abc");
  // The state still records a consumed event.
  EXPECT_TRUE(Input::GetKey(Key::Escape));
}

TEST_F(InputTest, SubscribingAndUnsubscribingInsideAHandlerIsSafe) {
  std::vector<int> calls;
  // Declared before the first handler so that handler can capture it by reference. The real id is
  // filled in further down, before the dispatch that reads it.
  Input::SubscriptionId second = 0;
  Input::SubscriptionId first = Input::Subscribe([&](const InputEvent&) {
    calls.push_back(1);
    // The handler goes on using its captures after this call, so its closure has to stay alive
    // until it returns, even though it is no longer subscribed.
    Input::Unsubscribe(first);  // removes itself while running
    Input::Unsubscribe(second);
    for (int i = 0; i < 20; ++i)
      Input::Subscribe([&](const InputEvent&) { return calls.push_back(3), false; });
    return false;
  });
  // Subscribed before the dispatch but removed by the first handler during it, so it must be
  // skipped in that same round: a 2 in the list would mean a removed handler still ran.
  second = Input::Subscribe([&](const InputEvent&) { return calls.push_back(2), false; });
  Input::Dispatch(InputEvent::Text("x"));
  EXPECT_EQ(calls, (std::vector<int>{1}));  // newcomers wait for the next event
  calls.clear();
  Input::Dispatch(InputEvent::Text("y"));
  // Only the twenty newcomers are left, one call each. Had either original handler survived, the
  // count would be above 20.
  EXPECT_EQ(calls.size(), 20u);
}

TEST_F(InputTest, ACaptureTakesThePlayersInputAndLiftsWhatWasHeld) {
  using T = InputEvent::Type;
  std::vector<InputEvent> below, captured;
  Input::Subscribe([&](const InputEvent& e) {
    below.push_back(e);
    return false;
  });
  Input::Dispatch(InputEvent::Pointer(T::PointerDown, 0, 100, 200));
  Input::Dispatch(InputEvent::KeyEvent(T::KeyDown, Key::W));
  InputEvent stick = InputEvent::Of(T::ControllerAxisMotion);
  stick.axis = ControllerAxis::LeftX;
  stick.value = 0.8f;
  Input::Dispatch(stick);
  // Drops the three setup events, so what is counted next is only what SetCapture itself sends.
  below.clear();

  // SetCapture sends the releases before it returns, to the ordinary subscribers and not to the
  // new capture: pointer, then key, then axis. That is why captured is still empty afterwards.
  Input::SetCapture([&](const InputEvent& e) {
    captured.push_back(e);
    return true;
  });
  // What was held is released below: the pointer far off the window, so nothing under it
  // is clicked, while the cursor stays where it was.
  ASSERT_EQ(below.size(), 3u);
  EXPECT_EQ(below[0].type, T::PointerUp);
  EXPECT_LT(below[0].x, 0);
  EXPECT_EQ(below[1].type, T::KeyUp);
  EXPECT_EQ(below[1].key, Key::W);
  EXPECT_EQ(below[2].type, T::ControllerAxisMotion);
  EXPECT_EQ(below[2].value, 0);
  EXPECT_FALSE(Input::PointerDown(0));
  EXPECT_EQ(Input::PointerPosition(0), Vec2(100, 200));
  EXPECT_FALSE(Input::GetKey(Key::W));
  EXPECT_EQ(Input::GetAxis(ControllerAxis::LeftX), 0);
  EXPECT_TRUE(captured.empty());

  // While captured the player's input goes to the capture alone and the polled state stands
  // still; the window's own events still reach everyone.
  below.clear();
  Input::Dispatch(InputEvent::Pointer(T::PointerDown, 0, 300, 50));
  Input::Dispatch(InputEvent::KeyEvent(T::KeyDown, Key::S));
  Input::Dispatch(InputEvent::KeyEvent(T::KeyUp, Key::Back));
  Input::Dispatch(InputEvent::Text("a"));
  Input::Dispatch(InputEvent::Of(T::FocusLost));
  // Pointer down, S down, Back up and the text make four. FocusLost is not the player's input: it
  // goes to the subscriber below and is not counted here.
  EXPECT_EQ(captured.size(), 4u);
  ASSERT_EQ(below.size(), 1u);
  EXPECT_EQ(below[0].type, T::FocusLost);
  EXPECT_FALSE(Input::PointerDown(0));
  EXPECT_EQ(Input::PointerPosition(0), Vec2(100, 200));
  EXPECT_FALSE(Input::GetKey(Key::S));
  EXPECT_TRUE(Input::captured());

  Input::ReleaseCapture();
  EXPECT_FALSE(Input::captured());
  // With the capture gone a key takes the normal path again, changing the polled state and
  // reaching the subscriber.
  Input::Dispatch(InputEvent::KeyEvent(T::KeyDown, Key::D));
  EXPECT_TRUE(Input::GetKey(Key::D));
  EXPECT_EQ(below.back().key, Key::D);
}

TEST_F(InputTest, ACaptureMayEndItselfWhileHandlingAnEvent) {
  using T = InputEvent::Type;
  int seen = 0, below = 0;
  Input::Subscribe([&](const InputEvent&) { return ++below, false; });
  // The capture removes itself while it runs, yet still returns true for the current event. So the
  // key down counts once in seen and not in below, and the key up that follows counts only in
  // below.
  Input::SetCapture([&](const InputEvent&) {
    ++seen;
    Input::ReleaseCapture();
    return true;
  });
  Input::Dispatch(InputEvent::KeyEvent(T::KeyDown, Key::Escape));
  Input::Dispatch(InputEvent::KeyEvent(T::KeyUp, Key::Escape));
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(below, 1) << "only the release after the capture ended";
}

TEST(InputEventText, LongTextIsCutAtACodePointBoundary) {
  std::string s;
  // Each letter takes two bytes, so an odd kept length would mean a letter was cut in half.
  for (int i = 0; i < 20; ++i) s += "\xC3\xA9";  // 40 bytes of two-byte letters
  InputEvent e = InputEvent::Text(s.c_str());
  // Building a string from the array reads up to the terminator. The length must therefore be
  // smaller than the array, which leaves room for that terminator.
  std::string kept = e.text;
  EXPECT_LT(kept.size(), sizeof(e.text));
  EXPECT_EQ(kept.size() % 2, 0u);
  EXPECT_EQ(kept, s.substr(0, kept.size()));
}

TEST(DeviceInfo, ModelNamesFromFirmwareAreCleanedOfPlaceholders) {
  struct Case {
    const char* raw;
    const char* clean;
  };
  // Each row pairs a raw name with its expected result: surrounding white space is trimmed, and
  // text that is blank or a known placeholder becomes empty.
  const Case cases[] = {{"  ThinkPad X1 Carbon\n", "ThinkPad X1 Carbon"},
                        {"To Be Filled By O.E.M.", ""},
                        {"System Product Name", ""},
                        {"   ", ""},
                        {"Default string", ""},
                        {"Pixel 7", "Pixel 7"}};
  for (const Case& c : cases) EXPECT_EQ(DeviceInfo::CleanModelName(c.raw), c.clean) << c.raw;
  // The name depends on the machine that runs the test, so only its presence can be checked.
  EXPECT_FALSE(DeviceInfo::ModelName().empty());
  EXPECT_EQ(DeviceInfo::ApplicationIdentifier(), "com.glowcoil.snake");
}

TEST(DeviceInfo, ModelNameIsTheProductNameElseTheHostName) {
  struct Case {
    const char* what;
    // Null and "" are different cases: null leaves no file at all, while "" makes a file with
    // nothing in it.
    const char* productFile;  ///< contents of the product name file; null: no such file
    const char* host;
    const char* model;
  };
  // The first usable name wins: the cleaned file contents, then the trimmed host name, then the
  // fallback. In the second row the placeholder cleans to nothing, so "build-box" is taken;
  // "localhost" counts as no name.
  const Case cases[] = {
      {"firmware names the machine", "Latitude 7420\n", "build-box", "Latitude 7420"},
      {"placeholder product name", "To Be Filled By O.E.M.\n", "build-box", "build-box"},
      {"empty product name file", "", "build-box", "build-box"},
      {"no firmware table (virtual machine, phone)", nullptr, " build-box ", "build-box"},
      {"default host name", nullptr, "localhost", DeviceInfo::kFallbackModel},
      {"no host name either", nullptr, "", DeviceInfo::kFallbackModel},
  };
  const testing_support::TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  for (const Case& c : cases) {
    const std::filesystem::path file = dir / "product_name";
    // Removes the file of the row before, or a null row would read the previous contents.
    std::filesystem::remove(file);
    // The temporary stream closes at the end of this statement, so the contents are on disk before
    // they are read back.
    if (c.productFile) std::ofstream(file) << c.productFile;
    EXPECT_EQ(DeviceInfo::ReadModelName(file.string(), c.host), c.model) << c.what;
  }
}

}  // namespace
