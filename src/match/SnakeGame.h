#pragma once
// The match driver: one scene component that owns a match from its start to its exit. It
// starts a match in a mode, builds the player's snake, the food and the AI population, runs
// the frame loop that advances the arena, handles the player's death (revive or game over)
// and tears the match down when the player leaves. It is also the arena's host: the arena
// reads the clocks, the mode and the match record through it and reports back to it.
//
// The operations are split over three files by concern: the lifecycle and the frame loop
// (SnakeGame.cpp), the population, food upkeep and view culling (SnakeGamePopulation.cpp)
// and the mode rules with the battle zone (SnakeGameMold.cpp).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/ArenaTypes.h"
#include "arena/RegionSet.h"
#include "arena/SnakeItems.h"
#include "arena/SnakeMap.h"
#include "engine/core/Component.h"
#include "match/BoxArea.h"
#include "match/GameStatus.h"
#include "match/JoystickPilot.h"
#include "match/SnakeData.h"
#include "match/SnakePalette.h"

namespace engine {
class SceneObject;
}
class SnakeAct;
class SnakeCamera;
class BattleMask;
class SnakeObj;
class SnakeSkin;
class SnakeEntity;
class UIJoystick;
class MatchHud;
class ArenaViewPools;

/// The content the scene's arena resources supply to the match (ResSnake): how many eye and
/// mouth pictures there are, the segment colours, the food sprites' radii and the nickname
/// list.
struct MatchContent {
  int eyeCount = 8;
  int mouthCount = 8;
  /// The segment colours by index (ResSnake.colors).
  std::vector<engine::Color> colors = SnakePalette::Colors();
  /// Half the sprite width of each food kind, world units.
  std::array<float, kFoodIdCount> foodRadius{};
  /// Every AI nickname (ResSnake.nicks); must not be empty.
  std::vector<std::string> nicks;

  /// Splits the comma-separated nickname text at every comma, without trimming.
  static std::vector<std::string> SplitNicks(const std::string& text);
  /// The names of a nickname asset's text: SplitNicks, less the empty entries; a name with a
  /// control character (a line break) or more than 24 characters, and every name past the
  /// 5000th, is skipped with an error line naming the asset, the line and the name's place.
  static std::vector<std::string> ReadNicks(std::string_view asset, std::string_view text);
  /// Loads the nickname asset `name` into `nicks` (ReadNicks); false (logged) when it is
  /// missing or holds no usable name.
  bool LoadNicks(const std::string& name);
};

class SnakeGameHost;

class SnakeGame : public engine::Component, public JoystickPilot {
 public:
  /// The match driver, set when the component is created.
  static SnakeGame* Ins() { return ins_; }
  /// The shared match record.
  static SnakeData& Data() { return SnakeData::Ins(); }

  SnakeGame();
  ~SnakeGame() override;

  // ---- scene references (assigned by the scene; not owned) -------------------------------
  SnakeAct* ctx = nullptr;                   ///< the game activity, given in OnCreate
  engine::SceneObject* ai = nullptr;         ///< parent of segment views
  engine::SceneObject* dieBreath = nullptr;  ///< parent of the remains' glow effects
  SnakeCamera* Camera = nullptr;             ///< the arena camera rig
  BattleMask* bMask = nullptr;               ///< the toxin overlay (may be null headless)
  UIJoystick* joystick = nullptr;            ///< the steering control
  MatchHud* hud = nullptr;                   ///< the HUD, mini-map and sounds
  ArenaViewPools* views = nullptr;           ///< view pools; null when nothing is drawn
  BodyConfig* BodyConfigAsset = nullptr;     ///< the BodyConfig asset (may be null: no entries)
  MatchContent content;                      ///< the arena resources' counts and names

