#pragma once
// Emoji pictures painted beforehand: a PNG page and a JSON file that names the rectangle of
// each picture by what was asked for (the emoji, the square's size, the fill). The native
// build paints the sheet from the colour emoji font (the glowcoil-emoji-sheet tool); the
// browser build, which has no FreeType, serves the art from it, so its sprites are the
// desktop's to the pixel. A missing, broken or mismatched sheet is reported and serves
// nothing, and the art falls back to its drawn pictures as it does without the font.

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/EmojiSource.h"
#include "engine/core/Math.h"

namespace engine {

class EmojiSheet : public EmojiSource {
 public:
  /// The sheet's file names, and the folder the browser build keeps them in: a build's own
  /// product beside the assets' folder (share/glowcoil-emoji beside share/glowcoil).
  static constexpr const char* kPngName = "emoji-sheet.png";
  static constexpr const char* kJsonName = "emoji-sheet.json";
  static constexpr const char* kFolderName = "glowcoil-emoji";

  /// The name a picture goes by: its code points in hex, the square's size and the fill
  /// ("1F344 64 0.640").
  static std::string Key(std::string_view utf8, int size, float fill);

  /// Reads a sheet; on any fault it logs what is wrong with which file and is empty.
  static EmojiSheet Load(const std::string& pngPath, const std::string& jsonPath);

  /// Keeps a picture under its name (a second one replaces the first).
  void Put(const std::string& key, Image img);
  /// Packs the pictures in name order into one page and writes it with its JSON; false
  /// (and a log line) when there is nothing to write or a file cannot be written.
  bool Save(const std::string& pngPath, const std::string& jsonPath) const;

  bool ok() const override { return !pictures_.empty(); }
  /// The picture kept under Key(utf8, size, fill); empty (and a log line, unless the sheet
  /// did not load) when there is none.
  Image Render(std::string_view utf8, int size, float fill = 1.0f) override;
  /// The names of the pictures, in order.
  const std::map<std::string, Image>& pictures() const { return pictures_; }

 private:
  std::map<std::string, Image> pictures_;
};

}  // namespace engine
