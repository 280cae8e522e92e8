#pragma once
// Text without FreeType: the DejaVu Sans files every label uses, read with stb_truetype and
// set the way the window's rasteriser sets a line (advances scaled and rounded to whole
// pixels as its hinting leaves them, no kerning, the font's own line height, and a box that
// takes in any ink reaching past the pen or the line). The browser build draws and measures
// its labels with it, so a label there has the size and place it has on the desktop. A code
// point the font lacks shows the font's missing-glyph box, as on the desktop.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"
#include "engine/render/TextFonts.h"

struct stbtt_fontinfo;

namespace engine {

class TrueTypeText {
 public:
  /// Reads both faces; a missing or unreadable file is logged and leaves ok() false.
  explicit TrueTypeText(const std::string& regularPath = TextFonts::kRegular,
                        const std::string& boldPath = TextFonts::kBold);
  ~TrueTypeText();
  TrueTypeText(const TrueTypeText&) = delete;
  TrueTypeText& operator=(const TrueTypeText&) = delete;

  /// Whether both faces opened (false: Measure gives zero and Render an empty image).
  bool ok() const { return ok_; }
  /// The size in pixels of one line of UTF-8 text at `pixelSize` (an empty line: zero wide
  /// and the font's line height tall).
  Vec2i Measure(const std::string& utf8, int pixelSize, bool bold);
  /// The line drawn white on transparent (coverage in alpha), exactly Measure's size; an
  /// empty image for an empty line or without fonts.
  Image Render(const std::string& utf8, int pixelSize, bool bold);

 private:
  struct Face {
    std::vector<unsigned char> data;  ///< the font file, which the font info points into
    std::unique_ptr<stbtt_fontinfo> info;
    int unitsPerEm = 0, ascender = 0, descender = 0;
  };
  struct Glyph {
    int index = 0;                  ///< in the font; 0 is the missing-glyph box
    int advance = 0;                ///< whole pixels
    bool ink = false;               ///< false for blanks
    int inkLeft = 0, inkRight = 0;  ///< the raster's columns right of the pen
    int inkTop = 0, inkBottom = 0;  ///< the raster's rows below the baseline (y down)
    /// The ink's top and bottom rounded to the nearest row, where the window's hinting
    /// snaps them: what the line's box takes in (y down).
    int snapTop = 0, snapBottom = 0;
  };
  /// A line laid out: its box, the baseline within it, and where each glyph's pen stands.
  struct Layout {
    Vec2i size;
    int originX = 0, baseline = 0;
    std::vector<std::pair<const Glyph*, int>> pens;
  };
  bool Open(Face& face, const std::string& path);
  const Glyph& GlyphOf(int face, int pixelSize, char32_t cp);
  Layout Lay(const std::string& utf8, int pixelSize, int face);

  Face faces_[2];  ///< regular, bold
  bool ok_ = false;
  std::unordered_map<uint64_t, Glyph> glyphs_;  ///< by code point, size and face
};

}  // namespace engine
