// The coin economy on the home screen: the collect dialog every reward goes through (its
// show, its close by itself, the coins flying to the counter that called it and credited
// exactly once), the market's rows with and without the device's price list, buying a pack
// and the video row, and the video coin offer watched, closed early or not available.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HomeRig.h"
#include "app/Toast.h"
#include "app/UIButton.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/ChargeData.h"
#include "meta/CollectDlg.h"
#include "meta/MarketDlg.h"
#include "meta/UIParticle.h"
#include "meta/UITheme.h"
#include "meta/VideoCoinDlg.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"
#include "scene/UiBuild.h"

using KestrelPlatBridge::SimAnswer;

namespace {

/// The home screen with `coins` stored and today's sign-in taken, so nothing opens by itself.
struct CoinRig : HomeRig {
  // The sign-in and the balance are set by the function handed to the base class, not in this
  // body, which only lets the screen run for a while.
  explicit CoinRig(int coins = 50, engine::Vec2i size = {1280, 720})
      : HomeRig(size, [coins] {
          SignedIn();
          StorageSnake::AddCoin(coins);
        }) {
    app.StepSeconds(0.6);
  }
  ~CoinRig() {
    // These are statics that outlive the rig. Without the reset, a price list sent by one case
    // would show up in the market of the next.
    ChargeData::SkuPrice.clear();
    ChargeData::CurrencyCode = "US$";
  }
  // This is the text on screen, which may lag behind StorageSnake::GetCoin() while coins are
  // flying.
  std::string HomeCoins() const { return home->lblCoin->text(); }
  /// Taps the middle of `o` on screen.
  void TapOn(engine::SceneObject* o) { app.Tap(o->GetComponent<engine::RectTransform>()->ScreenCenter()); }
  /// The coins flying now.
  static std::vector<engine::SceneObject*> Flying() {
    // Coins that have arrived stay under the layer but inactive, so only active children count. If
    // there is no layer, the list is empty.
    std::vector<engine::SceneObject*> out;
    if (engine::SceneObject* layer = UIParticle::flyLayer.get())
      for (int i = 0; i < layer->childCount(); ++i)
        if (layer->GetChild(i)->activeSelf()) out.push_back(layer->GetChild(i));
    return out;
  }
  static bool Sounding(const engine::AudioClip* clip) {
    // Slots may be empty, and a slot may still hold a clip that has finished, so both the pointer
    // and isPlaying() are checked.
    for (auto& s : SoundMgr::sPlayer2D)
      if (s && s->clip == clip && s->isPlaying()) return true;
    return false;
  }
};

}  // namespace

TEST(CollectDlg, ShowsTheAmountThenClosesByItselfAndFliesTheCoinsToTheCounterThatCalledIt) {
  CoinRig rig(50);
  const ResSnake& res = *ResSnake::Ins();
  // The last argument is the unit, the worth of one flying coin; the label is the counter they
  // head for.
  CollectDlg::ShowDlg(100, {0, 0, 0}, rig.home->lblCoin.get(), 10);
  rig.app.Step();
  CollectDlg& d = *CollectDlg::Current();
  ASSERT_TRUE(d.IsShowing());
  EXPECT_EQ(d.lblCoin->text(), " +100");
  EXPECT_TRUE(engine::Tweens::IsTweening(d.flash.get())) << "the light turns";
  EXPECT_TRUE(CoinRig::Sounding(res.sCoinDui));
  // The total is now just over 0.7 s, short of the 0.8 s at which the dialog closes.
  rig.app.StepSeconds(0.7);
  EXPECT_TRUE(d.IsShowing());
  EXPECT_EQ(StorageSnake::GetCoin(), 50) << "nothing is credited while it shows";

  // 0.8 s after showing it closes; its exit animation ends and the coins are credited.
  rig.app.StepSeconds(0.35);
  EXPECT_FALSE(d.gameObject()->activeSelf());
  EXPECT_FALSE(engine::Tweens::IsTweening(d.flash.get())) << "the light stops with the dialog";
  // The full amount is stored at once, before any coin lands. The label catches up later, so the
  // checks on storage and on the text differ on purpose until the end.
  EXPECT_EQ(StorageSnake::GetCoin(), 150);
  const auto flying = CoinRig::Flying();
  EXPECT_EQ(flying.size(), 8u) << "100 coins in tens, at most eight";
  for (engine::SceneObject* coin : flying) {
    const engine::Vec2 at = coin->GetComponent<engine::RectTransform>()->canvasPosition();
    EXPECT_LE(std::abs(at.x), UIParticle::kScatter + 1) << "they start around the centre";
    EXPECT_LE(std::abs(at.y), UIParticle::kScatter + 1);
  }
  EXPECT_EQ(rig.HomeCoins(), "50") << "the counter waits for the coins";
  EXPECT_FALSE(CoinRig::Sounding(res.sCoins));

  // The last of the eight coins sets off 7 x 0.2 / 3 s late and flies for 0.7 s.
  rig.app.StepSeconds(1.2);
  // The last coin lands 0.47 + 0.7 = 1.17 s after the start, just inside the 1.2 s stepped here.
  EXPECT_TRUE(CoinRig::Flying().empty()) << "every coin arrived and went back to its pool";
  EXPECT_TRUE(CoinRig::Sounding(res.sCoins)) << "the arrivals chime";
  // The counter starts 0.7 s after the credit and counts for 0.8 s.
  rig.app.StepSeconds(0.4);
  // By now 1.6 s have passed since the credit, beyond the 0.7 + 0.8 = 1.5 s that the counter
  // needs.
  EXPECT_EQ(rig.HomeCoins(), "150") << "the counter counted up to the stored total";
  EXPECT_EQ(StorageSnake::GetCoin(), 150);
}

