// The simulated device's screens in a window: adverts that reward only a video watched to
// its end, the purchase sheet's Buy and Cancel, the leaderboard with the player's row, the
// share toast, and the screens taking every input from the game below while they are up.
// They answer through the same callbacks as the policies do.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "bridge/KestrelBridge.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "bridge/sim/SimCatalog.h"
#include "bridge/sim/SimScreens.h"
#include "engine/assets/Atlas.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Input.h"
#include "engine/device/Paths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "support/TestApp.h"

using engine::InputEvent;
using engine::Key;
using engine::SceneObject;
using KestrelPlatBridge::KestrelDeviceSim;
using KestrelPlatBridge::SimAnswer;
using KestrelPlatBridge::SimCatalog;
using KestrelPlatBridge::SimScreens;

namespace {

// Rewarded videos and interstitials share the same advert object and close button, so both kinds
// are looked up by these paths.
constexpr const char* kAdvert = "KestrelDeviceScreens/SimAdvert";
constexpr const char* kAdClose = "KestrelDeviceScreens/SimAdvert/SimClose";
constexpr const char* kBoard = "KestrelDeviceScreens/SimBoard";
constexpr const char* kBoardClose = "KestrelDeviceScreens/SimBoard/SimBoardPanel/SimClose";
constexpr const char* kPurchase = "KestrelDeviceScreens/SimPurchase";

// Runs the device simulator with its screens in a test window. Tests ask for something through
// KestrelBridge, step the app so that the screen appears, act on it by tap or key, and then call
// Deliver before looking at the counters, because answers arrive in a later frame.
class SimScreensTest : public ::testing::Test {
 protected:
  void SetUp() override { Start({1280, 720}, {}); }

  /// A fresh device and game scene on a window of `size`, the screens installed.
  void Start(engine::Vec2i size, SimScreens::Options options) {
    // Start runs a second time in tests that need another window size or other options, so the
    // previous app has to go before the store and the device under it are replaced.
    app.reset();
    engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
    // The process id and the test name keep test processes running side by side out of each
    // other's data.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("glowcoil-simscreens-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::Paths::SetDataDir(dataDir_.string());
    ResetActions();
    KestrelDeviceSim::Install();
    sim().Reset();
    app = std::make_unique<testing_support::TestApp>(size);
    // The share text lands in a member instead of the system clipboard, so tests can read it and
    // leave the desktop alone.
    SimScreens::Install(options, [this](const std::string& text) { clipboard = text; });
    engine::Atlas::Main().Build();
    KestrelBridge::Create(app->scene());
    app->Step();
  }

  void TearDown() override {
    app.reset();
    sim().Reset();
    ResetActions();
    std::filesystem::remove_all(dataDir_);
  }

  // The bridge's actions are static and outlive a test, while the ones set here capture the
  // fixture or locals of a test. Clearing them keeps a later answer from calling into destroyed
  // objects.
  static void ResetActions() {
    KestrelBridge::AdvertRewardNoFill = nullptr;
    KestrelBridge::AdvertRewardOkCB = nullptr;
    KestrelBridge::AdvertRewardCloseCB = nullptr;
    KestrelBridge::AdvertInterstitialOkCB = nullptr;
    KestrelBridge::PaySuccessCB = nullptr;
    KestrelBridge::PaySkuInfoCB = nullptr;
  }

  static KestrelDeviceSim& sim() { return KestrelDeviceSim::Ins(); }

  // False both for a screen that was never created and for one that exists but is hidden, so tests
  // need not know which of the two applies.
  bool Shown(const char* path) const {
    SceneObject* o = app->Find(path);
    return o && o->activeInHierarchy();
  }

  /// Asks for a rewarded video that counts its outcomes.
  void AskVideo() {
    // The no-fill action has no parameter in the call and is set on the bridge directly; the
    // reward and close actions are passed along with the request.
    KestrelBridge::AdvertRewardNoFill = [this] { ++noFill; };
    KestrelBridge::AdvertRewardShow(
        "Home", "VideoCoin", [this] { ++rewards; }, [this] { ++closes; });
    app->Step();
  }

