// The replay reader: a recording is a file from outside. Any bytes are refused or read;
// what reads stays within the reader's bounds and writes back to a text that reads the
// same. Short recordings are also played, so the player takes whatever steering and
// deltas the reader lets through.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "headless/HeadlessMatch.h"
#include "headless/MatchRecording.h"

using fuzz_support::Require;

namespace {
std::unique_ptr<fuzz_support::ScratchDir> scratch;
FILE* devNull = nullptr;
// Playing builds a whole match: only recordings this short are played.
constexpr int64_t kPlayFrames = 12;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);  // bad input logs errors; those still print
  scratch = std::make_unique<fuzz_support::ScratchDir>();
  devNull = std::fopen("/dev/null", "w");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  MatchRecording read;
  std::string why;
  if (!read.Read(in, "fuzz", &why)) {
    Require(!why.empty());
    return 0;
  }
  Require(read.Fits());
  std::ostringstream out;
  Require(read.Write(out));
  std::istringstream back(out.str());
  MatchRecording again;
  Require(again.Read(back, "fuzz", &why));
  std::ostringstream out2;
  Require(again.Write(out2) && out2.str() == out.str());

  if (read.options.frames <= kPlayFrames) {
    const std::string path = scratch->path() + "/fuzz.replay";
    fuzz_support::WriteFile(path, text);
    HeadlessMatchOptions o;
    o.replay = path;
    HeadlessMatchSummary summary;
    const int code = HeadlessMatch::Run(o, &summary, devNull);
    Require(code == 0 || code == HeadlessMatch::kReplayDiffers);
  }
  return 0;
}
