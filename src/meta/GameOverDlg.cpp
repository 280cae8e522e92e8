/*
 * Presents the finished match's figures from SnakeData and, by being shown, also credits
 * experience, ends the skin trial and schedules the gift logic. ShowDlg picks the video reward
 * from a CSV table read on first use and stores it in the dialog, where OnShown displays it. Both
 * video buttons pay through CollectDlg, from callbacks that hold a handle because the dialog may
 * be gone when the video ends. A replay goes through ReadyDlg, and closing goes home through
 * MatchScreen.
 */
#include "meta/GameOverDlg.h"

#include <optional>
#include <string>

#include "app/CoinEnglish.h"
#include "app/GameApp.h"
#include "bridge/KestrelBridge.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Csv.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "match/SnakeData.h"
#include "meta/CollectDlg.h"
#include "meta/GiftPkgLogic.h"
#include "meta/MatchScreen.h"
#include "meta/ReadyDlg.h"
#include "meta/SkinTryDlg.h"
#include "meta/SnakeAct.h"
#include "meta/UIParticle.h"
#include "player/AnaLog.h"
#include "player/OwnInfo.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"

using namespace engine;

namespace {

void SetText(const Handle<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->SetText(text);
}

/// The thousands separator of a language: a comma in English, a full stop where the
/// language writes one, a no-break space in French and Russian.
const char* ThousandsSeparator(const std::string& code) {
  // The no-break space takes two bytes in UTF-8, which is why the separator is a string and not a
  // char.
  if (code == "fr" || code == "ru") return "\xC2\xA0";
  if (code == "de" || code == "es" || code == "it" || code == "pt" || code == "tr") return ".";
  return ",";
}

}  // namespace

void GameOverDlg::ShowDlg(bool isNum1) {
  // A table that gave no rows is tried again at the next match end.
  if (list.empty()) ReadRewards();
  const int reward = RewardFor(OwnInfo::Ins().playNum);
  Open(ResSnake::Ins()->layGameOver, MatchScreen::Ins(), [isNum1, reward](GameOverDlg& d) {
    d.reward = reward;
    d.isNum1 = isNum1;
  });
  if (ResSnake::Ins()) SoundMgr::SoundPlay(ResSnake::Ins()->sGameOver, 1, 1);
}

void GameOverDlg::ReadRewards() {
  list.clear();
  const std::optional<std::string> text = Assets::LoadText(kRewardAsset);
  if (!text) return;
  try {
    const Csv::Rows rows = Csv::Split(kRewardAsset, *text, 1000);
    // Row 0 is the header. CsvRow is given r + 1, so the first data row goes in as number 2.
    for (size_t r = 1; r < rows.size(); ++r) {
      if (rows[r].empty()) continue;
      const CsvRow row(kRewardAsset, r + 1, rows[r]);
      // The parsed id is not kept: RewardFor picks a row by its position in the list, so the order
      // of the rows matters and their ids do not.
      row.Cell(0, "id").Int(0, 1000000);
      list.push_back(row.Cell(1, "coin").Int(0, 100000));
    }
  } catch (const AssetError& e) {
    Log::Error(e.what());
  }
  if (list.empty())
    Log::Error(std::string(kRewardAsset) + " holds no reward: the reward video gives nothing");
}

int GameOverDlg::RewardFor(int playNum) {
  if (list.empty()) return 0;
  const int n = int(list.size());
  // In C++ the remainder takes the sign of the dividend, so adding n and reducing again keeps the
  // index in range. With 5 rows, a count of 7 gives row 2, and -1 gives -1 first and then 4.
  return list[size_t(((playNum % n) + n) % n)];
}

// Integer division drops the remainder: with scoreMul 2 the divisor is 1000, so 2999 points give 2
// and 3000 give 3.
int GameOverDlg::ExpFor(int score, int scoreMul) { return scoreMul == 0 ? 0 : score / (scoreMul * 500); }

bool GameOverDlg::Celebrates(PlayMold mold, int score, int scoreMul) {
  if (mold == PlayMold::Battle) return score > kCelebrateBattle;
  // The division comes before the comparison: with scoreMul 2, 1001 points give 500 and do not
  // celebrate, while 1002 give 501 and do. The zero test must stay first to keep the division from
  // running.
  return scoreMul != 0 && score / scoreMul > kCelebrateScore;
}

std::string GameOverDlg::FormatScore(int score) {
  if (score == 0) return "";
  // The sign is taken off here and put back in front of the result, so that it does not count as a
  // digit when the groups are formed.
  const std::string digits = std::to_string(score < 0 ? -long(score) : long(score));
  const char* sep = ThousandsSeparator(Localization::CurrentLanguageCode());
  std::string out = score < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever the digits left are a multiple of three: 1234567 gets one at i
    // = 1 (six left) and one at i = 4 (three left). The test on i keeps 123 from starting with
    // one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
    out += digits[i];
  }
  return out;
}

bool GameOverDlg::ShareHidden() {
  const std::string& id = DeviceInfo::ApplicationIdentifier();
  constexpr std::string_view kHidden = "huawei";
  // The length is tested first because the subtraction is unsigned and would wrap round for an
  // identifier shorter than the suffix.
  return id.size() >= kHidden.size() && id.compare(id.size() - kHidden.size(), kHidden.size(), kHidden) == 0;
}

