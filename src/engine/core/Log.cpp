/*
 * Formats each line with its level's prefix and hands it, under one mutex, to stderr, the open
 * file, the sink and last a ring of recent lines. Writers publish the ring through an atomic
 * count, which lets WriteRecent read it without the mutex. This state sits in one function-local
 * static, made on first use.
 */
#include "engine/core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine {

namespace {
struct LogState {
  std::mutex mu;
  FILE* file = nullptr;
  bool quiet = false;
  Log::Sink sink;
  // The last lines for a crash report, a ring written under `mu` and read without it.
  char recent[Log::kRecentLines][Log::kRecentWidth + 1] = {};
  std::atomic<unsigned> written{0};
};
LogState& State() {
  static LogState s;
  return s;
}
const char* Prefix(Log::Level l) {
  switch (l) {
    case Log::Level::Info:
      return "";
    case Log::Level::Warn:
      return "warning: ";
    case Log::Level::Error:
      return "error: ";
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
  // Runs with the mutex held, so a sink must not call back into Log's locking methods.
  if (s.sink) s.sink(level, line);
  const unsigned n = s.written.load(std::memory_order_relaxed);
  char* slot = s.recent[n % Log::kRecentLines];
  const size_t prefix = std::strlen(Prefix(level));
  std::memcpy(slot, Prefix(level), prefix);
  // The prefix counts toward the width: a warning takes 9 of the 240 bytes and leaves 231 for the
  // text.
  const size_t len = std::min(line.size(), size_t(Log::kRecentWidth) - prefix);
  std::memcpy(slot + prefix, line.data(), len);
  slot[prefix + len] = '\0';
  // Stored after the slot is filled; the release pairs with the acquire load in WriteRecent.
  s.written.store(n + 1, std::memory_order_release);
}

void Log::WriteRecent(int fd) {
  auto& s = State();
  const unsigned n = s.written.load(std::memory_order_acquire);
  // With 45 lines written this starts at 5 and reads slots 5 to 39, then 0 to 4.
  const unsigned first = n > unsigned(kRecentLines) ? n - unsigned(kRecentLines) : 0;
  for (unsigned i = first; i < n; ++i) {
    const char* line = s.recent[i % kRecentLines];
    size_t len = 0;
    while (len < size_t(kRecentWidth) && line[len]) ++len;
    if (write(fd, line, len) < 0 || write(fd, "\n", 1) < 0) return;
  }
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
