/*
 * Runs the panel between matches: it copies stored figures into its widgets and routes each button
 * to a dialog, another screen or a match. Show and InfoUpdate reload from the store and write the
 * coins and experience through to OwnInfo, which other screens read. A mode button goes through
 * OpenReady, the pre-match dialog and StartAction before it reaches PlayGame; StartMatch skips all
 * of that. Both ways of starting share HideForMatch and BeginMatch, in that order. OnCreate must
 * come first, since it stores the activity that the match and theme transitions need.
 */
#include "meta/UIHome.h"

#include <algorithm>
#include <exception>

#include "app/CoinEnglish.h"
#include "app/GameApp.h"
#include "app/UITransition.h"
#include "arena/SnakeConfig.h"
#include "bridge/BridgeSettings.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/RenderMap.h"
#include "match/ResSnake.h"
#include "match/SnakeGame.h"
#include "match/SnakeViews.h"
#include "meta/ChargeData.h"
#include "meta/CollectDlg.h"
#include "meta/GiftPkgDlg.h"
#include "meta/GiftPkgLogic.h"
#include "meta/LevelUpDlg.h"
#include "meta/MarketDlg.h"
#include "meta/OwnInfoDlg.h"
#include "meta/RateUsDlg.h"
#include "meta/ReadyDlg.h"
#include "meta/SettingDlg.h"
#include "meta/SignInDlg.h"
#include "meta/SkinTryDlg.h"
#include "meta/SnakeAct.h"
#include "meta/TaskDlg.h"
#include "meta/UITheme.h"
#include "meta/VideoCoinDlg.h"
#include "meta/WheelDlg.h"
#include "player/AnaLog.h"
#include "player/OwnInfo.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"

namespace {

// The branch is picked at compile time: a SceneObject handle is switched directly, a component
// handle through the object it sits on. An empty handle is skipped, so callers need not check
// their widgets.
template <class T>
void SetShown(const engine::Handle<T>& h, bool on) {
  if (!h) return;
  if constexpr (std::is_same_v<T, engine::SceneObject>)
    h->SetActive(on);
  else
    h->gameObject()->SetActive(on);
}

// Takes a pointer to member so that callers can name a clip without touching the ResSnake
// instance, which may not exist; the result is then null.
const engine::AudioClip* Clip(const engine::AudioClip* ResSnake::*clip) {
  return ResSnake::Ins() ? ResSnake::Ins()->*clip : nullptr;
}

}  // namespace

// The level and infoUpdate hooks capture this panel's address, so leaving them in place would let
// the dialog call into a destroyed object.
void UIHome::OnDestroy() { ReadyDlg::home = {}; }

const std::string& UIHome::RankKey() { return KestrelPlatBridge::BridgeSettings::Get().rankKey; }

void UIHome::OnCreate(SnakeAct* activity) {
  ctx = activity;
  // The pre-match dialog reads the level and the coin label through this, not through us.
  ReadyDlg::home.screen = activity;
  ReadyDlg::home.level = [this] { return nowLvl; };
  ReadyDlg::home.lblCoin = lblCoin;
  ReadyDlg::home.infoUpdate = [this] { InfoUpdate(); };
  if (ctx && ctx->map && ctx->map->map && ctx->map->map->bg && ResSnake::Ins())
    ctx->map->map->bg->sprite = ResSnake::Ins()->GetMapBG(StorageSnake::GetOptBG(0));
  Show(false);
  if (SignInDlg::CanReward() && GameApp::Instance()) {
    // Only over the home screen: a run started straight into a match (--mode) is not
    // interrupted by it.
    GameApp::Instance()->PostDelayed(kPopDelay, [self = engine::Handle<UIHome>(this)] {
      // Half a second has passed by now, so the panel may be gone or hidden by a match; the handle
      // and the active state are both checked again.
      const UIHome* home = self.get();
      if (!home || !home->gameObject()->activeInHierarchy()) return;
      try {
        // Set before the dialog opens, as OnBtnSignIn does with false, so neither route inherits
        // the flag left by the other.
        SignInDlg::isAutoJump = true;
        SignInDlg::ShowDlg();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("sign-in dialog did not open by itself: ") + e.what());
      }
    });
  }
}