TEST(CollectDlg, TheCoinsFlyOneForEachUnitAndAtMostEight) {
  struct Case {
    int coins, unit;
    size_t flying;
  };
  // The count is coins divided by unit, rounded down and capped at eight: 300 / 2 = 150 gives 8,
  // 70 / 10 gives 7, and 5 / 10 gives none. A unit of 0 must fly nothing rather than divide by
  // zero.
  const Case cases[] = {{100, 10, 8}, {300, 2, 8}, {10, 5, 2}, {70, 10, 7}, {50, 0, 0}, {5, 10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + " in units of " + std::to_string(c.unit));
    CoinRig rig(0);
    // The reward function is called directly, without the dialog, so the credit can be checked
    // before a single frame runs.
    UIParticle::OnVideoReward(c.coins, {0, 0, 0}, rig.home->lblCoin.get(), c.unit);
    EXPECT_EQ(StorageSnake::GetCoin(), c.coins) << "credited before any animation";
    rig.app.Step();
    EXPECT_EQ(CoinRig::Flying().size(), c.flying);
    rig.app.StepSeconds(2.5);
    // The counter must reach the total even in the cases where no coin flew.
    EXPECT_EQ(rig.HomeCoins(), CoinEnglish::Ins().GetBankCoin(c.coins));
  }
}

