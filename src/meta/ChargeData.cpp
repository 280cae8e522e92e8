/*
 * Keeps the shop's product table in one function-local static and fills it from a JSON asset. The
 * accessors go through Data(), which loads on the first question; Load parses the asset and hands
 * it to Read, which checks it field by field. A failed read leaves an empty table that still
 * counts as loaded.
 */
#include "meta/ChargeData.h"

#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"

namespace {

struct Table {
  bool loaded = false;
  std::vector<std::string> skuCharge;
  std::string skuRemoveAd;
  std::map<std::string, std::string> prices;
  std::map<std::string, int> rewards;
};

Table& Stored() {
  static Table table;
  return table;
}

const Table& Data() {
  if (!Stored().loaded) ChargeData::Load();
  return Stored();
}

constexpr size_t kMaxText = 64;
constexpr size_t kMaxPacks = 32;
constexpr int kMaxCoins = 100'000'000;

}  // namespace

// These references point into the one static table: they outlive a later Load, but that call
// replaces the contents, so iterators and references to single entries must not be kept across it.
const std::vector<std::string>& ChargeData::SkuCharge() { return Data().skuCharge; }
const std::string& ChargeData::SkuRemoveAd() { return Data().skuRemoveAd; }
const std::map<std::string, std::string>& ChargeData::Prices() { return Data().prices; }
const std::map<std::string, int>& ChargeData::Rewards() { return Data().rewards; }

bool ChargeData::Load(const std::string& asset) {
  Stored() = Table{};
  Stored().loaded = true;  // a damaged asset is reported once, not on every question
  auto parsed = engine::JsonAsset::Load(asset);
  return parsed && Read(*parsed);
}

bool ChargeData::Read(const engine::JsonAsset& asset) {
  using P = engine::JsonAsset::Pointer;
  Table& out = Stored();
  out = Table{};
  out.loaded = true;
  // Filled aside and moved into the shared table at the end, so an error at the third pack drops
  // the first two as well.
  Table t;
  t.loaded = true;
  try {
    if (!asset.doc.is_object()) throw asset.Bad(P(), "needs an object with \"packs\" and \"removeAd\"");
    const std::string currency = asset.String(P("/currencyCode"), "US$", kMaxText);
    const P list("/packs");
    const nlohmann::json* packs = asset.Find(list);
    if (!packs || !packs->is_array()) throw asset.Bad(list, "needs a list of packs");
    if (packs->size() > kMaxPacks)
      throw asset.Bad(list, "holds more than " + std::to_string(kMaxPacks) + " packs");
    for (size_t i = 0; i < packs->size(); ++i) {
      const P at = list / i;
      const std::string sku = asset.String(at / "sku", "", kMaxText);
      if (sku.empty()) throw asset.Bad(at / "sku", "needs a SKU");
      // Every earlier pack has an entry in rewards, so the map doubles as the set of SKUs seen so
      // far.
      if (t.rewards.count(sku)) throw asset.Bad(at / "sku", "repeats the SKU " + sku);
      t.skuCharge.push_back(sku);
      t.prices[sku] = asset.String(at / "price", "", kMaxText);
      t.rewards[sku] = asset.Int(at / "coins", 0, 1, kMaxCoins);
    }
    const P noAd("/removeAd");
    t.skuRemoveAd = asset.String(noAd / "sku", "", kMaxText);
    if (t.skuRemoveAd.empty()) throw asset.Bad(noAd, "needs the SKU of the removal of adverts");
    // Both kinds of product share the prices map, so a common SKU would overwrite the pack's price
    // just below.
    if (t.rewards.count(t.skuRemoveAd)) throw asset.Bad(noAd / "sku", "is also a coin pack");
    t.prices[t.skuRemoveAd] = asset.String(noAd / "price", "", kMaxText);
    // Assigned after the last check, so a damaged asset leaves the currency code as it was.
    CurrencyCode = currency;
  } catch (const engine::AssetError& e) {
    engine::Log::Error(e.what());
    return false;
  }
  out = std::move(t);
  return true;
}
