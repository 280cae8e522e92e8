#pragma once
// The request to stop that the system sends (SIGTERM from a session manager or `kill`,
// SIGINT from Ctrl-C). The handler only raises a flag: the main loop ends the game at the
// next frame, and long loaders look at the flag between steps, so the program always stops
// through its normal exit, with the store closed and nothing written lost.

namespace engine {

class StopSignal {
 public:
  /// Installs the handler for SIGTERM and SIGINT (the program calls it first thing). A
  /// second signal while the first is still being served ends the process at once.
  static void Install();
  /// True once a stop was asked for.
  static bool Raised();
  /// The signal number that asked (0 when none); main returns 128 + it, as a shell reports
  /// a stopped program.
  static int Number();
  /// The exit code for a stopped run: 128 + Number().
  static int ExitCode() { return 128 + Number(); }
  /// Forgets a stop (tests).
  static void Clear();
};

}  // namespace engine
