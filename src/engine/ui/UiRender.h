#pragma once
// The UI's part of a frame: every active canvas's widgets, in hierarchy order, after the
// world. Called by the render system.

#include "engine/core/Math.h"

namespace engine {

class Scene;
class DrawList;
class Renderer;

/// Appends the UI of every active canvas of `scene` for a screen of `screen` pixels.
void DrawUi(Scene& scene, DrawList& list, Renderer& renderer, Vec2i screen);

}  // namespace engine
