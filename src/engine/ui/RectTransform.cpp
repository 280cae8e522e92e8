/*
 * Places a UI rectangle by walking up the object tree on each query, with no result stored between
 * calls. Resolve asks ResolveParent for the parent's size, pivot and map, which in turn calls
 * Resolve on the nearest ancestor with a rectangle, until a root canvas or the top of the tree
 * ends the climb. The size rule and the placement rule are static functions of the child and its
 * parent's figures. The public queries build on these, and those that deal in window pixels also
 * apply the canvas's own map.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Create(SceneObject* parent, std::string name) {
  return parent->scene()->CreateObject(std::move(name), parent)->AddComponent<RectTransform>();
}

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition.xy(); }

// The local z is left as it is.
void RectTransform::SetAnchoredPosition(Vec2 p) {
  transform().localPosition.x = p.x;
  transform().localPosition.y = p.y;
}

// With anchors 0 and 1, a parent 400 wide and a sizeDelta.x of -20, the width is 1 * 400 - 20 =
// 380.
Vec2 RectTransform::ChildSize(const RectTransform& child, Vec2 parentSize) {
  return {(child.anchorMax.x - child.anchorMin.x) * parentSize.x + child.sizeDelta.x,
          (child.anchorMax.y - child.anchorMin.y) * parentSize.y + child.sizeDelta.y};
}

UiMatrix RectTransform::PlainToParent(const Transform& t) {
  return UiMatrix::TRS(t.localPosition.xy(), t.localRotation, {t.localScale.x, t.localScale.y});
}

UiMatrix RectTransform::ChildToParent(const RectTransform& child, Vec2 parentSize, Vec2 parentPivot) {
  // The parent's own units put its pivot at the origin.
  Vec2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
  // A parent 400 wide with pivot 0.5 starts at -200, so anchors 0.25 and 0.75 land at -100 and
  // 100, and a child pivot of 0.5 gives a reference x of 0.
  Vec2 aMin{parentMin.x + child.anchorMin.x * parentSize.x, parentMin.y + child.anchorMin.y * parentSize.y};
  Vec2 aMax{parentMin.x + child.anchorMax.x * parentSize.x, parentMin.y + child.anchorMax.y * parentSize.y};
  // With stretched anchors the pivot slides between them like the rectangle does.
  Vec2 ref{aMin.x + (aMax.x - aMin.x) * child.pivot.x, aMin.y + (aMax.y - aMin.y) * child.pivot.y};
  const Transform& t = child.transform();
  return UiMatrix::TRS(ref + t.localPosition.xy(), t.localRotation, {t.localScale.x, t.localScale.y});
}

void RectTransform::ResolveParent(Vec2* parentSize, Vec2* parentPivot, UiMatrix* parentToCanvas) const {
  // Outside any canvas the screen in pixels stands in for the parent.
  Vec2i screen = Canvas::screenSize();
  *parentSize = {float(screen.x), float(screen.y)};
  *parentPivot = {0.5f, 0.5f};
  *parentToCanvas = UiMatrix{};
  SceneObject* p = gameObject()->parent();
  // Objects without a rectangle between here and the parent rectangle pass the parent's
  // rectangle through, placed by their plain transform.
  UiMatrix passThrough{};
  while (p && !p->GetComponent<RectTransform>()) {
    // The walk goes outwards, so each further object's map multiplies from the left and is applied
    // last.
    passThrough = PlainToParent(p->transform()) * passThrough;
    p = p->parent();
  }
  if (p) {
    auto* prt = p->GetComponent<RectTransform>();
    prt->Resolve(parentSize, parentToCanvas);
    *parentPivot = prt->pivot;
  }
  *parentToCanvas = *parentToCanvas * passThrough;
}

void RectTransform::Resolve(Vec2* sizeOut, UiMatrix* toCanvas) const {
  // A root canvas takes its size from the canvas and ignores its own anchors. A nested canvas is
  // laid out like any other rectangle.
  if (auto* cv = gameObject()->GetComponent<Canvas>(); cv && cv->isRootCanvas()) {
    *sizeOut = cv->sizeInUnits();
    *toCanvas = UiMatrix{};
    return;
  }
  Vec2 parentSize, parentPivot;
  UiMatrix parentToCanvas;
  ResolveParent(&parentSize, &parentPivot, &parentToCanvas);
  *sizeOut = ChildSize(*this, parentSize);
  *toCanvas = parentToCanvas * ChildToParent(*this, parentSize, parentPivot);
}

Vec2 RectTransform::canvasPosition() const { return LocalToCanvas().Apply({0, 0}); }

void RectTransform::SetCanvasPosition(Vec2 p) {
  Vec2 parentSize, parentPivot;
  UiMatrix parentToCanvas, inv;
  ResolveParent(&parentSize, &parentPivot, &parentToCanvas);
  // A parent scaled to zero has no inverse, so the position stays unchanged.
  if (!parentToCanvas.Invert(&inv)) return;
  // The pivot sits at the anchor reference point plus the anchored position.
  UiMatrix now = ChildToParent(*this, parentSize, parentPivot);
  // The translation is reference plus anchored position, so subtracting the latter leaves the
  // reference: 15 - 5 = 10. A target at 40 in parent units then gives an anchored position of 30.
  Vec2 ref = Vec2{now.tx, now.ty} - anchoredPosition();
  SetAnchoredPosition(inv.Apply(p) - ref);
}

Rect RectTransform::rect() const {
  Vec2 s;
  UiMatrix m;
  Resolve(&s, &m);
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetWidth(float w) {
  // The span is the part of the width that comes from the anchors. Stretched over a parent of 400,
  // a wanted width of 300 makes sizeDelta.x -100.
  float span = rect().w - sizeDelta.x;
  sizeDelta.x = w - span;
}

void RectTransform::SetHeight(float h) {
  float span = rect().h - sizeDelta.y;
  sizeDelta.y = h - span;
}

// This fills the parent for any pivot, because the reference point slides with the pivot. Rotation
// and scale are not reset.
void RectTransform::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

void RectTransform::Place(Vec2 anchor, Vec2 pos, Vec2 sz, Vec2 pivotAt) {
  anchorMin = anchorMax = anchor;
  pivot = pivotAt;
  sizeDelta = sz;
  SetAnchoredPosition(pos);
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  // The loop starts at the object itself and does not stop at the first hit: later finds overwrite
  // earlier ones, so the topmost canvas wins.
  for (SceneObject* o = gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

UiMatrix RectTransform::LocalToCanvas() const {
  Vec2 s;
  UiMatrix m;
  Resolve(&s, &m);
  return m;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  Canvas* c = canvas();
  if (!c) return {};
  return c->CanvasToPixels().Apply(LocalToCanvas().Apply(local));
}

Rect RectTransform::ScreenRect() const {
  Canvas* c = canvas();
  if (!c) return {};
  Rect r = rect();
  UiMatrix m = c->CanvasToPixels() * LocalToCanvas();
  // Rotation or a flipped axis can make any corner the extreme one, so all four are mapped before
  // taking the minimum and maximum.
  Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
               m.Apply({r.x, r.y + r.h})};
  Vec2 lo = p[0], hi = p[0];
  for (auto& q : p) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::ScreenCenter() const {
  Rect r = rect();
  return LocalToScreen(r.center());
}

bool RectTransform::ScreenPointToLocal(Vec2 pixel, Vec2* local) const {
  Canvas* c = canvas();
  if (!c) return false;
  UiMatrix inv;
  if (!(c->CanvasToPixels() * LocalToCanvas()).Invert(&inv)) return false;
  *local = inv.Apply(pixel);
  return true;
}

}  // namespace engine
