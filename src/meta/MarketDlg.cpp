/*
 * Fills the coin shop's rows and starts purchases and the reward video. Each showing has every row
 * look its SKU up in ChargeData for coins and price; Refresh repeats that on an open dialog.
 * Buying only sends the request to the bridge, and no coins are added here.
 */
#include "meta/MarketDlg.h"

#include "app/CoinEnglish.h"
#include "app/UIButton.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "match/ResSnake.h"
#include "meta/ChargeData.h"
#include "meta/CollectDlg.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"

void MarketItem::InfoUpdate(int index) {
  const auto& rewards = ChargeData::Rewards();
  const auto coins = rewards.find(sku);
  if (coins == rewards.end()) {
    engine::Log::Error("market row " + std::to_string(index) + " sells " + sku + ", which is no coin pack");
    gameObject()->SetActive(false);
    return;
  }
  // Undoes an earlier hiding, in case the row was given a valid SKU since.
  gameObject()->SetActive(true);
  if (engine::Text* t = reward.get()) t->SetText(CoinEnglish::Ins().GetBankCoin(coins->second));
  if (UIButton* b = btnBuy.get()) b->SetText(PriceOf(sku));
}

void MarketItem::OnBtnBuy() {
  KestrelBridge::PayBuyItem(sku);
  KestrelBridge::AnalysisLog("ZMarketBtnBuy" + sku);
}

// A SKU that neither table knows gives an empty text.
std::string MarketItem::PriceOf(const std::string& sku) {
  if (auto device = ChargeData::SkuPrice.find(sku); device != ChargeData::SkuPrice.end())
    return device->second;
  const auto& prices = ChargeData::Prices();
  const auto table = prices.find(sku);
  return table == prices.end() ? std::string() : table->second;
}

void MarketDlg::ShowDlg() {
  if (const ResSnake* res = ResSnake::Ins(); res && !res->layMarket.empty())
    Open(res->layMarket, SnakeAct::Ins);
  else
    engine::Log::Error("MarketDlg: no layout to make the dialog from");
}

void MarketDlg::Refresh() {
  // A closed dialog needs nothing, as its next OnShown fills the rows.
  if (Showing()) Current()->OnShown();
}

void MarketDlg::OnShown() {
  for (size_t i = 0; i < items.size(); ++i)
    if (MarketItem* item = items[i].get()) item->InfoUpdate(int(i));
}

void MarketDlg::OnBtnVideo() {
  KestrelBridge::AdvertRewardShow("Market", "VideoCoin", [] {
    // Looked up when the reward arrives rather than when the video starts, so no pointer to the
    // label is held meanwhile; without a home screen it is null.
    engine::Text* target =
        SnakeAct::Ins && SnakeAct::Ins->home ? SnakeAct::Ins->home->lblCoin.get() : nullptr;
    CollectDlg::ShowDlg(kVideoCoins, {0, 0, 0}, target, kVideoCoinUnit);
  });
  KestrelBridge::AnalysisLog("ZMarketBtnVideoCoins");
}
