#pragma once
// The theme screen, where the player edits and buys the snake's look and upgrades the
// power-up bottles. It is a panel of the game activity, opened from the home screen behind
// the fade. Three tabs show its pages: the bottle upgrades (page1), the colours and the
// body marking (page2), the eyes and mouths (page3). The preview snake beside them shows the
// pending look; the coin balance with its top-up buttons sits at the top.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "player/SnakeSkin.h"

namespace engine {
class SceneObject;
class Text;
class Toggle;
}  // namespace engine
class CharacterTheme;
class SnakeAct;
class ThemeBotItem;

class UITheme : public engine::Component {
 public:
  /// Coins a rewarded video on this screen gives, and their fly unit.
  static constexpr int kVideoCoins = 100;
  static constexpr int kVideoCoinUnit = 10;

  // Widgets (assigned by the scene).
  engine::Handle<engine::Toggle> tg1, tg2, tg3;             ///< the tabs
  engine::Handle<engine::SceneObject> page1, page2, page3;  ///< bottles, colours, eyes and mouths
  engine::Handle<engine::Text> lblCoin;                     ///< the balance; video coins fly to it
  engine::Handle<engine::SceneObject> layModel;             ///< the preview area
  /// The undo button, which has nothing to undo on the upgrades page.
  engine::Handle<engine::SceneObject> btnRevoke;
  /// Eye and mouth choices: 0..12 the eyes, 13 + m mouth m.
  std::vector<engine::Handle<engine::Toggle>> faces;
  /// Colour choices: toggle i is colour i of the colour table.
  std::vector<engine::Handle<engine::Toggle>> colors;
  /// Marking choices: toggle p is SnakeSkin::Pattern p.
  std::vector<engine::Handle<engine::Toggle>> patterns;
  std::vector<engine::Handle<ThemeBotItem>> bots;
  CharacterTheme* character = nullptr;
  /// The game activity (set by the activity's OnCreate).
  SnakeAct* ctx = nullptr;
  /// The stored look as loaded when the screen was shown.
  SnakeSkin skin = SnakeSkin::Default();

  /// Opens the screen on the stored look: the coins, the preview, the choices marked.
  void Show();
  /// True while the screen is open.
  bool IsShowing() const;
  /// Closes the screen.
  void Hide();
  /// Reloads the balance from the store and shows it.
  void InfoUpdate();
  /// Switches every colour choice off, telling no one.
  void ColorsOff();

  // Handlers.
  /// A tab changed: each page shows exactly while its tab is on; the undo button with the
  /// look's pages.
  void OnToggleChange();
  /// A colour choice turned on: that colour joins the pattern. The choice goes off again,
  /// so the next tap on it adds it once more.
  void OnColorValueChange(bool on);
  /// Eye or mouth choice `index` turned on.
  void OnEyeMouthValueChange(int index, bool on);
  /// Marking choice `pattern` turned on.
  void OnPatternValueChange(int pattern, bool on);
  /// Undoes the visible page's changes: the colours and marking, or the eye and mouth.
  void OnBtnRevoke();
  /// Pays for the pending look and goes home in it; with too few coins, offers video coins.
  void OnBtnBuy();
  /// The "+" by the balance: the video-coin offer.
  void OnBtnCoin();
  /// A rewarded video for kVideoCoins coins.
  void OnBtnVideo();
  /// The back button, and the back key while the screen is open: home behind the fade.
  void OnBtnBack();

 private:
  /// Marks the stored look's eye, mouth and marking among the choices.
  void MarkLook();
};
