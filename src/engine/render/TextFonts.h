#pragma once
// The font files every label is drawn and measured with (Debian fonts-dejavu-core). The
// window's renderer rasterises with them and the headless renderer measures with them, so
// a layout that fits headless fits on screen.

namespace engine::TextFonts {
inline constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace engine::TextFonts
