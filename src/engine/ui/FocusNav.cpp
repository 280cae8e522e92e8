/*
 * Moves a focus between the buttons and toggles below its object by keys and controller buttons.
 * Enabling pushes the instance on a shared stack and subscribes it to Input; OnInput acts only for
 * the top of that stack. Move and Press collect the controls afresh on each call, so controls may
 * appear or vanish between events. Update sends a pending back key and then places the single
 * highlight image on the focused control.
 */
#include "engine/ui/FocusNav.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace engine {

namespace {

bool Reachable(SceneObject* o) {
  if (auto* b = o->GetComponent<Button>(); b && b->IsInteractable()) return true;
  if (auto* t = o->GetComponent<Toggle>(); t && t->IsInteractable()) return true;
  return false;
}

// Depth first, each parent before its children; `o` itself is not listed. An inactive child drops
// its whole subtree, while a backdrop or a plain object is left out but still searched.
void Collect(SceneObject* o, std::vector<SceneObject*>& out) {
  for (int i = 0; i < o->childCount(); ++i) {
    SceneObject* c = o->GetChild(i);
    if (!c->activeSelf()) continue;
    if (Reachable(c)) {
      // A control without a RectTransform gets an empty rectangle and fails the size test below.
      // Centre relies on this when it uses the RectTransform unchecked.
      const Rect r =
          c->GetComponent<RectTransform>() ? c->GetComponent<RectTransform>()->ScreenRect() : Rect{};
      // One pixel of slack absorbs rounding: in a 1280 x 720 window, 1279.5 x 719.5 still counts
      // as a backdrop.
      const bool backdrop = r.w >= float(Screen::width) - 1 && r.h >= float(Screen::height) - 1;
      if (!backdrop && r.w > 0 && r.h > 0) out.push_back(c);
    }
    Collect(c, out);
  }
}

Vec2 Centre(SceneObject* o) { return o->GetComponent<RectTransform>()->ScreenCenter(); }

}  // namespace

void FocusNav::OnEnable() {
  stack_.push_back(this);
  backPending_ = false;
  focused_.Reset(nullptr);
  sub_ = Input::Subscribe([this](const InputEvent& e) { return OnInput(e); }, true);
}

void FocusNav::OnDisable() { Leave(); }
void FocusNav::OnDestroy() { Leave(); }

// Runs on disable and again on destroy. The second call finds no stack entry and a zero `sub_`, so
// it does no harm.
void FocusNav::Leave() {
  stack_.erase(std::remove(stack_.begin(), stack_.end(), this), stack_.end());
  if (sub_) Input::Unsubscribe(sub_);
  sub_ = 0;
  if (UiImage* m = mark_.get()) m->gameObject()->SetActive(false);
}

std::vector<SceneObject*> FocusNav::Controls() const {
  std::vector<SceneObject*> out;
  Collect(gameObject(), out);
  return out;
}

SceneObject* FocusNav::Focused() const {
  const std::vector<SceneObject*> controls = Controls();
  // The stored control may have been hidden or disabled since; the focus then falls back to the
  // first one.
  if (SceneObject* f = focused_.get(); f && std::find(controls.begin(), controls.end(), f) != controls.end())
    return f;
  return controls.empty() ? nullptr : controls.front();
}

void FocusNav::Move(Vec2 dir) {
  SceneObject* from = Focused();
  if (!from) return;
  // The first move only shows where the focus is.
  if (focused_.get() != from) {
    // This also happens when the stored control has dropped out of the list.
    focused_.Reset(from);
    return;
  }
  const Vec2 c = Centre(from);
  SceneObject* best = nullptr;
  float bestCost = 0;
  for (SceneObject* o : Controls()) {
    if (o == from) continue;
    const Vec2 d = Centre(o) - c;
    // The distance along `dir`, which must have length 1 for the costs to be in pixels. Controls
    // level with or behind the current one are skipped.
    const float along = d.x * dir.x + d.y * dir.y;
    if (along <= 0.5f) continue;
    // Straight ahead beats nearer but off to the side.
    const float across = std::fabs(d.x * dir.y - d.y * dir.x);
    // Moving right, a control at {100, 0} costs 100, while one at {60, 40} costs 60 + 2 * 40 =
    // 140, so the farther one wins. On equal cost the earlier in the tree stays.
    const float cost = along + 2 * across;
    if (!best || cost < bestCost) best = o, bestCost = cost;
  }
  if (best) focused_.Reset(best);
}

