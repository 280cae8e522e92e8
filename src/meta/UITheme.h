#pragma once
// The theme screen, where the player picks and buys snake looks and upgrades bottles. It is
// a panel of the game activity, opened from the home screen behind the fade. Its looks,
// bottles and preview come with their own work; until then it shows its title and its
// back button, which returns home.

#include "engine/core/Component.h"

class SnakeAct;

class UITheme : public engine::Component {
 public:
  /// The game activity (set by the activity's OnCreate).
  SnakeAct* ctx = nullptr;

  /// Opens the screen.
  void Show();
  /// True while the screen is open.
  bool IsShowing() const;
  /// Closes the screen.
  void Hide();
  /// The back button, and the back key while the screen is open: home behind the fade.
  void OnBtnBack();
};
