#pragma once
// How colours look to someone with a dichromacy, after Machado, Oliveira and Fernandes, "A
// physiologically-based model for simulation of color vision deficiency" (IEEE TVCG 2009),
// at full severity: a 3 x 3 matrix on linear RGB per deficiency. Used to check that pieces
// of a picture stay apart without their hues, and to make the simulated screenshots.

#include "engine/core/Math.h"

namespace engine {

struct Image;

enum class ColorVision { Normal, Protanopia, Deuteranopia, Tritanopia };

/// The colour (sRGB, alpha kept) as seen with `vision`.
Color SimulateVision(Color c, ColorVision vision);
/// Every pixel of `img` as seen with `vision`.
void SimulateVision(Image& img, ColorVision vision);
/// CIE L* (0 black .. 100 white) of an sRGB colour, alpha ignored.
float Lightness(Color c);
/// `top` drawn over `under` (source-over with top's alpha); the result is opaque.
Color Over(Color top, Color under);
/// The name of a vision for messages and file names ("deuteranopia").
const char* VisionName(ColorVision vision);

}  // namespace engine
