// The readers of stored texts: the snake look under "Character", a daily task's record, a
// long integer kept as text and the simulator's leaderboard record. The store is a file on
// the device that an older build, a crash or a person may have left in any state, so each
// reader must take any bytes, and what it reads must store and read back the same.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/store/MemoryStore.h"
#include "player/Preference.h"
#include "player/SnakeSkin.h"
#include "player/TaskEntity.h"

using fuzz_support::Require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetQuiet(true);  // bad input logs errors; those still print
  engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  const SnakeSkin skin = SnakeSkin::FromStored(text);
  Require(SnakeSkin::FromStored(skin.ToJson()).ToJson() == skin.ToJson());

  TaskEntity task;
  if (task.FromJson(text)) {
    TaskEntity again;
    Require(again.FromJson(task.ToJson()) && again.ToJson() == task.ToJson());
  }

  engine::Prefs::SetString("fuzz.long", text);
  Preference::GetLong("fuzz.long", -1);

  engine::Prefs::SetString("lb.fuzz", text);  // the simulator's key of the board "fuzz"
  const auto scores = KestrelPlatBridge::KestrelDeviceSim::Leaderboard("fuzz");
  for (size_t i = 1; i < scores.size(); ++i) Require(scores[i - 1] >= scores[i]);
  return 0;
}
