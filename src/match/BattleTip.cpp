#include "match/BattleTip.h"

#include "arena/SnakeObj.h"
#include "engine/core/Time.h"
#include "match/MatchHud.h"
#include "match/SnakeGame.h"

void BattleTip::Update() { Step(engine::Time::deltaTime); }

void BattleTip::Step(float dt) {
  lastTip += dt;
  if (lastTip > kCheckInterval) {
    lastTip = 0;
    Check();
  }
}

void BattleTip::Check() {
  SnakeGame* g = game ? game : SnakeGame::Ins();
  if (!g || !g->hud) return;
  SnakeObj* c = g->character;
  bool inToxin = g->isBattle() && c && c->isInToxin;
  g->hud->SetToxinWarning(inToxin);
  if (inToxin && c->head) g->hud->ShowSubScore(c->head->position);
}
