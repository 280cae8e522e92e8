#pragma once
// Reading the purchase and price-list messages the device sends. They come from outside
// the game, so anything malformed is logged and rejected as a whole: the caller then
// changes nothing.

#include <map>
#include <optional>
#include <string>

namespace KestrelPlatBridge {

/// A price list: display price by SKU, and the currency code when the device gave one.
struct SkuPriceList {
  std::map<std::string, std::string> prices;
  std::optional<std::string> currencyCode;
};

class PayMessage {
 public:
  /// The SKU bought, from the purchase message's text member "productId" (other members
  /// are ignored). Null when the text is not a JSON object or has no non-empty text
  /// "productId".
  static std::optional<std::string> ProductId(const std::string& message);
  /// The store's id of the order, from the text member "orderId"; empty when the message
  /// carries none (or is not a JSON object). A store sends each order's id once per
  /// purchase, and again only when it delivers the same purchase again.
  static std::string OrderId(const std::string& message);
  /// The price list: every member a SKU with its display price as text, except
  /// "CurrencyCode", the currency of the prices. Null when the text is not a JSON object or
  /// any member is not a text.
  static std::optional<SkuPriceList> SkuPrices(const std::string& message);
};

}  // namespace KestrelPlatBridge
