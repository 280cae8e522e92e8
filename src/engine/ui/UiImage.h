#pragma once
// A UI picture from the atlas (the engine's Image is the CPU bitmap, hence the name).
// Simple stretches the sprite over the rectangle, Sliced keeps the sprite's 9-slice borders
// at their size, Filled shows a share `fillAmount` of it: a horizontal or vertical bar, or
// a radial sweep round the centre (cooldown rings, timers). Without a sprite it draws a
// plain coloured rectangle.

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiImage : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  /// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  /// Radial360: 0 bottom, 1 right, 2 top, 3 left.
  enum FillOrigin { kOriginBottom = 0, kOriginRight = 1, kOriginTop = 2, kOriginLeft = 3 };

  /// The sprite, owned by the atlas (null: a plain rectangle).
  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  /// Radial fills sweep clockwise (as seen on screen) when true.
  bool fillClockwise = true;
  /// 0..1 share shown by a filled image.
  float fillAmount = 1;
  /// Simple and filled images keep the sprite's aspect ratio, centred in the rectangle.
  bool preserveAspect = false;

  /// Looks the sprite up in the main atlas (a missing name gives the white sprite).
  void SetSprite(std::string_view atlasName);
  /// Sizes the rectangle to the sprite's pixel size (one sprite pixel per reference unit).
  void SetNativeSize();

  /// Appends the quads (or the radial fan) for the type and fill.
  void Populate(UiDrawContext& ctx, const UiMatrix& toPixels, const Rect& rect, Color drawColor) override;

 private:
  void PopulateSliced(UiDrawContext& ctx, const UiMatrix& m, const Rect& r, Color c, TextureId tex,
                      BlendMode blend);
  void PopulateRadial(UiDrawContext& ctx, const UiMatrix& m, const Rect& r, const Rect& uv, Color c,
                      TextureId tex, BlendMode blend);
  Rect AspectRect(const Rect& r) const;
};

}  // namespace engine
