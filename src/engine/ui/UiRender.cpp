#include "engine/ui/UiRender.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiWalk.h"

namespace engine {

void DrawUi(Scene& scene, DrawList& list, Renderer& renderer, Vec2i screen) {
  Screen::Set(screen);                   // layout queries between frames see the size this frame drew at
  static std::vector<Canvas*> canvases;  // kept between frames: no allocation when steady
  Canvas::RootsInDrawOrder(scene, canvases);
  for (Canvas* canvas : canvases) {
    UiDrawContext ctx{list, renderer, *canvas, canvas->scaleFactor()};
    UiMatrix toPixels = canvas->CanvasToPixels();
    WalkUi(*canvas, [&](const UiNode& n) {
      if (n.alpha <= 0) return;
      for (auto& c : n.obj->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->isActiveAndEnabled()) continue;
        Color drawColor = g->color * g->tint();
        drawColor.a *= n.alpha;
        g->Populate(ctx, toPixels * n.toCanvas, n.rect, drawColor);
      }
    });
  }
}

}  // namespace engine
