#pragma once
// Text measuring without a window: the same DejaVu Sans files the window's renderer draws
// with, laid out the way the window's text rasteriser lays out a line (hinted advances, the
// font's line height, and any ink that reaches past them), so a label that fits in a headless
// layout test fits on screen to a pixel or two. A missing font file is logged once and leaves
// the measure unavailable.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class FontMeasure {
 public:
  FontMeasure();
  ~FontMeasure();
  FontMeasure(const FontMeasure&) = delete;
  FontMeasure& operator=(const FontMeasure&) = delete;

  /// Whether both faces opened (false: callers fall back to an estimate).
  bool ok() const;
  /// The size in pixels of one line of UTF-8 text at `pixelSize` (an empty line: zero wide
  /// and the font's line height tall).
  Vec2i Measure(const std::string& utf8, int pixelSize, bool bold);

 private:
  /// FreeType natively; stb_truetype in the browser build, which has no FreeType (the
  /// build picks the source file, see src/CMakeLists.txt).
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine
