#pragma once
// The enumerations the whole arena shares: food kinds and categories, entity kinds, and the
// match modes the arena's rules ask about.

#include <cstdint>

/// Food kinds: 0-14 ordinary food, 15 the coin, 16-21 the power-up bottles. Rules test the
/// ranges by value (above 15 is a bottle).
enum class FoodId : int {
  Pumpkin = 0,
  Cake,
  Cheese,
  Tomato,
  Bread,
  BigMushroom,
  TinyMushroom,
  Carrot,
  Tiramisu,
  Cauliflower,
  Kiwifruit,
  Sandwich,
  Cherry,
  Corn,
  Apple,
  Coin = 15,
  BotMagnetic = 16,
  BotMultiply5,
  BotRadar,
  BotAccelerate,
  BotAgility,
  BotEnlarge,
};
inline constexpr int kFoodIdCount = 22;

/// The category of a food entity.
enum class FoodType : int { Candy = 0, DieBody = 1, Bottle = 2, Coin = 3 };

/// What kind of entity is being registered in the map; informational only.
enum class EntityType : int { Food = 0, Snake = 1 };

/// Match modes. Only the first three are ever started; every rule asks for Timing or Battle
/// by value, anything else plays like Endless. The match driver uses this same type.
enum class PlayMold : int { Endless = 0, Timing = 1, Battle = 2, Bluetooth = 3, Online = 4 };

/// The two eating sounds the arena asks for.
enum class ArenaSound : int { Candy, Bottle };
