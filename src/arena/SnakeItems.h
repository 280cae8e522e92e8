#pragma once
// The AI parameter records and the spawn waves, read from CSV text assets at boot, and the
// AI adjustment records of the BodyConfig configuration asset.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class JsonAsset;
}

/// One AI parameter record. Copied whole into the snake built from it; its two lists are
/// shared with every copy, not copied.
struct SnakeItem {
  int name = 0;           ///< key; the spawn waves name records by it
  int nutrition = 0;      ///< starting nutrition: fixes the level and starting score
  int maxBody = 0;        ///< length at and above which food gives no nutrition
  float safeRadius = 0;   ///< gap within which threats get no reaction (world units)
  float judgeRadius = 0;  ///< threat detection range (world units)
  engine::Vec2i born;     ///< spawn cell: x column, y row
  engine::Vec2i minMove;  ///< first column and row of the wandering block
  engine::Vec2i maxMove;  ///< last column and row of the block, inclusive
  int style = 0;          ///< skin node list 0..3 (other values: node1)
  /// (reaction code, weight) pairs: 0 keep course, 1 sprint away, 2 turn and widen range.
  std::shared_ptr<const std::vector<engine::Vec2i>> avoidWeight;
  /// [0].x sprint seconds; [1] = (safe-range increase, seconds it lasts).
  std::shared_ptr<const std::vector<engine::Vec2>> avoidParam;
  float attackProb = 0;  ///< chance in percent of attacking a head in reach
  float attackCD = 0;    ///< seconds between two attacks
};

/// One AI adjustment record (all fields default 0); the match driver's `bodyCfg`.
struct BodyCfgItem {
  int id = 0;
  int body = 0;                               ///< a body-length mark; no arena rule reads it
  int food = 0;                               ///< nutrition the driver's top-up adds to every AI snake
  float judge = 0;                            ///< added to every AI detection range
  float safe = 0;                             ///< added to every AI safe range
  int weight1 = 0, weight2 = 0, weight3 = 0;  ///< added to the first three reaction weights
  float attach = 0;                           ///< added to the attack chance (percent)
  float cd = 0;                               ///< added to the attack cooldown (seconds)
};

/// The BodyConfig configuration asset: a list of adjustment records.
struct BodyConfig {
  std::vector<BodyCfgItem> items;
  /// Reads the JSON asset `name` ({"items": [{...}, ...]}); false (and an error line naming
  /// the asset, the line and the field) when missing, malformed or out of range, leaving
  /// `items` as far as read. Absent fields are 0.
  bool Load(const std::string& name);
  /// The same on an asset already parsed.
  bool Read(const engine::JsonAsset& asset);
};

/// Class-wide tables read from the four CSV assets.
class SnakeItems {
 public:
  using Rows = std::vector<std::vector<std::string>>;  ///< empty inner vector = skipped row
  using Turns = std::vector<std::vector<int>>;

  static std::map<int, SnakeItem> items;             ///< records by name
  static Turns TurnEndless, TurnTiming, TurnBattle;  ///< spawn waves per mode, one per row

  /// Loads "arena/SnakeItems", "arena/SnakeTurnEndless", "arena/SnakeTurnTiming" and
  /// "arena/SnakeTurnBattle" and reads them in that order. Called once at boot. False when
  /// any asset was missing or had a bad row (each error is logged).
  static bool ReadConfig();
  /// Empties `items` and reads the table. `asset` names the asset in error lines. A value
  /// outside its column's range (listed in SnakeItems.cpp) stops the reading like a cell that
  /// is not a number: the error names the asset, the line and the field, and the rows before
  /// it stay.
  static bool ReadItems(std::string_view asset, std::string_view text);
  static bool ReadTurnEndless(std::string_view asset, std::string_view text);
  static bool ReadTurnTiming(std::string_view asset, std::string_view text);
  static bool ReadTurnBattle(std::string_view asset, std::string_view text);
  /// Appends one wave per data row (cell 1: names joined by ";", at most 64). Stops at a bad
  /// row. The names must be records of `items` (read first): names that are not are left out
  /// of their wave with one error line naming the asset, the line and the missing names.
  static bool ReadTurn(std::string_view asset, std::string_view text, Turns& into);
  /// Splits at line ends (CR, LF or CR LF) into rows and rows at commas into cells; a row
  /// that is empty, only white space, or starts with a comma stays an empty slot. Row 0 is
  /// the header. Throws engine::AssetError past 1000 lines.
  static Rows ReadCsv(std::string_view asset, std::string_view text);
};
