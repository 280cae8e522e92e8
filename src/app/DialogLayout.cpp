/*
 * Assembles the object tree shared by dialogs and wires its animator, leaving the dialog component
 * and widgets to the caller. The triggers lead to two states whose clips hold handles to the
 * content and the group, and the exit state carries the event that reports its end. Each build
 * also records its content panel in a class-wide list and raises a counter.
 */
#include "app/DialogLayout.h"

#include "app/UIDialog.h"
#include "app/UITransition.h"
#include "engine/core/Scene.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "player/Preference.h"

using namespace engine;

namespace {
/// The clip for `full`, chosen each time it plays: with the player's reduced-motion option
/// on, the panel keeps its size and only fades, in a shorter time.
Animator::Clip MotionClip(const Handle<SceneObject>& content, const Handle<CanvasGroup>& group,
                          ScaleFade full) {
  ScaleFade calm = full;
  calm.fromScale = calm.toScale = 1;
  calm.duration *= UITransition::kReducedMotionShare;
  Animator::Clip moving = ScaleFadeClip(content, group, full), still = ScaleFadeClip(content, group, calm);
  // Both clips are made up front, but the option is read on each play, so changing it also affects
  // dialogs already built.
  return [moving, still] { return Preference::ReducedMotion() ? still() : moving(); };
}
}  // namespace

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

  // Created after the background, so it is the later sibling and lies on top of it.
  r.content = RectTransform::Create(r.root, "Content");
  r.content->Place({0.5f, 0.5f}, {0, 0}, contentSize);
  r.panel = r.content->gameObject()->AddComponent<UiImage>();
  r.panel->color = kPanel;

  r.animator = r.root->AddComponent<Animator>();
  // Dialogs must still open and close while the game's time scale is 0.
  r.animator->unscaledTime = true;
  Handle<SceneObject> content(r.content->gameObject());
  Handle<CanvasGroup> group(r.group);
  r.animator->AddState("Enter", MotionClip(content, group, kEnter));
  r.animator->AddState("Exit", MotionClip(content, group, kExit),
                       Animator::Event{std::string(UIDialog::kAnimExitEvent), 1});
  r.animator->AddTrigger("AnimEnter", "Enter");
  r.animator->AddTrigger("AnimExit", "Exit");
  // Handles of destroyed panels read as null; dropping them here keeps the list from growing with
  // each rebuilt dialog.
  std::erase_if(contents_, [](const Handle<RectTransform>& c) { return !c; });
  contents_.emplace_back(r.content);
  // Only ever rises, so a new dialog shows even when another has gone and the list's size is
  // unchanged.
  ++built_;
  return r;
}
