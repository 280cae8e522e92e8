/*
 * Keeps score and weight as running maxima from the zero set at match start; the prop flags
 * outlive that reset until game over.
 */
#include "match/SnakeData.h"

#include <algorithm>

void SnakeData::OnGameStart(PlayMold m) {
  mold = m;
  kills = 0;
  eatCoin = 0;
  score = 0;
  revive = kReviveAvailable;
  weight = 0;
  rank = 88;
  scoreMul = m == PlayMold::Timing ? 2 : 1;
  dieNurMul = 2;
}

void SnakeData::SetScore(int s) { score = std::max(score, s); }

void SnakeData::SetWeight(int w) { weight = std::max(weight, w); }

void SnakeData::OnGameOver() {
  propDun = false;
  propMagic = false;
  propMul5 = false;
}
