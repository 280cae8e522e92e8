#pragma once
// A UI label: UTF-8 text rasterised by the renderer into one texture per line, cached and
// re-made only when the text, the pixel size or the weight changes (so a steady frame costs
// no rasterising). Lines break at '\n', and at spaces to fit the width when `wrap` is on.
// A best-fit label shrinks its font to fit its rectangle, down to a minimum, and past that
// cuts what still spills over with an ellipsis, so no text ever runs out of its box.
// A label with a term key re-translates itself
// through the class-wide translator whenever the language changes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

/// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  /// Joins the class-wide list the translator walks; labels do not take taps by default.
  Text();
  /// Frees the line textures and leaves the list.
  ~Text() override;
  /// Frees the line textures.
  void OnDestroy() override;

  /// Height of the font in reference units.
  float fontSize = 24;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// A copy drawn behind at `effectOffset` in `effectColor`.
  bool shadow = false;
  /// Four copies drawn round the text at `effectOffset` in `effectColor`.
  bool outline = false;
  Color effectColor{0, 0, 0, 0.5f};
  /// Reference units; y up (the default drops the shadow down and right).
  Vec2 effectOffset{1.5f, -1.5f};
  /// Breaks lines at spaces so they fit the rectangle's width (a longer word overflows).
  bool wrap = false;
  /// Shrinks the font (down to `minFontSize`) until the text fits the rectangle; what still
  /// does not fit at the smallest size is cut short with an ellipsis ("…"): wrapped text
  /// keeps the lines that fit the height, each line keeps what fits the width.
  bool bestFit = false;
  float minFontSize = 10;

  /// Best-fit labels that read as a set (the buttons of one dialog) share one size: each
  /// draws at the largest size at which every active label of the group fits. A label
  /// leaves its group when it is destroyed.
  using FitGroup = std::shared_ptr<std::vector<Text*>>;
  void JoinFitGroup(const FitGroup& group);

  /// The text shown (UTF-8).
  const std::string& text() const { return text_; }
  /// Sets the shown text. It also drops the term key: a label the code writes is no longer
  /// the translation of a term, and must not be overwritten when the language changes.
  void SetText(std::string utf8);
  /// The term the label translates, or empty.
  const std::string& termKey() const { return termKey_; }
  /// Makes the label show the translation of `key`, now and after every language change.
  void SetTermKey(std::string key);

  /// The class-wide translator (term key -> text in the current language). The
  /// localization facility installs it; until then term keys show as themselves.
  static void SetTranslator(std::function<std::string(const std::string& key)> fn);
  /// Re-translates every label that has a term key (after a language change).
  static void RetranslateAll();

  /// Shows a caret before byte `index` of the text (-1 hides it); used by InputField.
  void SetCaret(int index) { caret_ = index; }

  /// Re-rasterises when the text, pixel size, weight or wrap width changed, then draws the
  /// effect copies and the lines at the alignment.
  void Populate(UiDrawContext& ctx, const UiMatrix& toPixels, const Rect& rect, Color drawColor) override;

  /// How many times this label rasterised its text (tests: caching works).
  int textureBuilds() const { return builds_; }
  /// The rasterised size in pixels of the whole block (0 before the first draw).
  Vec2i pixelSize() const { return blockPx_; }
  /// The pixel size the text was last drawn at (0 before the first draw).
  int drawnPixelSize() const { return cached_ ? cachedPx_ : 0; }
  /// Whether the last draw cut the text short with an ellipsis.
  bool truncated() const { return truncated_; }

 private:
  struct Line {
    TextureId tex = 0;
    Vec2i size;
  };
  void Rebuild(Renderer& r, int px, int wrapPx, Vec2i clipPx);
  /// Splits the text into the lines it shows at `px` (`wrapPx` 0: no wrapping).
  void BreakLines(Renderer& r, int px, int wrapPx, std::vector<std::string>& out) const;
  /// Cuts `lines` to the box of `clipPx` pixels: the lines that fit its height, each ending
  /// in an ellipsis where it is wider than the box or where lines were dropped after it.
  bool Ellipsize(Renderer& r, int px, Vec2i clipPx, std::vector<std::string>& lines) const;
  void FreeTextures();
  /// The largest pixel size from `px` down to the minimum at which the text fits `rect`;
  /// sets `fitClipPx_` to the box in pixels when even the minimum does not fit.
  int FitPixelSize(Renderer& r, int px, const Rect& rect, float scale);
  Vec2i MeasureBlock(Renderer& r, int px, int wrapPx) const;
  void DrawCaret(UiDrawContext& ctx, const UiMatrix& m, float x, float top, Color c);
  void Translate();

  std::string text_;
  std::string termKey_;
  std::vector<Line> lines_;
  std::string cachedText_;
  int cachedPx_ = 0;
  int cachedWrapPx_ = 0;
  Vec2i cachedClipPx_;  ///< the ellipsis box the lines were cut to ({0, 0}: none)
  bool cachedBold_ = false;
  bool truncated_ = false;
  bool cached_ = false;
  Renderer* owner_ = nullptr;  ///< the renderer that holds the line textures
  Vec2i blockPx_;
  int builds_ = 0;
  int caret_ = -1;
  int caretMeasuredFor_ = -1;  ///< caret index whose offset caretPx_ holds (-1: none)
  int caretPx_ = 0;
  // Best fit depends on the rectangle too; remember what the last fit was measured for.
  float fitForW_ = -1, fitForH_ = -1;
  int fitRequested_ = 0, fitResult_ = 0;
  Vec2i fitClipPx_;
  FitGroup fitGroup_;

  static inline std::function<std::string(const std::string&)> translator_;
  static inline std::vector<Text*> all_;
};

}  // namespace engine
