#pragma once
// The keys a desktop player expects: F12 saves the next frame as a PNG in the data folder
// and says so in a toast; F10, or a game controller's Start button, opens the settings on
// the home screen (the settings' controls are then reached with the D-pad, see FocusNav).

#include <string>

#include "engine/core/Component.h"
#include "engine/device/Input.h"

class UIHome;

class DesktopKeys : public engine::Component {
 public:
  /// The home screen, whose settings the key opens while it shows (scene reference).
  UIHome* home = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  /// The file a screenshot taken at `localTime` (seconds since 1970) goes to: the data
  /// folder's "screenshot-YYYYMMDD-HHMMSS.png", with "-2", "-3" ... when that is taken.
  static std::string ShotPath(long long localTime);
  /// Asks for a screenshot of the next frame; the toast follows when it is written.
  static void TakeScreenshot();

 private:
  engine::Input::SubscriptionId sub_ = 0;
  /// Opens the settings when the home screen shows and they are not open yet.
  void OpenSettings();
};
