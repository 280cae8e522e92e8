#include "arena/ArenaDelays.h"

#include <algorithm>

#include "arena/ArenaHost.h"
#include "arena/SnakeObj.h"

std::vector<ArenaDelays::Call>& ArenaDelays::list() {
  static std::vector<Call> calls = [] {
    std::vector<Call> v;
    v.reserve(2048);
    return v;
  }();
  return calls;
}

void ArenaDelays::Post(float seconds, Kind kind, SnakeObj* snake, float value) {
  list().push_back({ArenaHost::Ins().GameTime() + seconds, kind, snake, snake->generation, value});
}

void ArenaDelays::Run(float now) {
  auto& calls = list();
  // A call may schedule another; index-based so appends during the walk are safe and wait
  // for their own time.
  size_t kept = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    Call c = calls[i];
    if (c.due > now) {
      calls[kept++] = c;
      continue;
    }
    SnakeObj* s = c.snake;
    if (s->generation != c.generation) continue;
    switch (c.kind) {
      case Kind::SprintEnd:
        if (!s->isDie) s->ChangeSpeed(1);
        break;
      case Kind::SafeRangeEnd:
        if (!s->isDie) s->tmpSafeRange = std::max(s->safeRange, s->tmpSafeRange - c.value);
        break;
      case Kind::ReleaseBodies:
        s->ReleaseBodies();
        break;
    }
  }
  calls.resize(kept);
}

void ArenaDelays::Clear() {
  auto& calls = list();
  // Defeated snakes still waiting for their segment release must not be lost.
  for (size_t i = 0; i < calls.size(); ++i) {
    const Call c = calls[i];
    if (c.kind == Kind::ReleaseBodies && c.snake->generation == c.generation) c.snake->ReleaseBodies();
  }
  calls.clear();
}
