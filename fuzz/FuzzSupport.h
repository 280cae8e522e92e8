#pragma once
// What the fuzz targets share: a quiet log, a scratch folder for the readers that take a
// file, and a check that makes a broken property a crash libFuzzer reports.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace fuzz_support {

/// Abort (a crash libFuzzer reports, with the input) when a property does not hold.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

/// A fresh folder under the temporary folder for the files a reader takes by name, removed
/// when the process ends. Made once, from LLVMFuzzerInitialize.
class ScratchDir {
 public:
  ScratchDir() {
    path_ = (std::filesystem::temp_directory_path() / "glowcoil-fuzz-XXXXXX").string();
    Require(mkdtemp(path_.data()) != nullptr);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

/// Writes `text` to the file `path`.
inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace fuzz_support
