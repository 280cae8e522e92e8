#pragma once
// The platform of a window, from whichever backend the program links: SDL on the desktop,
// the page's canvas in the browser build. main() asks here, so it names no backend.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/device/Platform.h"

namespace engine {

/// Opens the window (`size` pixels where the backend chooses it) and its renderer; null,
/// with a log line, when there is no display.
std::unique_ptr<Platform> CreateWindowPlatform(Vec2i size);
/// Tells the player why the game cannot start before any window is open (a message box
/// where the backend has one); false if none could be shown.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
