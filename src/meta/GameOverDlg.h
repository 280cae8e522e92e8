#pragma once
// The end-of-match dialog: the match's rank, score, length and kills, the coins eaten and
// the balance. Showing it credits the match's experience (score / (scoreMul * 500)) and ends
// any look trial. It offers coins for watching videos (the row of the "GameOverReward"
// table for this match count, once; and 100 more as often as the player likes), sharing
// (not on builds that hide it), a replay through the pre-match props and the way home.
// The layout (template `layGameOver`) assigns the widgets.

#include <string>
#include <vector>

#include "app/CachedDialog.h"
#include "arena/ArenaTypes.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class Button;
class SceneObject;
class Text;
class UIParticles;
}  // namespace engine

class GameOverDlg : public CachedDialog<GameOverDlg> {
 public:
  /// The text asset of video rewards, one row per finished match in turn.
  static constexpr const char* kRewardAsset = "meta/GameOverReward";
  /// Coins of the extra-coins video, and the fly unit of both videos' coins.
  static constexpr int kAddCoins = 100;
  static constexpr int kCoinUnit = 10;
  /// Seconds after showing before the gift pack logic hears of the visit home, and after
  /// closing before the interstitial is asked for.
  static constexpr float kGiftDelay = 0.6f;
  static constexpr float kCloseAdDelay = 1;
  /// Scores above these celebrate: divided by scoreMul outside battles, as is in a battle.
  static constexpr int kCelebrateScore = 500;
  static constexpr int kCelebrateBattle = 1500;

  /// The reward table (column 1 of every row after the header), read on first use.
  static inline std::vector<int> list;

  // Widgets (assigned by the layout).
  engine::Handle<engine::Text> lblRank, lblWeight, lblLength, lblKill, lblReward, lblDelta, lblCoin;
  /// The reward button: the parent of the parent of lblReward.
  engine::Handle<engine::Button> btnReward;
  /// Its pulse, which runs only while it can be used.
  engine::Handle<engine::Animator> rewardAnim;
  /// The share button, hidden on builds that hide sharing.
  engine::Handle<engine::SceneObject> btnShare;
  /// The celebration effects and their container.
  std::vector<engine::Handle<engine::UIParticles>> particles;
  engine::Handle<engine::SceneObject> particle;

  /// The player finished first (a battle won).
  bool isNum1 = false;
  /// Coins offered for the reward video.
  int reward = 0;

  /// Opens the dialog at a match end; `isNum1` when the player finished first. Plays the
  /// game-over sound.
  static void ShowDlg(bool isNum1);
  /// The reward of a match count: `list[playNum mod rows]`; 0 without a table.
  static int RewardFor(int playNum);
  /// The experience a match adds: score / (scoreMul * 500), nothing when scoreMul is 0.
  static int ExpFor(int score, int scoreMul);
  /// Whether the match celebrates.
  static bool Celebrates(PlayMold mold, int score, int scoreMul);
  /// `score` with the current language's thousands separator; 0 gives "".
  static std::string FormatScore(int score);
  /// This build hides sharing (its application identifier ends with "huawei").
  static bool ShareHidden();

  /// Fills the labels, credits the experience, ends the look trial, celebrates.
  void OnShown() override;
  /// The reward button greyed, still and untappable when disabled.
  void RewardEnable(bool isE);
  /// Reward video ("Game", "OverCoin"): its coins fly from the reward to the balance, once.
  void OnBtnCoin();
  /// Extra-coins video ("Game", "OverAdd"): 100 coins, as often as watched.
  void OnBtnAdd();
  /// Shares the score ("GameOver"), unless the build hides sharing.
  void OnBtnShare();
  /// Replay: an interstitial, then the pre-match props; their start offers a look to try
  /// and replays in the same mode.
  void OnBtnRePlay();
  /// Close, and the back key: home, an interstitial a second later.
  void OnBtnClose();
  bool OnBackPressed() override;
  /// Closes, and the celebration goes with it.
  void Dismiss() override;

 private:
  /// The reward video was watched.
  void OnWatchOk();
  /// Reads the reward table; an unreadable one leaves it empty (logged).
  static void ReadRewards();
};
