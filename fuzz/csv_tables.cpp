// The CSV reader and the tables read through it (the AI records and the spawn waves), and
// the comma-separated nickname list.
// The tables are packaged content, but a bad row must stop the reading with an error, not
// crash, and a table that reads must keep its rows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "arena/SnakeItems.h"
#include "engine/assets/AssetError.h"
#include "match/SnakeGame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);  // bad input logs errors; those still print
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  MatchContent::ReadNicks("fuzz", text);
  // The waves name records of the AI table: read it first, from the same text.
  SnakeItems::ReadItems("fuzz", text);
  if (!SnakeItems::ReadTurnEndless("fuzz", text)) return 0;
  try {
    fuzz_support::Require(SnakeItems::TurnEndless.size() < SnakeItems::ReadCsv("fuzz", text).size());
  } catch (const engine::AssetError&) {
    fuzz_support::Require(false);  // a table that read must split again
  }
  return 0;
}
