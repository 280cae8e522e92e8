/*
 * Runs the prop selection before a match, keeping two balances apart: the OwnInfo snapshot, which
 * drops as props are reserved, and the stored one, which changes only at the start. The rows call
 * back into OnItemCoin or OnItemNum, and these toggle the row and redraw it. Starting spends the
 * selected props and copies the selection to SnakeData; closing reloads the snapshot from the
 * store.
 */
#include "meta/ReadyDlg.h"

#include <string>
#include <utility>

#include "app/CoinEnglish.h"
#include "app/Toast.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "match/ResSnake.h"
#include "match/SnakeData.h"
#include "meta/ReadyItem.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

void ReadyDlg::ShowDlg(std::function<void()> onStart, UIDialog* overDlg) {
  if (!ResSnake::Ins()) {
    engine::Log::Error("ReadyDlg: no resources to make the dialog from");
    return;
  }
  // The setup captures the parameters by reference and moves onStart out, so it has to run before
  // this call returns.
  Open(ResSnake::Ins()->layReady, home.screen.get(), [&](ReadyDlg& d) {
    d.onStart = std::move(onStart);
    d.overDlg.Reset(overDlg);
  });
}

ReadyItem* ReadyDlg::Item(int index) const {
  return index >= 0 && size_t(index) < items.size() ? items[size_t(index)].get() : nullptr;
}

void ReadyDlg::OnCreate(Activity* context) {
  UIDialog::OnCreate(context);
  for (size_t i = 0; i < items.size(); ++i)
    if (ReadyItem* item = items[i].get()) item->Init(this, int(i));
}

void ReadyDlg::OnShown() {
  // Set before the rows are redrawn, because each row's lock test reads it.
  level = home.level ? home.level() : 0;
  for (auto& h : items)
    if (ReadyItem* item = h.get()) {
      // The rows outlive a closing, so the last selection has to be cleared before CheckState
      // draws it.
      item->inUse = false;
      item->CheckState();
    }
}

void ReadyDlg::CheckAll() {
  for (auto& h : items)
    if (ReadyItem* item = h.get()) item->CheckState();
}

void ReadyDlg::Report(const char* event, int index) {
  KestrelBridge::AnalysisLog(std::string(event) + std::to_string(index));
}

void ReadyDlg::OnItemCoin(int index) {
  ReadyItem* item = Item(index);
  if (!item) return;
  OwnInfo& own = OwnInfo::Ins();
  // Only selecting needs enough coins. Deselecting must pass at any balance, since the price has
  // already been taken off.
  if (!item->inUse && own.coin < item->amount) {
    ToastUtil::Show(engine::Localization::Translate("ToastCoinLess"));
    return;
  }
  item->inUse = !item->inUse;
  // With 100 coins and a price of 80, selecting leaves 20 in the snapshot and deselecting brings
  // back 100.
  own.coin += item->inUse ? -item->amount : item->amount;
  if (engine::Text* coinLabel = home.lblCoin.get())
    coinLabel->SetText(CoinEnglish::Ins().GetBankCoin(own.coin));
  // The reservation changes what the other coin props can afford.
  CheckAll();
  Report(item->inUse ? kEventSelect : kEventUnSelect, index);
}

void ReadyDlg::OnItemNum(int index) {
  ReadyItem* item = Item(index);
  if (!item) return;
  item->inUse = !item->inUse;
  // No coins move here, so the other rows keep their state and only this one is redrawn.
  item->CheckState();
  Report(item->inUse ? kEventSelect : kEventUnSelect, index);
}

void ReadyDlg::OnBtnStart() {
  if (UIDialog* over = overDlg.get()) over->Dismiss();
  Dismiss();
  // The start action only begins the screen fade; the match is built once the steps below
  // have handed it the props.
  if (onStart) onStart();
  // A missing row gives null and counts as not selected.
  ReadyItem* rows[3] = {Item(0), Item(1), Item(2)};
  auto selected = [&](int i) { return rows[i] && rows[i]->inUse; };
  {
    // The free uses spent and the coins paid are stored together.
    engine::Transaction spend;
    // OnUse returns 0 for a row that spends a free use, so the sum holds only the paid ones: one
    // free row and one priced at 80 give 80.
    int sum = 0;
    for (auto& h : items)
      if (ReadyItem* item = h.get(); item && item->inUse) sum += item->OnUse();
    // The stored balance still includes the reserved coins, so the whole sum comes off here. The
    // snapshot is replaced by the result, not reduced again: a stored 100 less 80 matches the 20
    // already shown.
    OwnInfo::Ins().coin = StorageSnake::AddCoin(-sum);
    spend.Commit();
  }
  SnakeData& data = SnakeData::Ins();
  // All three flags are written, selected or not, so none carries over from an earlier match.
  data.propMagic = selected(0);
  data.propDun = selected(1);
  data.propMul5 = selected(2);
  KestrelBridge::AnalysisLog(kEventStart);
}

void ReadyDlg::OnBtnClose() {
  Dismiss();
  // The reserved prices only ever lived in the snapshot: the stored balance undoes them.
  OwnInfo::Ins().coin = StorageSnake::GetCoin();
  if (home.infoUpdate) home.infoUpdate();
  KestrelBridge::AnalysisLog(kEventClose);
}
