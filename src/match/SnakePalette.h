#pragma once
// The snake segment colours by index: a look's colour list names entries of this table. The
// drawn scene and the headless rig share it, so both deal the AI snakes the same looks and a
// match recorded in a window replays headless. The AI draws one number per entry and redraws
// a look drawn like the player's, so the table's length and the place of its one white
// (like a look without colours) are part of every recorded match.
//
// The look editor lays the table out in rows of kEditorColumns, and the entries alternate
// light and dark like a chequerboard over that grid: side by side or one above the other,
// two colours differ in lightness, which a player who tells red from green poorly still
// sees (tests/scene/PaletteContrastTest holds the table to it under simulated colour
// blindness).

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace SnakePalette {
inline constexpr uint32_t kColors[] = {
    0xFFE066, 0xC0143C, 0x7BE495, 0x1F4FD1, 0xFF9EC4, 0x6A3DB8,  // light, dark, ...
    0x1E7A3A, 0x7FD4FF, 0xC4570F, 0xFFB347, 0x0B7A75, 0xFFFFFF,  // dark, light, ...
};
/// Colours a row of the look editor holds.
inline constexpr int kEditorColumns = 6;

/// The table as colours.
inline std::vector<engine::Color> Colors() {
  std::vector<engine::Color> out;
  for (uint32_t c : kColors) out.push_back(engine::Color::Hex(c));
  return out;
}
}  // namespace SnakePalette
