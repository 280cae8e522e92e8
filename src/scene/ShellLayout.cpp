/*
 * Creates the objects that hold the shared assets and the language registry, then a canvas with a
 * toast layer and a curtain, and returns pointers to the parts that still need wiring. The toast
 * itself is not built here: MakeToast is stored as a template and runs when a toast is wanted.
 */
#include "scene/ShellLayout.h"

#include "app/ResAssets.h"
#include "app/ResLang.h"
#include "app/Toast.h"
#include "app/UITransition.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "player/SoundMgr.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {

/// A dark rounded strip with one line of text, wide enough for the longest toast.
SceneObject* MakeToast(SceneObject* parent) {
  UiImage* back =
      ui::Panel(parent, "Toast", kPanel, {0.5f, 0.5f}, {0, 0}, {720, 64}, Color{0.04f, 0.05f, 0.1f, 0.88f});
  SceneObject* o = back->gameObject();
  auto* toast = o->AddComponent<UIToast>();
  // The group sits on the strip's root, so it covers the strip and its text together.
  toast->canvas.Reset(o->AddComponent<CanvasGroup>());
  Text* t = ui::Label(o, "Text", "", 24, {0.5f, 0.5f}, {0, 0}, {680, 52}, TextAnchor::MiddleCenter);
  t->bold = true;
  toast->label.Reset(t);
  return o;
}

}  // namespace

ShellRefs BuildShell(Scene& scene, int order) {
  ShellRefs out;
  out.assets = scene.CreateObject("ResAssets")->AddComponent<ResAssets>();
  out.assets->layToast = Template{"layToast", MakeToast};
  out.assets->sMenu = SoundMgr::GetAudioClip("sMenu");
  out.lang = scene.CreateObject("ResLang")->AddComponent<ResLang>();

  out.canvas = Canvas::Create(scene, "ShellCanvas", order);
  SceneObject* top = out.canvas->gameObject();
  ui::Stretch(top, "Toasts")->gameObject()->AddComponent<ToastMgr>();

  // Added after the toast layer, so it is drawn above it. It starts fully transparent and
  // inactive; the transition gets its image before being switched off.
  RectTransform* curtain = ui::Stretch(top, "UITransition");
  auto* image = curtain->gameObject()->AddComponent<UiImage>();
  image->color = Color{0, 0, 0, 0};
  out.transition = curtain->gameObject()->AddComponent<UITransition>();
  out.transition->image.Reset(image);
  curtain->gameObject()->SetActive(false);
  return out;
}
