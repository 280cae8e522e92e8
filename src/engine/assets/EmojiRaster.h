#pragma once
// Pictures from a colour emoji font: one emoji rendered with FreeType from the font's colour
// bitmaps and shrunk with an area filter to the size the game draws it. Used at start to
// make sprites; a missing font or glyph gives an empty image so the caller can fall back to
// a drawn picture.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/EmojiSource.h"

namespace engine {

class EmojiRaster : public EmojiSource {
 public:
  /// The colour emoji font that Debian's fonts-noto-color-emoji installs.
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

  /// Opens the font; a missing or unreadable font is logged once and every Render is empty.
  explicit EmojiRaster(std::string fontPath = kDefaultFont);
  ~EmojiRaster() override;
  EmojiRaster(const EmojiRaster&) = delete;
  EmojiRaster& operator=(const EmojiRaster&) = delete;

  /// True when the font opened and has a colour strike.
  bool ok() const override;
  /// Sequences joined by U+200D need text shaping, which this does not do: they are refused.
  Image Render(std::string_view utf8, int size, float fill = 1.0f) override;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
  std::string path_;
};

}  // namespace engine
