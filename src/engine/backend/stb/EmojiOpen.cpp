// The emoji of the browser build, which has no FreeType to read the colour emoji font: the
// sheet the native build painted from it, beside the assets.
#include <filesystem>

#include "engine/assets/EmojiSheet.h"
#include "engine/device/Paths.h"

namespace engine {

std::unique_ptr<EmojiSource> OpenEmoji(const std::string& where) {
  const std::filesystem::path dir =
      where.empty() ? std::filesystem::path(Paths::AssetsDir()).parent_path() / EmojiSheet::kFolderName
                    : std::filesystem::path(where);
  return std::make_unique<EmojiSheet>(
      EmojiSheet::Load((dir / EmojiSheet::kPngName).string(), (dir / EmojiSheet::kJsonName).string()));
}

}  // namespace engine
