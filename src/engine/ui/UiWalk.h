#pragma once
// The one walk over a canvas's tree, shared by drawing and pointer picking so both see the
// same layout, order and group settings. Depth first, parents before children, earlier
// siblings before later ones: the order things are drawn, so the last hit is the topmost.

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// What the walk knows about one active object.
struct UiNode {
  SceneObject* obj;
  Rect rect;          ///< own rectangle, pivot at the origin
  UiMatrix toCanvas;  ///< own units to canvas units
  float alpha;        ///< product of the group opacities above and on this object
  bool raycasts;      ///< no group on the way blocks raycasts
};

namespace detail {
template <class F>
void WalkUiChildren(SceneObject* parent, Vec2 size, Vec2 pivot, const UiMatrix& toCanvas, float alpha,
                    bool raycasts, F& visit) {
  for (int i = 0; i < parent->childCount(); ++i) {
    SceneObject* o = parent->GetChild(i);
    if (!o->activeSelf()) continue;
    Vec2 s = size;
    Vec2 pv = pivot;
    UiMatrix m;
    if (auto* rt = o->GetComponent<RectTransform>()) {
      s = RectTransform::ChildSize(*rt, size);
      m = toCanvas * RectTransform::ChildToParent(*rt, size, pivot);
      pv = rt->pivot;
    } else {
      m = toCanvas * RectTransform::PlainToParent(o->transform());
    }
    float a = alpha;
    bool rc = raycasts;
    for (auto& c : o->components())
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) {
        a *= g->alpha;
        rc = rc && g->blocksRaycasts;
      }
    UiNode node{o, Rect{-pv.x * s.x, -pv.y * s.y, s.x, s.y}, m, a, rc};
    visit(node);
    WalkUiChildren(o, s, pv, m, a, rc, visit);
  }
}
}  // namespace detail

/// Visits the canvas object and every active object below it as a UiNode.
template <class F>
void WalkUi(Canvas& canvas, F&& visit) {
  SceneObject* root = canvas.gameObject();
  Vec2 size = canvas.sizeInUnits();
  float alpha = 1;
  bool raycasts = true;
  for (auto& c : root->components())
    if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) {
      alpha *= g->alpha;
      raycasts = raycasts && g->blocksRaycasts;
    }
  UiNode node{root, Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, UiMatrix{}, alpha, raycasts};
  visit(node);
  detail::WalkUiChildren(root, size, Vec2{0.5f, 0.5f}, UiMatrix{}, alpha, raycasts, visit);
}

}  // namespace engine
