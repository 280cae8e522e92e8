#pragma once
// The pictures of the daily dialogs: the task rows' two looks and the lucky wheel.

namespace dailyArt {
/// A task row that can be claimed (warm) and one that cannot (cool), light and 9-sliced,
/// so the names' colours read on them.
inline constexpr const char* kTaskRowOpen = "daily/taskRowOpen";
inline constexpr const char* kTaskRowClose = "daily/taskRowClose";
/// The wheel: eight coloured slices, the first centred straight up and the others
/// following clockwise every 45 degrees, inside a gold rim with lights.
inline constexpr const char* kWheel = "daily/wheel";
/// How many slices the wheel picture has.
inline constexpr int kWheelSlices = 8;
/// The pointer over the wheel's top, its tip pointing down.
inline constexpr const char* kWheelPointer = "daily/wheelPointer";
}  // namespace dailyArt
