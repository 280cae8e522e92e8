/*
 * Paints the home screen's pictures into an atlas: one icon per entry of kIcons, then four drawn
 * pictures. AddHomeArt asks the emoji source for each icon and puts a plain disc in place of an
 * empty result, so every entry gets a sprite under the name IconName builds.
 */
#include "scene/art/HomeArt.h"

#include "engine/assets/EmojiSource.h"
#include "scene/art/ArtKit.h"

namespace homeArt {

namespace {
using namespace art;
constexpr int kIconPx = 96;

/// A flat stand-in when the emoji font lacks a glyph: a light disc with a dark ring.
Image FlatIcon() {
  Sketch s(kIconPx, 100);
  s.Circle({50, 50}, 40, Solid(0xFFFFFF, 0.85f));
  s.Ring({50, 50}, 40, 6, Solid(0x2A3350));
  return s.Done();
}

Image Background() {
  constexpr int px = 256;
  Sketch s(px, 100, 1);
  s.RoundRect({0, 0, 100, 100}, 0, Paint::Linear({50, 0}, {50, 100}, Hex(0x1A2350), Hex(0x070A18)));
  s.Glow({50, 38}, 60, Hex(0x3A5BD9, 0.35f));
  s.Glow({18, 80}, 30, Hex(0x7A3AD9, 0.18f));
  s.Glow({85, 75}, 30, Hex(0x20B0C0, 0.15f));
  return s.Done();
}

Image Spark() {
  Sketch s(32, 100);
  s.Glow({50, 50}, 50, Hex(0xFFFFFF, 0.9f));
  s.Circle({50, 50}, 12, Solid(0xFFFFFF));
  return s.Done();
}

Image Vignette() {
  Sketch s(128, 100, 1);
  // The corners lie 70.7 units from the centre, just inside the gradient's radius of 72, so the
  // darkening nearly reaches its full strength there.
  s.RoundRect({0, 0, 100, 100}, 0, Paint::Radial({50, 50}, 72, Hex(0x000000, 0), Hex(0x000010, 0.55f)));
  return s.Done();
}

Image Badge() {
  Sketch s(128, 100);
  s.Circle({50, 50}, 44, Paint::Linear({50, 6}, {50, 94}, Hex(0x4A5D9A), Hex(0x26305A)));
  s.Ring({50, 50}, 44, 3, Solid(0x8FA4E8, 0.8f));
  s.Shadow({0, 3}, 4, Hex(0x000000, 0.4f));
  return s.Done();
}
}  // namespace

std::string IconName(const std::string& button) { return "home/" + button; }

void AddHomeArt(engine::Atlas& atlas, engine::EmojiSource& emoji) {
  for (const Icon& icon : kIcons) {
    Image em = emoji.Render(icon.utf8, kIconPx, 0.9f);
    atlas.Add(IconName(icon.button), em.empty() ? FlatIcon() : std::move(em), 100);
  }
  atlas.Add(kBackground, Background(), 100);
  atlas.Add(kSpark, Spark(), 100);
  atlas.Add(kBadge, Badge(), 100);
  atlas.Add(kVignette, Vignette(), 100);
}

}  // namespace homeArt
