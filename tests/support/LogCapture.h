#pragma once
// Collects the debug log's lines while it lives, so a test can check what was reported.

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
      lines_.push_back({level, std::string(line)});
    });
  }
  ~LogCapture() { engine::Log::SetSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    engine::Log::Level level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  /// True when a line of this level contains every one of the given pieces.
  bool Has(engine::Log::Level level, std::initializer_list<std::string> pieces) const {
    for (const Line& l : lines_) {
      if (l.level != level) continue;
      bool all = true;
      for (const std::string& p : pieces) all = all && l.text.find(p) != std::string::npos;
      if (all) return true;
    }
    return false;
  }

 private:
  std::vector<Line> lines_;
};

}  // namespace testing_support
