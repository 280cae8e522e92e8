#pragma once
// A bot that steers the player's snake in headless matches: it heads for the most
// rewarding food nearby (bottles first, then remains and coins), turns away from other
// snakes' bodies and, harder, from their heads, keeps off the walls, stays inside the
// battle zone, and sprints to get clear of a body close ahead or out of the toxin. It reads
// the arena's index only and draws no random numbers, so a match stays a function of its
// seed and its inputs.

#include "engine/core/Math.h"

class SnakeGame;

class Autopilot {
 public:
  /// What the bot wants this frame.
  struct Decision {
    engine::Vec2 steer;  ///< unit direction; zero keeps the heading
    bool sprint = false;
  };
  /// Decides for the player's snake of `game`; no decision (false) when it has none.
  static bool Decide(const SnakeGame& game, Decision* out);
};
