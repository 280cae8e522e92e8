/*
 * Loads a regular and a bold face and turns a line of UTF-8 text into a size or a white image
 * through stb_truetype. Measure and Render share Lay, so for text that is not empty the measured
 * size is the image's size. Lay walks the code points, takes each glyph's metrics from the cache
 * behind GlyphOf and records where the pen stood; Render then draws the glyphs at those pens.
 * Unless both faces open, Measure and Render return empty results.
 */
#include "engine/render/TrueTypeText.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

namespace {

// The window's rasteriser scales in 16.16 fixed point and rounds to 26.6 before it rounds
// to pixels; doing the same sums gives the same whole-pixel advances (a float product that
// lands just under a half rounds the other way).
int64_t DivFix(int64_t a, int64_t b) { return ((a << 16) + b / 2) / b; }
// Rounds halves away from zero by working on the magnitude: -3 times 0x8000 (one half) gives -2,
// where shifting the negative product would give -1. The sign of b is not handled, so b must not
// be negative.
int64_t MulFix(int64_t a, int64_t b) {
  const int64_t p = (a < 0 ? -a : a) * b;
  return a < 0 ? -((p + 0x8000) >> 16) : (p + 0x8000) >> 16;
}
// Rounds 26.6 up to whole pixels: 64 gives 1, 65 gives 2.
int Ceil26(int64_t v) { return int((v + 63) >> 6); }

}  // namespace

TrueTypeText::TrueTypeText(const std::string& regularPath, const std::string& boldPath) {
  ok_ = Open(faces_[0], regularPath) && Open(faces_[1], boldPath);
}

TrueTypeText::~TrueTypeText() = default;

bool TrueTypeText::Open(Face& face, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (in) face.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  face.info = std::make_unique<stbtt_fontinfo>();
  // A font file is trusted, but one cut shorter than its header is not read at all.
  const int offset = face.data.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(face.data.data(), 0);
  // stb_truetype keeps a pointer to these bytes instead of copying them, so face.data must not
  // change or move its storage while info is in use. A file that did not open leaves the data
  // empty and ends here too.
  if (offset < 0 || !stbtt_InitFont(face.info.get(), face.data.data(), offset)) {
    Log::Error("text: cannot read the font " + path);
    return false;
  }
  const float emScale = stbtt_ScaleForMappingEmToPixels(face.info.get(), 1);
  // The scale for a one-pixel em is 1 / unitsPerEm, so its rounded inverse recovers the whole
  // number, such as 2048.
  face.unitsPerEm = emScale > 0 ? int(1.f / emScale + 0.5f) : 0;
  int gap = 0;
  stbtt_GetFontVMetrics(face.info.get(), &face.ascender, &face.descender, &gap);
  if (face.unitsPerEm <= 0) {
    Log::Error("text: the font " + path + " has no em size");
    return false;
  }
  return true;
}

const TrueTypeText::Glyph& TrueTypeText::GlyphOf(int face, int pixelSize, char32_t cp) {
  // Bit 0 holds the face, bits 1 to 11 the size and the rest the code point: 'A' (65) at size 16
  // in bold gives 266240 + 32 + 1 = 266273. Callers clamp sizes to 512, so the mask loses nothing.
  const uint64_t key = (uint64_t(cp) << 12) | (uint64_t(pixelSize & 0x7FF) << 1) | uint64_t(face);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const stbtt_fontinfo* f = faces_[face].info.get();
  Glyph g;
  g.index = stbtt_FindGlyphIndex(f, int(cp));
  int advance = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(f, g.index, &advance, &lsb);
  const int64_t scale = DivFix(int64_t(pixelSize) * 64, faces_[face].unitsPerEm);
  // With 2048 units per em at size 16 the scale is 0x8000, so an advance of 1200 units becomes 600
  // in 26.6 and rounds to 9 pixels.
  g.advance = int((MulFix(advance, scale) + 32) >> 6);
  g.ink = !stbtt_IsGlyphEmpty(f, g.index);
  if (g.ink) {
    const float s = stbtt_ScaleForMappingEmToPixels(f, float(pixelSize));
    stbtt_GetGlyphBitmapBox(f, g.index, s, s, &g.inkLeft, &g.inkTop, &g.inkRight, &g.inkBottom);
    g.ink = g.inkRight > g.inkLeft && g.inkBottom > g.inkTop;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBox(f, g.index, &x0, &y0, &x1, &y1);
    // Font units point up and pixel rows down, hence the minus: a top 10.9 pixels above the
    // baseline becomes -11.
    g.snapTop = -int(std::lround(float(y1) * s));
    g.snapBottom = -int(std::lround(float(y0) * s));
  }
  // Lay holds pointers to these entries while later glyphs are added, so glyphs_ must keep its
  // elements in place as it grows.
  return glyphs_.emplace(key, g).first->second;
}

