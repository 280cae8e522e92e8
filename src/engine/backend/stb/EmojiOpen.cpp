// The emoji of the browser build, which has no FreeType to read the colour emoji font: the
// sheet the native build painted from it, packed with the assets.
#include "engine/assets/EmojiSheet.h"
#include "engine/device/Paths.h"

namespace engine {

std::unique_ptr<EmojiSource> OpenEmoji(const std::string& where) {
  const std::string dir = where.empty() ? Paths::AssetsDir() : where;
  return std::make_unique<EmojiSheet>(
      EmojiSheet::Load(dir + "/" + EmojiSheet::kPngName, dir + "/" + EmojiSheet::kJsonName));
}

}  // namespace engine