  /// Lets the answers of the device arrive (they come at the end of a later frame).
  void Deliver() { app->Step(2); }

  /// A game canvas below the screens: a full-window button and what the game's back key
  /// and steering would see.
  void AddGameBelow() {
    engine::Canvas* canvas = engine::Canvas::Create(app->scene(), "Game", 10);
    // The button fills the whole window, so a tap that slips past a screen is counted wherever it
    // lands.
    auto* rt = engine::RectTransform::Create(canvas->gameObject(), "GameButton");
    rt->StretchToParent();
    rt->gameObject()->AddComponent<engine::UiImage>();
    rt->gameObject()->AddComponent<engine::Button>()->AddListener([this] { ++gameTaps; });
    // The back key counts on its release and steering on the press. A screen that closed on the
    // press and let the release through would therefore show up in gameBacks.
    engine::Input::Subscribe([this](const InputEvent& e) {
      if (e.type == InputEvent::Type::KeyUp && (e.key == Key::Escape || e.key == Key::Back)) ++gameBacks;
      if (e.type == InputEvent::Type::KeyDown) ++gameKeys;
      return false;
    });
  }

  std::unique_ptr<testing_support::TestApp> app;
  std::string clipboard;
  int rewards = 0, closes = 0, noFill = 0;
  int gameTaps = 0, gameBacks = 0, gameKeys = 0;

