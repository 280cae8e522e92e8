// PNG files through libpng's simplified API: RGBA8 in and out, errors logged with the path.
#include <png.h>

#include "engine/assets/Image.h"
#include "engine/core/Log.h"

namespace engine {

bool SavePng(const Image& img, const std::string& path) {
  if (img.empty()) {
    Log::Error("cannot save an empty image to " + path);
    return false;
  }
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  pi.width = png_uint_32(img.w);
  pi.height = png_uint_32(img.h);
  pi.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&pi, path.c_str(), 0, img.rgba.data(), 0, nullptr)) {
    Log::Error("cannot write PNG " + path + ": " + pi.message);
    return false;
  }
  return true;
}

Image LoadPng(const std::string& path) {
  png_image pi{};
  pi.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&pi, path.c_str())) {
    Log::Error("cannot read PNG " + path + ": " + pi.message);
    return {};
  }
  pi.format = PNG_FORMAT_RGBA;
  Image img;
  img.w = int(pi.width);
  img.h = int(pi.height);
  img.rgba.resize(PNG_IMAGE_SIZE(pi));
  if (!png_image_finish_read(&pi, nullptr, img.rgba.data(), 0, nullptr)) {
    Log::Error("cannot decode PNG " + path + ": " + pi.message);
    png_image_free(&pi);
    return {};
  }
  return img;
}

}  // namespace engine
