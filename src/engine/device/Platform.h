#pragma once
// What the main loop needs from the machine it runs on: a renderer, a stream of input
// events, the window, the clipboard, the never-sleep switch, the device's name, the clock
// and frame pacing, and a place for the audio mixer to plug in. The SDL platform is the
// desktop window; the headless platform has no window and a virtual clock.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/device/InputEvent.h"

namespace engine {

class Renderer;

class Platform {
 public:
  virtual ~Platform() = default;

  /// The renderer that draws into this platform's window (owned by the platform).
  virtual Renderer& renderer() = 0;
  /// Takes the next pending event; false when there are no more this frame.
  virtual bool PollEvent(InputEvent* out) = 0;
  /// The drawable size in pixels.
  virtual Vec2i WindowSize() const = 0;

  virtual std::string GetClipboard() = 0;
  virtual void SetClipboard(const std::string& utf8) = 0;
  /// Keeps the screen from dimming or locking while on (the game asks for it at start).
  virtual void SetNeverSleep(bool on) = 0;
  /// The device's model name (the default nickname); DeviceInfo's answer unless the
  /// platform knows better.
  virtual std::string DeviceModel() const;
  /// Tells the player why the game cannot start: a line on stderr, and a message box over
  /// the window where there is one (the SDL platform), which waits for the player.
  virtual void ShowError(const std::string& title, const std::string& text);

  /// True when frames follow the wall clock (a window); false for a virtual clock that
  /// steps a fixed delta as fast as the machine goes.
  virtual bool realTime() const = 0;
  /// Monotonic seconds of the platform's clock.
  virtual double NowSeconds() const;
  /// Sleeps until at least `minFrameSeconds` have passed since the previous call, so a
  /// window never spins a core when vsync is off or ignored. The headless platform returns
  /// at once.
  virtual void PaceFrame(double minFrameSeconds);
  /// Calls `frame` once per displayed frame until it returns false. The base class loops in
  /// place and returns after the last frame; the browser's platform hands the calls to the
  /// page's animation frames and never returns (the page lives on), so whatever must happen
  /// after the last frame belongs inside `frame`.
  virtual void RunFrames(const std::function<bool()>& frame);
  /// The run is over with `exitCode`, the program's exit code, and `summary`, its last word
  /// (a UI script's failure or success): natively main returns the code and the summary is
  /// already in the log; the browser's platform shows both to the page.
  virtual void Ended(int exitCode, const std::string& summary);

  /// The audio mixer's hook: `mix` is called on the audio thread to fill `frames` frames of
  /// interleaved stereo float samples (2 * frames floats, -1..1) at kAudioRate Hz. Returns
  /// false when the platform has no audio output; the base class has none. The SDL audio
  /// code overrides this in the SDL platform.
  using AudioMix = std::function<void(float* out, int frames)>;
  static constexpr int kAudioRate = 48000;
  virtual bool StartAudio(AudioMix mix);
  /// Stops calling the mixer (before the mixer is destroyed).
  virtual void StopAudio() {}

 private:
  double lastPace_ = -1;
};

}  // namespace engine
