#pragma once
// The in-match HUD of the game scene: what the match driver tells the HUD lands on the
// widgets the scene built (leaderboard, mini-map, power-up rings, toasts, pop-ups, the task
// panel, the clock, the kill counter and the zone panel), and the sounds go to the sound
// manager. It also keeps the score and length labels and lays out the rings each frame.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "match/MatchHud.h"

namespace engine {
struct Sprite;
class RectTransform;
class SceneObject;
class Text;
class UiImage;
class Camera;
}  // namespace engine
class BotMagnet;
class GameTask;
class MinMap;
class SnakeGameUiFlyScore;
class SnakeTopPlayers;
class TipToast;
/// The toast widget (named apart from the driver's TipToast operation below).
using TipToastView = TipToast;

class SceneHud : public engine::Component, public MatchHud {
 public:
  // ---- widgets (assigned by the scene; not owned) ----------------------------------------
  engine::SceneObject* bottles = nullptr;  ///< container of the power-up rings
  MinMap* minMap = nullptr;
  engine::RectTransform* minMapZone = nullptr;  ///< holds the zone circles, over the map
  engine::UiImage *uiC1 = nullptr, *uiC2 = nullptr;
  SnakeGameUiFlyScore* flyScore = nullptr;
  SnakeTopPlayers* topPlayers = nullptr;
  engine::SceneObject* topRows = nullptr;  ///< the leaderboard panel (hidden in a battle)
  TipToastView* tipToast = nullptr;
  GameTask* task = nullptr;
  engine::SceneObject* dunpai = nullptr;  ///< shield prop badge in the arena
  engine::SceneObject* mul10 = nullptr;   ///< score bonus prop badge
  BotMagnet* magnet = nullptr;            ///< magnet aura in the arena
  engine::SceneObject *clockPanel = nullptr, *killPanel = nullptr, *zonePanel = nullptr;
  engine::Text *clock = nullptr, *killCount = nullptr, *shrinkTip = nullptr;
  engine::Text *score = nullptr, *length = nullptr;
  engine::UiImage* toxinFlash = nullptr;  ///< red edge flash
  engine::SceneObject* danger = nullptr;  ///< danger sign
  engine::Camera* camera = nullptr;       ///< the drawn arena camera (pop-up placement)

  /// Spacing of the power-up rings in their row (UI units).
  static constexpr float kRingSpacing = 96;

  /// Score and length labels, the ring row, the toxin blink.
  void Update() override;

  // ---- MatchHud ------------------------------------------------------------------------
  void UIOnGameStart() override;
  void SetVisible(bool shown) override;
  void MinMapOnGameStart() override;
  void MinMapDeSpawnAll() override;
  IMiniMapMarker* MinMapBuildItem(SnakeObj& snake) override;
  void MinMapDeSpawnItem(IMiniMapMarker* marker) override;
  void TaskOnGameStart() override;
  void TaskOnGameOver() override;
  void ShowModeWidgets(bool killCounter, bool clockShown, bool leaderboard, bool zone) override;
  void SetClock(const std::string& mmss) override;
  void SetShrinkTip(const char* term, int value) override;
  void SetKillCount(int kills, bool pulse) override;
  void SetZoneCircles(engine::Vec2 c1, float d1, engine::Vec2 c2, float d2, bool shown,
                      bool nextShown) override;
  void SetToxinWarning(bool inToxin) override;
  void ShowSubScore(engine::Vec3 at) override;
  void SetTopPlayers(std::vector<SnakeObj*>& snakes) override;
  void ShowBot(FoodId kind) override;
  void ShowFlyScore(int score, engine::Vec3 at) override;
  void ShowDieFlyScore(int score, engine::Vec3 at) override;
  void TipKill() override;
  void TipBeKill(const std::string& killerName) override;
  void TipCoin() override;
  void PlaySound(MatchSound sound) override;

  // ---- the match driver's HUD operations ---------------------------------------------------
  /// SnakeGame.TipToast: the toast with an icon and a text.
  void TipToast(const engine::Sprite* icon, const std::string& text);
  /// SnakeGame.TipTop10.
  void TipTop10();
  /// SnakeGame.OnBotShowHide: a ring started or completed; switches the player's flag.
  void OnBotShowHide(FoodId bot, bool show);

  /// The toast text of a term: four spaces, then its translation.
  static std::string ToastText(const std::string& term);

 private:
  /// Puts the fly-score container over `at` on screen.
  void PlaceFlyScore(engine::Vec3 at);
  int shownScore_ = -1, shownLength_ = -1;
  bool toxin_ = false;
  float toxinPhase_ = 0;
};
