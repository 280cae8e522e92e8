// The bridge's stored actions, the no-ads rule and the exchanges with the device, driven
// through the SDK simulator exactly as a phone's SDK would answer.

#include <functional>

#include "BridgeTestSupport.h"
#include "app/ResAssets.h"
#include "app/Toast.h"
#include "bridge/BridgeSettings.h"
#include "bridge/PayMessage.h"
#include "bridge/SceneMessage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/StorageSnake.h"

using KestrelPlatBridge::DeviceArg;
using KestrelPlatBridge::SceneMessage;
using KestrelPlatBridge::SimAnswer;
using KestrelPlatBridge::SimRequest;

namespace {
const std::string& BridgeObject() { return KestrelPlatBridge::BridgeSettings::Get().bridgeObject; }
}  // namespace

TEST_F(BridgeTest, CreationSetsInstanceAndDeviceFindsItByName) {
  EXPECT_EQ(KestrelBridge::Instance(), bridge);
  ASSERT_NE(bridge->plat, nullptr);
  // Device callbacks are addressed to an object by name, so the bridge's object must carry exactly
  // the name from the settings.
  EXPECT_EQ(bridge->gameObject()->name(), BridgeObject());
  EXPECT_FALSE(BridgeObject().empty());
}

// Ties a bridge call to the device method and the argument list it must produce.
struct ForwardCase {
  const char* method;
  std::function<void()> call;
  std::vector<DeviceArg> args;
};

