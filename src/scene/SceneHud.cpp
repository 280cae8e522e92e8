/*
 * Carries the match's events to the HUD widgets and polls the values that change all the time. The
 * match driver calls the MatchHud methods, while Update reads score and length each frame, lays
 * out the power-up rings and blinks the toxin flash. A power-up goes through ShowBot to a pooled
 * ring, whose callback reaches OnBotShowHide and switches the player's flag. Widget pointers may
 * be null, and the operations on a missing widget are then skipped. UIOnGameStart clears what the
 * last match left behind and must run once the match's props are set in SnakeData.
 */
#include "scene/SceneHud.h"

#include "app/ExtendScene.h"
#include "app/GameApp.h"
#include "app/MonoPools.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/BotMagnet.h"
#include "match/BotProgress.h"
#include "match/GameTask.h"
#include "match/MinMap.h"
#include "match/MonoPoolSnake.h"
#include "match/ResSnake.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "match/SnakeGameUiFlyScore.h"
#include "match/SnakeTopPlayers.h"
#include "match/TipToast.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"

using engine::Vec2;
using engine::Vec3;

namespace {
// Looked up afresh at each use, because there may be no match or no player's snake at the moment.
// Callers must handle null.
SnakeObj* Character() {
  SnakeGame* g = SnakeGame::Ins();
  return g ? g->character : nullptr;
}
}  // namespace

std::string SceneHud::ToastText(const std::string& term) {
  return "    " + engine::Localization::Translate(term);
}

void SceneHud::Update() {
  const SnakeData& d = SnakeData::Ins();
  SnakeObj* self = Character();
  // Without a live snake the labels fall back to the totals kept in SnakeData, so they still have
  // something to show.
  const int s = self ? self->score : d.score;
  const int len = self ? int(self->bodies.size()) : d.weight;
  // The labels are rewritten only when the number changes, which spares building a string and
  // setting a text on every frame.
  if (score && s != shownScore_) {
    shownScore_ = s;
    score->SetText(std::to_string(s));
  }
  if (length && len != shownLength_) {
    shownLength_ = len;
    length->SetText(std::to_string(len));
  }
  if (bottles) {
    // The rings sit in a centred row, in the order they started.
    const int n = bottles->childCount();
    for (int i = 0; i < n; ++i) {
      engine::Vec3& p = bottles->GetChild(i)->transform().localPosition;
      // Offsets are taken from the middle of the row: two rings lie at -48 and 48, three at -96, 0
      // and 96. When a ring leaves, the rest close up on the next frame.
      p.x = (float(i) - float(n - 1) * 0.5f) * kRingSpacing;
      p.y = 0;
    }
  }
  if (toxin_ && toxinFlash) {
    toxinPhase_ += engine::Time::deltaTime;
    // Alpha swings between 0 and 0.5, about once every 0.8 seconds. The phase is kept between
    // warnings, so a new one resumes where the last stopped.
    toxinFlash->color.a = 0.25f + 0.25f * engine::Sin(toxinPhase_ * 8.f);
  }
}

void SceneHud::UIOnGameStart() {
  gameObject()->SetActive(true);
  if (tipToast) {
    // The running toast animation is ended before the object is hidden, so it cannot go on acting
    // on a toast that belongs to the last match.
    engine::Tweens::Kill(tipToast);
    tipToast->gameObject()->SetActive(false);
  }
  if (bottles) {
    // Goes from the last child to the first, so the remaining indices stay valid when a despawned
    // ring leaves the container.
    for (int i = bottles->childCount() - 1; i >= 0; --i) MonoPoolSnake::DeSpawn(bottles->GetChild(i));
  }
  if (flyScore) ExtendScene::ClearChildren(flyScore, true);
  const SnakeData& d = SnakeData::Ins();
  if (dunpai) dunpai->SetActive(d.propDun);
  if (mul10) mul10->SetActive(d.propMul5);
  if (magnet) magnet->gameObject()->SetActive(false);
  SetToxinWarning(false);
  // A length is never -1, so this makes the next Update write both labels even if the new values
  // equal the last ones shown.
  shownScore_ = shownLength_ = -1;
}

void SceneHud::SetVisible(bool shown) { gameObject()->SetActive(shown); }

void SceneHud::MinMapOnGameStart() {
  if (minMap) minMap->OnGameStart();
}

void SceneHud::MinMapDeSpawnAll() {
  if (minMap) minMap->DeSpawnAll();
}

IMiniMapMarker* SceneHud::MinMapBuildItem(SnakeObj& snake) {
  return minMap ? minMap->BuildItem(snake) : nullptr;
}

void SceneHud::MinMapDeSpawnItem(IMiniMapMarker* marker) {
  // A null marker or one of another kind fails the cast and is ignored; only points made by the
  // mini-map go back to it.
  if (auto* p = dynamic_cast<MinPoint*>(marker); p && minMap) minMap->DeSpawnItem(p->gameObject());
}

