#pragma once
// The home screen: the panel between matches. It shows the nickname, the coin balance and
// the experience level with its progress bar over the idle snake, and holds the buttons to
// the three match modes and to every other screen. It turns the stored experience into a
// level and announces a rise once, and it starts a match behind the screen fade.
// The game activity creates it once (OnCreate) and shows or hides it.

#include <string>

#include "arena/ArenaTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine
class SnakeAct;

class UIHome : public engine::Component {
 public:
  // Widgets (assigned by the scene).
  engine::Handle<engine::Text> lblCoin;  ///< the coin balance; coin rewards fly to it
  engine::Handle<engine::Text> lblNick;
  engine::Handle<engine::Text> lblLvl;
  engine::Handle<engine::UiImage> lvlProgress;   ///< filled share: progress to the next level
  engine::Handle<engine::SceneObject> btnNoAd;   ///< hidden once adverts are removed
  engine::Handle<engine::SceneObject> btnWheel;  ///< hidden once today's spins are used up
  engine::Handle<engine::UiImage> tipSignIn;     ///< hint mark on the sign-in button
  engine::Handle<engine::UiImage> taskRedP;      ///< a task reward is ready to collect

  /// The game activity, kept by OnCreate.
  SnakeAct* ctx = nullptr;
  /// The level of the last InfoUpdate (the pre-match props unlock by it).
  int nowLvl = 0;
  /// The level seen by the previous InfoUpdate; -1 before the first.
  int preLvl = -1;

  /// Lucky-wheel spins a day; the button hides when they are taken.
  static constexpr int kWheelSpinsPerDay = 10;
  /// Seconds after a refresh before the level-up dialog, and after the start before the
  /// sign-in dialog opens by itself.
  static constexpr float kPopDelay = 0.5f;
  /// Coins a rewarded video on the home screen gives, and their fly unit.
  static constexpr int kVideoCoins = 100;
  static constexpr int kVideoCoinUnit = 10;

  /// The leaderboard the best score goes to (a setting).
  static const std::string& RankKey();

  /// Once, from the game activity: the arena floor of the settings, the panel shown, the
  /// sign-in dialog opened by itself when today's reward waits.
  void OnCreate(SnakeAct* ctx);
  /// Takes back what OnCreate lent the pre-match dialog (there is one home a run), so no
  /// hook outlives this panel.
  void OnDestroy() override;
  /// Shows the panel (`fromSkin`: back from the theme screen, which skips the gift pack
  /// check): nickname, figures, hall music, the remove-ads button, the task dot, the
  /// sign-in mark, the wheel button while today's spins last.
  void Show(bool fromSkin);
  /// Reloads the coins and the experience and shows them; a level rise since the previous
  /// refresh opens the level-up dialog once, for the new level, half a second later.
  void InfoUpdate();
  /// The level of an experience total: the last threshold not above it (0 to 10).
  static int GetLvl(int exp);
  /// The progress bar's fill: exp over the next level's threshold; 1 at the top level.
  static float GetLvlProgress(int lvl, int exp);
  /// Starts a match in `mold` behind a 0.15 s fade.
  void PlayGame(PlayMold mold);
  /// What the fade of PlayGame does while the screen is covered: the home views give way to
  /// the match's, the large home dialogs are freed, the match starts with the room music.
  /// The program calls it directly to start a match without the home screen.
  void StartMatch(PlayMold mold);
  /// Shows the task dot when a daily task's reward is ready.
  void CheckTaskRedP();
  /// Shows the sign-in hint mark while today's sign-in reward waits.
  void CheckSignInTip();

  // Button handlers.
  void OnBtnEndless();
  void OnBtnBattle();
  void OnBtnTiming();
  void OnBtnTheme();
  void OnBtnCoin();
  void OnBtnRemove();
  void OnBtnGiftPkg();
  void OnBtnVideo();
  void OnBtnInfo();
  void OnBtnSet();
  void OnBtnMarket();
  void OnBtnSignIn();
  void OnBtnTask();
  void OnBtnWheel();
  void OnBtnRank();

 private:
  /// A mode button: the site event, then the pre-match dialog with the mode's start action.
  void OpenReady(PlayMold mold, const char* site);
  /// The mode buttons' start action: the skin trial for the mode, else the match at once.
  void StartAction(PlayMold mold);
  /// The two halves of StartMatch: the views swapped, then the match begun.
  void HideForMatch();
  void BeginMatch(PlayMold mold);
};
