/*
 * Turns a JSON asset into the list of gift packs, all or nothing. Load empties the list and passes
 * the parsed asset to Read, which checks it while filling a local list and moves that into items
 * once the whole asset has passed. The first fault throws, is logged and makes the result false.
 */
#include "meta/GiftConfig.h"

#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"

namespace {
constexpr size_t kMaxPacks = 64;
constexpr size_t kMaxRewards = 8;
constexpr size_t kMaxText = 64;
constexpr int kMaxAmount = 100'000'000;
constexpr int kMaxHours = 24 * 365;
}  // namespace

bool GiftConfig::Load(const std::string& name) {
  items.clear();
  auto asset = engine::JsonAsset::Load(name);
  return asset && Read(*asset);
}

bool GiftConfig::Read(const engine::JsonAsset& asset) {
  using P = engine::JsonAsset::Pointer;
  // Cleared here as well as in Load, because Read can be called on its own and must not leave old
  // packs behind after a failure.
  items.clear();
  std::vector<GiftCfgItem> read;
  try {
    const P list("/items");
    const nlohmann::json* all = asset.Find(list);
    if (!asset.doc.is_object() || !all || !all->is_array())
      throw asset.Bad(P(), "needs an object with an \"items\" list");
    if (all->size() > kMaxPacks)
      throw asset.Bad(list, "holds more than " + std::to_string(kMaxPacks) + " packs");
    for (size_t i = 0; i < all->size(); ++i) {
      // Pointers grow with the nesting: the third pack is /items/2 and its id /items/2/id, which
      // tells a fault's exact place.
      const P at = list / i;
      if (!(*all)[i].is_object()) throw asset.Bad(at, "is not an object");
      GiftCfgItem g;
      g.id = asset.Int(at / "id", 0, 0, 1'000'000);
      g.type = asset.Int(at / "type", 0, 0, 100);
      g.time = asset.Int(at / "time", 0, 0, kMaxHours);
      // Hours default to 0, so a timed pack that omits them stops here. With 0 hours
      // GiftPkgLogic::FullTime would give it a single second.
      if (g.type == 1 && g.time <= 0) throw asset.Bad(at / "time", "a timed pack needs hours above 0");
      const P rewards = at / "rewards";
      const nlohmann::json* rs = asset.Find(rewards);
      if (!rs || !rs->is_array() || rs->empty())
        throw asset.Bad(rewards, "needs a list of [kind, amount] pairs");
      if (rs->size() > kMaxRewards)
        throw asset.Bad(rewards, "holds more than " + std::to_string(kMaxRewards));
      for (size_t k = 0; k < rs->size(); ++k) {
        const P r = rewards / k;
        // The pair is read by index: [1, 500] becomes x = 1, y = 500, which is 500 coins.
        if (!(*rs)[k].is_array() || (*rs)[k].size() != 2) throw asset.Bad(r, "needs a pair [kind, amount]");
        // The dialog has a slot for each of the five kinds only.
        g.rewards.push_back({asset.Int(r / 0, 0, 1, 5), asset.Int(r / 1, 0, 0, kMaxAmount)});
      }
      g.prePrice = asset.String(at / "prePrice", "", kMaxText);
      g.price = asset.String(at / "price", "", kMaxText);
      g.off = asset.String(at / "off", "", kMaxText);
      g.skuAnd = asset.String(at / "skuAnd", "", kMaxText);
      if (g.skuAnd.empty()) throw asset.Bad(at / "skuAnd", "needs the store product");
      g.skuIOS = asset.String(at / "skuIOS", "", kMaxText);
      read.push_back(std::move(g));
    }
  } catch (const engine::AssetError& e) {
    engine::Log::Error(e.what());
    return false;
  }
  items = std::move(read);
  return true;
}