  // ---- the match -----------------------------------------------------------------------
  SnakeObj* character = nullptr;  ///< the player's snake; null while dead or between matches
  GameStatus status = GameStatus::Waiting;
  int64_t PlayTimeId = 0;          ///< identity of the match: its start in whole seconds
  std::vector<SnakeObj*> snakes;   ///< every live snake, the player's included
  std::vector<SnakeObj*> diesTmp;  ///< scratch: snakes found dead this frame
  int tmpBuildAiNum = 0;           ///< AI waves built in this driver's life; picks the next row
  std::vector<std::string> nicks;  ///< this match's copy of the nicknames (unique big names)
  BoxArea mapC1, mapC2, mapC3;     ///< battle zone: current, next and refuge areas
  int killNum = 0;                 ///< battle kills shown by the counter
  BodyCfgItem bodyCfg;             ///< AI adjustment record in force
  int bcCount = 0, bcIndex = 0;
  float widthHalf = 6.4f, heightHalf = 3.6f;  ///< screen pixels / 200, set in OnCreate
  RegionSet viewRegion;                       ///< regions in view last frame (by region number)
  RegionSet cmpRegions;                       ///< scratch for culling
  RegionList tmpRegions;                      ///< scratch for culling
  int64_t beginTime = 0;                      ///< millisecond clock at which the match counts as started
  int64_t lastTopUpdate = 0;                  ///< millisecond clock of the last leaderboard refresh
  bool isTiming = false;
  float timeLast = 360;   ///< seconds left on the match clock
  int timeLastSec = 360;  ///< whole seconds left, as last shown
  bool isBattle() const { return isBattle_; }
  /// The Timing or Battle clock has reached 0, or the battle is won: from then on the
  /// player's snake cannot die.
  bool MatchDecided() const { return battleWon_ || ((isTiming || isBattle_) && timeLastSec <= 0); }
  /// SnakeEntity::NextId when this match started (the base of the arena state hash).
  int matchIdBase = 0;

  /// Run totals since the driver was made (summaries and soak runs).
  struct Counters {
    int matches = 0;     ///< matches started
    int deaths = 0;      ///< deaths of the player's snake
    int revives = 0;     ///< revives accepted
    int aiDeaths = 0;    ///< AI snakes defeated
    int aiRebirths = 0;  ///< AI snakes reborn
  };
  Counters counters;

  // ---- class-wide ------------------------------------------------------------------------
  static inline int myBodyLen = 0;                   ///< the player's largest length this match
  static inline int64_t Now = 0;                     ///< the millisecond clock, sampled once per frame
  static inline int FrameIndex = 0;                  ///< frames advanced in this match
  static inline int FrameInterval = 8;               ///< update stride of snakes off screen
  static inline int FrameComp = 0;                   ///< FrameIndex % FrameInterval
  static inline bool IsGiftShow = false;             ///< the gift dialog is open: the arena is frozen
  static inline int eatNutrition = 0;                ///< nutrition the player gained (restored on revive)
  static inline std::shared_ptr<SnakeSkin> mySkin;   ///< the player's look this match
  static inline int deltaBornX = 0, deltaBornY = 0;  ///< spawn offset in cells, 0 every start
  static inline const BodyCfgItem body0{};           ///< the neutral AI adjustment record
  static bool IsShrinking() { return isShrinking_; }
  static inline int ShrinkIndex = 0;  ///< battle stage: 0 before the first, i + 1 once i began
  static constexpr int ShrinkCount = 3;
  static constexpr std::array<int, 4> ShrinkTrigger{420, 380, 342, 307};
  static constexpr std::array<int, 4> ShrinkTime{10, 8, 5, 5};

  // ---- lifecycle (SnakeGame.cpp) ---------------------------------------------------------
  /// Sets Ins and fills the snakes' growth tables.
  void Awake() override;
  /// Boot: keeps the activity, installs the steering callback, reads the screen size.
  void OnCreate(SnakeAct* activity);
  /// Starts a match in `mold` (anything but Timing and Battle plays as Endless).
  void GameStart(PlayMold mold);
  /// Builds the player's snake; a revive places it anew with its length and best score.
  void BuildCharacter(bool isRevive);
  /// The frame loop.
  void Update() override;
  /// Fixed steps: the mini-map circles follow a shrinking zone.
  void FixedUpdate() override;
  /// The player's snake died: revive offer or game over.
  void CheckRevive();
  /// Offers the revive: status Reviving, the dialog 1.25 s later.
  void GameRevive();
  /// The player accepted the revive.
  void OnReviveOk();
  /// Ends the match; the game-over dialog opens `delay` seconds later. `isNum1`: won.
  void GameOver(float delay, bool isNum1);
  /// Tears the match down (leaving it for home or a replay).
  void GameExit();
  /// The in-match back button: the exit confirmation.
  void OnBtnBack();
  /// Steering: the player's snake turns toward the heading of `v`.
  void JoystickExecuted(engine::Vec2 v);
  /// Where the player's head is on screen (window pixels); false without a snake or camera.
  bool HeadOnScreen(engine::Vec2* pixel) const;