void UIHome::Show(bool fromSkin) {
  gameObject()->SetActive(true);
  if (lblNick) lblNick->SetText(OwnInfo::Ins().nick);
  InfoUpdate();
  SoundMgr::MusicPlay(false, Clip(&ResSnake::sMusicHall));
  SetShown(btnNoAd, !StorageSnake::GetNoAd());
  OwnInfo::Ins().playNum = StorageSnake::GetPlayNum(0);
  CheckTaskRedP();
  CheckSignInTip();
  // Also back from a match on a new day: the day's spins start again.
  SetShown(btnWheel, StorageSnake::GetWheelTap() < kWheelSpinsPerDay);
  if (!fromSkin && GiftPkgLogic::Ins) GiftPkgLogic::Ins->OnEnterHome();
}

void UIHome::InfoUpdate() {
  OwnInfo& own = OwnInfo::Ins();
  // The balance is loaded and shown outside the try block, so a failure in the level part still
  // leaves the coins up to date.
  own.coin = StorageSnake::GetCoin();
  if (lblCoin) lblCoin->SetText(CoinEnglish::Ins().GetBankCoin(own.coin));
  try {
    own.exp = StorageSnake::GetGameExp(0);
    const int lvl = GetLvl(own.exp);
    nowLvl = lvl;
    // The first refresh finds preLvl at -1 and announces nothing. Later, a step from 3 to 5 opens
    // one dialog for level 5, and the next refresh finds 5 already recorded. The lambda takes lvl
    // by value, so it does not depend on the panel still existing.
    if (preLvl >= 0 && preLvl < lvl && GameApp::Instance())
      GameApp::Instance()->PostDelayed(kPopDelay, [lvl] { LevelUpDlg::ShowDlg(lvl); });
    preLvl = lvl;
    if (lblLvl) lblLvl->SetText(std::to_string(lvl));
    if (lvlProgress) lvlProgress->fillAmount = GetLvlProgress(lvl, own.exp);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("home level not refreshed: ") + e.what());
  }
}

// upper_bound finds the first threshold greater than exp, and the level is the index before it, so
// LvlExp must be in ascending order. If the table began 0, 100, 300, an exp of 100 would find 300
// at index 2 and give level 1. An exp below the first threshold gives 0, and one past the last
// gives the top index.
int UIHome::GetLvl(int exp) {
  const auto& t = SnakeConfig::LvlExp;
  const auto above = std::upper_bound(t.begin(), t.end(), exp);
  return above == t.begin() ? 0 : int(above - t.begin()) - 1;
}

float UIHome::GetLvlProgress(int lvl, int exp) {
  const auto& t = SnakeConfig::LvlExp;
  const int top = int(t.size()) - 1;
  if (lvl >= top) return 1;
  // The whole experience total is divided, not the part earned within the level, so the bar does
  // not restart from empty after a rise. With thresholds 0, 100, 300, an exp of 150 at level 1
  // would fill 150 / 300 = 0.5. The return above keeps lvl + 1 inside the table.
  return float(exp) / float(t[size_t(std::max(lvl, 0) + 1)]);
}

void UIHome::PlayGame(PlayMold mold) {
  SnakeGame::IsGiftShow = false;
  if (!ctx || !ctx->transition) return;
  // The two halves go to the transition as separate callbacks, so the home views are hidden before
  // the match is set up.
  ctx->transition->Show([this] { HideForMatch(); }, [this, mold] { BeginMatch(mold); }, nullptr,
                        SnakeAct::kFadeShort);
}

void UIHome::StartMatch(PlayMold mold) {
  SnakeGame::IsGiftShow = false;
  HideForMatch();
  BeginMatch(mold);
}

void UIHome::HideForMatch() {
  if (ctx) {
    SetShown(ctx->uiBG, false);
    SetShown(ctx->uiShadow, true);
    SetShown(ctx->uiParticle, false);
  }
  gameObject()->SetActive(false);
}

void UIHome::BeginMatch(PlayMold mold) {
  SignInDlg::CheckDestroy();
  WheelDlg::CheckDestroy();
  MarketDlg::CheckDestroy();
  OwnInfoDlg::CheckDestroy();
  RateUsDlg::CheckDestroy();
  TaskDlg::CheckDestroy();
  if (ctx && ctx->game) ctx->game->GameStart(mold);
  SoundMgr::MusicPlay(true, Clip(&ResSnake::sMusicRoom));
}

