/*
 * Turns a request for a view into a pooled object ready to show. Each public spawn method picks a
 * pool name, takes an object through the private Spawn, fetches the component it needs and sets
 * its look from ResSnake or the arguments. Missing pools, objects or components give null, so
 * callers must check the result. Segments, bursts and glows are placed under parents held by the
 * running SnakeGame, or under none when there is no game.
 */
#include "match/MonoPoolSnake.h"

#include <algorithm>
#include <cmath>

#include "app/MonoPools.h"
#include "arena/SnakeBody.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/BotProgress.h"
#include "match/RenderBody.h"
#include "match/RenderDieBreath.h"
#include "match/RenderDieBurst.h"
#include "match/RenderFood.h"
#include "match/RenderShield.h"
#include "match/ResSnake.h"
#include "match/SnakeGame.h"
#include "player/SnakeSkin.h"

// Without MonoPools the result is a silent null; a failed spawn from existing pools is logged as
// well.
engine::SceneObject* MonoPoolSnake::Spawn(const char* pool, engine::SceneObject* parent) {
  MonoPools* pools = MonoPools::Ins;
  if (!pools) return nullptr;
  engine::SceneObject* o = pools->Spawn(pool, parent);
  if (!o) engine::Log::Error(std::string("MonoPoolSnake: no pool named ") + pool);
  return o;
}

void MonoPoolSnake::DeSpawn(engine::SceneObject* obj) {
  if (MonoPools* pools = MonoPools::Ins) pools->DeSpawn(obj);
}

std::string MonoPoolSnake::SegmentPool(const SnakeSkin& skin, int index) {
  if (skin.nodes.empty()) {
    engine::Log::Error("MonoPoolSnake: a skin without body nodes cannot take a segment view");
    return {};
  }
  // Only the first node counts: with "A" as first node, segment 0 uses "AHead" and the others use
  // "A".
  return index == 0 ? skin.nodes.front() + "Head" : skin.nodes.front();
}

float MonoPoolSnake::FlyScoreScale(int score) {
  // Raising the score to at least 10 keeps the logarithm at zero or above, so zero and negative
  // scores give 0.9. A score of 100 gives 1.2, 1000 gives 1.5, and 10000 reaches the cap of 1.8.
  const float magnitude = std::log10(float(std::max(score, 10)) / 10.f);
  return std::min(0.9f + 0.3f * magnitude, 1.8f);
}

engine::SceneObject* MonoPoolSnake::SpawnScore(const char* pool, int score) {
  engine::SceneObject* o = Spawn(pool, nullptr);
  if (!o) return nullptr;
  // The label is optional: an object without a Text still gets its scale and is returned.
  if (auto* t = o->GetComponentInChildren<engine::Text>()) {
    std::string label = "+";
    label += std::to_string(score);
    t->SetText(label);
  }
  const float s = FlyScoreScale(score);
  o->transform().localScale = {s, s, 1};
  return o;
}

engine::SceneObject* MonoPoolSnake::SpawnFlyScore(int score) {
  // The pool changes between 100 (ScoreB) and 101 (ScoreY), while the scale grows smoothly across
  // that point.
  return SpawnScore(FlyScorePool(score), score);
}

engine::SceneObject* MonoPoolSnake::SpawnDieFlyScore(int score) { return SpawnScore(kScoreD, score); }

engine::SceneObject* MonoPoolSnake::SpawnFlySubScore() { return Spawn(kScoreSub, nullptr); }

BotProgress* MonoPoolSnake::SpawnMinBottle(FoodId bot) {
  engine::SceneObject* o = Spawn(kBottleMin, nullptr);
  BotProgress* ring = o ? o->GetComponent<BotProgress>() : nullptr;
  if (!ring) return nullptr;
  ring->id = bot;
  // Without an icon or ResSnake the ring is still returned, with its id set but its picture
  // untouched.
  if (ring->ico && ResSnake::Ins()) ring->ico->sprite = ResSnake::Ins()->GetFoodSp(bot);
  return ring;
}

RenderFood* MonoPoolSnake::SpawnFood(FoodId fid, FoodType) {
  engine::SceneObject* o = Spawn(FoodPool(fid), nullptr);
  RenderFood* view = o ? o->GetComponent<RenderFood>() : nullptr;
  if (!view) return nullptr;
  ResSnake* res = ResSnake::Ins();
  // Both are assigned on every spawn, since a pooled view still carries the last food's picture.
  // Without ResSnake the view gets the engine's default material and no sprite.
  view->sprite->material = res ? res->mSpDefault : engine::Material::Default;
  view->sprite->sprite = res ? res->GetFoodSp(fid) : nullptr;
  // The coin needs no glass; bottles do.
  if (view->bottle) view->bottle->gameObject()->SetActive(int(fid) > int(FoodId::Coin));
  return view;
}

RenderDieBreath* MonoPoolSnake::SpawnDieBreath(RenderFood* food) {
  SnakeGame* game = SnakeGame::Ins();
  engine::SceneObject* o = Spawn(kDieBreath, game ? game->dieBreath : nullptr);
  RenderDieBreath* glow = o ? o->GetComponent<RenderDieBreath>() : nullptr;
  // The glow is tied to its food on each spawn, as a reused one would still refer to an earlier
  // food.
  if (glow) glow->Bind(food);
  return glow;
}

RenderDieBurst* MonoPoolSnake::SpawnDieBurst(const SnakeObj& snake, engine::Vec3 at) {
  SnakeGame* game = SnakeGame::Ins();
  engine::SceneObject* o = Spawn(kDieBurst, game ? game->ai : nullptr);
  RenderDieBurst* burst = o ? o->GetComponent<RenderDieBurst>() : nullptr;
  if (burst) burst->Play(snake, at);
  return burst;
}

RenderBody* MonoPoolSnake::SpawnSnakeBody(const SnakeBody& body, const SnakeSkin& skin) {
  const std::string pool = SegmentPool(skin, body.index);
  // SegmentPool has already logged the cause, so leaving here avoids asking the pools for an empty
  // name and logging a second error.
  if (pool.empty()) return nullptr;
  SnakeGame* game = SnakeGame::Ins();
  engine::SceneObject* o = Spawn(pool.c_str(), game ? game->ai : nullptr);
  RenderBody* view = o ? o->GetComponent<RenderBody>() : nullptr;
  if (!view) return nullptr;
  view->render->material = ResSnake::Ins() ? ResSnake::Ins()->mSpDefault : engine::Material::Default;
  view->Renderer(body);
  return view;
}

RenderShield* MonoPoolSnake::SpawnShield() {
  engine::SceneObject* o = Spawn(kShield, nullptr);
  return o ? o->GetComponent<RenderShield>() : nullptr;
}

engine::SceneObject* MonoPoolSnake::SpawnFxCoin() { return Spawn(kFxItemCoins, nullptr); }