void SceneHud::TaskOnGameStart() {
  if (task) task->OnGameStart();
}

void SceneHud::TaskOnGameOver() {
  if (task) task->OnGameOver();
}

void SceneHud::ShowModeWidgets(bool killCounter, bool clockShown, bool leaderboard, bool zone) {
  if (killPanel) killPanel->SetActive(killCounter);
  if (clockPanel) clockPanel->SetActive(clockShown);
  if (topRows) topRows->SetActive(leaderboard);
  // The zone flag governs two things that belong together, the panel and the circles' layer over
  // the mini-map.
  if (zonePanel) zonePanel->SetActive(zone);
  if (minMapZone) minMapZone->gameObject()->SetActive(zone);
}

void SceneHud::SetClock(const std::string& mmss) {
  if (clock) clock->SetText(mmss);
}

// A null term hides the tip and the value is ignored. Otherwise the text is the translated term, a
// colon and the number.
void SceneHud::SetShrinkTip(const char* term, int value) {
  if (!shrinkTip) return;
  shrinkTip->gameObject()->SetActive(term != nullptr);
  if (term) shrinkTip->SetText(engine::Localization::Translate(term) + ": " + std::to_string(value));
}

void SceneHud::SetKillCount(int kills, bool pulse) {
  if (!killCount) return;
  killCount->SetText(std::to_string(kills));
  if (!pulse) return;
  engine::SceneObject* o = killCount->gameObject();
  // The tween carries the label as its id, so a second kill within 0.35 seconds ends the first
  // pulse here and starts again from 1.6, and two tweens never pull at the same scale.
  engine::Tweens::Kill(killCount);
  o->transform().localScale = {1.6f, 1.6f, 1};
  engine::Tweens::Scale(o, Vec3::One(), 0.35f)->SetEase(engine::Ease::OutBack)->SetId(killCount);
}

// Centres and diameters are in arena units. The map's object must have a RectTransform.
void SceneHud::SetZoneCircles(Vec2 c1, float d1, Vec2 c2, float d2, bool shown, bool nextShown) {
  if (minMapZone && minMap) {
    // The zone layer lies exactly over the mini-map container, in arena units too.
    auto* map = minMap->gameObject()->GetComponent<engine::RectTransform>();
    // Size and scale are copied on each call, so a change of the map's scale reaches the circles
    // the next time they are set.
    minMapZone->sizeDelta = map->sizeDelta;
    minMapZone->transform().localScale = map->transform().localScale;
  }
  auto place = [](engine::UiImage* img, Vec2 c, float d, bool on) {
    if (!img) return;
    img->gameObject()->SetActive(on);
    img->transform().localPosition = {c.x, c.y, 0};
    if (auto* rt = img->rectTransform()) rt->sizeDelta = {d, d};
  };
  place(uiC1, c1, d1, shown);
  // The next circle needs both flags: hiding the zone hides it too, whatever nextShown says.
  place(uiC2, c2, d2, shown && nextShown);
}

// Sets the state that Update reads for the blink and switches everything that goes with it.
// Calling it with false also restores the white score, which is how a new match starts clean of
// the last one's warning.
void SceneHud::SetToxinWarning(bool inToxin) {
  toxin_ = inToxin;
  if (toxinFlash) toxinFlash->gameObject()->SetActive(inToxin);
  if (danger) danger->SetActive(inToxin);
  if (score) score->color = inToxin ? engine::Color::Hex(0xFF5252) : engine::Color::White();
}

void SceneHud::PlaceFlyScore(Vec3 at) {
  if (!flyScore || !camera) return;
  auto* rt = flyScore->gameObject()->GetComponent<engine::RectTransform>();
  engine::Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return;
  // The point goes from arena units to screen pixels through the camera, then from pixels to
  // canvas units. Without a camera or canvas the container stays where it was.
  rt->SetCanvasPosition(canvas->PixelsToCanvas(camera->WorldToScreen(Vec2{at.x, at.y})));
}

// Needs a live player, whose direction is passed to the pop-up. The container is placed first, so
// the pop-up starts at the right spot.
void SceneHud::ShowSubScore(Vec3 at) {
  SnakeObj* self = Character();
  if (!flyScore || !self) return;
  PlaceFlyScore(at);
  flyScore->ShowSubScore(self->direction(), MonoPoolSnake::SpawnFlySubScore());
}

void SceneHud::SetTopPlayers(std::vector<SnakeObj*>& snakes) {
  if (topPlayers) topPlayers->SetTopPlayers(snakes);
}

