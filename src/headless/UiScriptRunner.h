#pragma once
// Plays a UI script against the real game, frame by frame through the main loop, in a
// window or headless. Taps go down and up at the centre of the named button through the
// input path a player's finger takes (so a button covered by another is not pressed), the
// back key likewise; waits step the loop's own clock (headless: the virtual clock); the
// wall clock that daily features read stands still between frames and moves by each
// frame's delta and by `clock`; steering goes through the match's joystick callback.
//
// The first failing command ends the run: its line, the command and what was found go to
// the error stream.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/device/InputEvent.h"
#include "headless/UiScript.h"

namespace engine {
class MainLoop;
class Scene;
class SceneObject;
}  // namespace engine

class UiScriptRunner {
 public:
  /// The exit code of a run whose command failed.
  static constexpr int kFailed = 1;

  /// Drives `loop` over `scene` (neither owned; both outlive the runner). `list` prints to
  /// `out`, failures go to `err`. Takes the loop's before-frame and after-render hooks, and
  /// makes the wall clock virtual from its present reading on.
  UiScriptRunner(engine::MainLoop& loop, engine::Scene& scene, FILE* out, FILE* err);

  /// Hands the player's snake to the bot or takes it back (`autopilot on|off`). The bot's
  /// steering lives in the scene, above this layer, so the program sets this; unset, the
  /// command fails.
  std::function<void(bool on)> autopilot;

  /// Runs the game's first frame, plays every command, then finishes the loop (the store is
  /// flushed). Returns 0 when every command passed, kFailed at the first that did not, or
  /// the stop signal's code when the run was stopped. After the game has quit (leaving the
  /// match ends the program) only the expectations, clock and list still run.
  int Run(const UiScript& script);

  /// Run in steps, for a driver that owns the frame loop (the page's animation frames):
  /// Start, then Step once per frame until it returns false; code() and summary() then
  /// hold what Run would return and the run's last word. Each Step runs at most one frame
  /// of the game; `script` is read until the run ends.
  void Start(const UiScript& script);
  bool Step();
  int code() const { return code_; }
  /// The failure as printed to the error stream, or how many commands passed.
  const std::string& summary() const { return summary_; }

 private:
  /// Where a command stands after a call of Continue: passed, failed (the reason in *why),
  /// or waiting for the next frame, after which Continue is called again.
  enum class Status { Done, Failed, NextFrame };
  /// Goes on with command `c` at stage_ (the frames it has already run).
  Status Continue(const UiCommand& c, std::string* why);
  /// Steps one frame; false once the game has quit.
  bool Frame();
  /// Queues the tap (NextFrame), or finds nothing to tap: Done for an optional tap.
  Status Tap(const UiCommand& c, std::string* why);
  /// Taps the text field; after that frame erases its text, types the command's text and
  /// presses Enter.
  Status Type(const UiCommand& c, std::string* why);
  Status WaitFor(const UiCommand& c, std::string* why);
  /// Finishes the loop and settles code() and summary().
  void End();
  bool ExpectText(const UiCommand& c, std::string* why);
  /// expect-tint (a visible picture's colour) and expect-snake (the player's segment's).
  bool ExpectTint(const UiCommand& c, std::string* why);
  bool Steer(const UiCommand& c, std::string* why);
  void List();
  /// Whether any object `name` names is visible; false with the reason when none exists.
  bool AnyVisible(const std::string& name, bool* visible, std::string* why);
  /// The one visible object `name` names; null with the reason.
  engine::SceneObject* OneVisible(const std::string& name, std::string* why);
  /// The frame hook: the queued input, then the wall clock's step.
  void BeforeFrame(float dt);

  const UiScript* script_ = nullptr;
  size_t next_ = 0;   ///< the command being played
  int stage_ = 0;     ///< frames that command has run
  double until_ = 0;  ///< a wait's end in simulated seconds
  bool started_ = false, ended_ = false, failed_ = false;
  int code_ = 0;
  std::string summary_;

  engine::MainLoop& loop_;
  engine::Scene& scene_;
  FILE* out_;
  FILE* err_;
  std::vector<engine::InputEvent> pending_;  ///< delivered in the next frame's input phase
  std::string shotPath_;                     ///< saved after the next frame is rendered
  bool shotSaved_ = false;
  bool quit_ = false;
  double wallSeconds_ = 0;     ///< simulated time the wall clock has followed
  long long wallMovedMs_ = 0;  ///< what of it the wall clock was moved by
};
