#include "headless/RecordingHud.h"

#include "arena/SnakeObj.h"
#include "match/SnakeData.h"

void RecordingHud::SetTopPlayers(std::vector<SnakeObj*>& snakes) {
  ++topRefreshes;
  // Insertion sort: stable, in place and without a scratch buffer; the list is nearly
  // sorted from the last refresh.
  for (size_t i = 1; i < snakes.size(); ++i) {
    SnakeObj* s = snakes[i];
    size_t j = i;
    for (; j > 0 && snakes[j - 1]->score < s->score; --j) snakes[j] = snakes[j - 1];
    snakes[j] = s;
  }
  for (size_t i = 0; i < snakes.size(); ++i)
    if (snakes[i]->isCharacter) SnakeData::Ins().rank = int(i) + 1;
}
