#pragma once
// Text measuring without a window: the same DejaVu Sans files the window's renderer draws
// with, read through FreeType and laid out the way the window's text rasteriser lays out a
// line (hinted advances, the font's line height, and any ink that reaches past them), so a label that fits in
// a headless layout test fits on screen to a pixel or two. A missing font file is logged once and leaves the
// measure unavailable.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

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
  struct Glyph {
    int advance = 0;                ///< 26.6 pixels, hinted
    int inkLeft = 0, inkRight = 0;  ///< whole pixels right of the pen
    int inkTop = 0, inkBottom = 0;  ///< whole pixels above the baseline
  };
  struct Metrics {
    int ascent = 0;  ///< whole pixels from the line's top to the baseline
    int height = 0;  ///< the line's height in pixels
  };
  struct Faces;
  const Glyph& GlyphOf(int face, int pixelSize, char32_t cp);
  const Metrics& MetricsOf(int face, int pixelSize);
  void SelectSize(int face, int pixelSize);

  std::unique_ptr<Faces> faces_;
  std::unordered_map<uint64_t, Glyph> glyphs_;  ///< by face, size and code point
  std::unordered_map<int, Metrics> metrics_;    ///< by face and size
};

}  // namespace engine