TEST(CollectDlg, EveryRewardIsCreditedExactlyOnceHoweverTheDialogEnds) {
  struct Case {
    const char* name;
    void (*meanwhile)(CoinRig&);  ///< 0.3 s into the show
    bool showing;                 ///< the dialog shows on after it
    int credited;
  };
  // A torn-down dialog must still pay out, and a hidden layer must not hold the reward back. When
  // a second reward arrives during the first show, both are owed: 100 + 30 = 130.
  const Case cases[] = {
      {"it closes by itself", [](CoinRig&) {}, true, 100},
      {"the back key is taken and changes nothing", [](CoinRig& r) { r.app.PressBack(); }, true, 100},
      {"the dialog is torn down", [](CoinRig&) { CollectDlg::CheckDestroy(); }, false, 100},
      {"its layer is hidden", [](CoinRig& r) { r.act->DlgMgr->SetActive(false); }, true, 100},
      {"a second reward comes first",
       [](CoinRig& r) {
         CollectDlg::ShowDlg(30, {0, 0, 0}, r.home->lblCoin.get(), 10);
       },
       true, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoinRig rig(50);
    CollectDlg::ShowDlg(100, {0, 0, 0}, rig.home->lblCoin.get(), 10);
    // At 0.3 s the dialog is still up and the reward not yet credited, so whatever happens next
    // could lose it or pay it twice.
    rig.app.StepSeconds(0.3);
    c.meanwhile(rig);
    rig.app.Step();
    EXPECT_EQ(CollectDlg::Showing(), c.showing);
    rig.app.StepSeconds(3);
    EXPECT_EQ(StorageSnake::GetCoin(), 50 + c.credited);
    // Only the hidden-layer case needs this. Showing the layer again could let a leftover dialog
    // run to its end and pay a second time, which the last check rules out.
    rig.act->DlgMgr->SetActive(true);
    rig.app.StepSeconds(1);
    EXPECT_EQ(StorageSnake::GetCoin(), 50 + c.credited) << "and never again";
  }
}

TEST(Market, RowsShowEachPackWithTheTablePricesUntilTheDeviceSendsItsOwn) {
  // The amounts follow the order of ChargeData::SkuCharge(), which is also the order of the rows.
  const std::vector<std::string> coins = {"200", "500", "1,800", "4,000", "10,000", "30,000", "80,000"};
  struct Case {
    const char* name;
    std::string priceList;  ///< "" sends none
    std::vector<std::string> prices;
  };
  // The euro list leaves out coin07, so the last row must keep its table price, with its own
  // currency, among rows priced in euros.
  const Case cases[] = {
      {"no price list",
       "",
       {"US$ 0.99", "US$ 1.99", "US$ 4.99", "US$ 9.99", "US$ 19.99", "US$ 49.99", "US$ 99.99"}},
      {"prices in euros, one pack missing",
       R"({"CurrencyCode":"EUR","coin01":"0,99 €","coin02":"1,99 €","coin03":"4,99 €","coin04":"9,99 €",)"
       R"("coin05":"19,99 €","coin06":"49,99 €"})",
       {"0,99 €", "1,99 €", "4,99 €", "9,99 €", "19,99 €", "49,99 €", "US$ 99.99"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CoinRig rig;
    // The list arrives before the market opens here; the next test covers a list that arrives
    // while it is open.
    if (!c.priceList.empty()) KestrelBridge::Instance()->OnPaySkuInfo(c.priceList);
    ASSERT_TRUE(rig.app.Tap("BtnMarket"));
    rig.app.StepSeconds(0.4);
    ASSERT_TRUE(MarketDlg::Showing());
    const auto& items = MarketDlg::Current()->items;
    // The loop indexes coins and prices by row, so a different number of rows has to end the test
    // here.
    ASSERT_EQ(items.size(), coins.size());
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->sku, ChargeData::SkuCharge()[i]);
      EXPECT_EQ(items[i]->reward->text(), coins[i]) << i;
      EXPECT_EQ(items[i]->btnBuy->label->text(), c.prices[i]) << i;
    }
  }
}

TEST(Market, APriceListArrivingWhileTheMarketIsOpenRefreshesItsRows) {
  CoinRig rig;
  ASSERT_TRUE(rig.app.Tap("BtnMarket"));
  rig.app.StepSeconds(0.4);
  KestrelBridge::Instance()->OnPaySkuInfo(R"({"CurrencyCode":"JPY","coin01":"¥160"})");
  // No frame is stepped after the list arrives, so the rows must be refreshed within the call
  // itself.
  EXPECT_EQ(MarketDlg::Current()->items[0]->btnBuy->label->text(), "¥160");
  // The list has no coin02, so this row keeps the table price in US$ although the list's currency
  // is JPY.
  EXPECT_EQ(MarketDlg::Current()->items[1]->btnBuy->label->text(), "US$ 1.99");
}

TEST(Market, ABuyButtonBuysItsPackThroughTheStoreAndTheHomeCoinsShowIt) {
  for (SimAnswer answer : {SimAnswer::Success, SimAnswer::Cancel}) {
    const bool paid = answer == SimAnswer::Success;
    SCOPED_TRACE(paid ? "bought" : "cancelled");
    CoinRig rig(50);
    HomeRig::Sim().SetPurchasePolicy(answer);
    ASSERT_TRUE(rig.app.Tap("BtnMarket"));
    rig.app.StepSeconds(0.4);
    // Whatever opening the market sent is dropped, so the checks below see only what the buy tap
    // causes.
    HomeRig::Sim().ClearCalls();
    // Index 4 is the fifth pack, coin05, worth 10,000 coins: 50 + 10,000 = 10,050 when paid.
    rig.TapOn(MarketDlg::Current()->items[4]->btnBuy->gameObject());
    rig.app.Step(3);
    ASSERT_EQ(HomeRig::Sim().CallCount("PayBuyItem"), 1);
    EXPECT_EQ(HomeRig::Events(), std::vector<std::string>{"ZMarketBtnBuycoin05"});
    EXPECT_EQ(StorageSnake::GetCoin(), paid ? 10050 : 50);
    // Bought coins show after three frames, with no dialog or flight in between, unlike the
    // rewards in the other tests.
    EXPECT_EQ(rig.HomeCoins(), paid ? "10,050" : "50");
    UIToast* toast = ToastUtil::current.get();
    // With no toast the text counts as empty, so a cancelled purchase must leave no message.
    EXPECT_EQ(toast ? toast->label->text() : "", paid ? "Purchase successful!" : "");
    EXPECT_TRUE(MarketDlg::Showing()) << "the market stays open for the next purchase";
  }
}

TEST(Market, TheVideoRowFliesAHundredCoinsToTheHomeCounterOnlyWhenWatched) {
  for (SimAnswer answer : {SimAnswer::Reward, SimAnswer::Close}) {
    const bool watched = answer == SimAnswer::Reward;
    SCOPED_TRACE(watched ? "watched" : "closed");
    CoinRig rig(50);
    HomeRig::Sim().SetVideoPolicy(answer);
    ASSERT_TRUE(rig.app.Tap("BtnMarket"));
    rig.app.StepSeconds(0.4);
    HomeRig::Sim().ClearCalls();
    rig.TapOn(MarketDlg::Current()->gameObject()->FindDeep("BtnVideo"));
    rig.app.Step(3);
    const auto& call = HomeRig::Sim().Calls();
    // At least one call is required, or the loop below could pass without checking anything.
    ASSERT_GE(HomeRig::Sim().CallCount("AdvertRewardShow"), 1);
    for (const auto& c : call)
      if (c.method == "AdvertRewardShow") {
        EXPECT_EQ(std::get<std::string>(c.args.at(0)), "Market");
        EXPECT_EQ(std::get<std::string>(c.args.at(1)), "VideoCoin");
      }
    EXPECT_EQ(HomeRig::Events(), std::vector<std::string>{"ZMarketBtnVideoCoins"});
    EXPECT_EQ(CollectDlg::Showing(), watched);
    // Three seconds cover the 0.8 s show, the flight and the 1.5 s that the counter needs after
    // the credit.
    rig.app.StepSeconds(3);
    EXPECT_EQ(StorageSnake::GetCoin(), watched ? 150 : 50);
    EXPECT_EQ(rig.HomeCoins(), watched ? "150" : "50");
  }
}

TEST(VideoCoinDlg, AWatchedVideoClosesTheOfferAndFliesAHundredCoinsAClosedOneGrantsNothing) {
  struct Case {
    SimAnswer answer;
    bool offerStays;
    int coins;
    const char* toast;
  };
  // Closing the video early also closes the offer but pays nothing. Only when no video is
  // available does the offer stay open, with a toast, so the player can try again.
  const Case cases[] = {
      {SimAnswer::Reward, false, 150, ""},
      {SimAnswer::Close, false, 50, ""},
      {SimAnswer::NoFill, true, 50, "Ads is not ready"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.answer));
    CoinRig rig(50);
    HomeRig::Sim().SetVideoPolicy(c.answer);
    ASSERT_TRUE(rig.app.Tap("BtnCoin"));
    rig.app.StepSeconds(0.4);
    ASSERT_TRUE(VideoCoinDlg::Showing());
    EXPECT_EQ(VideoCoinDlg::Current()->lblTip->text(), "Watch a short video and get 100 coins!");
    HomeRig::Sim().ClearCalls();
    ASSERT_TRUE(rig.app.Tap("BtnWatch"));
    rig.app.Step(3);
    EXPECT_EQ(HomeRig::Events(), std::vector<std::string>{"ZVideoCoinConfirm"});
    EXPECT_EQ(VideoCoinDlg::Showing(), c.offerStays);
    // Every case starts from 50, so a higher final total marks the one that was rewarded and must
    // show the collect dialog.
    EXPECT_EQ(CollectDlg::Showing(), c.coins > 50);
    UIToast* toast = ToastUtil::current.get();
    const std::string shown = toast ? toast->label->text() : "";
    // Only the start of the toast is compared, so a longer message passes, and an empty
    // expectation sets no condition on the text.
    EXPECT_EQ(shown.substr(0, std::string(c.toast).size()), c.toast);
    rig.app.StepSeconds(3);
    EXPECT_EQ(StorageSnake::GetCoin(), c.coins);
    EXPECT_EQ(rig.HomeCoins(), CoinEnglish::Ins().GetBankCoin(c.coins));
  }
}

TEST(VideoCoinDlg, OpenedOverTheThemeScreenTheCoinsFlyToItsCounter) {
  CoinRig rig(50);
  // The test builds its own counter and binds it as the theme screen's label. It starts at "50" to
  // match the stored balance.
  engine::Text* themeCoins = UiBuild::Label(rig.act->theme->gameObject(), "lblCoin", "50", 24, {0.5f, 1},
                                            {0, -40}, {200, 40}, engine::TextAnchor::MiddleCenter);
  rig.act->theme->lblCoin.Reset(themeCoins);
  VideoCoinDlg::ShowDlg(1);
  rig.app.StepSeconds(0.4);
  // The success handler is called directly, so neither the watch button nor the simulated video
  // takes part.
  VideoCoinDlg::Current()->OnWatchOk();
  rig.app.StepSeconds(3);
  EXPECT_EQ(StorageSnake::GetCoin(), 150);
  // The balance is shared but only the targeted label is animated, so the theme counter moves to
  // 150 while the home label keeps its old text.
  EXPECT_EQ(themeCoins->text(), "150");
  EXPECT_EQ(rig.HomeCoins(), "50") << "the home counter was not the target";
}