TEST_F(BridgeTest, EveryOperationReachesTheDeviceMethodOfItsNameWithItsArguments) {
  using V = std::vector<std::string>;
  // The device receives only plain values. The action given to AdvertRewardShow stays on the
  // bridge's side, so its row expects just the two strings.
  const ForwardCase cases[] = {
      {"InitSdk", [] { KestrelBridge::InitSdk(); }, {}},
      {"AdvertBannerShow", [] { KestrelBridge::AdvertBannerShow(); }, {}},
      {"AdvertBannerHide", [] { KestrelBridge::AdvertBannerHide(); }, {}},
      {"AdvertInterstitialShow",
       [] { KestrelBridge::AdvertInterstitialShow("GameOver"); },
       {std::string("GameOver")}},
      {"AdvertInterstitialIsReady",
       [] { KestrelBridge::AdvertInterstitialIsReady("GameExit"); },
       {std::string("GameExit")}},
      {"AdvertRewardShow",
       [] { KestrelBridge::AdvertRewardShow("Revive", "Revive", [] {}); },
       {std::string("Revive"), std::string("Revive")}},
      {"AdvertRewardIsReady", [] { KestrelBridge::AdvertRewardIsReady("Wheel"); }, {std::string("Wheel")}},
      {"AdvertRewardBadgeCheck",
       [] {
         // The list of sub-portals travels as one argument holding a vector, not as one argument
         // per name.
         KestrelBridge::AdvertRewardBadgeCheck("Home", {"VideoCoin", "SkinTry"});
       },
       {std::string("Home"), V{"VideoCoin", "SkinTry"}}},
      {"AppGameExit", [] { KestrelBridge::AppGameExit(); }, {}},
      {"AppSplashClose", [] { KestrelBridge::AppSplashClose(); }, {}},
      {"AppStar", [] { KestrelBridge::AppStar(); }, {}},
      {"AppShare",
       [] { KestrelBridge::AppShare("Title", "Message"); },
       {std::string("Title"), std::string("Message")}},
      {"AppOSVersion", [] { KestrelBridge::AppOSVersion(); }, {}},
      {"AnalysisLog",
       [] { KestrelBridge::AnalysisLog("GameOver", R"({"time":3})"); },
       {std::string("GameOver"), std::string(R"({"time":3})")}},
      {"SocialRankUpload",
       [] { KestrelBridge::SocialRankUpload("board", 1234); },
       {std::string("board"), 1234}},
      {"SocialRankOpen", [] { KestrelBridge::SocialRankOpen("board"); }, {std::string("board")}},
      {"PayBuyItem", [] { KestrelBridge::PayBuyItem("coins_1"); }, {std::string("coins_1")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    // Without this the size check would also count the calls of earlier rows.
    sim().ClearCalls();
    c.call();
    ASSERT_EQ(sim().Calls().size(), 1u);
    EXPECT_EQ(sim().Calls()[0].method, c.method);
    EXPECT_EQ(sim().Calls()[0].args, c.args);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(BridgeTest, WithoutABridgeOperationsAreDroppedAndLogged) {
  // Destroying the object clears Instance() at once, with no frame in between.
  scene().Destroy(bridge->gameObject());
  EXPECT_EQ(KestrelBridge::Instance(), nullptr);
  KestrelBridge::AnalysisLog("GameStart");
  // An operation that returns a value has no device to ask and answers false. Together with the
  // dropped log call that makes the two errors counted below.
  EXPECT_FALSE(KestrelBridge::SocialRankOpen("board"));
  EXPECT_TRUE(sim().Calls().empty());
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(BridgeTest, InterstitialWithNoAdsNeverReachesTheDeviceAndItsActionNeverRuns) {
  StorageSnake::SetNoAd();
  int runs = 0;
  KestrelBridge::AdvertInterstitialShow("GameReplay", [&] { ++runs; });
  // Leaves time for a late answer, so a count of zero means that none was coming.
  Frames(3);
  EXPECT_EQ(sim().CallCount("AdvertInterstitialShow"), 0);
  EXPECT_EQ(runs, 0);
  // Not even a stray device callback can run it: it was never stored.
  SceneMessage::Send(BridgeObject(), "OnAdvertInterstitialOk", "");
  EXPECT_EQ(runs, 0);
}

TEST_F(BridgeTest, InterstitialActionRunsOnceAfterTheAdvertAndIsCleared) {
  int runs = 0;
  KestrelBridge::AdvertInterstitialShow("GameOver", [&] { ++runs; });
  EXPECT_EQ(runs, 0) << "the device answers later, never inside the request";
  Frames(2);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(KestrelBridge::AdvertInterstitialOkCB);
  SceneMessage::Send(BridgeObject(), "OnAdvertInterstitialOk", "");
  EXPECT_EQ(runs, 1) << "a second callback finds the slot empty";
}

TEST_F(BridgeTest, InterstitialWithNoFillNeverRunsItsAction) {
  sim().SetInterstitialPolicy(SimAnswer::NoFill);
  int runs = 0;
  KestrelBridge::AdvertInterstitialShow("GameExit", [&] { ++runs; });
  Frames(3);
  // Unlike the no-ads case, the request does reach the device; it is the answer that leaves the
  // action unrun.
  EXPECT_EQ(sim().CallCount("AdvertInterstitialShow"), 1);
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(KestrelBridge::AdvertInterstitialIsReady("GameExit"));
}

// How often each of the three actions must run after a single request answered with this policy.
struct VideoCase {
  SimAnswer policy;
  int ok, close, noFill;
};

TEST_F(BridgeTest, RewardedVideoOutcomesRunTheMatchingActions) {
  // A full view runs both ok and close, closing early runs close alone, and a missing advert runs
  // neither of them but the no-fill action.
  const VideoCase cases[] = {
      {SimAnswer::Reward, 1, 1, 0},
      {SimAnswer::Close, 0, 1, 0},
      {SimAnswer::NoFill, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.policy));
    sim().SetVideoPolicy(c.policy);
    int ok = 0, close = 0, noFill = 0;
    // The no-fill action is a slot of its own, not part of the pair passed to AdvertRewardShow. It
    // is set anew on each pass because it captures that pass's counter.
    KestrelBridge::AdvertRewardNoFill = [&] { ++noFill; };
    KestrelBridge::AdvertRewardShow(
        "Game", "OverCoin", [&] { ++ok; }, [&] { ++close; });
    EXPECT_EQ(ok + close + noFill, 0);
    Frames(2);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(close, c.close);
    EXPECT_EQ(noFill, c.noFill);
    EXPECT_EQ(KestrelBridge::AdvertRewardIsReady("Game"), c.policy != SimAnswer::NoFill);
  }
}

TEST_F(BridgeTest, RewardIsGrantedBeforeTheCloseOfTheSameVideo) {
  std::string order;
  // Both actions append to one string, so the result shows their order as well as their number.
  KestrelBridge::AdvertRewardShow(
      "Revive", "Revive", [&] { order += "ok "; }, [&] { order += "close "; });
  Frames(2);
  EXPECT_EQ(order, "ok close ");
}

TEST_F(BridgeTest, EmptyCloseActionDoesNothingOnClose) {
  sim().SetVideoPolicy(SimAnswer::Close);
  int earlierClose = 0;
  // This request is answered as well, but by then the second request has replaced its close action
  // with an empty one, so earlierClose stays 0.
  KestrelBridge::AdvertRewardShow(
      "Gift", "PickAll", [] {}, [&] { ++earlierClose; });
  int ok = 0;
  // The new request replaces the pair, its empty close included.
  KestrelBridge::AdvertRewardShow("Market", "VideoCoin", [&] { ++ok; });
  Frames(2);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(earlierClose, 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(BridgeTest, OnlyTheLatestRewardedRequestsActionsRun) {
  int first = 0, second = 0;
  // There is one pair of slots for all rewarded requests. The second call overwrites the first
  // pair before any answer arrives, while the device still holds both requests.
  KestrelBridge::AdvertRewardShow(
      "SignIn", "Mul2", [&] { ++first; }, [&] { ++first; });
  KestrelBridge::AdvertRewardShow(
      "Wheel", "Wheel", [&] { ++second; }, [&] { ++second; });
  Frames(2);
  EXPECT_EQ(first, 0);
  // Both requests were answered (Ok, Close each), all by the second request's pair.
  EXPECT_EQ(second, 4);
}

TEST_F(BridgeTest, RewardActionsStayStoredAfterTheyRun) {
  int ok = 0;
  KestrelBridge::AdvertRewardShow("Home", "VideoCoin", [&] { ++ok; });
  Frames(2);
  ASSERT_EQ(ok, 1);
  // The interstitial slot is emptied when its action runs, but this one is not, so another device
  // callback runs the same action again and ok goes from 1 to 2.
  SceneMessage::Send(BridgeObject(), "OnAdvertRewardOk", "");
  EXPECT_EQ(ok, 2);
}

TEST_F(BridgeTest, ARewardActionMayAskForTheNextVideo) {
  int rewards = 0;
  // The lambda refers to itself through the enclosing variable, which therefore has to outlive the
  // frames below. Runs one and two ask for another video and run three does not, which makes three
  // requests in total. Each of those requests replaces the slot whose action is still running.
  std::function<void()> again = [&] {
    if (++rewards < 3) KestrelBridge::AdvertRewardShow("Home", "VideoCoin", again);
  };
  KestrelBridge::AdvertRewardShow("Home", "VideoCoin", again);
  Frames(1);
  EXPECT_EQ(rewards, 1);
  Frames(1);
  EXPECT_EQ(rewards, 2) << "each follow-up answer waits for the next frame";
  Frames(3);
  EXPECT_EQ(rewards, 3);
  EXPECT_EQ(sim().CallCount("AdvertRewardShow"), 3);
}

TEST_F(BridgeTest, APresenterHoldsTheAnswerUntilThePlayerIsDone) {
  std::function<void(SimAnswer)> pending;
  SimRequest seen{};
  // With a presenter installed, the simulator hands over the request and a function to answer it
  // with, instead of answering by policy. Keeping that function in pending leaves the request
  // open.
  sim().SetPresenter([&](const SimRequest& r, std::function<void(SimAnswer)> answer) {
    seen = r;
    pending = std::move(answer);
  });
  int ok = 0, close = 0;
  KestrelBridge::AdvertRewardShow(
      "Theme", "VideoCoin", [&] { ++ok; }, [&] { ++close; });
  // However many frames pass, neither action may run until pending is called.
  Frames(5);
  EXPECT_EQ(seen.kind, SimRequest::Kind::RewardVideo);
  EXPECT_EQ(seen.portal, "Theme");
  EXPECT_EQ(seen.subPortal, "VideoCoin");
  EXPECT_EQ(ok + close, 0);
  pending(SimAnswer::Close);  // the player closed the advert before the end
  Frames(2);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(close, 1);
}

TEST_F(BridgeTest, InitAdvertCBClosesTheSplashAndShowsAnInterstitialOnReturnFromHome) {
  // Fills the home-resume and no-fill slots, which the fixture had left empty, and closes the
  // splash once.
  KestrelBridge::InitAdvertCB();
  EXPECT_EQ(sim().CallCount("AppSplashClose"), 1);
  ASSERT_TRUE(KestrelBridge::HomeResumeCB);
  ASSERT_TRUE(KestrelBridge::AdvertRewardNoFill);
  sim().SimulateResumeFromHome();
  Frames(2);
  ASSERT_EQ(sim().CallCount("AdvertInterstitialShow"), 1);
  EXPECT_EQ(sim().Calls().back().args, std::vector<DeviceArg>{std::string("HomeResume")});

  // Set after the resume action was stored. The no-ads rule is applied when the advert is
  // requested, so the stored action needs no change and the count stays at 1.
  StorageSnake::SetNoAd();
  sim().SimulateResumeFromHome();
  Frames(2);
  EXPECT_EQ(sim().CallCount("AdvertInterstitialShow"), 1) << "a player with no-ads sees nothing";
}

TEST_F(BridgeTest, PurchaseSuccessReportsTheSkuAndCancelSendsNothing) {
  std::vector<std::string> messages;
  KestrelBridge::PaySuccessCB = [&](const std::string& m) { messages.push_back(m); };
  KestrelBridge::PayBuyItem("noads");
  EXPECT_TRUE(messages.empty()) << "nothing is credited when the purchase starts";
  Frames(2);
  ASSERT_EQ(messages.size(), 1u);
  // The slot receives the device's whole message; PayMessage picks the product id out of it.
  EXPECT_EQ(KestrelPlatBridge::PayMessage::ProductId(messages[0]), "noads");

  sim().SetPurchasePolicy(SimAnswer::Cancel);
  KestrelBridge::PayBuyItem("coins_2");
  Frames(3);
  // Still the one message from the first purchase: the cancelled one added nothing.
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(BridgeTest, PriceListArrivesAfterTheSdkStarts) {
  std::string list;
  // The slot has to be filled before the frames run, since the simulator delivers the list during
  // them and an empty slot would ignore it.
  KestrelBridge::PaySkuInfoCB = [&](const std::string& m) { list = m; };
  sim().SetPriceList(R"({"coins_1":"$0.99","CurrencyCode":"USD"})");
  KestrelBridge::InitSdk();
  EXPECT_TRUE(sim().sdkStarted());
  Frames(2);
  EXPECT_EQ(list, R"({"coins_1":"$0.99","CurrencyCode":"USD"})");
}

TEST_F(BridgeTest, CallbacksWithEmptySlotsDoNothing) {
  // The fixture leaves all seven slots empty. Send still returns true, because its result says
  // that the object and method were found, not that an action ran.
  for (const char* method : {"OnAppResumeFromHome", "OnAdvertRewardNoFill", "OnAdvertRewardOk",
                             "OnAdvertRewardClose", "OnAdvertInterstitialOk", "OnPaySuccess", "OnPaySkuInfo"})
    EXPECT_TRUE(SceneMessage::Send(BridgeObject(), method, "{}")) << method;
  EXPECT_TRUE(errors.empty());
}

TEST_F(BridgeTest, UnknownCallbacksAndMissingObjectsAreLoggedNotFatal) {
  // One failure for each part of the address: a known object without that method, then an object
  // that does not exist. Each returns false and logs one error.
  EXPECT_FALSE(SceneMessage::Send(BridgeObject(), "OnSomethingNew", ""));
  EXPECT_FALSE(SceneMessage::Send("NoSuchObject", "OnPaySuccess", "{}"));
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(BridgeTest, NoFillShowsTheNotReadyToastAndGrantsNothing) {
  using namespace engine;
  // Builds the smallest toast that UIToast can work with: a canvas group and a text label, both
  // wired by hand. Template and toast layer must exist before the no-fill answer arrives.
  scene().CreateObject("ResAssets")->AddComponent<ResAssets>()->layToast =
      Template{"layToast", [](SceneObject* parent) {
                 RectTransform* rt = RectTransform::Create(parent, "toast");
                 auto* toast = rt->gameObject()->AddComponent<UIToast>();
                 toast->canvas.Reset(rt->gameObject()->AddComponent<CanvasGroup>());
                 toast->label.Reset(
                     RectTransform::Create(rt->gameObject(), "label")->gameObject()->AddComponent<Text>());
                 return rt->gameObject();
               }};
  SceneObject* layer =
      RectTransform::Create(Canvas::Create(scene(), "Canvas")->gameObject(), "Toasts")->gameObject();
  layer->AddComponent<ToastMgr>();

  // Stores the no-fill action that raises the toast; without it the slot would be empty and the
  // layer would stay without children.
  KestrelBridge::InitAdvertCB();
  sim().SetVideoPolicy(SimAnswer::NoFill);
  int ok = 0;
  KestrelBridge::AdvertRewardShow("Market", "VideoCoin", [&] { ++ok; });
  Frames(2);
  EXPECT_EQ(ok, 0);
  // Exactly one toast, and the assertion also makes GetChild(0) valid.
  ASSERT_EQ(layer->childCount(), 1);
  auto* text = layer->GetChild(0)->GetComponentInChildren<Text>();
  ASSERT_NE(text, nullptr);
  // The escape is a full-width comma and part of the expected text, so an ASCII comma in the
  // message would fail here.
  EXPECT_EQ(text->text(), "Ads is not ready\uFF0Cplease try later or check your network.");
}
