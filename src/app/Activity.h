#pragma once
// A screen with its dialog layer. Every dialog of the screen is a child of `DlgMgr`, the
// last child drawn on top. The back key walks that stack from the top until a showing
// dialog takes it; when none does, the screen handles the key itself. The screen also
// forwards the application's focus and pause changes to its hooks.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class UIDialog;

class Activity : public engine::Component {
 public:
  /// The dialog layer (assigned when the scene is built).
  engine::Handle<engine::SceneObject> DlgMgr;

  /// Puts the dialog under the layer as its last child, at local position (0, 0) and scale
  /// 1, not keeping its world placement.
  void AddDlg(UIDialog* dlg);

  /// The screen's set-up, run once before its first frame. Empty here.
  virtual void OnCreate() {}
  /// The back-key walk: from the topmost child of the layer down, each showing dialog is
  /// asked in turn until one takes the key; if none does, OnBackPressed(true).
  virtual void CatchBackPressed();
  /// The screen's own back handling: the menu click sound (whatever `sound` says), the
  /// toast cancelled, and the device asked to leave the application.
  virtual void OnBackPressed(bool sound);
  /// The application's pause, resume and focus changes. Empty here.
  virtual void OnAppPause() {}
  virtual void OnAppResume() {}
  virtual void OnAppFocus() {}
  virtual void OnAppUnFocus() {}

  void Start() override { OnCreate(); }
  /// A back key (Escape or the device's back) released since the last frame starts the walk.
  void Update() override;
  /// Listens to the input while active, for the back key release, focus and pause.
  void OnEnable() override;
  void OnDisable() override;

 private:
  int subscription_ = 0;
  bool backReleased_ = false;
};
