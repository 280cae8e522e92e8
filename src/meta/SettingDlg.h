#pragma once
// The settings dialog, opened from the home screen. Three tabs: the switches (music, sound,
// the three stored options and any further option, and the language row that opens the
// language list), the arena backgrounds, and the food looks. Every change is stored and
// applied at once; there is no cancel.
//
// A switch is a toggle whose second child holds its label: the label is white while the
// switch is on and a dim teal while it is off. A background or food-look toggle's mark
// (`graphic`) has the check as its first child.

#include <functional>
#include <string>
#include <vector>

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

class SettingDlg : public CachedDialog<SettingDlg> {
 public:
  /// Label colour of a switch that is on, and of one that is off (0x307C73).
  static constexpr engine::Color colorY = engine::Color::White();
  static constexpr engine::Color colorN{48 / 255.f, 124 / 255.f, 115 / 255.f, 1};
  /// The music volume a switched-on music stores (the quiet default of a first start).
  static constexpr float kMusicOnVol = 0.2f;

  // Widgets (assigned by the layout).
  engine::Handle<engine::Toggle> tg1, tg2, tg3;  ///< the tabs, one group
  engine::Handle<engine::SceneObject> page1, page2, page3;
  std::string tgOpenBg, tgCloseBg;  ///< sprite of a selected / unselected tab
  engine::Handle<engine::Toggle> setMusic, setSound, setInterface, setOverlay, setJoystick;
  std::vector<engine::Handle<engine::Toggle>> bgs;    ///< arena backgrounds by index, one group
  std::vector<engine::Handle<engine::Toggle>> faces;  ///< food looks by index, one group
  engine::Handle<engine::Text> lang;                  ///< the current language's name

  /// A further stored on/off option of the first tab: how to read its stored value and how
  /// to store and apply a new one.
  struct Option {
    engine::Handle<engine::Toggle> toggle;
    std::function<bool()> get;
    std::function<void(bool)> set;
  };
  std::vector<Option> options;
  /// Adds an option switch (the layout, before the dialog is created): it shows the stored
  /// value whenever the dialog is made and stores and applies a change while it shows.
  void AddOption(engine::Toggle* toggle, std::function<bool()> get, std::function<void(bool)> set);

  /// Once, when the game activity is created: a music volume above 0.6 (the default 1 of
  /// a first start) is lowered to 0.2, stored and applied; a player's own choice (0.2 or 0)
  /// stays.
  static void FirstOpenCheck();
  /// Hands the stored glow and joystick options to the match's views (once at start and
  /// after every change); the tips option is read where tips are shown.
  static void ApplyOptions();
  /// Opens the dialog (made on first use) over the game activity.
  static void ShowDlg();

  /// Made: the tabs laid out, the switches and the chosen background and food look shown
  /// from the store.
  void OnCreate(Activity* context) override;
  /// Each showing writes the current language's name.
  void OnShown() override;

  /// A tab changed: each page shows exactly while its tab is on.
  void OnToggleChange(bool on);
  /// One of the five switches changed (while showing): the volumes and the three options
  /// stored, the labels recoloured, the volumes and options applied.
  void OnToggleSet(bool on);
  /// A background toggle changed (while showing): the chosen one stored and laid on the
  /// arena floor; the check marks follow.
  void OnToggleBG(bool on);
  /// A food-look toggle changed (while showing): the chosen one stored and used for food.
  void OnToggleFace(bool on);
  /// The language row: opens the language list, which reports back to OnLangSelect.
  void OnBtnLang();
  /// Writes the current language's display name into `lang`.
  void OnLangSelect();

 private:
  /// The switches from the stored values, then their colours.
  void ValidSet();
  void SetColors();
  /// Index of the first toggle that is on, or -1.
  static int FirstOn(const std::vector<engine::Handle<engine::Toggle>>& toggles);
  /// The check mark of each choice is shown exactly when the choice is on.
  static void ShowChecks(const std::vector<engine::Handle<engine::Toggle>>& toggles);
};
