#pragma once
// Where the emoji pictures come from. The native build renders them from the colour emoji
// font (EmojiRaster); the browser build has no FreeType and takes the same pictures from a
// sheet the native build painted beforehand (EmojiSheet). The art code asks this interface
// and never knows which.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Image.h"

namespace engine {

class EmojiSource {
 public:
  virtual ~EmojiSource() = default;
  /// True when pictures can come at all (the font or the sheet opened).
  virtual bool ok() const = 0;
  /// The emoji given as UTF-8 (a code point, optionally followed by the emoji presentation
  /// selector U+FE0F) centred on a transparent `size` x `size` square, scaled to fill
  /// `fill` (0..1) of it; an empty image and a log line when there is none.
  virtual Image Render(std::string_view utf8, int size, float fill = 1.0f) = 0;
};

/// The build's emoji: natively the colour emoji font at `where` (empty: the system's), in the
/// browser build the painted sheet in the folder `where` (empty: the sheet's folder beside
/// the assets, see EmojiSheet). One source serves one thread.
std::unique_ptr<EmojiSource> OpenEmoji(const std::string& where);

}  // namespace engine
