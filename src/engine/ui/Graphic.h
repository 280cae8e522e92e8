#pragma once
// The base of everything the UI draws: a colour, a material and whether pointers can hit
// it. Subclasses append their geometry in window pixels when the UI is drawn. A colour
// tint (the buttons' state colours) multiplies the colour and can cross-fade over time.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiMatrix.h"

namespace engine {

class DrawList;
class Canvas;
class RectTransform;

/// Everything a graphic needs to append its geometry for one canvas.
struct UiDrawContext {
  DrawList& list;
  Renderer& renderer;
  const Canvas& canvas;
  float scale;  ///< window pixels per reference unit
};

class Graphic : public Component {
 public:
  /// The colour (and opacity) the graphic is drawn with.
  Color color = Color::White();
  /// Whether pointer picking can land on this graphic.
  bool raycastTarget = true;
  Material material = Material::Default;

  /// Steps a running cross-fade of the tint.
  void Update() override;

  /// Fades the tint to `target` over `duration` seconds (0: at once), on real time when
  /// `ignoreTimeScale`. The tint multiplies `color` and is white unless a fade set it.
  void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true);
  /// The tint now (part way through a running fade).
  Color tint() const { return tint_; }

  /// Appends the graphic's geometry. `toPixels` maps own units to window pixels; `rect` is
  /// the own rectangle; `drawColor` is colour x tint with the group opacity applied.
  virtual void Populate(UiDrawContext& ctx, const UiMatrix& toPixels, const Rect& rect, Color drawColor) = 0;
  /// Whether a point in own units hits the graphic (default: inside its rectangle).
  virtual bool HitTest(Vec2 local, const Rect& rect) const { return rect.Contains(local); }

  /// The rectangle on the same object, or null.
  RectTransform* rectTransform() const;

 protected:
  static BlendMode BlendFor(Material m) {
    return m == Material::Additive ? BlendMode::Additive : BlendMode::Alpha;
  }
  /// Appends the quad of a local rectangle with its uv rectangle (uv y grows downward).
  static void EmitQuad(UiDrawContext& ctx, const UiMatrix& toPixels, const Rect& local, const Rect& uv,
                       TextureId tex, BlendMode blend, Color c);

 private:
  Color tint_ = Color::White();
  Color fadeFrom_ = Color::White();
  Color fadeTo_ = Color::White();
  float fadeTime_ = 0, fadeDuration_ = 0;
  bool fading_ = false, fadeUnscaled_ = true;
};

}  // namespace engine
