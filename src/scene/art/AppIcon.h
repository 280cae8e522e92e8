#pragma once
// The game's icon for the desktop and the package: a glowing snake coiled on the arena's
// night floor, painted with the same tools as the rest of the art.

#include "engine/assets/Image.h"

namespace art {

/// The icon at `size` x `size` px (square, transparent corners).
engine::Image AppIcon(int size);

}  // namespace art