void GameOverDlg::OnShown() {
  const SnakeData& d = SnakeData::Ins();
  // A winner is shown as 1 whatever rank SnakeData holds.
  SetText(lblRank, std::to_string(isNum1 ? 1 : d.rank));
  // The label names differ from the fields they show: lblWeight takes the score and lblLength the
  // weight.
  SetText(lblWeight, FormatScore(d.score));
  SetText(lblLength, std::to_string(d.weight));
  SetText(lblKill, std::to_string(d.kills));
  SetText(lblDelta, std::to_string(d.eatCoin));
  SetText(lblReward, " +" + std::to_string(reward));
  // Without a reward table there is nothing to watch for.
  RewardEnable(reward > 0);
  OwnInfo::Ins().coin = StorageSnake::GetCoin();
  SetText(lblCoin, CoinEnglish::Ins().GetBankCoin(OwnInfo::Ins().coin));
  if (btnShare) btnShare->SetActive(!ShareHidden());
  // The experience is added by the showing itself, so the dialog must be shown once per match;
  // another showing would add the same amount again.
  OwnInfo::Ins().exp = StorageSnake::AddGameExp(ExpFor(d.score, d.scoreMul));
  SkinTryDlg::skin.reset();
  const bool celebrate = Celebrates(d.mold, d.score, d.scoreMul);
  if (SceneObject* box = particle.get()) box->SetActive(celebrate);
  if (celebrate)
    for (auto& h : particles)
      if (UIParticles* p = h.get()) p->Emit(p->capacity());
  // GiftPkgLogic::Ins is looked up when the delay ends and not now, and nothing of the dialog is
  // captured, so closing it earlier does no harm.
  if (GameApp* app = GameApp::Instance())
    app->PostDelayed(kGiftDelay, [] {
      if (GiftPkgLogic::Ins) GiftPkgLogic::Ins->OnEnterHome();
    });
}

void GameOverDlg::RewardEnable(bool isE) {
  Button* b = btnReward.get();
  if (!b) return;
  const ResSnake* res = ResSnake::Ins();
  // Without the resource set the engine's own default or grey material stands in.
  const Material m =
      isE ? (res ? res->mSpDefault : Material::Default) : (res ? res->mSpGray : Material::Grey);
  auto paint = [m](SceneObject* o) {
    if (auto* img = o->GetComponent<UiImage>()) img->material = m;
  };
  paint(b->gameObject());
  // Only the button and its direct children are painted; an image nested deeper keeps its
  // material.
  for (int i = 0; i < b->gameObject()->childCount(); ++i) paint(b->gameObject()->GetChild(i));
  if (Animator* a = rewardAnim.get()) {
    a->SetEnabled(isE);
    // A pulse stopped halfway would leave the button at an in-between size, so the scale goes back
    // to 1.
    if (!isE) a->gameObject()->transform().localScale = {1, 1, 1};
  }
  b->SetInteractable(isE);
}

void GameOverDlg::OnBtnCoin() {
  KestrelBridge::AnalysisLog("ZGameOverCoin");
  Handle<GameOverDlg> self(this);
  KestrelBridge::AdvertRewardShow("Game", "OverCoin", [self] {
    if (GameOverDlg* d = self.get()) d->OnWatchOk();
  });
}

void GameOverDlg::OnWatchOk() {
  // Disabled before paying, so the button takes no further taps in this showing; OnShown sets it
  // afresh for the next match.
  RewardEnable(false);
  CollectDlg::ShowDlg(reward, UIParticle::WorldPos(lblReward.get()), lblCoin.get(), kCoinUnit);
}

// Unlike OnWatchOk, this path leaves its button enabled, so the video can be watched again.
void GameOverDlg::OnBtnAdd() {
  KestrelBridge::AnalysisLog("ZGameOverAdd");
  Handle<GameOverDlg> self(this);
  KestrelBridge::AdvertRewardShow("Game", "OverAdd", [self] {
    // The coins come from the middle of the view, where the video played.
    if (GameOverDlg* d = self.get())
      CollectDlg::ShowDlg(kAddCoins, UIParticle::WorldPos(nullptr), d->lblCoin.get(), kCoinUnit);
  });
}

void GameOverDlg::OnBtnShare() {
  if (ShareHidden()) return;
  SnakeAct::AppShare("GameOver", SnakeData::Ins().score);
  AnaLog::GameOverShare();
}

void GameOverDlg::OnBtnRePlay() {
  KestrelBridge::AdvertInterstitialShow("GameReplay");
  // Copied into the callback, so the replay offers the finished match's mode even if SnakeData
  // changes before the player starts.
  const PlayMold mold = SnakeData::Ins().mold;
  ReadyDlg::ShowDlg(
      [mold] {
        // When the look trial's dialog returns true, the replay is not started from here.
        if (SkinTryDlg::ShowDlg(mold, true)) return;
        if (MatchScreen* screen = MatchScreen::Ins()) screen->ReplayFromGame();
      },
      this);
  AnaLog::GameOverReplay();
}

void GameOverDlg::OnBtnClose() {
  Dismiss();
  if (MatchScreen* screen = MatchScreen::Ins()) screen->BackHomeFromGame();
  if (GameApp* app = GameApp::Instance())
    app->PostDelayed(kCloseAdDelay, [] { KestrelBridge::AdvertInterstitialShow("GameOver"); });
  AnaLog::GameOverClose();
}

bool GameOverDlg::OnBackPressed() {
  // The back key has to take the whole way home; dismissing alone would leave the player on the
  // finished match.
  OnBtnClose();
  return true;
}

void GameOverDlg::Dismiss() {
  UIDialog::Dismiss();
  if (SceneObject* box = particle.get()) box->SetActive(false);
}
