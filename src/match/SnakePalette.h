#pragma once
// The snake segment colours by index: a look's colour list names entries of this table. The
// drawn scene and the headless rig share it, so both deal the AI snakes the same looks and a
// match recorded in a window replays headless.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace SnakePalette {
inline constexpr uint32_t kColors[] = {0xFF4F6D, 0xFF9F1C, 0xFFE066, 0x7BE495, 0x2EC4B6, 0x3DA5FF,
                                       0x8F6BFF, 0xE86BFF, 0xFF7AA8, 0xB8F35C, 0x5CF3E4, 0xFFFFFF};

/// The table as colours.
inline std::vector<engine::Color> Colors() {
  std::vector<engine::Color> out;
  for (uint32_t c : kColors) out.push_back(engine::Color::Hex(c));
  return out;
}
}  // namespace SnakePalette
