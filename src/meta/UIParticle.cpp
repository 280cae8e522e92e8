/*
 * Animates coins whose balance is already settled. OnVideoReward writes the store, then
 * InstanceFxCoins copies the stored balance to the profile, schedules the label's count and
 * launches one FlyCoin per visible coin. The number of flying coins is only for show and never
 * affects the balance. Delayed steps hold handles instead of pointers, so a label that disappears
 * ends its own count and nothing else.
 */
#include "meta/UIParticle.h"

#include <algorithm>

#include "app/ExtendScene.h"
#include "app/ExtendUI.h"
#include "app/GameApp.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/MonoPoolSnake.h"
#include "match/ResSnake.h"
#include "player/OwnInfo.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"

using namespace engine;

namespace {

/// The coins' scatter is cosmetic: it must not move the game's own random sequence.
Rng& FxRng() {
  static Rng rng(0xC011EC7ull);
  return rng;
}

/// One coin: pops up at `from`, waits its turn, flies to `to`, goes back to its pool and chimes.
void FlyCoin(SceneObject* layer, Vec2 from, Vec2 to, int index) {
  SceneObject* coin = MonoPoolSnake::SpawnFxCoin();
  if (!coin) return;
  ExtendScene::AddActor(layer, coin, false);
  auto* rt = coin->GetComponent<RectTransform>();
  // Without a RectTransform the coin cannot be placed, so it goes straight back to the pool
  // instead of staying in the layer.
  if (!rt) {
    MonoPoolSnake::DeSpawn(coin);
    return;
  }
  rt->SetCanvasPosition(from);
  // At scale zero the coin is invisible while it waits its turn; the Scale step below makes it pop
  // up.
  coin->transform().localScale = {0, 0, 0};
  Handle<RectTransform> h(rt);
  Handle<SceneObject> obj(coin);
  Tween* move = Tweens::To([h, from] { return h ? h->canvasPosition() : from; },
                           [h](Vec2 p) {
                             if (RectTransform* r = h.get()) r->SetCanvasPosition(p);
                           },
                           to, 0.5f);
  Sequence* seq = Tweens::NewSequence();
  // Coins start a fifteenth of a second apart: index 0 at once, index 3 after 0.2 s. With 0.1 s to
  // pop, 0.1 s to rest and 0.5 s to fly, the first lands at 0.7 s, just when kCountDelay lets the
  // label start counting.
  seq->AppendInterval(float(index) * 0.2f / 3);
  seq->Append(Tweens::Scale(coin, {1, 1, 1}, 0.1f)->SetEase(Ease::OutBack));
  seq->AppendInterval(0.1f);
  seq->Append(move->SetEase(Ease::InBack));
  seq->AppendCallback([obj] {
    MonoPoolSnake::DeSpawn(obj.get());
    if (const ResSnake* res = ResSnake::Ins()) SoundMgr::SoundPlay(res->sCoins, 1, 1);
  });
  seq->SetLink(coin);
}

}  // namespace

void UIParticle::OnVideoReward(int coinAdd, Vec3 startPos, Text* animLbl, int unit) {
  // Must precede the call below, which reads the new total back from the store.
  StorageSnake::AddCoin(coinAdd);
  InstanceFxCoins(startPos, WorldPos(animLbl), coinAdd, animLbl, unit);
}

void UIParticle::InstanceFxCoins(Vec3 startPos, Vec3 endPos, int coins, Text* animLbl, int unit) {
  OwnInfo& own = OwnInfo::Ins();
  // The old balance is kept before it is overwritten, as the label counts up from it: 200 to 300
  // for a reward of 100. The end value is read when the count starts, so it includes any change
  // made during the delay.
  const int shown = own.coin;
  own.coin = StorageSnake::GetCoin();
  Handle<Text> label(animLbl);
  if (GameApp* app = GameApp::Instance())
    app->PostDelayed(kCountDelay, [label, shown] {
      if (Text* l = label.get()) ExtendUI::AnimScore(l, shown, OwnInfo::Ins().coin, kCountTime);
    });
  SceneObject* layer = flyLayer.get();
  if (!layer) return;
  Rng& rng = FxRng();
  for (int i = 0, n = FlyCount(coins, unit); i < n; ++i) {
    const Vec2 from{startPos.x + rng.Range(-kScatter, kScatter), startPos.y + rng.Range(-kScatter, kScatter)};
    FlyCoin(layer, from, {endPos.x, endPos.y}, i);
  }
}

int UIParticle::FlyCount(int coins, int unit) {
  // The unit check also prevents a division by zero. 100 coins in units of 10 would be 10 and are
  // capped at 8; 3 coins in units of 5 round down to none.
  return unit == 0 ? 0 : std::clamp(coins / unit, 0, kMaxCoins);
}

Vec3 UIParticle::WorldPos(const Text* label) {
  const RectTransform* rt = label ? label->rectTransform() : nullptr;
  if (!rt) return {0, 0, 0};
  const Vec2 p = rt->canvasPosition();
  return {p.x, p.y, 0};
}
