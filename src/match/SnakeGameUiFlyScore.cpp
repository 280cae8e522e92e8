/*
 * Flies score pop-ups that arrive already spawned: each is placed under this component's object,
 * animated by one sequence and handed back to the pool at its end. Pop-ups are reused, so what an
 * earlier flight changed must be reset before the next.
 */
#include "match/SnakeGameUiFlyScore.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "match/MonoPoolSnake.h"

using engine::Vec3;

namespace {
// Alpha goes back to 1 because a gain pop-up ends its flight at 0.
void Place(engine::SceneObject* container, engine::SceneObject* popup, Vec3 at) {
  popup->SetParent(container, false);
  popup->SetActive(true);
  if (auto* g = popup->GetComponent<engine::CanvasGroup>()) g->alpha = 1;
  popup->transform().localPosition = at;
}
}  // namespace

void SnakeGameUiFlyScore::ShowScore(const SnakeFood*, Vec3 dir, engine::SceneObject* popup) {
  if (!popup) return;
  const Vec3 start{engine::Random::Range(0.f, 100.f), engine::Random::Range(0.f, 100.f), 0};
  Place(gameObject(), popup, start);  // its size was set with its text
  const Vec3 end = start + Vec3{dir.x, dir.y, 0} * engine::Random::Range(100.f, 250.f);
  // A pop-up without a CanvasGroup still flies, only without fading.
  auto* group = popup->GetComponent<engine::CanvasGroup>();
  engine::Sequence* s = engine::Tweens::NewSequence();
  s->Append(engine::Tweens::LocalMove(popup, end, kFlyTime));
  if (group)
    // Held nearly opaque through the first half, so the number can be read on the move.
    s->Join(engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.f,
                               kFlyTime)
                ->SetEase(engine::Ease::InQuad));
  s->AppendCallback([popup] { MonoPoolSnake::DeSpawn(popup); });
  // The link ends the sequence with the pop-up, whose raw pointers the callbacks hold.
  s->SetLink(popup);
}

void SnakeGameUiFlyScore::ShowSubScore(Vec3 dir, engine::SceneObject* popup) {
  if (!popup) return;
  Place(gameObject(), popup, Vec3{});
  // The previous flight left the scale at 1.5.
  popup->transform().localScale = Vec3::One();
  // A heading of (1, 0) and a draw of 120 end at (-120, 0).
  const Vec3 end = Vec3{} - Vec3{dir.x, dir.y, 0} * engine::Random::Range(100.f, 150.f);
  engine::Sequence* s = engine::Tweens::NewSequence();
  s->Append(engine::Tweens::LocalMove(popup, end, kFlyTime));
  s->Join(engine::Tweens::Scale(popup, Vec3{1.5f, 1.5f, 1.5f}, kFlyTime));
  s->AppendCallback([popup] { MonoPoolSnake::DeSpawn(popup); });
  s->SetLink(popup);
}
