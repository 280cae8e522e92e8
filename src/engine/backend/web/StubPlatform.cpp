// Until the page has its own platform: the window is the headless renderer at the asked
// size, and errors go to the console. The program links and runs; the page shows nothing.
#include <cstdio>

#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/device/WindowPlatform.h"

namespace engine {

std::unique_ptr<Platform> CreateWindowPlatform(Vec2i size) {
  return std::make_unique<HeadlessPlatform>(size);
}

bool ShowErrorBox(const std::string& title, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  return false;
}

}  // namespace engine
