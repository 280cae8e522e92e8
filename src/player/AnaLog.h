#pragma once
// The named analytics events several screens share. Each operation sends one event through
// the bridge: a fixed name, or a fixed prefix with the argument appended directly, and
// either no parameters or a JSON object with one integer member. The names are the
// analytics backend's and must stay exactly as they are.

#include <string>

class AnaLog {
 public:
  // Home screen buttons.
  static void HomeBtnCoinAdd();      ///< "ZHomeBtnCoinAdd"
  static void HomeBtnTheme();        ///< "ZHomeBtnTheme"
  static void HomeBtnRemoveAds();    ///< "ZHomeBtnRemoveAds"
  static void HomeBtnVideoCoins();   ///< "ZHomeBtnVideoCoins"
  static void HomeBtnInfo();         ///< "ZHomeBtnInfo"
  static void HomeBtnSetting();      ///< "ZHomeBtnSetting"
  static void HomeBtnMarket();       ///< "ZHomeBtnMarket"
  static void HomeBtnOnlineChest();  ///< "ZHomeBtnOnlineChest"
  static void HomeBtnSignIn();       ///< "ZHomeBtnSignIn"
  static void HomeBtnTask();         ///< "ZHomeBtnTask"
  static void HomeBtnRank();         ///< "ZHomeBtnRank"
  /// "ZHomeSite" + `name`; the mode buttons pass "HomeSiteEndless" and the like.
  static void HomeBtnSite(const std::string& name);
  /// "ZShareFrom" + `scene` ("GameOver", "LvlUp"), on every share.
  static void ShareBtnShare(const std::string& scene);

  // Theme screen.
  static void ThemeBtnCoinAdd();  ///< "ZThemeBtnCoinAdd"
  static void ThemeBtnBuy();      ///< "ZThemeBtnBuy", whether or not the purchase succeeds
  static void ThemeBtnRevoke();   ///< "ZThemeBtnRevoke"

  // Market, chest and sign-in.
  static void VideoCoinConfirm();                    ///< "ZVideoCoinConfirm"
  static void MarketBtnBuy(const std::string& sku);  ///< "ZMarketBtnBuy" + `sku`
  static void OnlineChestOpen();                     ///< "ZOnlineChestOpen"
  static void OnlineChestMul2();                     ///< "ZOnlineChestMul2"
  static void SignInConfirm();                       ///< "ZSignInConfirm"
  static void SignInConfirmMul2();                   ///< "ZSignInConfirmMul2"

  // The match.
  /// "GameStart", at match start.
  static void GameStart();
  /// "GameOver" with {"time": sec}: whole seconds survived, or since a left match began.
  static void GameOver(int sec);
  /// `category` ("Level_End_Endless", "Level_End_Timing", "Level_End_Battle") with
  /// {"bodies": bodies}, the body-size class the match driver computes.
  static void GameOverBody(const std::string& category, int bodies);
  /// "ZGameReviveConfirm" + `by` ("C" coins, "V" video); the revive dialog sends it at most
  /// once per showing.
  static void GameReviveConfirm(const std::string& by);
  static void GameReviveSkip();   ///< "ZGameReviveSkip"
  static void GameReviveClose();  ///< "ZGameReviveClose", closed or timed out
  static void GameOverReplay();   ///< "ZGameOverReplay"
  static void GameOverShare();    ///< "ZGameOverShare"
  static void GameOverClose();    ///< "ZGameOverClose", close button or back key
  /// "AppRate" with {"star": star}, 1 to 5.
  static void AppRate(int star);
};