// There is one ring per kind: picking up a kind that is already running goes to its existing ring,
// and only a new kind takes one from the pool. A new ring is added as the last child, which gives
// the row its order.
void SceneHud::ShowBot(FoodId kind) {
  if (!bottles) return;
  BotProgress* ring = nullptr;
  for (int i = 0; i < bottles->childCount() && !ring; ++i) {
    auto* r = bottles->GetChild(i)->GetComponent<BotProgress>();
    if (r && r->id == kind) ring = r;
  }
  if (!ring) {
    ring = MonoPoolSnake::SpawnMinBottle(kind);
    if (!ring) return;
    ring->gameObject()->SetParent(bottles, false);
    // A pooled ring may still carry the scale of its last use.
    ring->transform().localScale = Vec3::One();
  }
  // The callback holds this HUD by plain pointer, so the HUD must outlive the rings it has
  // started.
  ring->ShowBot(kind, [this](FoodId b, bool show) { OnBotShowHide(b, show); });
}

void SceneHud::OnBotShowHide(FoodId bot, bool show) {
  SnakeObj* self = Character();
  // With no player there is no flag to set, and the magnet aura is left as it is too.
  if (!self) return;
  switch (bot) {
    case FoodId::BotMagnetic:
      self->botMagnetic = show;
      if (magnet) magnet->gameObject()->SetActive(show);
      break;
    case FoodId::BotMultiply5:
      self->botMultiply5 = show;
      break;
    case FoodId::BotRadar: {
      const bool was = self->botRadar;
      self->botRadar = show;
      // Marks are built only when the radar goes from off to on, for the entries recorded before
      // it started. Renewing a radar that is already on must not build a second set for the same
      // entries.
      if (show && !was && minMap)
        for (const DiesRadar::Entry& e : SnakeMap::Ins().diesRadar.entries()) minMap->BuildRadar(e.key);
      break;
    }
    case FoodId::BotAccelerate:
      self->botAccelerate = show;
      break;
    case FoodId::BotAgility:
      self->botAgility = show;
      break;
    case FoodId::BotEnlarge:
      self->botEnlarge = show;
      break;
    default:
      break;
  }
}

void SceneHud::ShowFlyScore(int s, Vec3 at) {
  SnakeObj* self = Character();
  if (!flyScore || !self) return;
  PlaceFlyScore(at);
  flyScore->ShowScore(nullptr, self->direction(), MonoPoolSnake::SpawnFlyScore(s));
}

void SceneHud::ShowDieFlyScore(int s, Vec3 at) {
  SnakeObj* self = Character();
  if (!flyScore || !self) return;
  PlaceFlyScore(at);
  flyScore->ShowScore(nullptr, self->direction(), MonoPoolSnake::SpawnDieFlyScore(s));
}

void SceneHud::TipToast(const engine::Sprite* icon, const std::string& text) {
  // The settings' "show tips".
  if (tipToast && StorageSnake::GetOptInterface(true)) tipToast->Show(icon, text);
}

void SceneHud::TipKill() {
  // Without the arena resources the toast is still shown, only with a null icon.
  TipToast(ResSnake::Ins() ? ResSnake::Ins()->icoTipKill : nullptr, ToastText("GameToastKillOne"));
}

void SceneHud::TipBeKill(const std::string& killerName) {
  // The four spaces are added by hand because ToastText only translates, while this text also
  // needs the killer's name put in.
  TipToast(ResSnake::Ins() ? ResSnake::Ins()->icoTipBeKill : nullptr,
           "    " + GameApp::GetLangText(engine::Localization::Translate("GameToastBeKill"), killerName));
}

void SceneHud::TipTop10() {
  TipToast(ResSnake::Ins() ? ResSnake::Ins()->icoTipTop : nullptr, ToastText("GameToastTopTen"));
}

void SceneHud::TipCoin() {
  TipToast(ResSnake::Ins() ? ResSnake::Ins()->icoTipCoin : nullptr, ToastText("GameToastGet1Coin"));
}

void SceneHud::PlaySound(MatchSound sound) {
  const ResSnake* res = ResSnake::Ins();
  if (!res) return;
  const engine::AudioClip* clip = nullptr;
  switch (sound) {
    case MatchSound::Candy:
      clip = res->sFoodCandy;
      break;
    case MatchSound::Bottle:
      clip = res->sFoodBottle;
      break;
    case MatchSound::ShrinkTip:
      clip = res->sShrinkTip;
      break;
    case MatchSound::ShrinkVictory:
      clip = res->sShrinkVictory;
      break;
    default:
      // Kill sounds count up from Kill1 and wrap round the table: with five clips, Kill1 + 1 plays
      // index 1 and Kill1 + 5 would play index 0 again. Values that reach this case must not lie
      // below Kill1, and the table must not be empty.
      clip = res->sKill1to5[size_t(int(sound) - int(MatchSound::Kill1)) % res->sKill1to5.size()];
      break;
  }
  // A clip that was never assigned leaves the event silent.
  if (clip) SoundMgr::SoundPlay2D(clip, 1, 1);
}
