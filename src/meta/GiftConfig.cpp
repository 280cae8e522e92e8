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
  using P = engine::JsonAsset::Pointer;
  items.clear();
  auto a = engine::JsonAsset::Load(name);
  if (!a) return false;
  std::vector<GiftCfgItem> read;
  try {
    const P list("/items");
    const nlohmann::json* all = a->Find(list);
    if (!a->doc.is_object() || !all || !all->is_array())
      throw a->Bad(P(), "needs an object with an \"items\" list");
    if (all->size() > kMaxPacks)
      throw a->Bad(list, "holds more than " + std::to_string(kMaxPacks) + " packs");
    for (size_t i = 0; i < all->size(); ++i) {
      const P at = list / i;
      if (!(*all)[i].is_object()) throw a->Bad(at, "is not an object");
      GiftCfgItem g;
      g.id = a->Int(at / "id", 0, 0, 1'000'000);
      g.type = a->Int(at / "type", 0, 0, 100);
      g.time = a->Int(at / "time", 0, 0, kMaxHours);
      if (g.type == 1 && g.time <= 0) throw a->Bad(at / "time", "a timed pack needs hours above 0");
      const P rewards = at / "rewards";
      const nlohmann::json* rs = a->Find(rewards);
      if (!rs || !rs->is_array() || rs->empty())
        throw a->Bad(rewards, "needs a list of [kind, amount] pairs");
      if (rs->size() > kMaxRewards) throw a->Bad(rewards, "holds more than " + std::to_string(kMaxRewards));
      for (size_t k = 0; k < rs->size(); ++k) {
        const P r = rewards / k;
        if (!(*rs)[k].is_array() || (*rs)[k].size() != 2) throw a->Bad(r, "needs a pair [kind, amount]");
        // The dialog has a slot for each of the five kinds only.
        g.rewards.push_back({a->Int(r / 0, 0, 1, 5), a->Int(r / 1, 0, 0, kMaxAmount)});
      }
      g.prePrice = a->String(at / "prePrice", "", kMaxText);
      g.price = a->String(at / "price", "", kMaxText);
      g.off = a->String(at / "off", "", kMaxText);
      g.skuAnd = a->String(at / "skuAnd", "", kMaxText);
      if (g.skuAnd.empty()) throw a->Bad(at / "skuAnd", "needs the store product");
      g.skuIOS = a->String(at / "skuIOS", "", kMaxText);
      read.push_back(std::move(g));
    }
  } catch (const engine::AssetError& e) {
    engine::Log::Error(e.what());
    return false;
  }
  items = std::move(read);
  return true;
}
