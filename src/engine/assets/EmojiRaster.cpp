/*
 * Renders one emoji from a colour bitmap font through FreeType. The constructor opens the font and
 * selects a bitmap size once; if any step fails it drops face_, and from then on ok() is false and
 * Render returns empty images. Render decodes the text to a single code point, loads its glyph,
 * converts the pixels to straight-alpha RGBA, shrinks them and centres them in a square. Loading a
 * glyph changes the shared FreeType face, so calls on one object must not overlap.
 */
#include "engine/assets/EmojiRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Painter.h"
#include "engine/core/Log.h"

namespace engine {

// Owns both FreeType handles. The face goes before the library it was opened from, and the null
// checks cover a constructor that stopped halfway.
struct EmojiRaster::Face {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
};

namespace {

/// Decodes UTF-8; malformed bytes end the text (the callers pass literals).
std::vector<char32_t> DecodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many bytes follow. F0 9F 8D 84 has three: the lead adds
    // 0, the rest add 1F, 0D and 04 in six-bit steps, giving U+1F344.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= s.size()) break;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
    out.push_back(cp);
    i += size_t(extra) + 1;
  }
  return out;
}

}  // namespace

EmojiRaster::EmojiRaster(std::string fontPath) : face_(std::make_unique<Face>()), path_(std::move(fontPath)) {
  if (FT_Init_FreeType(&face_->lib) != 0) {
    Log::Error("emoji: FreeType did not start");
    face_.reset();
    return;
  }
  if (FT_New_Face(face_->lib, path_.c_str(), 0, &face_->face) != 0) {
    Log::Error("emoji: cannot open the font " + path_ + ", using drawn pictures");
    face_.reset();
    return;
  }
  FT_Face f = face_->face;
  if (!FT_HAS_COLOR(f) || f->num_fixed_sizes <= 0) {
    Log::Error("emoji: " + path_ + " has no colour bitmaps, using drawn pictures");
    face_.reset();
    return;
  }
  // The largest strike gives the most detail to filter down from.
  int best = 0;
  for (int i = 1; i < f->num_fixed_sizes; ++i)
    if (f->available_sizes[i].height > f->available_sizes[best].height) best = i;
  if (FT_Select_Size(f, best) != 0) {
    Log::Error("emoji: cannot select the bitmap strike of " + path_);
    face_.reset();
  }
}

EmojiRaster::~EmojiRaster() = default;

bool EmojiRaster::ok() const { return face_ != nullptr; }

Image EmojiRaster::Render(std::string_view utf8, int size, float fill) {
  if (!face_ || size <= 0) return {};
  std::vector<char32_t> cps = DecodeUtf8(utf8);
  // The presentation selector only asks for the colour form, so it must not count as a second code
  // point.
  std::erase(cps, char32_t(0xFE0F));
  if (cps.size() != 1) {
    Log::Error("emoji: \"" + std::string(utf8) + "\" is not a single code point");
    return {};
  }
  FT_Face f = face_->face;
  FT_UInt glyph = FT_Get_Char_Index(f, FT_ULong(cps[0]));
  // Glyph 0 means the font lacks the character. The slot's bitmap is meaningful only after a
  // successful load, so that test precedes the pixel checks.
  if (glyph == 0 || FT_Load_Glyph(f, glyph, FT_LOAD_COLOR) != 0 ||
      f->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || f->glyph->bitmap.width == 0) {
    Log::Error("emoji: no colour glyph for \"" + std::string(utf8) + "\" in " + path_);
    return {};
  }
  // Refers to memory in the face's glyph slot, which the next load reuses, hence the copy into
  // glyphImg.
  const FT_Bitmap& bm = f->glyph->bitmap;
  Image glyphImg = Image::Make(int(bm.width), int(bm.rows));
  for (int y = 0; y < int(bm.rows); ++y) {
    const uint8_t* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
    for (int x = 0; x < int(bm.width); ++x) {
      const uint8_t* s = row + x * 4;  // B, G, R, A premultiplied
      uint8_t* d = glyphImg.px(x, y);
      uint8_t a = s[3];
      // Avoids dividing by zero below and leaves the pixel transparent.
      if (a == 0) continue;
      // Rounds to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
      auto unpremul = [a](uint8_t c) { return uint8_t(std::min(255, (int(c) * 255 + a / 2) / a)); };
      d[0] = unpremul(s[2]);
      d[1] = unpremul(s[1]);
      d[2] = unpremul(s[0]);
      d[3] = a;
    }
  }
  // Fit the glyph's bitmap into the wanted share of the square, keeping its aspect.
  float box = float(size) * Mathf::Clamp01(fill);
  // The longer side decides: a 136 x 128 bitmap with size 64 and fill 0.5 has box 32, becomes 32 x
  // 30 and lands at (16, 17).
  float scale = box / float(std::max(glyphImg.w, glyphImg.h));
  int w = std::max(1, Mathf::RoundToInt(float(glyphImg.w) * scale));
  int h = std::max(1, Mathf::RoundToInt(float(glyphImg.h) * scale));
  Image small = Painter::Resample(glyphImg, w, h);
  Image out = Image::Make(size, size);
  out.Blit(small, (size - w) / 2, (size - h) / 2);
  return out;
}

std::unique_ptr<EmojiSource> OpenEmoji(const std::string& where) {
  return std::make_unique<EmojiRaster>(where.empty() ? EmojiRaster::kDefaultFont : where);
}

}  // namespace engine
