#pragma once
// The coin shop: one row per coin pack of ChargeData with its coins and its price, bought
// through the device's store, and a row of free coins for a rewarded video. The prices are
// the device's own price texts once it has sent its price list, so the market speaks the
// currency the store will charge; before that, the table's prices. The coins of a purchase
// are credited by the game activity's purchase handler when the store reports it.

#include <string>
#include <vector>

#include "app/CachedDialog.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}
class UIButton;

/// One coin pack row.
class MarketItem : public engine::Component {
 public:
  std::string sku;                      ///< one of the coin-pack SKUs (set by the layout)
  engine::Handle<engine::Text> reward;  ///< the coins of the pack
  engine::Handle<UIButton> btnBuy;      ///< its label shows the price

  /// Shows the pack's coins and price; `index` is the row's place in the dialog.
  void InfoUpdate(int index);
  /// Asks the device's store for the pack.
  void OnBtnBuy();
  /// The price text of `sku`: the device's when its price list has one, else the table's.
  static std::string PriceOf(const std::string& sku);
};

class MarketDlg : public CachedDialog<MarketDlg> {
 public:
  /// Coins of the video row and their fly unit.
  static constexpr int kVideoCoins = 100;
  static constexpr int kVideoCoinUnit = 10;

  /// The coin pack rows in market order (assigned by the layout).
  std::vector<engine::Handle<MarketItem>> items;

  /// Opens the dialog (made on first use).
  static void ShowDlg();
  /// Refreshes the rows of the open dialog (the device's price list arrived).
  static void Refresh();

  /// Every row shows its pack.
  void OnShown() override;
  /// Free coins: a rewarded video whose reward flies 100 coins to the home coin label.
  void OnBtnVideo();
};