TrueTypeText::Layout TrueTypeText::Lay(const std::string& utf8, int pixelSize, int face) {
  const Face& f = faces_[face];
  const int64_t scale = DivFix(int64_t(pixelSize) * 64, f.unitsPerEm);
  const int ascent = Ceil26(MulFix(f.ascender, scale));
  const int height = Ceil26(MulFix(int64_t(f.ascender) - f.descender, scale));
  Layout l;
  // Starting from 0 and the full line height means that ink can only enlarge the box, so short
  // letters still get a whole line.
  int pen = 0, minX = 0, maxX = 0, minY = 0, maxY = height;
  for (size_t i = 0; i < utf8.size();) {
    const Glyph& g = GlyphOf(face, pixelSize, NextCodePoint(utf8, i));
    if (g.ink) {
      minX = std::min(minX, pen + g.inkLeft);
      maxX = std::max(maxX, pen + g.inkRight);
      minY = std::min(minY, ascent + g.snapTop);
      maxY = std::max(maxY, ascent + g.snapBottom);
      l.pens.emplace_back(&g, pen);
    }
    pen += g.advance;
  }
  // Trailing spaces have no ink but still count towards the width.
  maxX = std::max(maxX, pen);
  l.size = {utf8.empty() ? 0 : maxX - minX, maxY - minY};
  // Ink reaching 2 pixels left of the start makes minX -2, and the origin moves right by 2 to fit
  // it.
  l.originX = -minX;
  l.baseline = ascent - minY;
  return l;
}

Vec2i TrueTypeText::Measure(const std::string& utf8, int pixelSize, bool bold) {
  if (!ok_) return {};
  return Lay(utf8, std::clamp(pixelSize, 1, 512), bold ? 1 : 0).size;
}

Image TrueTypeText::Render(const std::string& utf8, int pixelSize, bool bold) {
  if (!ok_ || utf8.empty()) return {};
  pixelSize = std::clamp(pixelSize, 1, 512);
  const int face = bold ? 1 : 0;
  const Layout l = Lay(utf8, pixelSize, face);
  // The pixels start white with zero alpha and only alpha is written later, so vertex colours can
  // tint the text.
  Image out = Image::Make(l.size.x, l.size.y, Color{1, 1, 1, 0});
  const float s = stbtt_ScaleForMappingEmToPixels(faces_[face].info.get(), float(pixelSize));
  std::vector<unsigned char> cover;
  for (const auto& [g, pen] : l.pens) {
    const int w = g->inkRight - g->inkLeft, h = g->inkBottom - g->inkTop;
    cover.assign(size_t(w) * size_t(h), 0);
    stbtt_MakeGlyphBitmap(faces_[face].info.get(), cover.data(), w, h, w, s, s, g->index);
    // Either value may be negative; the loops then skip that many columns or rows of the glyph, so
    // a y0 of -1 starts at row 1.
    const int x0 = l.originX + pen + g->inkLeft, y0 = l.baseline + g->inkTop;
    // Glyphs that overlap (an accent over its neighbour) keep the stronger coverage; a faint
    // row beyond the snapped box is cut, as the window's hinting pulls it in.
    for (int y = std::max(0, -y0); y < h && y0 + y < out.h; ++y)
      for (int x = std::max(0, -x0); x < w && x0 + x < out.w; ++x) {
        uint8_t& a = out.px(x0 + x, y0 + y)[3];
        a = std::max(a, cover[size_t(y) * size_t(w) + size_t(x)]);
      }
  }
  return out;
}

}  // namespace engine