  // ---- population, food, culling (SnakeGamePopulation.cpp) ---------------------------------
  /// Match start: every region places half its target food.
  void BuildPlayFood();
  /// Match start: the first AI wave, the mode table's next row (CrowdFactor times over).
  void BuildPlayAI();
  /// One AI snake with a random look and a nickname, appended to `snakes`. The look never
  /// shows the colours of the player's look (`mySkin`), so the player's snake stands out.
  SnakeObj* BuildOneRandom(engine::Vec3 position, int style, int nutrition);
  /// Whether two colour lists show the same colours along a body: the same repeating
  /// pattern, wherever along the body it starts (an empty list shows plain white).
  static bool SameBodyColours(const std::vector<int>& a, const std::vector<int>& b,
                              const std::vector<engine::Color>& palette);
  /// A unique name from this match's list for a big snake (nutrition above 2000), else any.
  std::string GetNick(int nutrition);
  /// A snake has died: its look is remembered for the glow of its remains, and a burst in
  /// its colours plays where its head was if that is in view.
  void ShowDeath(const SnakeObj& snake);
  /// Re-creates a dead AI snake at its birth cell with its name, look and parameters.
  void ReBorn(SnakeObj* previous);
  /// Every advanced frame: each snake advances, then the dead are resolved.
  void AIUpdate();
  /// Every advanced frame: the regions' refill and expiry, the radar clean-up.
  void FoodUpdate();
  /// Every frame: shows the regions under the camera and hides those that left it.
  void ViewRegionUpdate();
  /// True if the entity lies outside the culling rectangle widened by `radius`.
  bool IsOutCamera(const SnakeEntity& entity, float radius) const;
  /// Match start: the neutral AI adjustment record, at the first BodyConfig entry.
  void AIBodyCfgReset();
  /// Rebirths scheduled but not yet run (tests, summaries).
  int PendingRebirths() const { return pendingRebirths_; }

  // ---- modes and battle zone (SnakeGameMold.cpp) ---------------------------------------------
  /// Match start: the mode's clock, widgets, score drain and stride presets.
  void MoldOnGameStart();
  /// Match start: the battle zone shown (battle only) at the full arena; the turn rate.
  void BattleGameStart();
  /// The zone back to the full arena, centred.
  void BattleCircleInit();
  /// First step of every frame: leaderboard refresh, victory and the clocks.
  void MoldUpdate();
  /// Once per battle clock second: the zone text and, in a trigger second, the shrink.
  void CheckShrink();
  /// Picks the next safe area inside the current one and eases onto it over `time` s.
  void ShrinkCCStart(float time);
  /// The mini-map circles and the toxin overlay follow the areas.
  void UIBattleSync();
  /// Hides the zone and resets the stride presets (battle only).
  void BattleGameOver();
  /// The player killed a snake in a battle: counter, pulse and kill sound.
  void OnKillOne();
  /// The zone text the last CheckShrink chose: its term key (null when hidden) and value.
  const char* shrinkTipTerm() const { return shrinkTipTerm_; }
  int shrinkTipValue() const { return shrinkTipValue_; }
  /// AI waves are built this many times over (soak runs and benchmarks; 1 in the game).
  static inline int CrowdFactor = 1;

  // ---- what the arena reports (through SnakeGameHost) ----------------------------------------
  /// SnakeData.SetScore / SetWeight and myBodyLen = SnakeData.weight.
  void RecordCharacterSize(int score, int bodyLen);
  /// The player ate a coin: stored coins, SnakeData.eatCoin, the coin tip.
  void OnCharacterEatCoin();
  /// Kill credit: stored kills, SnakeData.kills, the kill tip, the mode, the daily tasks.
  void OnSelfKillOne();
  /// The player's snake was defeated: CheckRevive, then no character.
  void OnCharacterDefeated();
  /// Called at the end of every snake's death: drops it and schedules an AI rebirth.
  void OnSnakeBeDefeated(SnakeObj& snake);

  // ---- JoystickPilot -------------------------------------------------------------------------
  bool HasCharacter() const override { return character != nullptr; }
  engine::Vec2 CharacterHeading() const override;
  void ChangeSpeed(int factor) override;

 private:
  void AdvanceClock(bool withZone);
  /// Removes a snake from `snakes` keeping the order.
  void RemoveSnake(SnakeObj* snake);

  std::unique_ptr<SnakeGameHost> host_;
  static inline SnakeGame* ins_ = nullptr;
  static inline bool isShrinking_ = false;
  bool isBattle_ = false;
  bool battleWon_ = false;  ///< the player is the last snake of this battle
  const char* shrinkTipTerm_ = nullptr;
  int shrinkTipValue_ = 0;
  int pendingRebirths_ = 0;
  float lastTip_ = 0;
  uint64_t shrinkTweenId_ = 0;
};