void FocusNav::Press() {
  SceneObject* f = Focused();
  if (!f) return;
  // Makes the highlight appear even when the press comes before any move.
  focused_.Reset(f);
  if (auto* b = f->GetComponent<Button>(); b && b->IsInteractable()) {
    b->Invoke();
  } else if (auto* t = f->GetComponent<Toggle>(); t && t->IsInteractable()) {
    PointerEventData click;
    t->OnPointerClick(click);
  }
}

bool FocusNav::OnInput(const InputEvent& e) {
  // Instances lower in the stack stay subscribed but let every event pass.
  if (Top() != this || !gameObject()->activeInHierarchy()) return false;
  using T = InputEvent::Type;
  if (e.type == T::ControllerButtonDown) {
    switch (e.button) {
      case ControllerButton::DpadUp:
        Move({0, -1});
        return true;
      case ControllerButton::DpadDown:
        Move({0, 1});
        return true;
      case ControllerButton::DpadLeft:
        Move({-1, 0});
        return true;
      case ControllerButton::DpadRight:
        Move({1, 0});
        return true;
      case ControllerButton::A:
        Press();
        return true;
      case ControllerButton::B:
        // Only noted here. Update sends the key, outside the dispatch that is delivering this
        // event.
        backPending_ = true;
        return true;
      default:
        return false;
    }
  }
  // Takes the releases of the buttons whose presses are used above. The range test needs the D-pad
  // values to be contiguous in the enum.
  if (e.type == T::ControllerButtonUp)
    return e.button == ControllerButton::A || e.button == ControllerButton::B ||
           (e.button >= ControllerButton::DpadUp && e.button <= ControllerButton::DpadRight);
  if (e.type == T::KeyDown) {
    switch (e.key) {
      case Key::Up:
        Move({0, -1});
        return true;
      case Key::Down:
        Move({0, 1});
        return true;
      case Key::Left:
        Move({-1, 0});
        return true;
      case Key::Right:
        Move({1, 0});
        return true;
      case Key::Enter:
        Press();
        return true;
      default:
        return false;
    }
  }
  return false;
}

void FocusNav::Update() {
  if (backPending_) {
    backPending_ = false;
    // As the keyboard's back key: whoever handles Escape closes the dialog.
    Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyDown, Key::Escape));
    Input::Dispatch(InputEvent::KeyEvent(InputEvent::Type::KeyUp, Key::Escape));
  }
  // Read after the dispatch above, since Escape may have closed this dialog or opened another.
  SceneObject* f = Top() == this ? focused_.get() : nullptr;
  if (!f) {
    if (UiImage* m = mark_.get()) m->gameObject()->SetActive(false);
    return;
  }
  // The highlight is the focused control's last child, so it lies over its face.
  UiImage* m = mark_.get();
  if (!m) {
    RectTransform* rt = RectTransform::Create(f, "FocusMark");
    m = rt->gameObject()->AddComponent<UiImage>();
    // Keeps pointer picking on the control itself instead of the overlay.
    m->raycastTarget = false;
    mark_.Reset(m);
  }
  m->color = highlight;
  SceneObject* mo = m->gameObject();
  if (mo->parent() != f) mo->SetParent(f, false);
  // The mark is already a child here, so the count includes it and the last index is one less.
  mo->SetSiblingIndex(f->childCount() - 1);
  mo->GetComponent<RectTransform>()->StretchToParent();
  mo->SetActive(true);
}

}  // namespace engine
