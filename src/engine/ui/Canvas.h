#pragma once
// The root of a UI tree. Its rectangle covers the window; its children are laid out in
// reference units and drawn after the world, canvases in `sortingOrder` and then hierarchy
// order. A canvas inside another canvas is laid out and drawn as part of the outer one.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class Scene;
class SceneObject;
class RectTransform;
class CanvasScaler;

class Canvas : public Component {
 public:
  /// Higher draws later (on top) and is picked first.
  int sortingOrder = 0;

  /// Leaves the registry of canvases.
  ~Canvas() override;
  /// Takes over the object's rectangle (full window, centred pivot) and registers.
  void Awake() override;
  /// Leaves the registry of canvases (it is drawn no more).
  void OnDestroy() override;

  /// Makes an object with a rectangle, a scaler against 1280 x 720 and a canvas.
  static Canvas* Create(Scene& scene, std::string name, int sortingOrder = 0, SceneObject* parent = nullptr);

  /// True when no ancestor holds a canvas (only root canvases are drawn on their own).
  bool isRootCanvas() const;
  /// Window pixels per reference unit (1 without a scaler).
  float scaleFactor() const;
  /// The window in reference units: what the canvas rectangle measures.
  Vec2 sizeInUnits() const;
  /// Canvas units (origin at the window centre, y up) to window pixels (origin top-left,
  /// y down), and the way back.
  UiMatrix CanvasToPixels() const;
  Vec2 PixelsToCanvas(Vec2 pixel) const;

  /// The window's drawable size in pixels (the Screen the main loop keeps up to date).
  static Vec2i screenSize();
  /// The active root canvases of `scene` in draw order (sortingOrder, then hierarchy).
  /// Fills `out` (cleared first) so a caller can keep the vector between frames.
  static void RootsInDrawOrder(const Scene& scene, std::vector<Canvas*>& out);

 private:
  static inline std::vector<Canvas*> all_;
  bool registered_ = false;
  void Unregister();
};

/// Whether `a` comes before `b` in a depth-first walk of the scene (parents before their
/// children, earlier siblings before later ones).
bool HierarchyBefore(const SceneObject* a, const SceneObject* b);

}  // namespace engine
