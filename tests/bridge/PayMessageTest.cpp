// Purchase and price-list messages come from outside the game: good ones are read, and
// anything malformed is rejected whole with an error line.

#include <gtest/gtest.h>

#include "bridge/PayMessage.h"
#include "engine/core/Log.h"

using KestrelPlatBridge::PayMessage;

namespace {
// Counts the error lines that reading a message logs, so that a test can tell a rejection with a
// report from a silent one.
class PayMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink holds this fixture's address and stays set in the log until it is replaced, so
    // TearDown must clear it before the fixture is destroyed.
    engine::Log::SetSink([this](engine::Log::Level level, std::string_view) {
      if (level == engine::Log::Level::Error) ++errors;
    });
  }
  void TearDown() override { engine::Log::SetSink({}); }
  int errors = 0;
};
}  // namespace

// Further members of any type must neither spoil the message nor log an error, so a store may send
// more than the game reads.
TEST_F(PayMessageTest, ProductIdIsReadAndOtherMembersIgnored) {
  EXPECT_EQ(PayMessage::ProductId(R"({"productId":"coins_3","orderId":"A-1","purchaseTime":17})"), "coins_3");
  EXPECT_EQ(errors, 0);
}

TEST_F(PayMessageTest, MalformedPurchaseMessagesAreRejected) {
  const char* bad[] = {
      "",                           // nothing
      "productId=coins_3",          // not JSON
      R"({"productId":"coins_3")",  // cut short
      R"(["coins_3"])",             // not an object
      R"("coins_3")",               // a bare text
      R"({})",                      // no productId
      R"({"productId":42})",        // not a text
      R"({"productId":null})",
      R"({"productId":""})",           // names nothing
      "{\"productId\":\"\xff\xfe\"}",  // not UTF-8
  };
  for (const char* m : bad) {
    SCOPED_TRACE(m);
    // The count starts again for each message, because exactly one error is due each time. A
    // single total could hide one silent rejection behind another that logs twice.
    errors = 0;
    EXPECT_FALSE(PayMessage::ProductId(m).has_value());
    EXPECT_EQ(errors, 1);
  }
}

// The currency code sits in the same object as the products, so it has to be taken out of the
// prices: three members give two prices.
TEST_F(PayMessageTest, PriceListSplitsPricesFromTheCurrencyCode) {
  auto list = PayMessage::SkuPrices(R"({"coins_1":"$0.99","noads":"$2.99","CurrencyCode":"USD"})");
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->prices.size(), 2u);
  EXPECT_EQ(list->prices.at("coins_1"), "$0.99");
  EXPECT_EQ(list->prices.at("noads"), "$2.99");
  EXPECT_EQ(list->currencyCode, "USD");
}

TEST_F(PayMessageTest, PriceListWithOnlyTheCurrencyCodeHasNoPrices) {
  auto list = PayMessage::SkuPrices(R"({"CurrencyCode":"EUR"})");
  ASSERT_TRUE(list.has_value());
  EXPECT_TRUE(list->prices.empty());
  EXPECT_EQ(list->currencyCode, "EUR");
}

// A missing code is no error. It stays an empty optional, and the price text is accepted with its
// decimal comma and euro sign.
TEST_F(PayMessageTest, PriceListWithoutCurrencyCodeLeavesItUnset) {
  auto list = PayMessage::SkuPrices(R"({"coins_1":"0,99 €"})");
  ASSERT_TRUE(list.has_value());
  EXPECT_FALSE(list->currencyCode.has_value());
}

TEST_F(PayMessageTest, MalformedPriceListsAreRejectedWhole) {
  // "null" and "[]" are valid JSON but no objects. In the case with "CurrencyCode":7 the price
  // before it is good, yet it must not come back as part of a partial list.
  const char* bad[] = {
      "",
      "null",
      "[]",
      R"({"coins_1":"$0.99")",
      R"({"coins_1":0.99})",
      R"({"coins_1":"$0.99","CurrencyCode":7})",
      R"({"coins_1":{"price":"$0.99"}})",
  };
  for (const char* m : bad) {
    SCOPED_TRACE(m);
    errors = 0;
    EXPECT_FALSE(PayMessage::SkuPrices(m).has_value());
    EXPECT_EQ(errors, 1);
  }
}
