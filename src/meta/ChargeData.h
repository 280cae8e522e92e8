#pragma once
// The store's products: the coin packs with their prices and coins, and the removal of
// adverts. The table is read from the asset "shop/ChargeData" the first time any of it is
// asked for and lives for the whole run; only the device's price list (CurrencyCode and
// SkuPrice) changes afterwards. Main thread only.

#include <map>
#include <string>
#include <vector>

namespace engine {
class JsonAsset;
}

class ChargeData {
 public:
  /// The asset the table is read from.
  static constexpr const char* kAsset = "shop/ChargeData";

  /// The coin-pack SKUs in market order.
  static const std::vector<std::string>& SkuCharge();
  /// The SKU of the removal of adverts.
  static const std::string& SkuRemoveAd();
  /// SKU -> the price text shown (coin packs and the removal of adverts).
  static const std::map<std::string, std::string>& Prices();
  /// Coin-pack SKU -> coins credited.
  static const std::map<std::string, int>& Rewards();

  /// The device's currency code; the table's own until a price list arrives.
  static inline std::string CurrencyCode = "US$";
  /// SKU -> the device's price text; empty until a price list arrives.
  static inline std::map<std::string, std::string> SkuPrice;

  /// Reads the table from `asset` (the default on first use). A damaged asset is logged with
  /// its line and field and leaves the table empty, so nothing can be bought or credited.
  static bool Load(const std::string& asset = kAsset);
  /// Reads a parsed asset, as Load does.
  static bool Read(const engine::JsonAsset& asset);
};
