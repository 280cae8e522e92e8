#pragma once
// The life of a dialog class: one cached instance in the class-wide `_dlg`, made from the
// dialog's layout template on first use and created with its screen; every ShowDlg stores
// its parameters in that instance and shows it; closing only hides it; CheckDestroy frees
// it, and the next ShowDlg makes a new one.
//
//   class GameOverDlg : public CachedDialog<GameOverDlg> {
//    public:
//     static void ShowDlg(int score) {
//       Open(ResSnake::Ins->layGameOver, SnakeAct::Ins, [&](GameOverDlg& d) { d.score = score; });
//     }
//   };

#include <functional>

#include "app/Activity.h"
#include "app/GameApp.h"
#include "app/UIDialog.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

template <class Self>
class CachedDialog : public UIDialog {
 public:
  /// The instance, or null before the first show and after CheckDestroy.
  static Self* Current() { return _dlg.get(); }
  /// The instance is made and showing.
  static bool Showing() {
    Self* d = _dlg.get();
    return d && d->IsShowing();
  }
  /// Makes the instance ahead of its first show, hidden, so showing it later builds
  /// nothing (a dialog that opens during a match does not stall its frame).
  static void Prepare(const engine::Template& layout, Activity* context) {
    if (Self* d = Obtain(layout, context); d && !d->IsShowing()) d->gameObject()->SetActive(false);
  }
  /// Destroys the made instance (the large home dialogs when a match starts).
  static void CheckDestroy() {
    if (Self* d = _dlg.get()) GameApp::Destroy(d);
    _dlg.Reset(nullptr);
  }

 protected:
  /// The instance, made on first use: the layout instantiated in the screen's dialog layer,
  /// its dialog component kept, OnCreate(context) called. Null (and logged) when the
  /// layout has no such component.
  static Self* Obtain(const engine::Template& layout, Activity* context) {
    if (Self* d = _dlg.get()) return d;
    engine::SceneObject* root = layout.Instantiate(context ? context->DlgMgr.get() : nullptr);
    Self* d = root ? root->GetComponent<Self>() : nullptr;
    if (!d) {
      engine::Log::Error("dialog layout " + layout.name + " made no dialog of its kind");
      if (root) GameApp::Destroy(root);
      return nullptr;
    }
    _dlg.Reset(d);
    d->OnCreate(context);
    return d;
  }
  /// ShowDlg's body: the instance (made on first use), `fill` storing the parameters, Show.
  static Self* Open(const engine::Template& layout, Activity* context,
                    const std::function<void(Self&)>& fill = nullptr) {
    Self* d = Obtain(layout, context);
    if (!d) return nullptr;
    if (fill) fill(*d);
    d->Show();
    return d;
  }

  static inline engine::Handle<Self> _dlg;
};
