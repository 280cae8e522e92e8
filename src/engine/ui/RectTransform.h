#pragma once
// The layout rectangle of a UI object, in reference units (1280 x 720 landscape, y up).
// The rectangle hangs from anchors on the parent's rectangle; the object's pivot sits at
// the anchor reference point plus `anchoredPosition`, which is the object's
// transform().localPosition (so position tweens and local-position shortcuts move widgets).
// The transform's rotation and scale turn and scale the rectangle about the pivot.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class Canvas;
class SceneObject;

class RectTransform : public Component {
 public:
  /// Makes a child object of `parent` with a rectangle: how UI trees are built in code.
  static RectTransform* Create(SceneObject* parent, std::string name);

  /// Anchor corners as fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right).
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  /// The point the rectangle is placed, rotated and scaled by, as a fraction of its size.
  Vec2 pivot{0.5f, 0.5f};
  /// Size minus the span between the anchors (the plain size when both anchors coincide).
  Vec2 sizeDelta{100, 100};

  /// Offset of the pivot from the anchor reference point (the local position's x and y).
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  /// The rectangle in its own units: the pivot is the origin.
  Rect rect() const;
  /// The size in reference units.
  Vec2 size() const { return Vec2{rect().w, rect().h}; }
  /// Sets the width or height keeping the anchors (adjusts sizeDelta).
  void SetWidth(float w);
  void SetHeight(float h);
  /// Anchors at the parent's corners with no offsets: fills the parent.
  void StretchToParent();
  /// Sets anchors (both), pivot, position and size in one go (the common fixed layout).
  void Place(Vec2 anchor, Vec2 pos, Vec2 sz, Vec2 pivotAt = {0.5f, 0.5f});

  /// The root canvas this rectangle belongs to (the topmost ancestor canvas), or null.
  Canvas* canvas() const;
  /// Own units to the canvas's units (the canvas centre is the origin).
  UiMatrix LocalToCanvas() const;
  /// Where the pivot is in canvas units (origin at the window centre, y up): the UI's
  /// "world position", for effects that fly from one widget to another.
  Vec2 canvasPosition() const;
  /// Moves the pivot to a point in canvas units (changes anchoredPosition only).
  void SetCanvasPosition(Vec2 p);
  /// The rectangle's bounding box in window pixels (origin top-left, y down).
  Rect ScreenRect() const;
  /// The rectangle's centre in window pixels.
  Vec2 ScreenCenter() const;
  /// A window pixel to a point in own units; false without a canvas or for a zero scale.
  bool ScreenPointToLocal(Vec2 pixel, Vec2* local) const;
  /// A point in own units to window pixels (zero without a canvas).
  Vec2 LocalToScreen(Vec2 local) const;

  /// The size of a child rectangle inside a parent rectangle of `parentSize`, and the
  /// child's own-to-parent map (`parentPivot` places the parent's origin). Shared by layout,
  /// drawing and picking so they always agree.
  static Vec2 ChildSize(const RectTransform& child, Vec2 parentSize);
  static UiMatrix ChildToParent(const RectTransform& child, Vec2 parentSize, Vec2 parentPivot);
  /// Own-to-parent map of an object without a rectangle (its plain transform).
  static UiMatrix PlainToParent(const Transform& t);

 private:
  /// The size and own-to-canvas map, found by walking up to the canvas.
  void Resolve(Vec2* sizeOut, UiMatrix* toCanvas) const;
  /// The parent rectangle's size and pivot and the map from the parent's units (through
  /// any objects without a rectangle) to canvas units.
  void ResolveParent(Vec2* parentSize, Vec2* parentPivot, UiMatrix* parentToCanvas) const;
};

}  // namespace engine
