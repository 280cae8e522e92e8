/*
 * Defines the constant tables; the two food lists are filled by casting consecutive integers, so
 * they depend on the numeric values of FoodId.
 */
#include "arena/SnakeConfig.h"

const std::vector<std::string> SnakeConfig::node1{"Skin1"};
const std::vector<std::string> SnakeConfig::node2{"Skin2"};
const std::vector<std::string> SnakeConfig::node3{"Skin3"};
const std::vector<std::string> SnakeConfig::node4{"Skin4"};
// Eleven bounds give ten spans: 150 experience lies in [100, 220), level index 2.
const std::array<int, 11> SnakeConfig::LvlExp{0, 40, 100, 220, 500, 1200, 2500, 5800, 12000, 25000, 50000};
const std::vector<FoodId> SnakeConfig::FoodFood = [] {
  std::vector<FoodId> v;
  for (int i = 0; i <= 14; ++i) v.push_back(static_cast<FoodId>(i));
  return v;
}();
const std::vector<FoodId> SnakeConfig::FoodBot = [] {
  std::vector<FoodId> v;
  for (int i = 16; i <= 21; ++i) v.push_back(static_cast<FoodId>(i));
  return v;
}();
// Position is the FoodId value: 0..14 ordinary, 15 the coin, 16..21 bottles, so id 17 scores 1000.
const std::array<int, kFoodIdCount> SnakeConfig::FoodScore{18,  10,   10,  18,  12,  18, 10, 12,
                                                           10,  10,   12,  12,  10,  12, 10,  // ordinary food
                                                           0,                                 // coin
                                                           500, 1000, 500, 500, 500, 500};    // bottles
