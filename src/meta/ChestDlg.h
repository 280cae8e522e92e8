#pragma once
// The online chest's dialog: the closed chest with its open button; once opened, the coins
// it gave, a rewarded video that doubles them and a skip. A light turns behind the chest,
// slowly while it is closed and fast once it is open. Closing the dialog after opening
// moves the chain on to the next chest; closing it before leaves the chest ready.

#include "app/CachedDialog.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine
class OnlineChest;
class ToggleImage;

class ChestDlg : public CachedDialog<ChestDlg> {
 public:
  /// The light's turn per loop, in degrees about z.
  static constexpr float RotateVector = -180;
  /// Seconds per loop of the light: an open chest, a closed one.
  static constexpr float kTurnOpen = 1.25f;
  static constexpr float kTurnClosed = 7.25f;

  /// The chest button that opened the dialog.
  engine::Handle<OnlineChest> online;
  // Widgets (assigned by the layout).
  engine::Handle<engine::Text> lblTop, lblBottom;  ///< shown once opened
  engine::Handle<engine::Text> lblOpen;            ///< shown while closed
  engine::Handle<engine::SceneObject> btnOpen, btnMul2, btnSkip;
  engine::Handle<ToggleImage> chest;      ///< the open and the closed chest
  engine::Handle<engine::UiImage> flash;  ///< the turning light
  /// The chest has been opened in this showing.
  bool isOpenOk = false;

  /// Opens the dialog for the chest of `online`.
  static void ShowDlg(OnlineChest* online);
  /// Turns `light` by RotateVector every `secondsPerLoop` for ever, linear, each loop going
  /// on from the last; a turn it already had is stopped first. Every turning light of the
  /// chests goes through here.
  static void TurnLight(engine::UiImage* light, float secondsPerLoop);

  /// Shows the chest closed.
  void OnShown() override;
  /// Opened or closed: which texts and buttons show, the chest's picture, the light's pace.
  void ShowOpened(bool isOpened);
  /// Opens the chest: its coins are the player's.
  void OnBtnOpen();
  /// A rewarded video pays the chest's coins once more, then closes.
  void OnBtnMul2();
  void OnBtnSkip();
  /// Closes; a chest opened in this showing moves the chain on.
  void Dismiss() override;
};
