#pragma once
// Starting and ending the game scene in a scene test. The start gives it a fresh memory
// store, a seeded generator and a clean match record, builds it and uploads its atlas; the
// end tears the match down and empties the map's index, since the map outlives the scene
// and its views must go back while they still exist.

#include <cstdint>
#include <functional>
#include <memory>

#include "arena/SnakeMap.h"
#include "engine/assets/Atlas.h"
#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/tween/Tweens.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "scene/GameScene.h"
#include "support/TestApp.h"

namespace scene_test {

/// Builds the game scene with `options` into `app`; no frame has run yet. `before` runs on
/// the fresh store before anything is built (stored settings to start from).
inline GameScene* Start(testing_support::TestApp& app, const GameSceneOptions& options, uint64_t seed,
                        const std::function<void()>& before = nullptr) {
  engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
  if (before) before();
  engine::Random::InitState(seed);
  SnakeData::Ins() = SnakeData();
  GameScene* gs = BuildGameScene(app.scene(), options);
  engine::Atlas::Main().Upload(app.renderer());
  return gs;
}

/// Ends what Start began: the arena runs again, the match is torn down, the map emptied.
inline void End(SnakeGame& game) {
  SnakeGame::IsGiftShow = false;
  if (game.status != GameStatus::Waiting) game.GameExit();
  SnakeMap::Ins().EntityReset();
  engine::Tweens::KillAll();
}

}  // namespace scene_test
