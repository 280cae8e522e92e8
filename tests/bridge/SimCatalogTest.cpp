// The simulated device's catalogue: the packaged one is whole, a damaged one says what is
// wrong, and a leaderboard ranks the player's best among the other players.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bridge/sim/SimCatalog.h"
#include "support/LogCapture.h"

using KestrelPlatBridge::SimBoardRow;
using KestrelPlatBridge::SimCatalog;

namespace {

TEST(SimCatalog, ThePackagedCatalogueSellsEveryProductOfTheGameWithAPrice) {
  const SimCatalog& c = SimCatalog::Get();
  EXPECT_FALSE(c.currencyCode.empty());
  // These are the product ids the game can ask for; one missing from the catalogue could not be
  // sold by the simulated store.
  for (const char* sku : {"coin01", "coin02", "coin03", "coin04", "coin05", "coin06", "coin07", "noad",
                          "gift01", "gift02", "gift03", "gift04"}) {
    const auto* p = c.Find(sku);
    // This has to stop the test, since the pointer is read on the next lines.
    ASSERT_NE(p, nullptr) << sku;
    EXPECT_FALSE(p->name.empty()) << sku;
    EXPECT_FALSE(p->price.empty()) << sku;
  }
  EXPECT_EQ(c.Find("coin99"), nullptr);
  auto list = nlohmann::json::parse(c.PriceListJson());
  // The extra member is CurrencyCode. Two products sharing an id would fall together into one
  // member of the object and make the count too small.
  EXPECT_EQ(list.size(), c.products.size() + 1);
  EXPECT_EQ(list["CurrencyCode"], c.currencyCode);
}

TEST(SimCatalog, ADamagedCatalogueSaysWhatIsWrong) {
  // Every text here is valid JSON, so the failure comes from the catalogue's own checks and not
  // from the parser. List positions in the messages count from 1: the first product is "product
  // 1".
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"([1, 2])", "is not a JSON object"},
      {R"({"products": []})", "missing text member \"currencyCode\""},
      {R"({"currencyCode": "USD"})", "missing list \"products\""},
      {R"({"currencyCode": "USD", "products": [{"sku": "a", "name": "A"}]})", "product 1 needs the texts"},
      {R"({"currencyCode": "USD", "products": [], "boards": {"b": 3}})",
       "the title of board \"b\" is not a text"},
      {R"({"currencyCode": "USD", "products": [], "rivals": [{"name": "x", "score": "high"}]})",
       "rival 1 needs a text \"name\" and a whole \"score\""},
  };
  for (const auto& c : cases) {
    // A fresh capture for each case keeps an error logged by an earlier case from satisfying this
    // one.
    testing_support::LogCapture log;
    SimCatalog out;
    EXPECT_FALSE(SimCatalog::Read(nlohmann::json::parse(c.json), &out)) << c.json;
    EXPECT_TRUE(log.Has(engine::Log::Level::Error, {SimCatalog::kAsset, c.error})) << c.json;
  }
}

TEST(SimCatalog, ThePlayersBestRanksAmongTheOthers) {
  SimCatalog c;
  // The others are given unsorted, and two of them are level at 500; these must keep their given
  // order, mid before mid2.
  c.rivals = {{"low", 100}, {"high", 900}, {"mid", 500}, {"mid2", 500}};
  // -1 means no score yet, while 0 is a real score: both put the player last, but only 0 earns a
  // rank, the fifth. With 500 the player follows 900, 500 and 500 and so ranks fourth; level
  // scores do not share a rank.
  const struct {
    int best;
    std::vector<std::string> names;
    int playerRank;
  } cases[] = {
      {-1, {"high", "mid", "mid2", "low", "You"}, 0},  // no score yet: last, without a rank
      {1000, {"You", "high", "mid", "mid2", "low"}, 1},
      {500, {"high", "mid", "mid2", "You", "low"}, 4},  // level with others: below them
      {0, {"high", "mid", "mid2", "low", "You"}, 5},
  };
  for (const auto& k : cases) {
    const std::vector<SimBoardRow> rows = c.Ranking(k.best);
    std::vector<std::string> names;
    // Starts at -1 so that a missing player row fails even where the expected rank is 0.
    int rank = -1;
    for (const SimBoardRow& r : rows) {
      names.push_back(r.name);
      if (r.player) rank = r.rank;
    }
    EXPECT_EQ(names, k.names) << k.best;
    EXPECT_EQ(rank, k.playerRank) << k.best;
  }
}

}  // namespace
