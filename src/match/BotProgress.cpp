#include "match/BotProgress.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"
#include "match/MonoPoolSnake.h"
#include "match/SnakeData.h"
#include "player/StorageSnake.h"

void BotProgress::ShowBot(FoodId bot, std::function<void(FoodId, bool)> callback) {
  engine::Vec3& p = transform().localPosition;
  p = {p.x, p.y, 0};
  id = bot;
  onShowHide = std::move(callback);
  if (onShowHide) onShowHide(id, true);
  if (progress) progress->fillAmount = 0;
  engine::Tweens::Kill(this);
  if (id == FoodId::BotMagnetic && SnakeData::Ins().propMagic) return;
  const float seconds = RingSeconds(StorageSnake::GetBotLvl(id, 0));
  engine::Tweens::To([this] { return progress ? progress->fillAmount : 0.f; },
                     [this](float v) {
                       if (progress) progress->fillAmount = v;
                     },
                     1.f, seconds)
      ->SetEase(engine::Ease::Linear)
      ->SetId(this)
      ->SetLink(gameObject())
      ->OnComplete([this] {
        if (onShowHide) onShowHide(id, false);
        MonoPoolSnake::DeSpawn(gameObject());
      });
}

void BotProgress::OnDisable() { engine::Tweens::Kill(this); }
