// The window of the browser build is the page's canvas (engine/device/WindowPlatform.h).
#include "engine/backend/web/WebPlatform.h"
#include "engine/core/Log.h"
#include "engine/device/WindowPlatform.h"

extern "C" void glowcoil_web_show_error(const char* title, const char* text);

namespace engine {

// The page sizes the canvas; the asked size is the desktop window's.
std::unique_ptr<Platform> CreateWindowPlatform(Vec2i) { return WebPlatform::Create(); }

bool ShowErrorBox(const std::string& title, const std::string& text) {
  Log::Error(title + ": " + text);
  glowcoil_web_show_error(title.c_str(), text.c_str());
  return true;
}

}  // namespace engine
