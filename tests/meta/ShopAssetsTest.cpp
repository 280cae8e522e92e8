// The product table and the gift pack sequence as their readers take them: the shipped
// assets, and damaged ones, which are refused whole with an error naming the asset, the
// line and the field, so nothing half-read can be sold or credited.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/JsonAsset.h"
#include "meta/ChargeData.h"
#include "meta/GiftConfig.h"
#include "support/LogCapture.h"

using testing_support::LogCapture;

namespace {

// Parsing has to succeed here: the damaged texts are valid JSON whose fault lies in their content.
// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value, so a
// failed parse yields an empty asset instead of reading an empty optional.
engine::JsonAsset Parsed(const std::string& text) {
  auto a = engine::JsonAsset::Parse("shop/Test", text);
  EXPECT_TRUE(a.has_value()) << text;
  return a ? *a : engine::JsonAsset{};
}

struct Damaged {
  const char* name;
  std::string text;
  std::string where;  ///< a piece of the error: its line and field
};

}  // namespace

TEST(GiftConfigAsset, ADamagedSequenceIsRefusedWholeWithItsLineAndField) {
  // Used twice: as the sound item ahead of a broken one, where it must not survive the refusal,
  // and alone at the end.
  const std::string good =
      R"({"id": 1, "type": 1, "time": 12, "rewards": [[1, 100]], "off": "-50%", "skuAnd": "g1"})";
  const Damaged cases[] = {
      {"no list", R"({"packs": []})", "needs an object"},
      {"a kind without a slot", "{\"items\": [" + good + ",\n {\"skuAnd\": \"g2\", \"rewards\": [[6, 1]]}]}",
       "line 2, field items/1/rewards/0/0"},
      {"a reward that is no pair", "{\"items\": [\n{\"skuAnd\": \"g2\", \"rewards\": [[1]]}]}",
       "line 2, field items/0/rewards/0"},
      {"no rewards", "{\"items\": [\n{\"skuAnd\": \"g2\", \"rewards\": []}]}",
       "line 2, field items/0/rewards"},
      {"no product", "{\"items\": [\n{\"rewards\": [[1, 5]]}]}", "field items/0/skuAnd"},
      {"a timed pack of no hours", "{\"items\": [\n{\"type\": 1, \"skuAnd\": \"g\", \"rewards\": [[1, 5]]}]}",
       "field items/0/time"},
      {"an amount that is text", "{\"items\": [\n{\"skuAnd\": \"g\", \"rewards\": [[1, \"5\"]]}]}",
       "field items/0/rewards/0/1"},
  };
  for (const Damaged& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    GiftConfig config;
    // The config starts with one item, so the empty list below shows that a refused Read clears
    // old contents and does not merely add nothing.
    config.items.resize(1);
    EXPECT_FALSE(config.Read(Parsed(c.text)));
    EXPECT_TRUE(config.items.empty());
    EXPECT_TRUE(log.Has(engine::Log::Level::Error, {"shop/Test", c.where})) << c.where;
  }
  // The sound item on its own must be accepted, which ties the refusals above to their faults and
  // not to the common wrapping.
  GiftConfig config;
  ASSERT_TRUE(config.Read(Parsed("{\"items\": [" + good + "]}")));
  ASSERT_EQ(config.items.size(), 1u);
  EXPECT_EQ(config.items[0].rewards, (std::vector<engine::Vec2i>{{1, 100}}));
  EXPECT_EQ(config.items[0].skuAnd, "g1");
}

TEST(ChargeTable, ADamagedTableSellsNothing) {
  const Damaged cases[] = {
      {"no packs", R"({"removeAd": {"sku": "noad"}})", "field packs"},
      {"a pack without coins",
       "{\"packs\": [\n{\"sku\": \"c1\", \"coins\": 0}], \"removeAd\": {\"sku\": \"noad\"}}",
       "line 2, field packs/0/coins"},
      {"a SKU twice",
       "{\"packs\": [{\"sku\": \"c1\", \"coins\": 5},\n{\"sku\": \"c1\", \"coins\": 6}], \"removeAd\": "
       "{\"sku\": \"n\"}}",
       "line 2, field packs/1/sku"},
      {"the removal of adverts as a coin pack",
       "{\"packs\": [{\"sku\": \"c1\", \"coins\": 5}],\n\"removeAd\": {\"sku\": \"c1\"}}",
       "field removeAd/sku"},
      {"no removal of adverts", R"({"packs": [{"sku": "c1", "coins": 5}]})", "field removeAd"},
  };
  for (const Damaged& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_FALSE(ChargeData::Read(Parsed(c.text)));
    // The table is reached through static calls, so what one Read leaves is seen by the next case.
    // All three answers must be empty: a coin pack list without its rewards, or the reverse, would
    // be half a table.
    EXPECT_TRUE(ChargeData::Rewards().empty());
    EXPECT_TRUE(ChargeData::SkuCharge().empty());
    EXPECT_TRUE(ChargeData::SkuRemoveAd().empty());
    EXPECT_TRUE(log.Has(engine::Log::Level::Error, {"shop/Test", c.where})) << c.where;
  }
  ASSERT_TRUE(ChargeData::Load());  // the shipped table again, for the other tests
  EXPECT_EQ(ChargeData::SkuCharge().size(), 7u);
}
