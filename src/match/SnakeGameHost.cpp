/*
 * Answers the arena's questions and passes on its events by forwarding each call to the match
 * driver, its HUD and camera, or the player's data. It caches nothing: each reader fetches the
 * value at the moment of the call, so the arena sees changes made earlier in the same frame. The
 * HUD and camera may be absent, and calls that need them then do nothing or return a neutral
 * value.
 */
#include "match/SnakeGameHost.h"

#include "app/DateUtil.h"
#include "engine/core/Time.h"
#include "match/MatchHud.h"
#include "match/SnakeCamera.h"
#include "match/SnakeGame.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

int64_t SnakeGameHost::Now() const { return SnakeGame::Now; }
int64_t SnakeGameHost::CurrentTimeMillis() const { return DateUtil::CurrentTimeMillis(); }
float SnakeGameHost::DeltaTime() const { return engine::Time::deltaTime; }
float SnakeGameHost::GameTime() const { return float(engine::Time::time); }
int SnakeGameHost::FrameIndex() const { return SnakeGame::FrameIndex; }
int SnakeGameHost::FrameInterval() const { return SnakeGame::FrameInterval; }
int SnakeGameHost::FrameComp() const { return SnakeGame::FrameComp; }
PlayMold SnakeGameHost::Mold() const { return SnakeData::Ins().mold; }
int SnakeGameHost::DeltaBornX() const { return SnakeGame::deltaBornX; }
int SnakeGameHost::ShrinkIndex() const { return SnakeGame::ShrinkIndex; }
// This circle slides and shrinks during a battle stage, so a copy kept across frames goes stale.
engine::Bounds2 SnakeGameHost::SafeArea() const { return game_.mapC1.Bounds(); }
// A shrink stage centres this circle on the next zone, at 0.75 of its diameter, or 0.88 in stage
// 4.
engine::Bounds2 SnakeGameHost::RefugeArea() const { return game_.mapC3.Bounds(); }
// The reference is to the driver's own field, so a caller holding it sees later resets.
const BodyCfgItem& SnakeGameHost::BodyCfg() const { return game_.bodyCfg; }
SnakeObj* SnakeGameHost::Character() const { return game_.character; }
int SnakeGameHost::PlayNum() const { return OwnInfo::Ins().playNum; }
int SnakeGameHost::ScoreMul() const { return SnakeData::Ins().scoreMul; }
int SnakeGameHost::DieNurMul() const { return SnakeData::Ins().dieNurMul; }
bool SnakeGameHost::PropMul5() const { return SnakeData::Ins().propMul5; }
bool SnakeGameHost::PropMagic() const { return SnakeData::Ins().propMagic; }
bool SnakeGameHost::PropDun() const { return SnakeData::Ins().propDun; }
void SnakeGameHost::RecordCharacterSize(int score, int bodyLen) { game_.RecordCharacterSize(score, bodyLen); }
void SnakeGameHost::AddEatNutrition(int n) { SnakeGame::eatNutrition += n; }
void SnakeGameHost::OnCharacterEatCoin() { game_.OnCharacterEatCoin(); }
int SnakeGameHost::BotLvl(FoodId kind) const { return StorageSnake::GetBotLvl(kind, 0); }
float SnakeGameHost::CameraTargetSpace() const { return game_.Camera ? game_.Camera->TargetSpace : 1; }
// Without a camera the value is dropped, and CameraTargetSpace goes on returning 1.
void SnakeGameHost::SetCameraTargetSpace(float v) {
  if (game_.Camera) game_.Camera->TargetSpace = v;
}
void SnakeGameHost::SetCameraTargetOrtho(float v) {
  if (game_.Camera) game_.Camera->targetOrtho = v;
}
// The enum value is the index, so the radius table must follow the order of FoodId.
float SnakeGameHost::FoodRadius(FoodId kind) const { return game_.content.foodRadius[size_t(kind)]; }
void SnakeGameHost::ShowBot(FoodId kind) {
  if (game_.hud) game_.hud->ShowBot(kind);
}
void SnakeGameHost::ShowFlyScore(int score, engine::Vec3 at) {
  if (game_.hud) game_.hud->ShowFlyScore(score, at);
}
void SnakeGameHost::ShowDieFlyScore(int score, engine::Vec3 at) {
  if (game_.hud) game_.hud->ShowDieFlyScore(score, at);
}
void SnakeGameHost::PlaySound(ArenaSound sound) {
  // Every sound but Bottle plays as Candy, so a new ArenaSound needs its own case here.
  if (game_.hud) game_.hud->PlaySound(sound == ArenaSound::Bottle ? MatchSound::Bottle : MatchSound::Candy);
}
void SnakeGameHost::OnSelfKillOne() { game_.OnSelfKillOne(); }
void SnakeGameHost::TipBeKill(const std::string& killerName) {
  if (game_.hud) game_.hud->TipBeKill(killerName);
}
// The marker is null when there is no HUD, so the caller must allow for that.
IMiniMapMarker* SnakeGameHost::MinMapBuildItem(SnakeObj& snake) {
  return game_.hud ? game_.hud->MinMapBuildItem(snake) : nullptr;
}
void SnakeGameHost::MinMapDeSpawnItem(IMiniMapMarker* marker) {
  if (game_.hud) game_.hud->MinMapDeSpawnItem(marker);
}
void SnakeGameHost::OnCharacterDefeated() { game_.OnCharacterDefeated(); }
// The driver releases the player, and any snake in battle, before this returns, so the reference
// must not be used afterwards.
void SnakeGameHost::OnSnakeBeDefeated(SnakeObj& snake) { game_.OnSnakeBeDefeated(snake); }
ArenaViewPools* SnakeGameHost::Views() { return game_.views; }
