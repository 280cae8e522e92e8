#pragma once
// The one debug log: plain lines and error lines to stderr and, once opened, a file in the
// data directory. Tests can install a sink to read what was written.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  enum class Level { Info, Warn, Error };
  /// Writes a plain line.
  static void Info(std::string_view line) { Write(Level::Info, line); }
  /// Writes a warning line.
  static void Warn(std::string_view line) { Write(Level::Warn, line); }
  /// Writes an error line.
  static void Error(std::string_view line) { Write(Level::Error, line); }
  static void Write(Level level, std::string_view line);
  /// Also append every line to this file (the data directory's log). Empty path closes it.
  static void OpenFile(const std::string& path);
  /// Silences stderr (headless runs that print JSON on stdout keep stderr for errors only).
  static void SetQuiet(bool quiet);
  /// A test hook that sees every line; pass an empty function to remove it.
  using Sink = std::function<void(Level, std::string_view)>;
  static void SetSink(Sink sink);
  /// Writes the last lines (up to kRecentLines, each cut at kRecentWidth bytes), oldest
  /// first, to the file descriptor. Safe inside a signal handler: no locks, no allocation; a
  /// line being written at that moment may come out torn.
  static void WriteRecent(int fd);
  static constexpr int kRecentLines = 40;
  static constexpr int kRecentWidth = 240;
};

}  // namespace engine
