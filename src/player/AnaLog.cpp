/*
 * Turns each named call into one analytics event and passes it straight to the bridge, keeping no
 * state. The calls go through two Send helpers, one for a bare name and one for a name with a
 * single integer. Arguments that extend a name are joined on without a separator or a check, so
 * callers decide the final spelling.
 */
#include "player/AnaLog.h"

#include <nlohmann/json.hpp>

#include "bridge/KestrelBridge.h"

namespace {
// An event without parameters carries an empty text, not an empty JSON object.
void Send(const std::string& name) { KestrelBridge::AnalysisLog(name, ""); }

// The inner pair starts with a text, which makes the library build an object and not an array:
// GameOver(42) sends {"time":42}, with the number unquoted.
void Send(const std::string& name, const char* member, int value) {
  KestrelBridge::AnalysisLog(name, nlohmann::json{{member, value}}.dump());
}
}  // namespace

void AnaLog::HomeBtnCoinAdd() { Send("ZHomeBtnCoinAdd"); }
void AnaLog::HomeBtnTheme() { Send("ZHomeBtnTheme"); }
void AnaLog::HomeBtnRemoveAds() { Send("ZHomeBtnRemoveAds"); }
void AnaLog::HomeBtnVideoCoins() { Send("ZHomeBtnVideoCoins"); }
void AnaLog::HomeBtnInfo() { Send("ZHomeBtnInfo"); }
void AnaLog::HomeBtnSetting() { Send("ZHomeBtnSetting"); }
void AnaLog::HomeBtnMarket() { Send("ZHomeBtnMarket"); }
void AnaLog::HomeBtnOnlineChest() { Send("ZHomeBtnOnlineChest"); }
void AnaLog::HomeBtnSignIn() { Send("ZHomeBtnSignIn"); }
void AnaLog::HomeBtnTask() { Send("ZHomeBtnTask"); }
void AnaLog::HomeBtnRank() { Send("ZHomeBtnRank"); }
// The argument is not trimmed: "HomeSiteEndless" sends "ZHomeSiteHomeSiteEndless".
void AnaLog::HomeBtnSite(const std::string& name) { Send("ZHomeSite" + name); }
void AnaLog::ShareBtnShare(const std::string& scene) { Send("ZShareFrom" + scene); }
void AnaLog::ThemeBtnCoinAdd() { Send("ZThemeBtnCoinAdd"); }
void AnaLog::ThemeBtnBuy() { Send("ZThemeBtnBuy"); }
void AnaLog::ThemeBtnRevoke() { Send("ZThemeBtnRevoke"); }
void AnaLog::VideoCoinConfirm() { Send("ZVideoCoinConfirm"); }
void AnaLog::MarketBtnBuy(const std::string& sku) { Send("ZMarketBtnBuy" + sku); }
void AnaLog::OnlineChestOpen() { Send("ZOnlineChestOpen"); }
void AnaLog::OnlineChestMul2() { Send("ZOnlineChestMul2"); }
void AnaLog::SignInConfirm() { Send("ZSignInConfirm"); }
void AnaLog::SignInConfirmMul2() { Send("ZSignInConfirmMul2"); }
// This event, GameOver and AppRate go out without the leading Z the other fixed names have.
void AnaLog::GameStart() { Send("GameStart"); }
void AnaLog::GameOver(int sec) { Send("GameOver", "time", sec); }
void AnaLog::GameOverBody(const std::string& category, int bodies) { Send(category, "bodies", bodies); }
void AnaLog::GameReviveConfirm(const std::string& by) { Send("ZGameReviveConfirm" + by); }
void AnaLog::GameReviveSkip() { Send("ZGameReviveSkip"); }
void AnaLog::GameReviveClose() { Send("ZGameReviveClose"); }
void AnaLog::GameOverReplay() { Send("ZGameOverReplay"); }
void AnaLog::GameOverShare() { Send("ZGameOverShare"); }
void AnaLog::GameOverClose() { Send("ZGameOverClose"); }
void AnaLog::AppRate(int star) { Send("AppRate", "star", star); }
