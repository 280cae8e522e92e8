#pragma once
// The leaderboard: the top snakes by score, one text row per place with the score in its
// first child; the player's row in yellow, always among the visible rows. The last row and
// two extra labels are the battle variant: the last snake alive and the player's score.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Text;
}
class SnakeObj;

class SnakeTopPlayers : public engine::Component {
 public:
  /// One row per place, top first; the last row is the battle row.
  std::vector<engine::Text*> rank;
  engine::Text* battleNum = nullptr;    ///< battle: snakes still alive
  engine::Text* battleScore = nullptr;  ///< battle: the player's score
  std::vector<SnakeObj*> tmpList;       ///< scratch: the snakes shown
  /// Shows the top-ten toast (the HUD's TipTop10).
  std::function<void()> onTopTen;

  static constexpr engine::Color kSelfColor{1.f, 0.86f, 0.2f, 1.f};

  SnakeTopPlayers() { tmpList.reserve(16); }
  void Awake() override { TopReset(); }
  void OnDisable() override { TopReset(); }

  /// Sorts `snakes` by score (highest first) in place, ranks them and fills the rows.
  /// Errors are logged and leave the previous contents.
  void SetTopPlayers(std::vector<SnakeObj*>& snakes);
  /// Empties every row and its score.
  void TopReset();
  /// Shows one snake in a row; for the player, remembers its rank and shows the top-ten
  /// toast when it climbs from above 10 to 10 or better.
  void SetRankItem(engine::Text* row, SnakeObj* snake);

 private:
  void Refresh(std::vector<SnakeObj*>& snakes);
};
