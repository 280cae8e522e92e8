#include "app/Activity.h"

#include "app/ExtendScene.h"
#include "app/ResAssets.h"
#include "app/Toast.h"
#include "app/UIDialog.h"
#include "bridge/KestrelBridge.h"
#include "engine/device/Input.h"
#include "player/SoundMgr.h"

using namespace engine;

void Activity::AddDlg(UIDialog* dlg) { ExtendScene::AddActor(DlgMgr.get(), dlg, false); }

void Activity::CatchBackPressed() {
  SceneObject* layer = DlgMgr.get();
  for (int i = layer ? layer->childCount() - 1 : -1; i >= 0; --i) {
    UIDialog* dlg = layer->GetChild(i)->GetComponent<UIDialog>();
    if (!dlg || !dlg->IsShowing()) continue;
    if (dlg->OnBackPressed()) return;
  }
  OnBackPressed(true);
}

void Activity::OnBackPressed(bool) {
  if (ResAssets::Instance && ResAssets::Instance->sMenu)
    SoundMgr::SoundPlay(ResAssets::Instance->sMenu, 1, 1);
  ToastUtil::Cancel();
  KestrelBridge::AppGameExit();
}

void Activity::Update() {
  if (!backReleased_) return;
  backReleased_ = false;
  CatchBackPressed();
}

void Activity::OnEnable() {
  backReleased_ = false;
  // The release is noted as it arrives and acted on in the frame's step, as a key polled in
  // the step would be; nothing is consumed, so the UI and the steering still see every event.
  subscription_ = Input::Subscribe([this](const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
      case T::KeyUp:
        if (e.key == Key::Escape || e.key == Key::Back) backReleased_ = true;
        break;
      case T::FocusGained:
        OnAppFocus();
        break;
      case T::FocusLost:
        OnAppUnFocus();
        break;
      case T::Paused:
        OnAppPause();
        break;
      case T::Resumed:
        OnAppResume();
        break;
      default:
        break;
    }
    return false;
  });
}

void Activity::OnDisable() {
  Input::Unsubscribe(subscription_);
  subscription_ = 0;
}
