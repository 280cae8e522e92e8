/*
 * Runs a toast from creation to removal. ToastUtil::Show copies the template under the ToastMgr
 * layer, fills it in and remembers it in `current`; UIToast::Start then builds the fade sequence
 * and stores it in `tween`. The object is destroyed by the sequence's last step or earlier by
 * Cancel, which reaches only the toast in `current`.
 */
#include "app/Toast.h"

#include <exception>

#include "app/GameApp.h"
#include "app/ResAssets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

void UIToast::SetLabel(const std::string& text) {
  if (Text* t = label.get()) t->SetText(text);
}

void UIToast::Start() {
  CanvasGroup* group = canvas.get();
  if (!group) return;
  Handle<CanvasGroup> g(group);
  // Getter and setter go through the handle, so a step that runs after the group is gone reads 0
  // and writes nothing.
  auto fade = [g](float to, float d) {
    return Tweens::To([g] { return g ? g->alpha : 0.f; },
                      [g](float a) {
                        if (g) g->alpha = a;
                      },
                      to, d);
  };
  Handle<SceneObject> self(gameObject());
  Sequence* s = Tweens::NewSequence();
  s->Append(fade(1, 0.3f));
  s->AppendInterval(1.5f);
  s->Append(fade(0, 0.3f));
  s->AppendCallback([self] {
    if (self) GameApp::Destroy(self.get());
  });
  s->SetUpdate(true)->SetLink(gameObject());
  tween.Reset(s);
}

void ToastUtil::Show(const std::string& msg) {
  if (msg.empty() || !ResAssets::Instance || !ToastMgr::Instance) return;
  // Made straight under the toast layer: UI objects need a canvas above them.
  SceneObject* obj = ResAssets::Instance->layToast.Instantiate(ToastMgr::Instance->gameObject());
  if (!obj) return;
  UIToast* toast = obj->GetComponent<UIToast>();
  if (!toast) {
    Log::Error("the toast template has no UIToast");
    GameApp::Destroy(obj);
    return;
  }
  toast->SetLabel(msg);
  // The first fade in Start names only its target, 1, and reads its starting point from the
  // current alpha, so the toast has to be transparent by then.
  if (CanvasGroup* g = toast->canvas.get()) g->alpha = 0;
  current.Reset(toast);
  obj->transform().localScale = Vec3::One();
  if (auto* rt = obj->GetComponent<RectTransform>())
    rt->SetAnchoredPosition({0, -280});
  else
    obj->transform().localPosition = {0, -280, 0};
}

void ToastUtil::Cancel() {
  try {
    UIToast* toast = current.get();
    if (!toast) return;
    if (Tween* t = toast->tween.get()) t->Kill(false);
    GameApp::Destroy(toast->gameObject());
  } catch (const std::exception& e) {
    Log::Error(std::string("cancelling the toast failed: ") + e.what());
  }
}
