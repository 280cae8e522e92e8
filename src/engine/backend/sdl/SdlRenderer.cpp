/*
 * Passes each draw straight to SDL, with no batching of its own. Uploaded images and rendered
 * lines of text enter one texture table through Register, which hands out the slot's index plus
 * one, so that 0 can mean no texture. Measuring and rendering share a cache of fonts keyed by size
 * and weight. BeginFrame resets the statistics and the clip and clears the target; draws and clip
 * changes follow in order, and EndFrame presents the result.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/TextFonts.h"

namespace engine {

// The draw list's vertices go to SDL as they are.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
// DrawTriangles reinterprets the whole vertex array, so equal sizes are not enough: colour and
// texture coordinates must also sit at the same offsets.
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

SdlRenderer::SdlRenderer(SDL_Renderer* r) : r_(r) {
  // TTF_Init counts its callers, so every renderer pairs one Init with one Quit.
  if (TTF_Init() != 0) Log::Error(std::string("cannot start the text renderer: ") + TTF_GetError());
}

SdlRenderer::~SdlRenderer() {
  // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  for (SDL_Texture* t : textures_)
    if (t) SDL_DestroyTexture(t);
  TTF_Quit();
}

Vec2i SdlRenderer::OutputSize() const {
  Vec2i s;
  SDL_GetRendererOutputSize(r_, &s.x, &s.y);
  return s;
}

TextureId SdlRenderer::Register(SDL_Texture* t) {
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Freed ids are used again before the table grows: with id 2 of 3 destroyed, the next texture
  // gets id 2, at index 1. An id kept after DestroyTexture may therefore come to name another
  // texture.
  if (!freeIds_.empty()) {
    TextureId id = freeIds_.back();
    freeIds_.pop_back();
    textures_[size_t(id - 1)] = t;
    return id;
  }
  textures_.push_back(t);
  return TextureId(textures_.size());
}

TextureId SdlRenderer::CreateTexture(const Image& img) {
  if (img.empty()) return 0;
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
  if (!t) {
    Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
    return 0;
  }
  SDL_UpdateTexture(t, nullptr, img.rgba.data(), img.w * 4);
  return Register(t);
}

void SdlRenderer::DestroyTexture(TextureId id) {
  // The null check makes a second destroy do nothing. Without it the id would enter freeIds_ twice
  // and two textures would later share it.
  if (id <= 0 || size_t(id) > textures_.size() || !textures_[size_t(id - 1)]) return;
  SDL_DestroyTexture(textures_[size_t(id - 1)]);
  textures_[size_t(id - 1)] = nullptr;
  freeIds_.push_back(id);
}

void SdlRenderer::BeginFrame(Color c) {
  stats_ = {};
  SDL_RenderSetClipRect(r_, nullptr);
  // Adding 0.5 rounds to the nearest step: 0.5 gives 128, and 1 gives 255.5, cut to 255. Clamping
  // first keeps the value within a byte.
  auto to8 = [](float f) { return Uint8(Mathf::Clamp01(f) * 255.f + 0.5f); };
  SDL_SetRenderDrawColor(r_, to8(c.r), to8(c.g), to8(c.b), 255);
  SDL_RenderClear(r_);
}

void SdlRenderer::DrawTriangles(TextureId tex, BlendMode blend, const Vertex* verts, int vertCount,
                                const int* indices, int indexCount) {
  // An id that is out of range or destroyed draws untextured.
  SDL_Texture* t = tex > 0 && size_t(tex) <= textures_.size() ? textures_[size_t(tex - 1)] : nullptr;
  SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // Untextured geometry follows the renderer's draw blend mode, textured the texture's.
  if (t)
    SDL_SetTextureBlendMode(t, mode);
  else
    SDL_SetRenderDrawBlendMode(r_, mode);
  SDL_RenderGeometry(r_, t, reinterpret_cast<const SDL_Vertex*>(verts), vertCount, indices, indexCount);
}

void SdlRenderer::SetClip(const Rect* p) {
  if (!p) {
    SDL_RenderSetClipRect(r_, nullptr);
    return;
  }
  // Rounds outwards, so partly covered pixels stay inside: x 10.4 with width 5.2 runs from 10 to
  // 16, a width of 6.
  SDL_Rect rc{Mathf::FloorToInt(p->x), Mathf::FloorToInt(p->y), 0, 0};
  rc.w = std::max(0, Mathf::CeilToInt(p->x + p->w) - rc.x);
  rc.h = std::max(0, Mathf::CeilToInt(p->y + p->h) - rc.y);
  SDL_RenderSetClipRect(r_, &rc);
}

void SdlRenderer::EndFrame() { SDL_RenderPresent(r_); }

TTF_Font* SdlRenderer::Font(int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  // Size 24 gives key 48 for regular and 49 for bold, so the two weights never collide.
  int key = pixelSize * 2 + (bold ? 1 : 0);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(bold ? TextFonts::kBold : TextFonts::kRegular, pixelSize);
  if (!f && !fontWarned_) {
    fontWarned_ = true;
    Log::Error(std::string("cannot open the DejaVu Sans font: ") + TTF_GetError());
  }
  // A failed open is not cached: the next call tries again, and only the log message is held back.
  if (f) fonts_[key] = f;
  return f;
}

Vec2i SdlRenderer::MeasureText(const std::string& utf8, int pixelSize, bool bold) {
  TTF_Font* f = Font(pixelSize, bold);
  if (!f) return {};
  Vec2i s{0, TTF_FontHeight(f)};
  if (!utf8.empty()) TTF_SizeUTF8(f, utf8.c_str(), &s.x, &s.y);
  return s;
}

TextureId SdlRenderer::RenderText(const std::string& utf8, int pixelSize, bool bold, Vec2i* size) {
  TTF_Font* f = Font(pixelSize, bold);
  if (size) *size = MeasureText(utf8, pixelSize, bold);
  if (!f || utf8.empty()) return 0;
  // Rendered in white so that the vertex colour alone tints the text when it is drawn.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) {
    Log::Error(std::string("cannot render text: ") + TTF_GetError());
    return 0;
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
  if (size) *size = {s->w, s->h};
  SDL_FreeSurface(s);
  if (!t) return 0;
  ++stats_.textDraws;
  return Register(t);
}

bool SdlRenderer::ReadPixels(Image* out) {
  Vec2i s = OutputSize();
  *out = Image::Make(s.x, s.y);
  if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out->rgba.data(), s.x * 4) != 0) {
    Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
    *out = {};
    return false;
  }
  // The back buffer's alpha means nothing once presented; a screenshot is opaque.
  for (size_t i = 3; i < out->rgba.size(); i += 4) out->rgba[i] = 255;
  return true;
}

}  // namespace engine
