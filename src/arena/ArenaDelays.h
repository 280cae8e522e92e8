#pragma once
// The arena's delayed calls: the end of an AI sprint, the end of a widened safe range and
// the release of a defeated AI snake's segments. They run on game time, once per frame from
// the host (ArenaDelays::Run), in the order they were scheduled. Each remembers its snake's
// generation, so a call whose snake object has been recycled does nothing. A fixed record
// per call instead of a closure keeps the frame free of heap allocations.

#include <cstddef>
#include <cstdint>
#include <vector>

class SnakeObj;

class ArenaDelays {
 public:
  enum class Kind : uint8_t { SprintEnd, SafeRangeEnd, ReleaseBodies };
  /// Runs `kind` on `snake` after `seconds` of game time; `value` is the kind's argument.
  static void Post(float seconds, Kind kind, SnakeObj* snake, float value = 0);
  /// Runs every call due at game time `now` (seconds). Called once per frame by the host.
  static void Run(float now);
  /// Drops every pending call (match exit), releasing bodies still waiting.
  static void Clear();
  /// Pending calls (tests).
  static size_t Pending() { return list().size(); }

 private:
  struct Call {
    float due;
    Kind kind;
    SnakeObj* snake;
    uint32_t generation;
    float value;
  };
  static std::vector<Call>& list();
};
