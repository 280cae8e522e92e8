#pragma once
// The arena's host as the match driver provides it. A separate object because the arena's
// host interface names its readers after the driver's class-wide fields (Now, FrameIndex,
// ShrinkIndex ...), which a class cannot hold as both a field and a method.

#include "arena/ArenaHost.h"

class SnakeGame;

class SnakeGameHost : public ArenaHost {
 public:
  explicit SnakeGameHost(SnakeGame& game) : game_(game) {}

  int64_t Now() const override;
  int64_t CurrentTimeMillis() const override;
  float DeltaTime() const override;
  float GameTime() const override;
  int FrameIndex() const override;
  int FrameInterval() const override;
  int FrameComp() const override;
  PlayMold Mold() const override;
  int DeltaBornX() const override;
  int ShrinkIndex() const override;
  engine::Bounds2 SafeArea() const override;
  engine::Bounds2 RefugeArea() const override;
  const BodyCfgItem& BodyCfg() const override;
  SnakeObj* Character() const override;
  int PlayNum() const override;
  int ScoreMul() const override;
  int DieNurMul() const override;
  bool PropMul5() const override;
  bool PropMagic() const override;
  bool PropDun() const override;
  void RecordCharacterSize(int score, int bodyLen) override;
  void AddEatNutrition(int n) override;
  void OnCharacterEatCoin() override;
  int BotLvl(FoodId kind) const override;
  float CameraTargetSpace() const override;
  void SetCameraTargetSpace(float v) override;
  void SetCameraTargetOrtho(float v) override;
  float FoodRadius(FoodId kind) const override;
  void ShowBot(FoodId kind) override;
  void ShowFlyScore(int score, engine::Vec3 at) override;
  void ShowDieFlyScore(int score, engine::Vec3 at) override;
  void PlaySound(ArenaSound sound) override;
  void OnSelfKillOne() override;
  void TipBeKill(const std::string& killerName) override;
  IMiniMapMarker* MinMapBuildItem(SnakeObj& snake) override;
  void MinMapDeSpawnItem(IMiniMapMarker* marker) override;
  void OnCharacterDefeated() override;
  void OnSnakeBeDefeated(SnakeObj& snake) override;
  ArenaViewPools* Views() override;

 private:
  SnakeGame& game_;
};
