#pragma once
// The gift pack dialog: the pack's contents (one slot per reward kind), its discount, its
// price before and after the discount, its countdown when it is timed, and the buy button.
// Prices come from the configuration unless the device reported prices in a currency other
// than US$: then the device's price is shown and the price before the discount is worked
// out from it. The purchase goes through the device; its success handler credits the pack.

#include <string>
#include <vector>

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"
#include "meta/GiftConfig.h"

namespace engine {
class Text;
}
class UIAtlas;

class GiftPkgDlg : public CachedDialog<GiftPkgDlg> {
 public:
  /// The reward slots, slot k - 1 for kind k (assigned by the layout).
  std::vector<engine::Handle<UIAtlas>> items;
  /// The countdown, shown for a timed pack.
  engine::Handle<UIAtlas> lblTimer;
  /// The discount label, the price and the crossed-out price before the discount.
  engine::Handle<engine::Text> off, price, prePrice;
  /// Seconds left on the dialog's own copy of the countdown.
  float timeLast = 0;
  /// The pack shown.
  GiftCfgItem item;

  /// Opens the dialog for `item` with `timeLast` seconds left on its countdown.
  static void ShowDlg(const GiftCfgItem& item, int timeLast);
  /// Fills the slots, the prices and the countdown.
  void OnShown() override;
  /// Runs the countdown of a timed pack.
  void Update() override;
  /// Shows the device's prices when they are in a currency other than US$.
  void UpdatePrice();
  /// Closes and asks the device to buy the pack.
  void OnBtnBuy();

  /// The price before a discount of `off` ("-50%") of the device's `price` (the currency
  /// code `currency` and a number): the code and the whole price when the price is whole,
  /// else the code and the price with two decimals, rounded up to .99 when it lies above
  /// .80. False when the price or the discount does not read as a number.
  static bool PriceBefore(const std::string& price, const std::string& currency, const std::string& off,
                          std::string* before);

 private:
  int shownSecond_ = -1;
};
