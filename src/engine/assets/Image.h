#pragma once
// A CPU-side RGBA8 picture: what the procedural art draws into, what the atlas packs and
// what a screenshot reads back. Rows run top to bottom; alpha is straight (not premultiplied).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;  ///< w * h * 4 bytes

  static Image Make(int w, int h, Color fill = Color::Clear());
  bool empty() const { return w <= 0 || h <= 0; }
  uint8_t* px(int x, int y) { return &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
  const uint8_t* px(int x, int y) const { return &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
  /// Blends `c` over the pixel with coverage `cover` (0..1), source-over.
  void Blend(int x, int y, Color c, float cover = 1);
  /// Copies `src` with its top-left corner at (x, y), no blending.
  void Blit(const Image& src, int x, int y);
};

/// Writes a PNG file; false (and a log line) on failure.
bool SavePng(const Image& img, const std::string& path);
/// Reads a PNG file into RGBA8; an empty image (and a log line) on failure.
Image LoadPng(const std::string& path);

}  // namespace engine
