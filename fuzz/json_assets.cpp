// The JSON configuration assets from a file: the language list and the AI adjustment
// records (BodyConfig). A malformed asset stops with an error naming it; nothing crashes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "app/ResLang.h"
#include "arena/SnakeItems.h"
#include "engine/assets/JsonAsset.h"
#include "engine/device/Paths.h"

namespace {
std::unique_ptr<fuzz_support::ScratchDir> scratch;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);  // bad input logs errors; those still print
  scratch = std::make_unique<fuzz_support::ScratchDir>();
  std::filesystem::create_directory(scratch->path() + "/fuzz");
  engine::Paths::SetAssetsDir(scratch->path());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (auto asset = engine::JsonAsset::Parse("fuzz", text)) {
    BodyConfig body;
    body.Read(*asset);
  }

  // The language list is read by name only: through a file.
  fuzz_support::WriteFile(scratch->path() + "/fuzz/asset.json", text);
  ResLang lang;
  lang.langJson = "fuzz/asset";
  lang.InitLang();
  return 0;
}
