#pragma once
// The row of five stars in the rating prompt. A tap on star n lights stars 1 to n and dims
// the rest, and chooses n.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
struct Sprite;
class UiImage;
}  // namespace engine

class RateStarActor : public engine::Component {
 public:
  /// The lit and the dim star (owned by the atlas; assigned by the layout).
  const engine::Sprite* _light = nullptr;
  const engine::Sprite* dark = nullptr;
  /// Stars chosen, 0 until one is tapped.
  int rate = 0;
  /// The five stars, left to right (assigned by the layout).
  std::vector<engine::Handle<engine::UiImage>> stars;

  void OnBtn1();
  void OnBtn2();
  void OnBtn3();
  void OnBtn4();
  void OnBtn5();
  void ShowAll();
  void HideAll();
  void ShowOne(engine::UiImage* image);
  void HideOne(engine::UiImage* image);

 private:
  engine::UiImage* Star(int number) const;
};
