/*
 * Parses the device's purchase and price-list texts with nlohmann::json without letting it throw.
 * Each reader starts with ParseObject, then checks the members it needs before taking a value out.
 */
#include "bridge/PayMessage.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace KestrelPlatBridge {

namespace {
/// The message as a JSON object, or null with an error line naming `what`.
std::optional<nlohmann::json> ParseObject(const std::string& message, const char* what) {
  // With exceptions off, broken text yields a discarded value, which is not an object, so it takes
  // the same path as valid JSON such as [1].
  nlohmann::json json = nlohmann::json::parse(message, nullptr, /*allow_exceptions=*/false);
  if (json.is_object()) return json;
  engine::Log::Error(std::string(what) + " is not a JSON object, ignored: " + message.substr(0, 200));
  return std::nullopt;
}
}  // namespace

std::optional<std::string> PayMessage::ProductId(const std::string& message) {
  auto json = ParseObject(message, "purchase message");
  if (!json) return std::nullopt;
  auto it = json->find("productId");
  // The type is tested before get_ref, which throws on a mismatch; {"productId": 42} is therefore
  // logged and gives null.
  if (it == json->end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
    engine::Log::Error("purchase message without a productId, ignored: " + message.substr(0, 200));
    return std::nullopt;
  }
  return it->get<std::string>();
}

std::string PayMessage::OrderId(const std::string& message) {
  auto json = ParseObject(message, "purchase message");
  if (!json) return {};
  auto it = json->find("orderId");
  // A missing or non-text orderId gives an empty string without a log line.
  return it != json->end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<SkuPriceList> PayMessage::SkuPrices(const std::string& message) {
  auto json = ParseObject(message, "price list");
  if (!json) return std::nullopt;
  SkuPriceList list;
  for (auto& [key, value] : json->items()) {
    if (!value.is_string()) {
      engine::Log::Error("price list member \"" + key + "\" is not a text, list ignored");
      // One bad member drops the entries already read: {"a": "1.99", "b": 2} gives null, while {}
      // gives an empty list.
      return std::nullopt;
    }
    if (key == "CurrencyCode")
      list.currencyCode = value.get<std::string>();
    else
      list.prices[key] = value.get<std::string>();
  }
  return list;
}

}  // namespace KestrelPlatBridge
