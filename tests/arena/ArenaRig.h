#pragma once
// A stand-in for the match driver, for the arena's tests and benchmarks: a recording host
// (every notification counted, every match value a plain field) plus the driver's frame
// loop in its order: view culling, stride counters, region upkeep with the remains
// counters' clean-up, every snake's update with visibility and the resolution of deaths,
// the delayed calls, and rebirths 5 s after an AI death outside battle.

#include <cmath>
#include <string>
#include <vector>

#include "arena/ArenaDelays.h"
#include "arena/ArenaHost.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeItems.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "arena/SnakeRegion.h"
#include "engine/core/Random.h"

/// Plain fields for everything the arena reads; counters for everything it tells.
class RecordingHost : public ArenaHost {
 public:
  RecordingHost() {
    flyScores.reserve(4096);
    dieFlyScores.reserve(4096);
    shownBots.reserve(4096);
    tipBeKill.reserve(64);
  }
  int64_t now = 0;
  int64_t wall = 1700000000000;
  float dt = 1.f / 60.f;
  float gameTime = 0;
  int frameIndex = 0, frameInterval = 8, frameComp = 0;
  PlayMold mold = PlayMold::Endless;
  int deltaBornX = 0, shrinkIndex = 0;
  engine::Bounds2 safeArea{{0, 0}, {110, 110}};
  engine::Bounds2 refugeArea{{0, 0}, {80, 80}};
  BodyCfgItem bodyCfg;
  SnakeObj* character = nullptr;
  int playNum = 10;
  int scoreMul = 1, dieNurMul = 2;
  bool propMul5 = false, propMagic = false, propDun = false;
  int botLvl = 0;
  float cameraTargetSpace = 1, cameraTargetOrtho = 3.6f;
  float foodRadius = 0.25f;

  // What the arena told us.
  int recordedScore = 0, recordedWeight = 0, eatNutrition = 0, coins = 0, kills = 0;
  int candySounds = 0, bottleSounds = 0, characterDefeated = 0, defeated = 0;
  std::vector<int> flyScores, dieFlyScores;
  std::vector<FoodId> shownBots;
  std::string tipBeKill;

  int64_t Now() const override { return now; }
  int64_t CurrentTimeMillis() const override { return wall; }
  float DeltaTime() const override { return dt; }
  float GameTime() const override { return gameTime; }
  int FrameIndex() const override { return frameIndex; }
  int FrameInterval() const override { return frameInterval; }
  int FrameComp() const override { return frameComp; }
  PlayMold Mold() const override { return mold; }
  int DeltaBornX() const override { return deltaBornX; }
  int ShrinkIndex() const override { return shrinkIndex; }
  engine::Bounds2 SafeArea() const override { return safeArea; }
  engine::Bounds2 RefugeArea() const override { return refugeArea; }
  const BodyCfgItem& BodyCfg() const override { return bodyCfg; }
  SnakeObj* Character() const override { return character; }
  int PlayNum() const override { return playNum; }
  int ScoreMul() const override { return scoreMul; }
  int DieNurMul() const override { return dieNurMul; }
  bool PropMul5() const override { return propMul5; }
  bool PropMagic() const override { return propMagic; }
  bool PropDun() const override { return propDun; }
  void RecordCharacterSize(int score, int bodyLen) override {
    recordedScore = std::max(recordedScore, score);
    recordedWeight = std::max(recordedWeight, bodyLen);
  }
  void AddEatNutrition(int n) override { eatNutrition += n; }
  void OnCharacterEatCoin() override { ++coins; }
  int BotLvl(FoodId) const override { return botLvl; }
  float CameraTargetSpace() const override { return cameraTargetSpace; }
  void SetCameraTargetSpace(float v) override { cameraTargetSpace = v; }
  void SetCameraTargetOrtho(float v) override { cameraTargetOrtho = v; }
  float FoodRadius(FoodId) const override { return foodRadius; }
  void ShowBot(FoodId kind) override { shownBots.push_back(kind); }
  void ShowFlyScore(int score, engine::Vec3) override { flyScores.push_back(score); }
  void ShowDieFlyScore(int score, engine::Vec3) override { dieFlyScores.push_back(score); }
  void PlaySound(ArenaSound s) override { (s == ArenaSound::Candy ? candySounds : bottleSounds) += 1; }
  void OnSelfKillOne() override { ++kills; }
  void TipBeKill(const std::string& name) override { tipBeKill = name; }
  IMiniMapMarker* MinMapBuildItem(SnakeObj&) override { return nullptr; }
  void MinMapDeSpawnItem(IMiniMapMarker*) override {}
  void OnCharacterDefeated() override {
    ++characterDefeated;
    character = nullptr;
  }
  void OnSnakeBeDefeated(SnakeObj&) override { ++defeated; }
  ArenaViewPools* Views() override { return nullptr; }
};

