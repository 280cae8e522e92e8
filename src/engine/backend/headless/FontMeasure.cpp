#include "engine/backend/headless/FontMeasure.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/render/TextFonts.h"

namespace engine {

namespace {
int Floor26(long v) { return int((v & -64) / 64); }
int Ceil26(long v) { return int(((v + 63) & -64) / 64); }
}  // namespace

/// The faces read through FreeType, with what was measured of them.
struct FontMeasure::Engine {
  struct Glyph {
    int advance = 0;                ///< 26.6 pixels, hinted
    int inkLeft = 0, inkRight = 0;  ///< whole pixels right of the pen
    int inkTop = 0, inkBottom = 0;  ///< whole pixels above the baseline
  };
  struct Metrics {
    int ascent = 0;  ///< whole pixels from the line's top to the baseline
    int height = 0;  ///< the line's height in pixels
  };

  FT_Library lib = nullptr;
  FT_Face face[2] = {nullptr, nullptr};        ///< regular, bold
  int size[2] = {0, 0};                        ///< the pixel size each face is set to
  std::unordered_map<uint64_t, Glyph> glyphs;  ///< by face, size and code point
  std::unordered_map<int, Metrics> metrics;    ///< by face and size

  ~Engine() {
    for (FT_Face f : face)
      if (f) FT_Done_Face(f);
    if (lib) FT_Done_FreeType(lib);
  }
  bool Open();
  void SelectSize(int f, int pixelSize);
  const Metrics& MetricsOf(int f, int pixelSize);
  const Glyph& GlyphOf(int f, int pixelSize, char32_t cp);
};

bool FontMeasure::Engine::Open() {
  if (FT_Init_FreeType(&lib) != 0) {
    Log::Error("text measure: FreeType did not start; using an estimate");
    return false;
  }
  const char* paths[2] = {TextFonts::kRegular, TextFonts::kBold};
  for (int f = 0; f < 2; ++f) {
    if (FT_New_Face(lib, paths[f], 0, &face[f]) != 0) {
      Log::Error(std::string("text measure: cannot open the font ") + paths[f] + "; using an estimate");
      return false;
    }
  }
  return true;
}

void FontMeasure::Engine::SelectSize(int f, int pixelSize) {
  if (size[f] == pixelSize) return;
  // What a point size at 72 dpi asks for: the window's rasteriser opens fonts that way.
  FT_Set_Char_Size(face[f], 0, FT_F26Dot6(pixelSize) * 64, 0, 0);
  size[f] = pixelSize;
}

const FontMeasure::Engine::Metrics& FontMeasure::Engine::MetricsOf(int f, int pixelSize) {
  const int key = pixelSize * 2 + f;
  if (auto it = metrics.find(key); it != metrics.end()) return it->second;
  SelectSize(f, pixelSize);
  FT_Face ft = face[f];
  const FT_Fixed scale = ft->size->metrics.y_scale;
  Metrics m;
  m.ascent = Ceil26(FT_MulFix(ft->ascender, scale));
  m.height = Ceil26(FT_MulFix(ft->ascender - ft->descender, scale));
  return metrics.emplace(key, m).first->second;
}

const FontMeasure::Engine::Glyph& FontMeasure::Engine::GlyphOf(int f, int pixelSize, char32_t cp) {
  const uint64_t key = (uint64_t(cp) << 12) | (uint64_t(pixelSize & 0x7FF) << 1) | uint64_t(f);
  if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
  SelectSize(f, pixelSize);
  FT_Face ft = face[f];
  Glyph g;
  if (FT_Load_Glyph(ft, FT_Get_Char_Index(ft, FT_ULong(cp)), FT_LOAD_DEFAULT) == 0) {
    FT_GlyphSlot slot = ft->glyph;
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
  return glyphs.emplace(key, g).first->second;
}

FontMeasure::FontMeasure() : engine_(std::make_unique<Engine>()) {
  if (!engine_->Open()) engine_.reset();
}

FontMeasure::~FontMeasure() = default;

bool FontMeasure::ok() const { return engine_ != nullptr; }

Vec2i FontMeasure::Measure(const std::string& utf8, int pixelSize, bool bold) {
  if (!engine_) return {};
  pixelSize = std::clamp(pixelSize, 1, 512);
  const int face = bold ? 1 : 0;
  const Engine::Metrics& m = engine_->MetricsOf(face, pixelSize);
  if (utf8.empty()) return {0, m.height};
  // The window's rasteriser sets glyphs on hinted advances without kerning, and its box
  // takes in any ink beyond the pen's run or the font's line (accents above capitals,
  // underscores below small sizes).
  long pen = 0;  // 26.6 pixels
  int minX = 0, maxX = 0, minY = 0, maxY = m.height;
  for (size_t i = 0; i < utf8.size();) {
    const Engine::Glyph& g = engine_->GlyphOf(face, pixelSize, NextCodePoint(utf8, i));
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
