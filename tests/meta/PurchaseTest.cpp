// The game activity's purchase and price-list handlers, fed the device's messages through
// the bridge as a phone's SDK sends them: coin packs, the removal of adverts, gift packs of
// every reward kind, and messages that name nothing or are not messages at all.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "ActRig.h"
#include "app/CoinEnglish.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "meta/ChargeData.h"
#include "player/StorageSnake.h"
#include "support/LogCapture.h"

namespace {

using KestrelPlatBridge::SimAnswer;

// Each reward is a kind and an amount. Kind 1 adds coins, kinds 2 to 4 fill the three prop stocks
// in order, and kind 5 removes adverts. In the last pack the kinds 9 and 0 add nothing, so only
// its one prop of kind 2 arrives.
std::vector<GiftCfgItem> Packs() {
  GiftCfgItem all;
  all.id = 1;
  all.type = 1;
  all.time = 12;
  all.rewards = {{1, 1000}, {2, 3}, {3, 4}, {4, 5}, {5, 1}};
  all.skuAnd = "gift.all";
  GiftCfgItem noAd;
  noAd.id = 2;
  noAd.rewards = {{5, 1}};
  noAd.skuAnd = "gift.noad";
  GiftCfgItem odd;  // a kind the dialog has no slot for is passed over
  odd.id = 3;
  odd.rewards = {{9, 500}, {2, 1}, {0, 70}};
  odd.skuAnd = "gift.odd";
  return {all, noAd, odd};
}

std::array<int, 3> Props() {
  return {StorageSnake::GetInt(StorageSnake::ReadyPropKey(0), 0),
          StorageSnake::GetInt(StorageSnake::ReadyPropKey(1), 0),
          StorageSnake::GetInt(StorageSnake::ReadyPropKey(2), 0)};
}

/// The device reports a purchase: the message reaches the bridge's scene object by name.
void Deliver(ActRig& rig, const std::string& message) {
  // Goes in through the bridge instead of calling the activity's handler directly, so the route
  // from the device to the handler is tested as well.
  KestrelBridge::Instance()->OnPaySuccess(message);
  rig.app.Step();
}

/// A store's purchase message; each one a new order unless `order` names one.
std::string Bought(const std::string& sku, std::string order = "") {
  // The counter lasts for the whole process, so messages built together in one table still carry
  // different order ids.
  static int orders = 0;
  if (order.empty()) order = "GPA." + std::to_string(++orders);
  // The SKU and the order id go into the JSON unescaped, so neither may contain a quote or a
  // backslash.
  return R"({"orderId":")" + order + R"(","productId":")" + sku + R"("})";
}

// The three toasts tell the outcomes apart: a sale was credited, no product name could be read
// from the message, or the name was read but nothing is sold under it. An empty SKU counts as
// unreadable, not as unknown.
constexpr const char* kThanks = "Purchase successful!";
constexpr const char* kUnreadable = "Purchase not readable: nothing was added";
constexpr const char* kUnknown = "Unknown product: nothing was added";

}  // namespace

