/*
 * Keeps the books of a renderer without drawing: textures are just sizes in a list, and text gets
 * its size from the font files or an estimate. Destroyed entries stay in the list as markers, so
 * an id is not handed out twice.
 */
#include "engine/backend/headless/HeadlessRenderer.h"

namespace engine {

namespace {
int CodePoints(const std::string& s) {
  int n = 0;
  // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so a two-byte letter counts once.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

TextureId HeadlessRenderer::CreateTexture(const Image& img) {
  if (img.empty()) return 0;
  textures_.push_back({img.w, img.h});
  ++live_;
  // The id is the slot index plus one, which leaves 0 to mean no texture.
  return TextureId(textures_.size());
}

void HeadlessRenderer::DestroyTexture(TextureId id) {
  // The negative width marks a destroyed slot, so a second destroy leaves live_ alone.
  if (id <= 0 || size_t(id) > textures_.size() || textures_[size_t(id - 1)].x < 0) return;
  textures_[size_t(id - 1)] = {-1, -1};
  --live_;
}

Vec2i HeadlessRenderer::TextureSize(TextureId id) const {
  if (id <= 0 || size_t(id) > textures_.size() || textures_[size_t(id - 1)].x < 0) return {};
  return textures_[size_t(id - 1)];
}

void HeadlessRenderer::BeginFrame(Color clear) {
  stats_ = {};
  clear_ = clear;
  clipChanges_ = 0;
}

void HeadlessRenderer::DrawTriangles(TextureId, BlendMode, const Vertex*, int, const int*, int) {}

void HeadlessRenderer::SetClip(const Rect*) { ++clipChanges_; }

Vec2i HeadlessRenderer::MeasureText(const std::string& utf8, int pixelSize, bool bold) {
  if (!fonts_) fonts_ = std::make_unique<FontMeasure>();
  if (fonts_->ok()) return fonts_->Measure(utf8, pixelSize, bold);
  // Ten code points at size 20 give 110 by 24.
  return {int(0.55f * float(pixelSize) * float(CodePoints(utf8)) + 0.5f),
          int(1.2f * float(pixelSize) + 0.5f)};
}

TextureId HeadlessRenderer::RenderText(const std::string& utf8, int pixelSize, bool bold, Vec2i* size) {
  Vec2i s = MeasureText(utf8, pixelSize, bold);
  if (size) *size = s;
  ++stats_.textDraws;
  textures_.push_back(s);
  ++live_;
  return TextureId(textures_.size());
}

bool HeadlessRenderer::ReadPixels(Image* out) {
  *out = Image::Make(size_.x, size_.y, clear_.WithAlpha(1));
  return true;
}

}  // namespace engine
