#pragma once
// Sorting bands of the arena's sprites. Inside a band the arena's own orders apply (a
// snake's HeadSort minus the segment index, a food's RenderSort); the bands keep the floor
// under the glow of remains, the glow under the food, the food under the walls and the
// walls under the snakes, so each band draws as one or two batches.

namespace RenderLayers {
inline constexpr int kFloor = -400'000'000;
inline constexpr int kDieBreath = -300'000'000;  ///< + the food's RenderSort
inline constexpr int kFood = -200'000'000;       ///< + the food's RenderSort
inline constexpr int kZone = -150'000'000;       ///< battle toxin and the safe frame
inline constexpr int kWalls = -100'000'000;
/// Snakes sort at their HeadSort (about -32768 upward); the glow of a snake sits below all
/// of its segments.
inline constexpr int kSnakeGlowOffset = -399;
/// The colour-safe rim of a snake: over its glow, under all of its segments.
inline constexpr int kSnakeRimOffset = -398;
inline constexpr int kBurst = 190'000'000;  ///< death bursts, over the snakes
inline constexpr int kAura = 200'000'000;   ///< magnet aura and shield badge
}  // namespace RenderLayers
