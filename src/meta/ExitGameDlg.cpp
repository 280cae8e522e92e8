/*
 * Asks whether to leave a running match and, on yes, ends it and starts the way home. The status
 * is tested both on opening and on the answer, because the match can end while the question is
 * open.
 */
#include "meta/ExitGameDlg.h"

#include <algorithm>

#include "app/DateUtil.h"
#include "app/GameApp.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/SceneObject.h"
#include "match/ResSnake.h"
#include "match/SnakeGame.h"
#include "meta/MatchScreen.h"
#include "player/AnaLog.h"

namespace {
bool Playing(const SnakeGame* game) { return game && game->status == GameStatus::Playing; }
}  // namespace

void ExitGameDlg::ShowDlg() {
  if (!Playing(SnakeGame::Ins()) || !ResSnake::Ins()) return;
  Open(ResSnake::Ins()->layGameExit, MatchScreen::Ins());
}

void ExitGameDlg::Hide() {
  if (Showing()) Current()->Dismiss();
}

void ExitGameDlg::OnBtnSure() {
  Dismiss();
  SnakeGame* game = SnakeGame::Ins();
  if (!Playing(game)) return;
  // The way home fades the match out; the question must not linger over it.
  gameObject()->SetActive(false);
  game->BattleGameOver();
  if (MatchScreen* screen = MatchScreen::Ins()) screen->BackHomeFromGame();
  // The delayed call captures nothing of the dialog, so it does not depend on the dialog still
  // being there a second later.
  if (GameApp* app = GameApp::Instance())
    app->PostDelayed(kAdvertDelay, [] { KestrelBridge::AdvertInterstitialShow(kAdvertScene); });
  // Whole seconds: 59,900 ms count as 59. A start time later than the present would give a
  // negative number, which is reported as 0.
  const int64_t played = (DateUtil::CurrentTimeMillis() - game->beginTime) / 1000;
  AnaLog::GameOver(int(std::max<int64_t>(0, played)));
  KestrelBridge::AdvertBannerHide();
}