/// The driver's loop around the recording host. One rig at a time (the map is one).
class ArenaRig : public RecordingHost {
 public:
  /// A fresh match in `mold` with the random generator seeded; no snakes yet.
  explicit ArenaRig(uint64_t seed, PlayMold m = PlayMold::Endless, bool withFood = true) {
    mold = m;
    idBase = SnakeEntity::NextId;
    engine::Random::InitState(seed);
    ArenaHost::Install(this);
    SnakeMap& map = SnakeMap::Ins();
    if (map.regions.empty()) map.Init(nullptr);
    if (SnakeObj::GrowUpNutrition.empty()) SnakeObj::InitGrowUp();
    if (SnakeItems::items.empty()) SnakeItems::ReadConfig();
    // Pools filled up front as the game does at boot, so play itself does not allocate.
    SnakeObj::WarmPool(64, 512);
    SnakeFood::WarmPool(4096);
    SnakeObj::Index = 1;
    SnakeFood::Index = 1;
    SnakeObj::OriginalSubScore = mold == PlayMold::Battle ? 30 : 20;
    SnakeObj::rotMul = mold == PlayMold::Battle ? 1.5f : 1.f;
    map.InitMapInfo();
    // Regions keep their schedule between matches; tests start each one clean.
    for (auto& r : map.regions) {
      r->beEatList.clear();
      r->lastBuildDelta = 0;
      r->SetVisible(false);
    }
    SnakeFood::lastFlyScore = SnakeFood::lastDieScoreTime = SnakeFood::lastAudioCandy = 0;
    SnakeFood::tmpDieScore = 0;
    if (withFood)
      for (auto& r : map.regions) r->BuildOriginal();
    diesTmp.reserve(256);
    rebirths.reserve(256);
  }
  ~ArenaRig() override {
    for (SnakeObj* s : snakes) {
      s->SetVisible(false);
      SnakeObj::Release(s);
    }
    for (auto& r : rebirths) SnakeObj::Release(r.previous);
    snakes.clear();
    ArenaDelays::Clear();
    SnakeMap::Ins().EntityReset();
    ArenaHost::Install(nullptr);
  }

  /// An AI snake built from a record at the record's birth cell, started.
  SnakeObj* BuildAI(const SnakeItem& item) {
    engine::Vec3 pos{float(item.born.x + deltaBornX) * 10 - 50, float(item.born.y) * 10 - 50, 0};
    pos =
        pos + engine::Vec3{engine::Random::Range(0.f, 3.3333333f), engine::Random::Range(0.f, 3.3333333f), 0};
    SnakeObj* s = SnakeObj::Create(pos);
    s->OnBuild(nullptr, 0, "ai" + std::to_string(item.name));
    snakes.push_back(s);
    s->Init(item);
    s->PlayStart(false);
    return s;
  }
  /// Every snake of a wave of the shipped tables.
  void BuildWave(const std::vector<int>& names) {
    for (int n : names) BuildAI(SnakeItems::items.at(n));
  }
  /// A bare snake at `pos` (no record), started; `player` makes it the player's.
  SnakeObj* BuildSnake(engine::Vec3 pos, bool player = false) {
    SnakeObj* s = SnakeObj::Create(pos);
    s->isCharacter = player;
    s->OnBuild(nullptr, 0, player ? "me" : "bot");
    snakes.push_back(s);
    if (player) character = s;
    return s;
  }

