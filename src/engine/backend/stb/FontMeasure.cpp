// The headless measure of the browser build, which has no FreeType: the same line layout
// through stb_truetype (TrueTypeText), which the native tests hold against FreeType's.
#include "engine/backend/headless/FontMeasure.h"

#include "engine/render/TrueTypeText.h"

namespace engine {

struct FontMeasure::Engine {
  TrueTypeText text;
};

FontMeasure::FontMeasure() : engine_(std::make_unique<Engine>()) {
  if (!engine_->text.ok()) engine_.reset();
}

FontMeasure::~FontMeasure() = default;

bool FontMeasure::ok() const { return engine_ != nullptr; }

Vec2i FontMeasure::Measure(const std::string& utf8, int pixelSize, bool bold) {
  return engine_ ? engine_->text.Measure(utf8, pixelSize, bold) : Vec2i{};
}

}  // namespace engine
