/*
 * Keeps a static list of canvases, converts between canvas units and window pixels, and picks the
 * root canvases of a scene in draw order. A canvas joins the list in Awake and leaves it on
 * destruction. The conversions read the current Screen size and scale on each call, so they follow
 * a resize without any cached state.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas::~Canvas() { Unregister(); }

void Canvas::Awake() {
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) rt = gameObject()->AddComponent<RectTransform>();
  // The centred pivot matches the conversions below, which put the canvas origin at the window
  // centre.
  rt->pivot = {0.5f, 0.5f};
  if (!registered_) {
    all_.push_back(this);
    registered_ = true;
  }
}

void Canvas::OnDestroy() { Unregister(); }

void Canvas::Unregister() {
  // Both OnDestroy and the destructor come here; the flag makes the second call do nothing.
  if (!registered_) return;
  all_.erase(std::remove(all_.begin(), all_.end(), this), all_.end());
  registered_ = false;
}

Canvas* Canvas::Create(Scene& scene, std::string name, int order, SceneObject* parent) {
  SceneObject* obj = scene.CreateObject(std::move(name), parent);
  obj->AddComponent<RectTransform>();
  obj->AddComponent<CanvasScaler>();
  auto* c = obj->AddComponent<Canvas>();
  c->sortingOrder = order;
  return c;
}

Vec2i Canvas::screenSize() { return Screen::size(); }

bool Canvas::isRootCanvas() const {
  for (SceneObject* o = gameObject()->parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  auto* s = gameObject()->GetComponent<CanvasScaler>();
  return s ? s->ScaleFactor(Screen::size()) : 1.f;
}

// A 1920 x 1080 window at scale 1.5 measures 1280 x 720 units.
Vec2 Canvas::sizeInUnits() const {
  float s = scaleFactor();
  return {float(Screen::width) / s, float(Screen::height) / s};
}

UiMatrix Canvas::CanvasToPixels() const {
  float s = scaleFactor();
  return {s, 0, 0, -s, float(Screen::width) * 0.5f, float(Screen::height) * 0.5f};
}

// Must stay the inverse of CanvasToPixels. In a 1920 x 1080 window at scale 1.5, pixel (1110, 465)
// gives (100, 50), as 150 / 1.5 and 75 / 1.5.
Vec2 Canvas::PixelsToCanvas(Vec2 pixel) const {
  float s = scaleFactor();
  return {(pixel.x - float(Screen::width) * 0.5f) / s, (float(Screen::height) * 0.5f - pixel.y) / s};
}

bool HierarchyBefore(const SceneObject* a, const SceneObject* b) {
  // Chains of sibling indices from the root down; canvases sit shallow, 32 levels is ample.
  constexpr int kMaxDepth = 32;
  int pa[kMaxDepth], pb[kMaxDepth];
  auto chain = [](const SceneObject* o, int* out) {
    int n = 0;
    for (; o && n < kMaxDepth; o = o->parent()) out[n++] = o->GetSiblingIndex();
    std::reverse(out, out + n);
    return n;
  };
  // The first differing index decides: [0, 2, 5] comes before [0, 3]. If one chain begins the
  // other, the shorter is the ancestor and goes first. An object is not before itself, as
  // std::sort requires.
  int na = chain(a, pa), nb = chain(b, pb);
  for (int i = 0; i < std::min(na, nb); ++i)
    if (pa[i] != pb[i]) return pa[i] < pb[i];
  return na < nb;
}

void Canvas::RootsInDrawOrder(const Scene& scene, std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : all_)
    if (c->scene() == &scene && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return HierarchyBefore(a->gameObject(), b->gameObject());
  });
}

}  // namespace engine
