#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
  std::mutex mu;
  FILE* file = nullptr;
  bool quiet = false;
  Log::Sink sink;
};
LogState& State() {
  static LogState s;
  return s;
}
const char* Prefix(Log::Level l) {
  switch (l) {
    case Log::Level::Info: return "";
    case Log::Level::Warn: return "warning: ";
    case Log::Level::Error: return "error: ";
  }
  return "";
}
}  // namespace

void Log::Write(Level level, std::string_view line) {
  auto& s = State();
  std::lock_guard lock(s.mu);
  if (!s.quiet || level == Level::Error)
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
  if (s.file) {
    std::fprintf(s.file, "%s%.*s\n", Prefix(level), int(line.size()), line.data());
    std::fflush(s.file);
  }
  if (s.sink) s.sink(level, line);
}

void Log::OpenFile(const std::string& path) {
  auto& s = State();
  std::lock_guard lock(s.mu);
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetQuiet(bool quiet) {
  std::lock_guard lock(State().mu);
  State().quiet = quiet;
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(State().mu);
  State().sink = std::move(sink);
}

}  // namespace engine
