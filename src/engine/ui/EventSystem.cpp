/*
 * Turns input events into handler calls on scene objects. Feed sorts events by type: pointer
 * events go to PointerDown, PointerMove and PointerUp, while text and most keys go to the focused
 * InputField. A down picks the topmost target and stores the resolved press, click and drag
 * objects in a pointer slot. Later moves and the up read that slot, so one that has no earlier
 * down is returned as unconsumed. Back listeners and the current instance are static, hence shared
 * by all event systems.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/device/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiWalk.h"

namespace engine {

namespace {
// The first object from `o` upwards with an active handler of kind I.
template <class I>
SceneObject* HandlerOf(SceneObject* o) {
  // The search starts at `o` itself. A disabled handler does not stop it: the walk goes on to the
  // parent. A null `o` gives null.
  for (; o; o = o->parent())
    for (auto& c : o->components())
      if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return o;
  return nullptr;
}

// Calls every active handler of kind I on `o`. Index loop: a handler may add components.
template <class I, class F>
void Send(SceneObject* o, F&& call) {
  if (!o) return;
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (auto* h = dynamic_cast<I*>(c); h && c->isActiveAndEnabled()) call(*h);
  }
}

// An object counts as inside itself. A null `o` gives false, which is how a tap on empty space
// takes the focus from a field.
bool IsInside(const SceneObject* o, const SceneObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}
}  // namespace

EventSystem::EventSystem(Scene& scene) : scene_(scene) {
  canvases_.reserve(8);
  current_ = this;
  inputSubscription_ = Input::Subscribe([this](const InputEvent& e) { return Feed(e); }, true);
}

EventSystem::~EventSystem() {
  // The subscribed lambda holds `this`, so it must not outlive the object.
  Input::Unsubscribe(inputSubscription_);
  // A newer event system may already have taken over as current; that one stays.
  if (current_ == this) current_ = nullptr;
}

EventSystem::Pointer* EventSystem::Find(int pointerId) {
  for (auto& p : pointers_)
    if (p.id == pointerId) return &p;
  return nullptr;
}

// Free slots carry id -1, so pointer ids must not be negative: Find(-1) would return a free slot.
EventSystem::Pointer* EventSystem::Acquire(int pointerId) {
  for (auto& p : pointers_)
    if (p.id < 0) {
      p = Pointer{};
      p.id = pointerId;
      return &p;
    }
  return nullptr;  // more fingers than slots: the extra ones are ignored
}

const Canvas* EventSystem::Pick(Vec2 pixel, SceneObject** hit) {
  *hit = nullptr;
  const Canvas* hitCanvas = nullptr;
  Canvas::RootsInDrawOrder(scene_, canvases_);
  for (Canvas* canvas : canvases_) {
    // Each canvas has its own mapping from pixels, so the point is converted once per canvas.
    Vec2 cp = canvas->PixelsToCanvas(pixel);
    WalkUi(*canvas, [&](const UiNode& n) {
      if (!n.raycasts) return;
      for (auto& c : n.obj->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        UiMatrix inv;
        // The hit test runs in the graphic's own units, hence the inverse. A matrix without one,
        // such as a zero scale, cannot be hit.
        if (!n.toCanvas.Invert(&inv) || !g->HitTest(inv.Apply(cp), n.rect)) continue;
        // Walk order is draw order, so the last hit is the topmost.
        *hit = n.obj;
        hitCanvas = canvas;
        // This leaves only the callback for this node. The walk goes on, and a later hit
        // overwrites this one.
        return;
      }
    });
  }
  return hitCanvas;
}

SceneObject* EventSystem::Raycast(Vec2 pixel) {
  SceneObject* hit;
  Pick(pixel, &hit);
  return hit;
}

SceneObject* EventSystem::ClickTargetAt(Vec2 pixel) {
  return HandlerOf<IPointerClickHandler>(Raycast(pixel));
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
  for (auto& p : pointers_)
    if (p.id == pointerId) return !p.fallback;
  return false;
}

PointerEventData EventSystem::MakeData(const Pointer& p, Vec2 delta, const Canvas* canvas) const {
  PointerEventData e;
  e.pointerId = p.id;
  e.position = p.position;
  e.pressPosition = p.pressPosition;
  e.delta = delta;
  e.canvas = canvas;
  e.referencePosition = canvas ? canvas->PixelsToCanvas(p.position) : Vec2{};
  e.pointerPress = p.press.get();
  return e;
}

bool EventSystem::PointerDown(int pointerId, Vec2 pixel) {
  if (Find(pointerId)) PointerUp(pointerId, pixel);  // a lost up: finish the old press first
  Pointer* p = Acquire(pointerId);
  // With all ten slots taken, the pointer reaches neither the UI nor the fallback, and its moves
  // and up then fail in Find.
  if (!p) return false;
  p->position = p->pressPosition = pixel;
  SceneObject* hit;
  const Canvas* canvas = Pick(pixel, &hit);
  // This runs before the press is delivered. A hit on a child of the field, such as its label,
  // keeps the focus.
  if (InputField* f = InputField::focused(); f && !IsInside(hit, f->gameObject())) f->Blur();
  if (!hit) {
    // Set for the whole press: later moves and the up go to the fallback even when they cross the
    // UI.
    p->fallback = true;
    PointerEventData e = MakeData(*p, {}, nullptr);
    if (fallback_) fallback_(Phase::Down, e);
    return false;
  }
  SceneObject* down = HandlerOf<IPointerDownHandler>(hit);
  SceneObject* click = HandlerOf<IPointerClickHandler>(hit);
  // An object that handles clicks but not downs still becomes the press target, so it can receive
  // the up. When nothing above the hit has a handler, the handles stay empty but the pointer still
  // belongs to the UI, so a plain panel blocks what lies behind it.
  p->press = down ? down : click;
  p->click = click;
  p->drag = HandlerOf<IDragHandler>(hit);
  PointerEventData e = MakeData(*p, {}, canvas);
  Send<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  return true;
}

bool EventSystem::PointerMove(int pointerId, Vec2 pixel) {
  Pointer* p = Find(pointerId);
  if (!p) return false;  // a mouse moving with no button held: nothing to route
  // The step since the last event, not since the press: from {100, 50} to {104, 47} it is {4, -3}.
  Vec2 delta = pixel - p->position;
  p->position = pixel;
  if (p->fallback) {
    PointerEventData e = MakeData(*p, delta, nullptr);
    if (fallback_) fallback_(Phase::Move, e);
    return false;
  }
  SceneObject* drag = p->drag.get();
  if (!drag) return true;
  const Canvas* canvas = nullptr;
  // The canvas comes from the dragged object, because the pointer may have moved off it by now.
  if (auto* rt = drag->GetComponent<RectTransform>()) canvas = rt->canvas();
  PointerEventData e = MakeData(*p, delta, canvas);
  Send<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
  return true;
}

bool EventSystem::PointerUp(int pointerId, Vec2 pixel) {
  Pointer* found = Find(pointerId);
  if (!found) return false;
  Pointer p = *found;
  *found = Pointer{};  // free the slot first: a handler may press again
  Vec2 delta = pixel - p.position;
  p.position = pixel;
  if (p.fallback) {
    PointerEventData e = MakeData(p, delta, nullptr);
    if (fallback_) fallback_(Phase::Up, e);
    return false;
  }
  SceneObject* hit;
  const Canvas* canvas = Pick(pixel, &hit);
  PointerEventData e = MakeData(p, delta, canvas);
  SceneObject* press = p.press.get();
  // The up goes to the pressed object wherever the pointer was lifted, and before any click.
  Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  SceneObject* click = p.click.get();
  // Comparing resolved handlers rather than raw hits lets a press on a button's label and a
  // release on its icon count as one click.
  if (click && HandlerOf<IPointerClickHandler>(hit) == click)
    Send<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  return true;
}

void EventSystem::Back() {
  // Index loop over the listeners present now: a listener may subscribe or leave.
  size_t n = backListeners_.size();
  for (size_t i = 0; i < n && i < backListeners_.size(); ++i) {
    // The copy keeps the function alive if the listener removes itself while it runs.
    auto fn = backListeners_[i].fn;
    if (fn) fn();
  }
}

int EventSystem::AddBackListener(std::function<void()> fn) {
  int id = nextBackId_++;
  backListeners_.push_back({id, std::move(fn)});
  return id;
}

void EventSystem::RemoveBackListener(int id) {
  backListeners_.erase(std::remove_if(backListeners_.begin(), backListeners_.end(),
                                      [id](const BackListener& l) { return l.id == id; }),
                       backListeners_.end());
}

bool EventSystem::Feed(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::PointerDown:
      return PointerDown(e.pointerId, {e.x, e.y});
    case T::PointerMove:
      return PointerMove(e.pointerId, {e.x, e.y});
    case T::PointerUp:
      return PointerUp(e.pointerId, {e.x, e.y});
    case T::KeyDown:
      // Tested before the focused field, so Escape raises back even while typing. Repeats are
      // consumed without raising it again.
      if (e.key == Key::Escape || e.key == Key::Back) {
        if (!e.repeat) Back();
        return true;
      }
      // A focused field consumes every other key, including those OnKey ignores.
      if (InputField* f = InputField::focused()) {
        f->OnKey(e.key, e.mods);
        return true;
      }
      return false;
    case T::TextInput:
      if (InputField* f = InputField::focused()) {
        f->OnTextInput(e.text);
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace engine