  /// One advanced frame of the driver.
  void Frame() {
    gameTime += dt;
    ++frameCount;
    now = int64_t(std::llround(double(frameCount) * double(dt) * 1000.0));
    ViewRegionUpdate();
    frameIndex += 1;
    frameComp = frameIndex % frameInterval;
    SnakeMap& map = SnakeMap::Ins();
    for (auto& r : map.regions) r->OnUpdate();
    map.diesRadar.RemoveAtMost(9);
    diesTmp.clear();
    for (size_t i = 0; i < snakes.size(); ++i) {
      SnakeObj* s = snakes[i];
      s->ObjUpdate();
      if (s->isDie)
        diesTmp.push_back(s);
      else
        s->SetVisible(allVisible || s->regions.Intersects(viewSet));
    }
    for (SnakeObj* s : diesTmp) {
      if (s->isCharacter && propDun) {
        propDun = false;
        s->OnDunOver();
        s->isDie = false;
      } else {
        s->BeDefeated();
      }
    }
    ArenaDelays::Run(gameTime);
    for (size_t i = 0; i < rebirths.size();) {
      if (rebirths[i].due <= gameTime) {
        SnakeObj* prev = rebirths[i].previous;
        rebirths.erase(rebirths.begin() + long(i));
        ReBorn(*prev);
        SnakeObj::Release(prev);
      } else {
        ++i;
      }
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  void OnSnakeBeDefeated(SnakeObj& s) override {
    RecordingHost::OnSnakeBeDefeated(s);
    for (size_t i = 0; i < snakes.size(); ++i)
      if (snakes[i] == &s) {
        snakes.erase(snakes.begin() + long(i));
        break;
      }
    if (s.isCharacter || mold == PlayMold::Battle)
      SnakeObj::Release(&s);
    else
      rebirths.push_back({gameTime + 5, &s});
  }

  std::vector<SnakeObj*> snakes, diesTmp;
  /// Every region in view (true), or the camera rectangle around `camera`.
  bool allVisible = true;
  engine::Vec2 camera;
  float halfWidth = 8.9f, halfHeight = 6.1f;
  RegionSet viewSet;
  int frameCount = 0;
  /// SnakeEntity::NextId when the match started (for ArenaStateHash).
  int idBase = 0;

 private:
  struct Rebirth {
    float due;
    SnakeObj* previous;
  };
  std::vector<Rebirth> rebirths;

  void ViewRegionUpdate() {
    RegionList cover;
    if (allVisible) {
      for (int r = 0; r < SnakeMap::kRegionCount; ++r) cover.ids[cover.count++] = uint8_t(r);
    } else {
      SnakeMap::GetCoverRegion(camera, cover, halfWidth, halfHeight);
    }
    RegionSet next;
    SnakeMap& map = SnakeMap::Ins();
    for (int k = 0; k < cover.count; ++k) {
      next.Add(cover.ids[k]);
      map.Region(cover.ids[k]).SetVisible(true);
    }
    for (int r = 0; r < SnakeMap::kRegionCount; ++r)
      if (viewSet.Has(r) && !next.Has(r)) map.Region(r).SetVisible(false);
    viewSet = next;
  }

  void ReBorn(const SnakeObj& prev) {
    engine::Vec3 pos{float(prev.data.born.x) * 10 - 50, float(prev.data.born.y) * 10 - 50, 0};
    pos =
        pos + engine::Vec3{engine::Random::Range(0.f, 3.3333333f), engine::Random::Range(0.f, 3.3333333f), 0};
    SnakeObj* s = SnakeObj::Create(pos);
    s->Inherit(prev);
    s->OnBuild(prev.skin, 0, prev.roleName);
    snakes.push_back(s);
    s->PlayStart(true);
  }
};
