/*
 * Keeps two separate notions of visibility: `showing_` flips at once in Show and Dismiss, while
 * the object stays active until the exit animation reports its end to OnAnimExit. OnCreate must
 * run before Show, since it finds the animator and hooks the events that close the dialog.
 */
#include "app/UIDialog.h"

#include "app/Activity.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

using namespace engine;

void UIDialog::OnCreate(Activity* context) {
  context_.Reset(context);
  SceneObject* bg = gameObject()->Find(kBackground);
  if (Button* b = bg ? bg->GetComponent<Button>() : nullptr)
    b->AddListener([this] { OnBGClick(); });
  else
    Log::Error("dialog " + gameObject()->name() + " has no background button");
  animator.Reset(gameObject()->GetComponent<Animator>());
  if (Animator* a = animator.get())
    a->AddEventReceiver(kAnimExitEvent, [this](int complete) { OnAnimExit(complete); });
  else
    Log::Error("dialog " + gameObject()->name() + " has no animator");
  if (context) context->AddDlg(this);
}

void UIDialog::Show() {
  showing_ = true;
  // Has to be read before SetActive(true), after which it could no longer tell a fresh show from a
  // repeated one.
  const bool wasVisible = gameObject()->activeSelf();
  gameObject()->SetActive(true);
  // Shown again while its exit animation still plays: without this the animation's end
  // would hide a dialog that is showing.
  if (wasVisible)
    if (Animator* a = animator.get()) a->SetTrigger(AnimEnter);
  // Sibling indices start at 0, so in a layer of 4 children the dialog moves to index 3, the last.
  if (SceneObject* layer = gameObject()->parent()) gameObject()->SetSiblingIndex(layer->childCount() - 1);
  OnShown();
}

void UIDialog::Dismiss() {
  showing_ = false;
  if (Animator* a = animator.get()) a->SetTrigger(AnimExit);
}

bool UIDialog::OnBackPressed() {
  Dismiss();
  return true;
}

void UIDialog::OnAnimExit(int complete) {
  if (complete == 1) gameObject()->SetActive(false);
}

void UIDialog::OnBGClick() {
  if (canceledOnOutside) Dismiss();
}
