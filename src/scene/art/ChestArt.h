#pragma once
// The chests' pictures: a closed and an open treasure chest and the light that turns
// behind a chest.

namespace engine {
class Atlas;
}

namespace chestArt {
inline constexpr const char* kClosed = "chest/closed";
inline constexpr const char* kOpen = "chest/open";
/// Soft golden rays round a bright centre; turned behind a chest.
inline constexpr const char* kLight = "chest/light";

/// Adds the chest pictures to `atlas`.
void AddChestArt(engine::Atlas& atlas);
}  // namespace chestArt