// Counts reward 1 only, the same state TaskListItem lets the player claim; an empty task list
// hides the dot. The dot does not follow a claim by itself and changes when this runs again, for
// example from Show.
void UIHome::CheckTaskRedP() {
  const bool ready = std::any_of(TaskDlg::tasks.begin(), TaskDlg::tasks.end(),
                                 [](const TaskEntity& t) { return t.reward == 1; });
  SetShown(taskRedP, ready);
}

void UIHome::CheckSignInTip() { SetShown(tipSignIn, SignInDlg::CanReward()); }

void UIHome::OpenReady(PlayMold mold, const char* site) {
  AnaLog::HomeBtnSite(site);
  ReadyDlg::ShowDlg([this, mold] { StartAction(mold); });
}

void UIHome::StartAction(PlayMold mold) {
  // A false result means no trial was opened, so the match starts here; otherwise this method
  // starts nothing itself.
  if (!SkinTryDlg::ShowDlg(mold, false)) PlayGame(mold);
}

void UIHome::OnBtnEndless() { OpenReady(PlayMold::Endless, "HomeSiteEndless"); }
void UIHome::OnBtnBattle() { OpenReady(PlayMold::Battle, "HomeSiteBattle"); }
void UIHome::OnBtnTiming() { OpenReady(PlayMold::Timing, "HomeSiteTiming"); }

void UIHome::OnBtnTheme() {
  AnaLog::HomeBtnTheme();
  if (!ctx || !ctx->transition) return;
  ctx->transition->Show([this] { gameObject()->SetActive(false); },
                        [this] {
                          if (ctx->theme) ctx->theme->Show();
                        },
                        nullptr, SnakeAct::kFadeShort);
}

void UIHome::OnBtnCoin() {
  AnaLog::HomeBtnCoinAdd();
  VideoCoinDlg::ShowDlg(0);
}

void UIHome::OnBtnRemove() {
  AnaLog::HomeBtnRemoveAds();
  KestrelBridge::PayBuyItem(ChargeData::SkuRemoveAd());
}

void UIHome::OnBtnGiftPkg() {
  const GiftPkgLogic* logic = GiftPkgLogic::Ins;
  if (!logic || !logic->item()) return;
  // Adding 1 before the cast keeps a fractional remainder from being cut short: 59.4 is passed as
  // 60, not 59.
  GiftPkgDlg::ShowDlg(*logic->item(), int(logic->timeLast + 1));
}

void UIHome::OnBtnVideo() {
  AnaLog::HomeBtnVideoCoins();
  // The callback holds a handle to the label instead of this panel, because the advert may end
  // after the panel is gone.
  engine::Handle<engine::Text> target = lblCoin;
  KestrelBridge::AdvertRewardShow("Home", "VideoCoin", [target] {
    CollectDlg::ShowDlg(kVideoCoins, {0, 0, 0}, target.get(), kVideoCoinUnit);
  });
}

void UIHome::OnBtnInfo() {
  AnaLog::HomeBtnInfo();
  OwnInfoDlg::ShowDlg();
}

void UIHome::OnBtnSet() {
  AnaLog::HomeBtnSetting();
  SettingDlg::ShowDlg();
}

void UIHome::OnBtnMarket() {
  AnaLog::HomeBtnMarket();
  MarketDlg::ShowDlg();
}

void UIHome::OnBtnSignIn() {
  // The mark goes at the tap, whether or not the reward is taken; CheckSignInTip sets it again
  // from the real state when the home is next shown.
  SetShown(tipSignIn, false);
  SignInDlg::isAutoJump = false;
  SignInDlg::ShowDlg();
  AnaLog::HomeBtnSignIn();
}

void UIHome::OnBtnTask() {
  AnaLog::HomeBtnTask();
  TaskDlg::ShowDlg();
}

void UIHome::OnBtnWheel() {
  WheelDlg::ShowDlg();
  KestrelBridge::AnalysisLog("ZHomeBtnWheel");
}

void UIHome::OnBtnRank() {
  // The best score is sent before the board is opened, so that the board has a chance to include
  // it.
  KestrelBridge::SocialRankUpload(RankKey(), StorageSnake::GetMaxScore(0));
  KestrelBridge::SocialRankOpen(RankKey());
  AnaLog::HomeBtnRank();
}
