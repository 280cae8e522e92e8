// PNG files through stb_image and stb_image_write: RGBA8 in and out, errors logged with the
// path. One code path for every build: the browser build has no libpng.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstring>

#include "engine/assets/Image.h"
#include "engine/core/Log.h"

namespace engine {

bool SavePng(const Image& img, const std::string& path) {
  if (img.empty()) {
    Log::Error("cannot save an empty image to " + path);
    return false;
  }
  if (!stbi_write_png(path.c_str(), img.w, img.h, 4, img.rgba.data(), img.w * 4)) {
    Log::Error("cannot write PNG " + path);
    return false;
  }
  return true;
}

Image LoadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    Log::Error("cannot read PNG " + path + ": " + stbi_failure_reason());
    return {};
  }
  Image img;
  img.w = w;
  img.h = h;
  img.rgba.resize(size_t(w) * size_t(h) * 4);
  std::memcpy(img.rgba.data(), pixels, img.rgba.size());
  stbi_image_free(pixels);
  return img;
}

}  // namespace engine
