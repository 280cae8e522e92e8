/*
 * Publishes the shared resource object in Awake and serves its lists by index through Pick, so a
 * bad index from a skin or a food gives a logged error and a usable entry rather than a read past
 * the end.
 */
#include "match/ResSnake.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "match/SnakeGame.h"
#include "player/StorageSnake.h"

namespace {
// The fallback is returned only for an empty list; otherwise a bad index yields the first entry.
// The sign is tested before the cast, as a negative index would become a huge size_t.
template <class T>
T Pick(const std::vector<T>& list, int index, const char* what, T fallback) {
  if (index >= 0 && size_t(index) < list.size()) return list[size_t(index)];
  engine::Log::Error(std::string("ResSnake: ") + what + " index " + std::to_string(index) +
                     " is outside the list of " + std::to_string(list.size()));
  return list.empty() ? fallback : list.front();
}
}  // namespace

void ResSnake::Awake() {
  ins_ = this;
  FoodFace = StorageSnake::GetOptFace(0);
  // If the text can't be loaded, the nickname list stays as it was.
  if (auto text = engine::Assets::LoadText(nickAsset)) nicks_ = MatchContent::ReadNicks(nickAsset, *text);
  bodyConfig.Load(bodyConfigAsset);
}

void ResSnake::OnDestroy() {
  // Leaves Ins alone when another object has taken it over since.
  if (ins_ == this) ins_ = nullptr;
}

const engine::Sprite* ResSnake::GetSnakeEye(int index) const {
  return Pick<const engine::Sprite*>(eyes, index, "eye", nullptr);
}

const engine::Sprite* ResSnake::GetSnakeMouth(int index) const {
  // Handled before Pick, so a skin without a mouth logs no error.
  if (index < 0) return nullptr;
  return Pick<const engine::Sprite*>(mouths, index, "mouth", nullptr);
}

const engine::Sprite* ResSnake::GetSnakeMark(int pattern) const {
  return Pick<const engine::Sprite*>(marks, pattern, "marking", nullptr);
}

engine::Color ResSnake::GetSnakeColor(int index) const {
  return Pick<engine::Color>(colors, index, "colour", engine::Color::White());
}

const engine::Sprite* ResSnake::GetMapBG(int index) const {
  return Pick<const engine::Sprite*>(bgs, index, "floor", nullptr);
}

const engine::Sprite* ResSnake::GetFoodSp(FoodId fid) const {
  const int id = int(fid);
  // Ids from 15 up start again at 0 in their own list, so id 17 reads foodBots[2].
  if (id > 14) return Pick<const engine::Sprite*>(foodBots, id - 15, "bottle", nullptr);
  const auto& set = FoodFace == 1 ? food3 : FoodFace == 2 ? food2 : food1;
  return Pick<const engine::Sprite*>(set, id, "food", nullptr);
}
