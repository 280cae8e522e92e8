#pragma once
// The browser platform: a WebGL2 canvas that follows the page (its backing store is its CSS
// size times the device pixel ratio, and that is the window the game lays out for), the
// page's mouse, touch, keyboard and game pad turned into InputEvents, audio through
// emscripten's OpenAL, and the frame loop on the page's animation frames.
//
// Pointer ids as on the desktop: the left mouse button is 0; the right button and Space
// (at the last mouse position) are 1; fingers take the lowest free id in the order they
// touch down, so the first finger steers and the second sprints. Escape and the browser's
// back (its button or gesture) are the back key. The page going out of sight pauses the
// game; the window losing the focus is a focus loss, as a desktop window's. The device's
// model (the default nickname) is what the browser tells of the phone.

#include <emscripten/html5.h>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/backend/web/WebAudio.h"
#include "engine/backend/web/WebGlRenderer.h"
#include "engine/device/Platform.h"
#include "engine/device/PointerSlots.h"

namespace engine {

class WebPlatform : public Platform {
 public:
  /// Makes the WebGL2 context on the page's #canvas; null (logged) when the browser has no
  /// WebGL2.
  static std::unique_ptr<WebPlatform> Create();
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  WebGlRenderer& renderer() override { return *renderer_; }
  bool PollEvent(InputEvent* out) override;
  Vec2i WindowSize() const override { return renderer_->OutputSize(); }
  /// The page cannot read the clipboard without asking the player; this gives what the game
  /// last put there.
  std::string GetClipboard() override { return clipboard_; }
  void SetClipboard(const std::string& utf8) override;
  /// The game's wish; the screen wake lock is held while it is on, a match is being played
  /// (Screen::playing) and the page is in sight.
  void SetNeverSleep(bool on) override;
  /// The console line, and the message over the page.
  void ShowError(const std::string& title, const std::string& text) override;
  bool realTime() const override { return true; }
  double NowSeconds() const override;
  /// The page's animation frames pace the loop; sleeping would stall the page.
  void PaceFrame(double) override {}
  bool StartAudio(AudioMix mix) override { return audio_.Open(kAudioRate, std::move(mix)); }
  void StopAudio() override { audio_.Close(); }
  /// Hands `frame` to the page's animation frames; does not return.
  void RunFrames(const std::function<bool()>& frame) override;
  /// Tells the page (see library_glowcoil.js).
  void Ended(int exitCode, const std::string& summary) override;

 private:
  WebPlatform() = default;
  static void Tick(void* self);
  /// Follows the canvas's CSS size and pixel ratio; queues WindowResized on a change.
  void FollowCanvas();
  /// Queues the game pads' changes since the last frame.
  void PollGamepads();
  /// CSS pixels of the canvas to drawable pixels.
  Vec2 ToPixels(double cssX, double cssY) const;
  /// Takes or lets go of the wake lock as the game's wish and its matches say.
  void FollowPlay();
  void Pause(bool on);
  /// Takes what the page's hidden input queued since the last call (QueueTyped).
  void TakeTyped();
  /// Queues what the phone's keyboard typed ('\b': Backspace) as the game's text and key
  /// events.
  void QueueTyped(std::string_view typed);

  static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self);
  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self);
  static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self);
  static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* e, void* self);
  static EM_BOOL OnVisibility(int type, const EmscriptenVisibilityChangeEvent* e, void* self);
  static EM_BOOL OnContext(int type, const void* reserved, void* self);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl_ = 0;
  std::unique_ptr<WebGlRenderer> renderer_;
  WebAudio audio_;
  std::function<bool()> frame_;
  int frames_ = 0;
  std::deque<InputEvent> pending_;
  Vec2 cssSize_;
  double pixelRatio_ = 1;
  PointerSlots touches_;
  Vec2 mouse_;
  bool rightDown_ = false, spaceDown_ = false;
  bool paused_ = false;
  /// The pads' buttons and axes as last seen, to send only changes.
  struct Pad {
    bool connected = false;
    std::array<bool, 12> buttons{};
    std::array<float, 4> axes{};
  };
  std::array<Pad, 4> pads_;
  std::string clipboard_;
  bool neverSleep_ = false, wakeLock_ = false;
  /// Whether the page's hidden input was last told to take typing (Screen::typing).
  bool typing_ = false;
};

}  // namespace engine
