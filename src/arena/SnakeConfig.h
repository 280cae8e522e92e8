#pragma once
// The code-defined tables of the arena: skin node lists, the player's level thresholds,
// the food lists the regions draw from and the score of every food kind.

#include <array>
#include <string>
#include <vector>

#include "arena/ArenaTypes.h"

/// Class-wide tables; they exist from the first use of the class and never change.
class SnakeConfig {
 public:
  /// Skin node lists: the first entry names the body view pool, itself + "Head" the head's.
  static const std::vector<std::string> node1, node2, node3, node4;
  /// Experience thresholds of the player's levels: level i spans [LvlExp[i], LvlExp[i+1]).
  static const std::array<int, 11> LvlExp;
  /// Ordinary food kinds 0..14, ascending; regions pick uniformly from it.
  static const std::vector<FoodId> FoodFood;
  /// Bottle kinds 16..21, ascending.
  static const std::vector<FoodId> FoodBot;
  /// Score of each food kind, indexed by the FoodId value (0 for the coin).
  static const std::array<int, kFoodIdCount> FoodScore;
  /// Score of one kind.
  static int Score(FoodId id) { return FoodScore[static_cast<int>(id)]; }
};
