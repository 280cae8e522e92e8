#pragma once
// A fingerprint of the arena's state, for determinism checks and replays: two runs of the
// same seed, inputs and frame deltas must give the same value.

#include <cstdint>
#include <string>
#include <vector>

class SnakeObj;

/// 64-bit FNV-1a over every snake in `snakes` (list order) and the whole map: region food
/// and segment lists, pending remains, replacement schedules, every food and the remains
/// counters. Build times (wall clock) are left out. Entity ids enter relative to `idBase`,
/// the value of SnakeEntity::NextId when the match started, because ids keep growing over
/// the run and a match replayed later in the same process starts from other ids.
uint64_t ArenaStateHash(const std::vector<SnakeObj*>& snakes, int idBase);
/// The same as 16 lower-case hex digits, as the match prints it.
std::string ArenaStateHashHex(const std::vector<SnakeObj*>& snakes, int idBase);
