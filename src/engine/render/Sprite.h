#pragma once
// A named picture inside a texture atlas page.

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// Handle of a texture the renderer holds (0 is none).
using TextureId = int;

struct Sprite {
  std::string name;
  TextureId texture = 0;      ///< the atlas page's texture once uploaded
  TextureId greyTexture = 0;  ///< the same page in grey (the grey material)
  Rect uv;                    ///< in 0..1 of the page; y grows downward
  Vec2 sizePx;                ///< size of the picture in pixels
  Vec2 pivot{0.5f, 0.5f};     ///< 0..1 from the bottom-left corner
  /// 9-slice borders in pixels: left, bottom, right, top (0 = not sliced).
  float border[4] = {0, 0, 0, 0};
  float pixelsPerUnit = 100;  ///< world size = sizePx / pixelsPerUnit
};

}  // namespace engine
