#include "engine/ui/UiRender.h"

namespace engine {

// The canvases land with the UI widgets; until then there is no UI to draw.
void DrawUi(Scene&, DrawList&, Renderer&, Vec2i) {}

}  // namespace engine