TEST(Purchase, EachMessageCreditsWhatItsSkuSellsOrSaysWhyNothing) {
  struct Case {
    const char* name;
    bool noAdBefore;
    std::string message;
    int coins;
    bool noAd;
    std::array<int, 3> props;
    const char* toast;
  };
  // Adverts can be removed only once, so a pack that removes them again pays
  // SnakeAct::kNoAdOwnedCoins in their place: 1000 from the pack and 4000 for the removal make
  // 5000. A message without an order id is still credited, although there is no id to recognise a
  // repeat by.
  const Case cases[] = {
      {"the smallest coin pack", false, Bought("coin01"), 200, false, {0, 0, 0}, kThanks},
      {"coin05 adds ten thousand", false, Bought("coin05"), 10000, false, {0, 0, 0}, kThanks},
      {"the largest coin pack", false, Bought("coin07"), 80000, false, {0, 0, 0}, kThanks},
      {"the removal of adverts", false, Bought("noad"), 0, true, {0, 0, 0}, kThanks},
      {"a pack of every kind", false, Bought("gift.all"), 1000, true, {3, 4, 5}, kThanks},
      {"that pack with adverts already gone", true, Bought("gift.all"), 5000, true, {3, 4, 5}, kThanks},
      {"a pack with a kind of no slot", false, Bought("gift.odd"), 0, false, {1, 0, 0}, kThanks},
      {"a store that sends no order id", false, R"({"productId":"coin02"})", 500, false, {0, 0, 0}, kThanks},
      {"an unknown SKU", false, Bought("coin99"), 0, false, {0, 0, 0}, kUnknown},
      {"an empty SKU", false, Bought(""), 0, false, {0, 0, 0}, kUnreadable},
      {"no productId", false, R"({"orderId":"GPA.X"})", 0, false, {0, 0, 0}, kUnreadable},
      {"a productId that is a number", false, R"({"productId":5})", 0, false, {0, 0, 0}, kUnreadable},
      {"not JSON", false, "productId=coin05", 0, false, {0, 0, 0}, kUnreadable},
      {"cut short", false, R"({"productId":"coin0)", 0, false, {0, 0, 0}, kUnreadable},
      {"a JSON list", false, R"(["coin05"])", 0, false, {0, 0, 0}, kUnreadable},
      {"nothing at all", false, "", 0, false, {0, 0, 0}, kUnreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    ActRig rig(Packs());
    // Written after the rig has started, so the home screen came up with adverts still on. The
    // hidden button expected below therefore depends on an update after the start.
    if (c.noAdBefore) StorageSnake::SetNoAd();
    Deliver(rig, c.message);
    EXPECT_EQ(StorageSnake::GetCoin(), c.coins);
    EXPECT_EQ(rig.home->lblCoin->text(), CoinEnglish::Ins().GetBankCoin(c.coins))
        << "the home coins show the credit at once";
    // Adverts once removed stay removed, whatever the message sells, so the state before the
    // purchase counts as well.
    EXPECT_EQ(StorageSnake::GetNoAd(), c.noAd || c.noAdBefore);
    EXPECT_EQ(rig.home->btnNoAd->activeSelf(), !(c.noAd || c.noAdBefore));
    EXPECT_EQ(Props(), c.props);
    EXPECT_EQ(ActRig::Toast(), c.toast);
  }
}

TEST(Purchase, AnOrderDeliveredAgainIsCreditedOnce) {
  struct Case {
    const char* name;
    std::string sku;
    int coins;
    std::array<int, 3> props;
    int coinsAgain;  ///< what the next order of it adds
  };
  // The gift pack earns more the second time because its first sale already removed the adverts:
  // 1000 coins at first, then 1000 + 4000, which makes 6000 in all. The coin pack simply doubles
  // from 1800 to 3600.
  const Case cases[] = {
      {"a coin pack", "coin03", 1800, {0, 0, 0}, 1800},
      {"a gift pack of every kind", "gift.all", 1000, {3, 4, 5}, 1000 + SnakeAct::kNoAdOwnedCoins},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both rows use the order id GPA.7. That works only because a new rig starts with no coins and
    // no record of credited orders.
    ActRig rig(Packs());
    Deliver(rig, Bought(c.sku, "GPA.7"));
    // The repeat must change neither coins nor props, and the player is told that the purchase was
    // already added.
    Deliver(rig, Bought(c.sku, "GPA.7"));
    EXPECT_EQ(StorageSnake::GetCoin(), c.coins);
    EXPECT_EQ(Props(), c.props);
    EXPECT_EQ(ActRig::Toast(), "This purchase was already added");
    Deliver(rig, Bought(c.sku, "GPA.8"));  // a new order of the same product is a new sale
    EXPECT_EQ(StorageSnake::GetCoin(), c.coins + c.coinsAgain);
    EXPECT_EQ(ActRig::Toast(), kThanks);
  }
}

TEST(Purchase, TheSimulatedStoreNumbersItsOrdersAcrossRuns) {
  // The simulator starts afresh in each run, but the record of the orders credited stays in
  // the store: order ids that started over would be refused as repeats.
  ActRig rig(Packs());
  // The rig and its store stay the same over both runs and only the simulator is reset. The coins
  // go from 200 to 400; a repeated order id would leave them at 200 in the second run.
  for (int run = 1; run <= 2; ++run) {
    ActRig::Sim().Reset();
    KestrelBridge::PayBuyItem("coin01");
    rig.app.Step(3);
    EXPECT_EQ(StorageSnake::GetCoin(), 200 * run);
    EXPECT_EQ(ActRig::Toast(), kThanks) << "run " << run;
  }
}

TEST(Purchase, ThePurchaseOfTheRemoveAdsButtonArrivesThroughTheDevice) {
  for (SimAnswer answer : {SimAnswer::Success, SimAnswer::Cancel}) {
    ActRig rig(Packs());
    // The answer has to be set before the button is pressed, since the purchase request goes out
    // with the press. The frames stepped afterwards give the reply time to arrive.
    ActRig::Sim().SetPurchasePolicy(answer);
    rig.home->OnBtnRemove();
    rig.app.Step(3);
    const bool paid = answer == SimAnswer::Success;
    EXPECT_EQ(StorageSnake::GetNoAd(), paid);
    EXPECT_EQ(rig.home->btnNoAd->activeSelf(), !paid);
    EXPECT_EQ(ActRig::Toast(), paid ? kThanks : "") << "a cancelled purchase says nothing";
  }
}

TEST(PriceList, TheDevicePricesReplaceTheListAndItsCurrencyCode) {
  struct Case {
    const char* name;
    std::string message;
    std::string currency;
    std::map<std::string, std::string> prices;
  };
  // The currency code is taken out of the message and does not appear among the prices. The price
  // 2.5 is a JSON number, not text, so gift.all is dropped while noad from the same message is
  // kept.
  const Case cases[] = {
      {"prices in euros",
       R"({"CurrencyCode":"EUR","gift.all":"EUR 2.79","coin01":"EUR 0.89"})",
       "EUR",
       {{"coin01", "EUR 0.89"}, {"gift.all", "EUR 2.79"}}},
      {"only the currency code empties the prices", R"({"CurrencyCode":"JPY"})", "JPY", {}},
      {"an entry that is no text is left out",
       R"({"CurrencyCode":"GBP","gift.all":2.5,"noad":"GBP 2.49"})",
       "GBP",
       {{"noad", "GBP 2.49"}}},
      {"not JSON empties the prices and keeps the currency", "EUR 2.79", "US$", {}},
      {"a list empties the prices", R"(["EUR"])", "US$", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActRig rig;
    // Known values are put in before each message. The stale entry must be gone in every case,
    // which shows that the list is replaced and not merged, while US$ must survive a message that
    // is no JSON object.
    ChargeData::CurrencyCode = "US$";
    ChargeData::SkuPrice = {{"stale", "US$ 1"}};
    KestrelBridge::Instance()->OnPaySkuInfo(c.message);
    EXPECT_EQ(ChargeData::CurrencyCode, c.currency);
    EXPECT_EQ(ChargeData::SkuPrice, c.prices);
  }
  // These fields are static and outlive the test, so the last case's values would otherwise reach
  // the tests that run after it.
  ChargeData::CurrencyCode = "US$";
  ChargeData::SkuPrice.clear();
}

TEST(ChargeTable, TheShippedTableSellsSevenCoinPacksAndTheRemovalOfAdverts) {
  const std::vector<std::string> skus = {"coin01", "coin02", "coin03", "coin04",
                                         "coin05", "coin06", "coin07"};
  EXPECT_EQ(ChargeData::SkuCharge(), skus);
  EXPECT_EQ(ChargeData::SkuRemoveAd(), "noad");
  const std::array<int, 7> coins = {200, 500, 1800, 4000, 10000, 30000, 80000};
  for (size_t i = 0; i < skus.size(); ++i) {
    EXPECT_EQ(ChargeData::Rewards().at(skus[i]), coins[i]);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the price begins with the currency.
    EXPECT_EQ(ChargeData::Prices().at(skus[i]).rfind("US$ ", 0), 0u) << skus[i];
  }
  EXPECT_EQ(ChargeData::Prices().at("noad"), "US$ 2.99");
  // The removal of adverts has a price but no coin reward, so code that looks up its coins must
  // expect to find no entry.
  EXPECT_EQ(ChargeData::Rewards().count("noad"), 0u);
}

TEST(GiftConfigAsset, TheShippedSequenceHoldsPacksOfKnownKindsWithTheirOwnProducts) {
  GiftConfig config;
  ASSERT_TRUE(config.Load());
  ASSERT_FALSE(config.items.empty());
  std::set<std::string> skus;
  for (const GiftCfgItem& g : config.items) {
    // The insertion fails on a SKU seen before. A purchase message names its product by SKU alone,
    // so two packs sharing one could not be told apart.
    EXPECT_TRUE(skus.insert(g.skuAnd).second) << g.skuAnd;
    EXPECT_EQ(ChargeData::Rewards().count(g.skuAnd), 0u) << "a pack is no coin pack";
    EXPECT_NE(g.skuAnd, ChargeData::SkuRemoveAd());
    // Reading the last character needs a non-empty text, so every shipped pack has to state its
    // discount, in the form -50%.
    EXPECT_EQ(g.off.back(), '%');
    // Packs of type 1 run on a countdown given in hours, so zero is not allowed for them. Other
    // types are left unchecked because they may have no time limit.
    if (g.type == 1) {
      EXPECT_GT(g.time, 0);
    }
  }
}
