#pragma once
// The home screen's pictures: one icon per meta button (from the colour emoji font, with a
// flat drawing where the font or a glyph is missing), the background and the spark.

#include <string>

namespace engine {
class Atlas;
class EmojiSource;
}  // namespace engine

namespace homeArt {
/// The home button icons, by the button's name without "Btn": "home/Wheel".
std::string IconName(const std::string& button);
/// The buttons that carry an icon, and their emoji.
struct Icon {
  const char* button;
  const char* utf8;
};
inline constexpr Icon kIcons[] = {
    {"SignIn", "\xF0\x9F\x93\x85"},         {"Task", "\xF0\x9F\x93\x8B"},
    {"Wheel", "\xF0\x9F\x8E\xA1"},          {"GiftPkg", "\xF0\x9F\x8E\x81"},
    {"Market", "\xF0\x9F\x9B\x92"},         {"Video", "\xF0\x9F\x8E\xAC"},
    {"Theme", "\xF0\x9F\x8E\xA8"},          {"Rank", "\xF0\x9F\x8F\x86"},
    {"Set", "\xE2\x9A\x99\xEF\xB8\x8F"},    {"Remove", "\xF0\x9F\x9A\xAB"},
    {"Info", "\xF0\x9F\x90\x8D"},           {"Endless", "\xE2\x99\xBE\xEF\xB8\x8F"},
    {"Timing", "\xE2\x8F\xB1\xEF\xB8\x8F"}, {"Battle", "\xE2\x9A\x94\xEF\xB8\x8F"}};
/// The home background (a deep night-blue glow, stretched over the screen).
inline constexpr const char* kBackground = "home/bg";
/// A soft round spark of the particle layer.
inline constexpr const char* kSpark = "home/spark";
/// The match's screen overlay: clear in the middle, darkening towards the edges.
inline constexpr const char* kVignette = "home/vignette";
/// A round badge behind the meta icons.
inline constexpr const char* kBadge = "home/badge";

/// Adds the home pictures to `atlas`.
void AddHomeArt(engine::Atlas& atlas, engine::EmojiSource& emoji);
}  // namespace homeArt
