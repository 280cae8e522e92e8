#pragma once
// The HUD of a run without a screen (headless matches, tests): it keeps what the match
// last showed and counts what it was told, and orders the leaderboard as the HUD does.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "match/MatchHud.h"

class RecordingHud : public MatchHud {
 public:
  bool visible = false;
  int gameStarts = 0, taskStarts = 0, taskOvers = 0, miniMapStarts = 0, miniMapClears = 0;
  bool killCounterShown = false, clockShown = false, leaderboardShown = false, zonePanelShown = false;
  std::string clock;                  ///< last clock text
  std::vector<std::string> clockLog;  ///< every clock text in order (tests keep it short)
  bool keepClockLog = false;
  const char* shrinkTerm = nullptr;  ///< last zone text term, null when hidden
  int shrinkValue = 0;
  int killCount = 0, killPulses = 0;
  bool circlesShown = false, nextCircleShown = false;
  engine::Vec2 circle1, circle2;
  float diameter1 = 0, diameter2 = 0;
  bool toxinWarning = false;
  int subScorePopups = 0;
  int topRefreshes = 0;
  int bots = 0, flyScores = 0, dieFlyScores = 0, tipKills = 0, tipCoins = 0;
  std::string lastKiller;
  std::array<int, 9> sounds{};  ///< plays per MatchSound

  void UIOnGameStart() override { ++gameStarts; }
  void SetVisible(bool shown) override { visible = shown; }
  void MinMapOnGameStart() override { ++miniMapStarts; }
  void MinMapDeSpawnAll() override { ++miniMapClears; }
  IMiniMapMarker* MinMapBuildItem(SnakeObj&) override { return nullptr; }
  void MinMapDeSpawnItem(IMiniMapMarker*) override {}
  void TaskOnGameStart() override { ++taskStarts; }
  void TaskOnGameOver() override { ++taskOvers; }
  void ShowModeWidgets(bool killCounter, bool clockLabel, bool leaderboard, bool zonePanel) override {
    killCounterShown = killCounter;
    clockShown = clockLabel;
    leaderboardShown = leaderboard;
    zonePanelShown = zonePanel;
  }
  void SetClock(const std::string& mmss) override {
    clock = mmss;
    if (keepClockLog) clockLog.push_back(mmss);
  }
  void SetShrinkTip(const char* term, int value) override {
    shrinkTerm = term;
    shrinkValue = value;
  }
  void SetKillCount(int kills, bool pulse) override {
    killCount = kills;
    killPulses += pulse ? 1 : 0;
  }
  void SetZoneCircles(engine::Vec2 c1, float d1, engine::Vec2 c2, float d2, bool shown,
                      bool nextShown) override {
    circle1 = c1;
    diameter1 = d1;
    circle2 = c2;
    diameter2 = d2;
    circlesShown = shown;
    nextCircleShown = nextShown;
  }
  void SetToxinWarning(bool inToxin) override { toxinWarning = inToxin; }
  void ShowSubScore(engine::Vec3) override { ++subScorePopups; }
  /// Best score first, ties in their previous order (the leaderboard's sort).
  void SetTopPlayers(std::vector<SnakeObj*>& snakes) override;
  void ShowBot(FoodId) override { ++bots; }
  void ShowFlyScore(int, engine::Vec3) override { ++flyScores; }
  void ShowDieFlyScore(int, engine::Vec3) override { ++dieFlyScores; }
  void TipKill() override { ++tipKills; }
  void TipBeKill(const std::string& killerName) override { lastKiller = killerName; }
  void TipCoin() override { ++tipCoins; }
  void PlaySound(MatchSound sound) override { ++sounds[size_t(sound)]; }
};
