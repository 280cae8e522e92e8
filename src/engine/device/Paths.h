#pragma once
// Where the game keeps its files: the data directory (store, log, the SDK simulator's files)
// and the packaged assets.

#include <string>

namespace engine {

class Paths {
 public:
  /// The data directory: set by --data-dir, else $XDG_DATA_HOME/glowcoil, else
  /// ~/.local/share/glowcoil. Not created here.
  static const std::string& DataDir();
  static void SetDataDir(std::string dir) { dataDir_ = std::move(dir); }
  /// Creates the data directory if needed; false (with a log line) if it cannot be made or
  /// written, in which case callers fall back to memory.
  static bool EnsureDataDir();
  /// The folder of packaged assets: $GLOWCOIL_ASSETS when set, else share/glowcoil beside
  /// the program's folder. That is the installed layout (<prefix>/bin/glowcoil and
  /// <prefix>/share/glowcoil), and a build folder mirrors it with a link to the checkout's
  /// assets, so the same rule serves both.
  static const std::string& AssetsDir();
  /// True when AssetsDir() is a folder the game can read; otherwise `why` (if given) says
  /// where it looked and what was wrong.
  static bool CheckAssetsDir(std::string* why);
  static void SetAssetsDir(std::string dir) { assetsDir_ = std::move(dir); }

 private:
  static inline std::string dataDir_;
  static inline std::string assetsDir_;
};

}  // namespace engine
