#include "engine/backend/headless/FontMeasure.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/TextFonts.h"

namespace engine {

struct FontMeasure::Faces {
  FT_Library lib = nullptr;
  FT_Face face[2] = {nullptr, nullptr};  ///< regular, bold
  int size[2] = {0, 0};                  ///< the pixel size each face is set to
  ~Faces() {
    for (FT_Face f : face)
      if (f) FT_Done_Face(f);
    if (lib) FT_Done_FreeType(lib);
  }
};

namespace {
int Floor26(long v) { return int((v & -64) / 64); }
int Ceil26(long v) { return int(((v + 63) & -64) / 64); }

/// The next code point of `s` from `i` (advancing `i`); a malformed byte reads as U+FFFD.
char32_t NextCodePoint(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + size_t(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
  i += size_t(extra) + 1;
  return cp;
}
}  // namespace

FontMeasure::FontMeasure() : faces_(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&faces_->lib) != 0) {
    Log::Error("text measure: FreeType did not start; using an estimate");
    faces_.reset();
    return;
  }
  const char* paths[2] = {TextFonts::kRegular, TextFonts::kBold};
  for (int f = 0; f < 2; ++f) {
    if (FT_New_Face(faces_->lib, paths[f], 0, &faces_->face[f]) != 0) {
      Log::Error(std::string("text measure: cannot open the font ") + paths[f] + "; using an estimate");
      faces_.reset();
      return;
    }
  }
}

FontMeasure::~FontMeasure() = default;

bool FontMeasure::ok() const { return faces_ != nullptr; }

void FontMeasure::SelectSize(int face, int pixelSize) {
  if (faces_->size[face] == pixelSize) return;
  // What a point size at 72 dpi asks for: the window's rasteriser opens fonts that way.
  FT_Set_Char_Size(faces_->face[face], 0, FT_F26Dot6(pixelSize) * 64, 0, 0);
  faces_->size[face] = pixelSize;
}

const FontMeasure::Metrics& FontMeasure::MetricsOf(int face, int pixelSize) {
  const int key = pixelSize * 2 + face;
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  SelectSize(face, pixelSize);
  FT_Face f = faces_->face[face];
  const FT_Fixed scale = f->size->metrics.y_scale;
  Metrics m;
  m.ascent = Ceil26(FT_MulFix(f->ascender, scale));
  m.height = Ceil26(FT_MulFix(f->ascender - f->descender, scale));
  return metrics_.emplace(key, m).first->second;
}

const FontMeasure::Glyph& FontMeasure::GlyphOf(int face, int pixelSize, char32_t cp) {
  const uint64_t key = (uint64_t(cp) << 12) | (uint64_t(pixelSize & 0x7FF) << 1) | uint64_t(face);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  SelectSize(face, pixelSize);
  FT_Face f = faces_->face[face];
  Glyph g;
  if (FT_Load_Glyph(f, FT_Get_Char_Index(f, FT_ULong(cp)), FT_LOAD_DEFAULT) == 0) {
    FT_GlyphSlot slot = f->glyph;
    g.advance = int(slot->advance.x);
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0) {
      FT_BBox box;
      FT_Outline_Get_CBox(&slot->outline, &box);
      g.inkLeft = Floor26(box.xMin);
      g.inkRight = Ceil26(box.xMax);
      g.inkTop = Ceil26(box.yMax);
      g.inkBottom = Floor26(box.yMin);
    }
  }
  return glyphs_.emplace(key, g).first->second;
}

Vec2i FontMeasure::Measure(const std::string& utf8, int pixelSize, bool bold) {
  if (!faces_) return {};
  pixelSize = std::clamp(pixelSize, 1, 512);
  const int face = bold ? 1 : 0;
  const Metrics& m = MetricsOf(face, pixelSize);
  if (utf8.empty()) return {0, m.height};
  // The window's rasteriser sets glyphs on hinted advances without kerning, and its box
  // takes in any ink beyond the pen's run or the font's line (accents above capitals,
  // underscores below small sizes).
  long pen = 0;  // 26.6 pixels
  int minX = 0, maxX = 0, minY = 0, maxY = m.height;
  for (size_t i = 0; i < utf8.size();) {
    const Glyph& g = GlyphOf(face, pixelSize, NextCodePoint(utf8, i));
    if (g.inkRight > g.inkLeft) {
      minX = std::min(minX, Floor26(pen) + g.inkLeft);
      maxX = std::max(maxX, Floor26(pen) + g.inkRight);
      minY = std::min(minY, m.ascent - g.inkTop);
      maxY = std::max(maxY, m.ascent - g.inkBottom);
    }
    pen += g.advance;
  }
  maxX = std::max(maxX, Ceil26(pen));
  return {maxX - minX, maxY - minY};
}

}  // namespace engine