 private:
  std::filesystem::path dataDir_;
};

// How a rewarded video ends: only one watched to its end rewards, whether it is left by the
// close button or the back key; left earlier it only closes.
struct VideoEnding {
  const char* name;
  // Measured against SimScreens::kVideoSeconds: the endings below stop 0.1 s after the end or at
  // least a second before it.
  double watchSeconds;
  bool byBack;
  int rewards;
};

class SimVideoEndingTest : public SimScreensTest, public ::testing::WithParamInterface<VideoEnding> {};

TEST_P(SimVideoEndingTest, OnlyAVideoWatchedToItsEndRewards) {
  const VideoEnding& c = GetParam();
  AskVideo();
  ASSERT_TRUE(Shown(kAdvert));
  app->StepSeconds(c.watchSeconds);
  EXPECT_EQ(rewards + closes, 0) << "nothing is answered while the video runs";
  // Both ways out must behave alike, so the same checks follow either of them.
  if (c.byBack)
    app->PressBack();
  else
    ASSERT_TRUE(app->Tap(kAdClose));
  EXPECT_FALSE(Shown(kAdvert));
  // The screen is already gone at this point, but its answer is still on the way; the counters
  // mean nothing before this.
  Deliver();
  EXPECT_EQ(rewards, c.rewards);
  // The close action runs in every case, after a reward too, so game code can rely on it to carry
  // on.
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(noFill, 0);
  // Closing must also give the input back, or the game would stay deaf.
  EXPECT_FALSE(engine::Input::captured());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SimVideoEndingTest,
    ::testing::Values(VideoEnding{"WatchedThenClosed", SimScreens::kVideoSeconds + 0.1, false, 1},
                      VideoEnding{"WatchedThenBack", SimScreens::kVideoSeconds + 0.1, true, 1},
                      VideoEnding{"ClosedEarly", SimScreens::kVideoSeconds - 1, false, 0},
                      VideoEnding{"BackEarly", 1.0, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// After 2.5 of 5 seconds the bar is half full, and the time left is rounded up, so both texts show
// 3. The small tolerance on the bar allows for the frame already stepped in AskVideo.
TEST_F(SimScreensTest, TheVideoCountsDownToItsReward) {
  AskVideo();
  EXPECT_EQ(app->TextOf("SimTimer"), "Reward in 5 s");
  app->StepSeconds(2.5);
  EXPECT_EQ(app->TextOf("SimTimer"), "Reward in 3 s");
  EXPECT_EQ(app->TextOf("SimClock"), "0:03");
  SceneObject* bar = app->Find("KestrelDeviceScreens/SimAdvert/SimProgress/Fill");
  ASSERT_NE(bar, nullptr);
  auto* fill = bar->GetComponent<engine::UiImage>();
  EXPECT_NEAR(fill->fillAmount, 0.5f, 0.02f);
  // This goes to about 5.5 s, past the end: the bar must stop at exactly 1 and the advert must
  // stay up until it is closed.
  app->StepSeconds(3);
  EXPECT_EQ(app->TextOf("SimTimer"), "Reward earned \xE2\x9C\x93");
  EXPECT_EQ(fill->fillAmount, 1.f);
  EXPECT_TRUE(Shown(kAdvert)) << "the player closes the finished video";
}

TEST_F(SimScreensTest, AnInterstitialClosesOnlyAfterItsCountdownAndRunsItsActionOnce) {
  int done = 0;
  KestrelBridge::AdvertInterstitialShow("GameOver", [&] { ++done; });
  app->Step();
  ASSERT_TRUE(Shown(kAdvert));
  // The close button is hidden during the countdown, unlike in a rewarded video, which can be left
  // at any time.
  EXPECT_FALSE(Shown(kAdClose));
  // This press comes too early and must be lost, not remembered and carried out when the countdown
  // ends.
  app->PressBack();
  app->StepSeconds(SimScreens::kInterstitialSeconds - 0.5);
  EXPECT_TRUE(Shown(kAdvert)) << "the back key waits for the countdown too";
  // Together with the step before, this passes the end of the countdown by 0.1 s.
  app->StepSeconds(0.6);
  ASSERT_TRUE(Shown(kAdClose));
  ASSERT_TRUE(app->Tap(kAdClose));
  Deliver();
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Shown(kAdvert));
}

TEST_F(SimScreensTest, AWindowBackFromTheTaskbarIsAnApplicationBackFromTheHomeScreen) {
  KestrelBridge::HomeResumeCB = [] { KestrelBridge::AdvertInterstitialShow("HomeResume"); };
  // Going to the background must show nothing by itself; only the return runs HomeResumeCB, whose
  // request brings up the advert. The single recorded call at the end confirms that the pause
  // asked for none.
  engine::Input::Dispatch(InputEvent::Of(InputEvent::Type::Paused));
  Deliver();
  EXPECT_FALSE(Shown(kAdvert));
  engine::Input::Dispatch(InputEvent::Of(InputEvent::Type::Resumed));
  Deliver();
  ASSERT_TRUE(Shown(kAdvert));
  EXPECT_EQ(app->TextOf("SimAdKind"), "Advertisement");
  EXPECT_EQ(sim().CallCount("AdvertInterstitialShow"), 1);
}

// --video in a window: the advert flashes up and ends as told without the player; a "no
// fill" shows nothing and says so through the bridge's no-fill action.
struct ForcedVideo {
  const char* name;
  SimAnswer policy;
  int rewards, closes, noFill;
  // Whether the advert can be seen in the frame after the request.
  bool shows;
};

class SimForcedVideoTest : public SimScreensTest, public ::testing::WithParamInterface<ForcedVideo> {};

TEST_P(SimForcedVideoTest, AForcedVideoEndsAsToldWithoutThePlayer) {
  const ForcedVideo& c = GetParam();
  // SetUp has already started a device without forced adverts; this replaces it. The policy has to
  // be set afterwards, because Start resets the simulator.
  Start({1280, 720}, {.forceAdverts = true});
  sim().SetVideoPolicy(c.policy);
  AskVideo();
  EXPECT_EQ(Shown(kAdvert), c.shows);
  // No tap or key is sent: the advert has to take itself down once kForcedShow has passed.
  app->StepSeconds(SimScreens::kForcedShow + 0.1);
  EXPECT_FALSE(Shown(kAdvert));
  Deliver();
  EXPECT_EQ(rewards, c.rewards);
  EXPECT_EQ(closes, c.closes);
  EXPECT_EQ(noFill, c.noFill);
  EXPECT_FALSE(engine::Input::captured());
}

// Reward expects the close action as well as the reward, just as when a player closes a finished
// video. NoFill expects neither of them, only the no-fill action.
INSTANTIATE_TEST_SUITE_P(Answers, SimForcedVideoTest,
                         ::testing::Values(ForcedVideo{"Reward", SimAnswer::Reward, 1, 1, 0, true},
                                           ForcedVideo{"Close", SimAnswer::Close, 0, 1, 0, true},
                                           ForcedVideo{"NoFill", SimAnswer::NoFill, 0, 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second request is turned down at once instead of waiting its turn, and it must not disturb
// the counters or the screen of the first.
TEST_F(SimScreensTest, ASecondVideoWhileOneShowsHasNoFill) {
  AskVideo();
  AskVideo();
  Deliver();
  EXPECT_EQ(noFill, 1);
  EXPECT_TRUE(Shown(kAdvert)) << "the first one runs on";
}

TEST_F(SimScreensTest, BuyAnswersWithThePurchaseMessageOfTheProductShownWithItsPrice) {
  std::vector<std::string> messages;
  KestrelBridge::PaySuccessCB = [&](const std::string& m) { messages.push_back(m); };
  KestrelBridge::PayBuyItem("coin03");
  app->Step();
  ASSERT_TRUE(Shown(kPurchase));
  const KestrelPlatBridge::SimProduct* product = SimCatalog::Get().Find("coin03");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(app->TextOf("SimProduct"), product->name);
  EXPECT_EQ(app->TextOf("SimPrice"), product->price);
  // Gives an answer sent too early the frames it needs to arrive, so the empty list really shows
  // that the sheet waits for Buy.
  Deliver();
  EXPECT_TRUE(messages.empty()) << "nothing is bought before Buy";
  ASSERT_TRUE(app->Tap("SimBuy"));
  Deliver();
  ASSERT_EQ(messages.size(), 1u);
  // The message is a JSON object naming the product id, the same form that PayMessage::ProductId
  // reads.
  EXPECT_EQ(nlohmann::json::parse(messages[0])["productId"], "coin03");
  EXPECT_FALSE(Shown(kPurchase));
}

TEST_F(SimScreensTest, CancelAndTheBackKeySendNothing) {
  int bought = 0;
  KestrelBridge::PaySuccessCB = [&](const std::string&) { ++bought; };
  // Both ways out run in one test, so the second round also shows that a cancelled sheet does not
  // stand in the way of the next purchase.
  for (bool byBack : {false, true}) {
    KestrelBridge::PayBuyItem("noad");
    app->Step();
    ASSERT_TRUE(Shown(kPurchase));
    if (byBack)
      app->PressBack();
    else
      ASSERT_TRUE(app->Tap("SimCancel"));
    EXPECT_FALSE(Shown(kPurchase));
    Deliver();
    // Cancelling leaves nothing queued, so no late answer can reach the game.
    EXPECT_EQ(sim().pendingAnswers(), 0u);
  }
  EXPECT_EQ(bought, 0);
}

TEST_F(SimScreensTest, AProductTheStoreDoesNotSellCannotBeBought) {
  int bought = 0;
  KestrelBridge::PaySuccessCB = [&](const std::string&) { ++bought; };
  KestrelBridge::PayBuyItem("coin99");
  app->Step();
  EXPECT_EQ(app->TextOf("SimProduct"), "Item not available");
  EXPECT_FALSE(app->Find("SimBuy")->GetComponent<engine::Button>()->IsInteractable());
  // The result of the tap is not checked, since the button is disabled; what counts is that no
  // purchase follows and the sheet stays up. Cancel remains the way out.
  app->Tap("SimBuy");
  Deliver();
  EXPECT_EQ(bought, 0);
  EXPECT_TRUE(Shown(kPurchase));
  ASSERT_TRUE(app->Tap("SimCancel"));
}

TEST_F(SimScreensTest, TheStartedSdkSendsTheCataloguesPriceList) {
  std::string list;
  KestrelBridge::PaySkuInfoCB = [&](const std::string& m) { list = m; };
  KestrelBridge::InitSdk();
  Deliver();
  // If no message has come, the text is still empty and parsing it throws, which fails the test.
  auto json = nlohmann::json::parse(list);
  EXPECT_EQ(json["CurrencyCode"], SimCatalog::Get().currencyCode);
  EXPECT_EQ(json["noad"], SimCatalog::Get().Find("noad")->price);
}

// Every screen that is up takes the whole window, in either orientation: taps, keys and the
// back key never reach the game below, and the game has them again once it is closed.
class SimScreensInputTest : public SimScreensTest, public ::testing::WithParamInterface<engine::Vec2i> {};

TEST_P(SimScreensInputTest, AScreenTakesEveryInputFromTheGameBelow) {
  Start(GetParam(), {});
  AddGameBelow();
  const engine::Vec2i size = GetParam();
  // The four corners, two pixels in from the edges, and the centre: a screen that left a strip
  // uncovered in either orientation would let one of these taps through.
  const std::vector<engine::Vec2> spots = {{2, 2},
                                           {float(size.x) - 2, 2},
                                           {2, float(size.y) - 2},
                                           {float(size.x) - 2, float(size.y) - 2},
                                           {float(size.x) / 2, float(size.y) / 2}};
  // One opener for each kind of screen that takes input. They run one after the other in the same
  // app, so each also starts from what the one before left behind.
  const std::vector<std::function<void()>> openers = {
      [] { KestrelBridge::AdvertRewardShow("Revive", "Revive", [] {}); },
      [] { KestrelBridge::PayBuyItem("coin01"); }, [] { KestrelBridge::SocialRankOpen("best"); }};
  for (size_t i = 0; i < openers.size(); ++i) {
    SCOPED_TRACE("screen " + std::to_string(i));
    openers[i]();
    app->Step();
    ASSERT_TRUE(engine::Input::captured());
    for (engine::Vec2 at : spots) app->Tap(at);
    app->PressKey(Key::W);
    app->PressKey(Key::Space);
    EXPECT_EQ(gameTaps, 0);
    EXPECT_EQ(gameKeys, 0);
    // The held state must stay clear too, because a game may poll it instead of listening for
    // events.
    EXPECT_FALSE(engine::Input::GetKey(Key::W));
    app->PressBack();  // closes a video early, cancels a purchase, closes the board
    // The input is free as soon as the back key has closed the screen, without waiting for the
    // answer to be delivered.
    EXPECT_FALSE(engine::Input::captured());
    EXPECT_EQ(gameBacks, 0) << "the back key's release closed the screen, not the game's screen";
    // Lets the answer of the closed screen arrive before the next one opens.
    Deliver();
  }
  // The counters were still zero after every screen, so exactly one tap and one key press must now
  // reach the game.
  app->Tap({float(size.x) / 2, float(size.y) / 2});
  app->PressKey(Key::W);
  EXPECT_EQ(gameTaps, 1);
  EXPECT_EQ(gameKeys, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, SimScreensInputTest,
                         ::testing::Values(engine::Vec2i{1280, 720}, engine::Vec2i{720, 1280}),
                         [](const auto& info) {
                           // Builds names such as 1280x720, because GoogleTest accepts only
                           // letters, digits and underscores in them.
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

TEST_F(SimScreensTest, AKeyHeldWhenAScreenOpensIsReleasedForTheGame) {
  AddGameBelow();
  // Only the press is sent, so the key is still down when the sheet opens, as when a player is
  // steering at that moment.
  engine::Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyDown, Key::W));
  ASSERT_TRUE(engine::Input::GetKey(Key::W));
  KestrelBridge::PayBuyItem("coin01");
  app->Step();
  EXPECT_FALSE(engine::Input::GetKey(Key::W)) << "the snake does not steer on under the sheet";
  // The real release arrives while the sheet has the input. Closing the sheet afterwards must not
  // bring the held state back.
  engine::Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyUp, Key::W));
  ASSERT_TRUE(app->Tap("SimCancel"));
  EXPECT_FALSE(engine::Input::GetKey(Key::W));
}

TEST_F(SimScreensTest, TheLeaderboardListsTheStoredBestAmongTheOthersWithThePlayersRowMarked) {
  // The best score is neither the first nor the last sent, so a board that showed the latest
  // upload would fail.
  for (int score : {500, 7000, 40}) KestrelBridge::SocialRankUpload("glowcoil_best_score", score);
  KestrelBridge::SocialRankOpen("glowcoil_best_score");
  app->Step();
  ASSERT_TRUE(Shown(kBoard));
  EXPECT_EQ(app->TextOf("SimBoardTitle"), SimCatalog::Get().BoardTitle("glowcoil_best_score"));
  // The expected rows come from the catalogue's own ranking, so the test keeps working when the
  // other players in it change.
  const std::vector<KestrelPlatBridge::SimBoardRow> expected = SimCatalog::Get().Ranking(7000);
  std::vector<SceneObject*> rows;
  SceneObject* panel = app->Find("SimBoardPanel");
  // The panel has other children as well, such as the close button, so only active objects named
  // "Row" count as lines of the board.
  for (int i = 0; i < panel->childCount(); ++i)
    if (SceneObject* row = panel->GetChild(i); row->name() == "Row" && row->activeSelf()) rows.push_back(row);
  ASSERT_EQ(rows.size(), expected.size());
  int marked = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto label = [&](const char* name) {
      for (int c = 0; c < rows[i]->childCount(); ++c)
        if (rows[i]->GetChild(c)->name() == name) return rows[i]->GetChild(c)->GetComponent<engine::Text>();
      // The cast gives both returns the same type, which a lambda without a declared return type
      // needs.
      return static_cast<engine::Text*>(nullptr);
    };
    EXPECT_EQ(label("Name")->text(), expected[i].name);
    EXPECT_EQ(label("Rank")->text(), std::to_string(expected[i].rank));
    // Bold type is what marks the player's row. Its score shows the thousands separator, 7000 as
    // "7,000", and exactly one row may be marked.
    if (label("Name")->bold) {
      ++marked;
      EXPECT_EQ(label("Score")->text(), "7,000");
      EXPECT_EQ(label("Name")->text(), SimCatalog::kPlayerName);
    }
  }
  EXPECT_EQ(marked, 1);
  ASSERT_TRUE(app->Tap(kBoardClose));
  EXPECT_FALSE(Shown(kBoard));
  EXPECT_FALSE(engine::Input::captured());
}

TEST_F(SimScreensTest, AShareGoesToTheClipboardWithAToastThatTakesNoInput) {
  AddGameBelow();
  KestrelBridge::AppShare("Glowcoil", "I scored 4,200 points! https://glowcoil.example/get");
  app->Step();
  EXPECT_EQ(clipboard, "I scored 4,200 points! https://glowcoil.example/get");
  EXPECT_TRUE(Shown("SimToast"));
  EXPECT_EQ(app->TextOf("SimToastText"), "Copied to the clipboard");
  // Unlike the other screens the toast must not capture input; the tap at the centre of the 1280
  // by 720 window has to reach the game's button.
  EXPECT_FALSE(engine::Input::captured());
  app->Tap({640, 360});
  EXPECT_EQ(gameTaps, 1) << "the toast lets taps through";
  // The toast goes away by itself once its time has passed; nothing closes it.
  app->StepSeconds(SimScreens::kToastSeconds + 0.1);
  EXPECT_FALSE(Shown("SimToast"));
}

}  // namespace
