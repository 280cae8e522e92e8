#include "app/DialogLayout.h"

#include "app/UIDialog.h"
#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

using namespace engine;

DialogRoot DialogLayout::Build(SceneObject* parent, std::string name, Vec2 contentSize, Color dim) {
  DialogRoot r;
  r.root = Scene::Current()->CreateObject(std::move(name), parent);
  r.root->AddComponent<RectTransform>()->StretchToParent();
  r.group = r.root->AddComponent<CanvasGroup>();

  RectTransform* bg = RectTransform::Create(r.root, std::string(UIDialog::kBackground));
  bg->StretchToParent();
  bg->gameObject()->AddComponent<UiImage>()->color = dim;
  r.background = bg->gameObject()->AddComponent<Button>();
  r.background->colorTint = false;  // the dim stays as it is under a finger

  r.content = RectTransform::Create(r.root, "Content");
  r.content->Place({0.5f, 0.5f}, {0, 0}, contentSize);
  r.panel = r.content->gameObject()->AddComponent<UiImage>();
  r.panel->color = kPanel;

  r.animator = r.root->AddComponent<Animator>();
  r.animator->unscaledTime = true;
  Handle<SceneObject> content(r.content->gameObject());
  Handle<CanvasGroup> group(r.group);
  r.animator->AddState("Enter", ScaleFadeClip(content, group, kEnter));
  r.animator->AddState("Exit", ScaleFadeClip(content, group, kExit),
                       Animator::Event{std::string(UIDialog::kAnimExitEvent), 1});
  r.animator->AddTrigger("AnimEnter", "Enter");
  r.animator->AddTrigger("AnimExit", "Exit");
  return r;
}
