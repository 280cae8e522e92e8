#pragma once
// The gift pack sequence: purchasable bundles of coins, pre-match props and the removal of
// adverts, offered one at a time in list order. Read from a configuration asset.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class JsonAsset;
}

/// One pack of the sequence.
struct GiftCfgItem {
  int id = 0;
  /// 1: a timed pack (its countdown shows and runs); other values: untimed.
  int type = 0;
  /// Hours a timed pack stays on offer before the next one replaces it.
  int time = 0;
  /// The contents: x = kind (1 coins, 2..4 free uses of pre-match props 0..2, 5 the removal
  /// of adverts), y = amount.
  std::vector<engine::Vec2i> rewards;
  /// The crossed-out price before the discount and the price, shown by default.
  std::string prePrice, price;
  /// The discount label: an integer followed by "%".
  std::string off;
  /// The store product bought and matched when the purchase succeeds.
  std::string skuAnd;
  /// The product on another store; kept, not used.
  std::string skuIOS;
};

/// The reward kinds a pack may hold.
enum class GiftKind { Coins = 1, Prop0 = 2, Prop1 = 3, Prop2 = 4, NoAd = 5 };

class GiftConfig {
 public:
  /// The asset the scene reads the sequence from.
  static constexpr const char* kAsset = "shop/GiftConfig";

  /// The packs in offer order.
  std::vector<GiftCfgItem> items;

  /// Reads the asset `name`; a damaged asset is logged with its line and field and leaves
  /// `items` empty (no pack is offered or credited).
  bool Load(const std::string& name = kAsset);
  /// Reads a parsed asset, as Load does.
  bool Read(const engine::JsonAsset& asset);
};
