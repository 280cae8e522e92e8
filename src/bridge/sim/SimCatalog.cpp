/*
 * Turns the JSON that describes the simulated store and leaderboards into a catalogue and answers
 * lookups on it. Get parses the asset once through Read; the const methods work only on the
 * members Read filled, so they also cope with a catalogue that was filled in part. Products and
 * rivals stay in the order of their lists, and a lookup takes the first match.
 */
#include "bridge/sim/SimCatalog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace KestrelPlatBridge {

namespace {

// The constant false lets a check in Read log its message and leave in one statement.
bool Fail(const std::string& what) {
  engine::Log::Error(std::string("asset ") + SimCatalog::kAsset + ": " + what);
  return false;
}

// Writes `out` only on success. Nothing is converted: a price given as the number 1.99 is refused,
// the text "1.99" is taken.
bool TextMember(const nlohmann::json& o, const char* member, std::string* out) {
  auto it = o.find(member);
  if (it == o.end() || !it->is_string()) return false;
  *out = it->get<std::string>();
  return true;
}

}  // namespace

const SimCatalog& SimCatalog::Get() {
  static const SimCatalog catalog = [] {
    SimCatalog c;
    // Read's result is ignored: what it stored before failing stays in the catalogue, and without
    // JSON the catalogue stays empty.
    if (auto json = engine::Assets::LoadJson(kAsset)) Read(*json, &c);
    return c;
  }();
  return catalog;
}

// Stops at the first malformed part. If the third product is bad, the first two stay in `out`,
// while board titles and rivals stay empty.
bool SimCatalog::Read(const nlohmann::json& json, SimCatalog* out) {
  *out = SimCatalog{};
  if (!json.is_object()) return Fail("is not a JSON object");
  if (!TextMember(json, "currencyCode", &out->currencyCode))
    return Fail("missing text member \"currencyCode\"");
  auto products = json.find("products");
  if (products == json.end() || !products->is_array()) return Fail("missing list \"products\"");
  for (size_t i = 0; i < products->size(); ++i) {
    const nlohmann::json& p = (*products)[i];
    SimProduct product;
    if (!p.is_object() || !TextMember(p, "sku", &product.sku) || !TextMember(p, "name", &product.name) ||
        !TextMember(p, "price", &product.price))
      return Fail("product " + std::to_string(i + 1) + " needs the texts \"sku\", \"name\" and \"price\"");
    out->products.push_back(std::move(product));
  }
  // Boards and rivals may be absent; only a wrong type is an error.
  auto boards = json.find("boards");
  if (boards != json.end()) {
    if (!boards->is_object()) return Fail("\"boards\" is not an object of board titles");
    for (auto& [id, title] : boards->items()) {
      if (!title.is_string()) return Fail("the title of board \"" + id + "\" is not a text");
      out->boardTitles.emplace_back(id, title.get<std::string>());
    }
  }
  auto rivals = json.find("rivals");
  if (rivals != json.end()) {
    if (!rivals->is_array()) return Fail("\"rivals\" is not a list");
    for (size_t i = 0; i < rivals->size(); ++i) {
      const nlohmann::json& r = (*rivals)[i];
      SimRival rival;
      auto score = r.is_object() ? r.find("score") : r.end();
      if (!r.is_object() || !TextMember(r, "name", &rival.name) || score == r.end() ||
          !score->is_number_integer())
        return Fail("rival " + std::to_string(i + 1) + " needs a text \"name\" and a whole \"score\"");
      rival.score = score->get<int>();
      out->rivals.push_back(std::move(rival));
    }
  }
  return true;
}

const SimProduct* SimCatalog::Find(const std::string& sku) const {
  auto it = std::find_if(products.begin(), products.end(), [&](const SimProduct& p) { return p.sku == sku; });
  // The pointer leads into `products`, so it holds only while that list is unchanged.
  return it == products.end() ? nullptr : &*it;
}

std::string SimCatalog::PriceListJson() const {
  nlohmann::json list = nlohmann::json::object();
  for (const SimProduct& p : products) list[p.sku] = p.price;
  // Written last, so it replaces the price of a product whose SKU is the same text.
  list["CurrencyCode"] = currencyCode;
  return list.dump();
}

std::string SimCatalog::BoardTitle(const std::string& board) const {
  for (const auto& [id, title] : boardTitles)
    if (id == board) return title;
  return board;
}

std::vector<SimBoardRow> SimCatalog::Ranking(int playerBest) const {
  std::vector<SimBoardRow> rows;
  for (const SimRival& r : rivals) rows.push_back({0, r.name, r.score, false});
  // Stable, so rivals level with each other keep the catalogue's order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const SimBoardRow& a, const SimBoardRow& b) { return a.score > b.score; });
  SimBoardRow self{0, kPlayerName, std::max(playerBest, 0), true};
  if (playerBest >= 0) {
    // Strictly less, so the player lands after equals: with rivals at 900, 500 and 500, a best of
    // 500 gets rank 4 and a best of 700 rank 2.
    auto at =
        std::find_if(rows.begin(), rows.end(), [&](const SimBoardRow& r) { return r.score < playerBest; });
    rows.insert(at, self);
  }
  // Ranks are given before a player without a score is appended, so that row keeps rank 0.
  for (size_t i = 0; i < rows.size(); ++i) rows[i].rank = int(i) + 1;
  if (playerBest < 0) rows.push_back(self);
  return rows;
}

}  // namespace KestrelPlatBridge
