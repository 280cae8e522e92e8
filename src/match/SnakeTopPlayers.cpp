/*
 * Turns the list of snakes into leaderboard text. A refresh sorts the caller's list in place,
 * writes each snake's rank back into it, collects the first places in tmpList and fills the rows
 * through SetRankItem. The battle row and labels follow from the same sorted list, so sorting has
 * to come first.
 */
#include "match/SnakeTopPlayers.h"

#include <algorithm>
#include <exception>

#include "arena/SnakeObj.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"

namespace {
// Null when the row has no child, so callers test the result before using it; the row itself must
// not be null.
engine::Text* ScoreOf(engine::Text* row) {
  engine::SceneObject* o = row->gameObject();
  return o->childCount() > 0 ? o->GetChild(0)->GetComponent<engine::Text>() : nullptr;
}
}  // namespace

void SnakeTopPlayers::TopReset() {
  for (engine::Text* row : rank) {
    if (!row) continue;
    row->SetText("");
    if (engine::Text* s = ScoreOf(row)) s->SetText("");
  }
}

void SnakeTopPlayers::SetTopPlayers(std::vector<SnakeObj*>& snakes) {
  try {
    Refresh(snakes);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SetTopPlayers: ") + e.what());
  }
}

void SnakeTopPlayers::Refresh(std::vector<SnakeObj*>& snakes) {
  SnakeGame* game = SnakeGame::Ins();
  SnakeObj* self = game ? game->character : nullptr;
  if (!self) return;
  // Equal scores keep the build order, so the board does not flicker between refreshes.
  std::sort(snakes.begin(), snakes.end(), [](const SnakeObj* a, const SnakeObj* b) {
    return a->score != b->score ? a->score > b->score : a->BuildIndex < b->BuildIndex;
  });
  tmpList.clear();
  for (size_t p = 0; p < snakes.size(); ++p) {
    snakes[p]->rank = int(p) + 1;
    if (p <= 10) tmpList.push_back(snakes[p]);
  }
  // A player below the first ten takes the tenth visible place but keeps the real number: ranked
  // 23rd, the row at index 9 reads "23." and the name.
  if (self->rank >= 11 && tmpList.size() > 9) tmpList[9] = self;
  // Leaves the battle row out of the loop. An empty rank gives -1: the loop is skipped and the
  // check below returns before rank is indexed.
  const int n = int(rank.size()) - 1;
  for (int r = 0; r < n; ++r) {
    engine::Text* row = rank[size_t(r)];
    if (!row) continue;
    if (size_t(r) < tmpList.size()) {
      SetRankItem(row, tmpList[size_t(r)]);
    } else {
      row->SetText("");
      if (engine::Text* s = ScoreOf(row)) s->SetText("");
    }
  }
  if (SnakeData::Ins().mold != PlayMold::Battle || n < 0 || snakes.empty()) return;
  // The sort puts the lowest score last, so this rank equals the list's length: 7 snakes give 7.
  SnakeObj* last = snakes.back();
  if (engine::Text* row = rank[size_t(n)]) {
    row->SetText(std::to_string(last->rank) + "." + last->roleName);
    if (engine::Text* s = ScoreOf(row)) s->SetText(std::to_string(last->score));
  }
  if (battleNum) battleNum->SetText(std::to_string(last->rank));
  if (battleScore) battleScore->SetText(std::to_string(self->score));
}

void SnakeTopPlayers::SetRankItem(engine::Text* row, SnakeObj* snake) {
  row->SetText(std::to_string(snake->rank) + "." + snake->roleName);
  engine::Text* s = ScoreOf(row);
  if (s) s->SetText(std::to_string(snake->score));
  SnakeGame* game = SnakeGame::Ins();
  const bool isSelf = game && snake == game->character;
  // Rows are reused by whichever snake holds the place, so white must be written back too.
  const engine::Color c = isSelf ? kSelfColor : engine::Color::White();
  row->color = c;
  if (s) s->color = c;
  if (!isSelf) return;
  SnakeData& data = SnakeData::Ins();
  const int old = data.rank;
  data.rank = snake->rank;
  // Fires on the crossing alone: 12 to 9 calls it, 9 to 8 does not.
  if (old > 10 && data.rank <= 10 && onTopTen) onTopTen();
}
