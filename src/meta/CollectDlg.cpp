#include "meta/CollectDlg.h"

#include "app/CoinEnglish.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

void CollectDlg::ShowDlg(int coinAdd, engine::Vec3, engine::Text* animLbl, int unit) {
  engine::Log::Info("CollectDlg.ShowDlg(" + std::to_string(coinAdd) + ", unit " + std::to_string(unit) +
                    ") (the collect dialog comes later: credited at once)");
  OwnInfo::Ins().coin = StorageSnake::AddCoin(coinAdd);
  if (animLbl) animLbl->SetText(CoinEnglish::Ins().GetBankCoin(OwnInfo::Ins().coin));
}
