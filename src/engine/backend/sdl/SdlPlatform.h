#pragma once
// The desktop platform: a resizable 1280 x 720 window titled "Glowcoil" (F11 toggles
// desktop fullscreen), an accelerated renderer with vsync that falls back to software, and
// SDL's mouse, touch, keyboard and game controller events turned into InputEvents.
//
// Pointer ids: the left mouse button is 0; the right button and Space (at the last mouse
// position) are 1; fingers take the lowest free id in the order they touch down.

#include <deque>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/device/Platform.h"
#include "engine/device/PointerSlots.h"

struct SDL_Window;
union SDL_Event;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name

namespace engine {

class SdlPlatform : public Platform {
 public:
  /// Opens the window (`size` pixels) and its renderer; null (with a log line) when there is
  /// no display.
  static std::unique_ptr<SdlPlatform> Create(Vec2i size = {1280, 720});
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  SdlRenderer& renderer() override { return *renderer_; }
  bool PollEvent(InputEvent* out) override;
  Vec2i WindowSize() const override { return renderer_->OutputSize(); }
  std::string GetClipboard() override;
  void SetClipboard(const std::string& utf8) override;
  void SetNeverSleep(bool on) override;
  /// The stderr line, then a message box over the window.
  void ShowError(const std::string& title, const std::string& text) override;
  /// A message box without a window (before one opens); false if none could be shown.
  static bool ShowErrorBox(const std::string& title, const std::string& text, SDL_Window* parent = nullptr);
  bool realTime() const override { return true; }
  double NowSeconds() const override;
  /// Opens the audio device and starts pulling `mix` on SDL's audio thread.
  bool StartAudio(AudioMix mix) override { return audio_.Open(kAudioRate, std::move(mix)); }
  void StopAudio() override { audio_.Close(); }

  void ToggleFullscreen();
  /// Whether the renderer is the software fallback.
  bool software() const { return software_; }

 private:
  SdlPlatform() = default;
  /// Turns one SDL event into zero or more InputEvents on the pending queue.
  void Translate(const SDL_Event& ev);
  /// Queues Paused or Resumed when the state changes (a minimised phone app gets both the
  /// window and the application event; a restore from maximised is no resume).
  void Pause(bool on);

  SDL_Window* window_ = nullptr;
  struct SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  SdlAudio audio_;
  std::deque<InputEvent> pending_;
  std::vector<_SDL_GameController*> controllers_;
  PointerSlots fingers_;
  Vec2 mouse_;
  bool rightDown_ = false, spaceDown_ = false;
  bool software_ = false;
  /// Minimised or in the background: a restore or return resumes only after a pause.
  bool paused_ = false;
};

}  // namespace engine
