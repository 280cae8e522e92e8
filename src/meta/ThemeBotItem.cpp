/*
 * Shows and sells the levels of one bottle. The row keeps no copy of the level: Refresh and
 * OnBtnBuy each read it from the store. A purchase passes the top-level check and the coin check,
 * is written in one transaction, and only then are the screen's balance and the row redrawn.
 */
#include "meta/ThemeBotItem.h"

#include <exception>
#include <string>

#include "app/Toast.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/UITheme.h"
#include "meta/VideoCoinDlg.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

int ThemeBotItem::PriceShown(int lvl) {
  // The level is clamped to the table's ten entries: -1 shows the 500 of index 0, and level 10
  // shows the 20000 of index 9.
  const int last = int(LvlCharge.size()) - 1;
  return LvlCharge[size_t(lvl < 0 ? 0 : lvl > last ? last : lvl)];
}

void ThemeBotItem::OnEnable() { Refresh(); }

void ThemeBotItem::Refresh() {
  try {
    const int lvl = StorageSnake::GetBotLvl(id, 0);
    if (engine::Text* l = lblLvl.get()) l->SetText(std::to_string(lvl));
    if (engine::Text* c = lblCharge.get()) c->SetText(std::to_string(PriceShown(lvl)));
    if (engine::UiImage* bar = progress.get()) {
      bar->fillAmount = float(lvl) / float(StorageSnake::kBotLvlMax);
      bar->gameObject()->SetActive(lvl > 0);
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("bottle row not refreshed: ") + e.what());
  }
}

void ThemeBotItem::OnBtnBuy() {
  try {
    const int lvl = StorageSnake::GetBotLvl(id, 0);
    if (lvl >= StorageSnake::kBotLvlMax) {
      ToastUtil::Show(kMaxLevel);
      return;
    }
    // Only the low side is clamped, because the return above has dealt with the top. This relies
    // on kBotLvlMax not exceeding the size of LvlCharge.
    const int price = LvlCharge[size_t(lvl < 0 ? 0 : lvl)];
    OwnInfo& own = OwnInfo::Ins();
    if (own.coin < price) {
      VideoCoinDlg::ShowDlg(1);
      ToastUtil::Show(engine::Localization::Translate("ToastCoinLess"));
      return;
    }
    {
      // The coins paid and the level bought are stored together.
      engine::Transaction pay;
      const int left = StorageSnake::AddCoin(-price);
      StorageSnake::AddBotLvl(id);
      pay.Commit();
      // Updated only after Commit: an exception earlier in the block skips this line and leaves
      // the balance in memory as it was.
      own.coin = left;
    }
    if (theme) theme->InfoUpdate();
    Refresh();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("bottle upgrade failed: ") + e.what());
  }
}
