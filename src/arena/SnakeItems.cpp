#include "arena/SnakeItems.h"

#include <cstdint>

#include "engine/assets/Assets.h"
#include "engine/assets/Csv.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"

std::map<int, SnakeItem> SnakeItems::items;
SnakeItems::Turns SnakeItems::TurnEndless, SnakeItems::TurnTiming, SnakeItems::TurnBattle;

namespace {

using engine::CsvField;
using engine::CsvRow;

// The bounds of every column, from what the arena can hold. A value outside them is a
// damaged or mistyped file, and letting it through would overflow a cell product, reserve
// storage for billions of segments or make one wave build thousands of snakes.
constexpr int kMaxLines = 1000;        // lines of one CSV asset (the shipped ones have < 60)
constexpr int kMaxName = 999999;       // name: 0..999999 (level * 100 + block in the content)
constexpr int kMaxNutrition = 100000;  // nutrition: 0..100000, level 6 starts above 33000
constexpr int kMinBody = 9;            // maxBody: 9..2000; every snake is born with 9 segments
constexpr int kMaxBody = 2000;         //   and the segment storage is sized for the largest
constexpr float kMaxRadius = 20;       // judgeRadius, safeRadius: 0..20 units (two regions)
constexpr int kLastCell = 10;          // born, minMove, maxMove: grid cells 0..10
constexpr int kMaxAvoid = 8;           // avoidWeight, avoidParam: 1..8 entries
constexpr int kLastReaction = 2;       // reaction codes 0 keep, 1 sprint away, 2 turn and widen
constexpr int kMaxWeight = 1000;       // reaction weights 0..1000
constexpr float kMaxSeconds = 30;      // avoidParam[0].x sprint, [1].y widening: 0..30 s
constexpr float kMaxUnread = 60;       // avoidParam entries the AI does not read: 0..60
constexpr float kMaxCooldown = 600;    // attackCD: 0..600 s
constexpr size_t kMaxWave = 64;        // names in one wave: 1..64 (the content has up to 24)

std::shared_ptr<const std::vector<engine::Vec2i>> ReadWeights(const CsvField& cell) {
  auto weights = std::make_shared<std::vector<engine::Vec2i>>();
  for (const CsvField& p : cell.Parts(';', 1, kMaxAvoid)) {
    std::vector<CsvField> xy = p.Parts('*', 2, 2);
    weights->push_back({xy[0].Int(0, kLastReaction), xy[1].Int(0, kMaxWeight)});
  }
  return weights;
}

std::shared_ptr<const std::vector<engine::Vec2>> ReadParams(const CsvField& cell) {
  auto params = std::make_shared<std::vector<engine::Vec2>>();
  std::vector<CsvField> parts = cell.Parts(';', 1, kMaxAvoid);
  for (size_t i = 0; i < parts.size(); ++i) {
    const float maxX = i == 0 ? kMaxSeconds : i == 1 ? kMaxRadius : kMaxUnread;
    const float maxY = i == 1 ? kMaxSeconds : kMaxUnread;
    if (parts[i].Has('*')) {
      std::vector<CsvField> xy = parts[i].Parts('*', 2, 2);
      params->push_back({xy[0].Decimal(0, maxX), xy[1].Decimal(0, maxY)});
    } else {
      params->push_back({parts[i].Decimal(0, maxX), 0.f});
    }
  }
  return params;
}

SnakeItem ParseItem(const CsvRow& row) {
  SnakeItem it;
  it.name = row.Cell(0, "name").Int(0, kMaxName);
  it.nutrition = row.Cell(1, "nutrition").Int(0, kMaxNutrition);
  it.maxBody = row.Cell(2, "maxBody").Int(kMinBody, kMaxBody);
  // The file keeps the detection range before the safe range, the reverse of the record.
  it.judgeRadius = row.Cell(3, "judgeRadius").Decimal(0, kMaxRadius);
  it.safeRadius = row.Cell(4, "safeRadius").Decimal(0, kMaxRadius);
  it.born = row.Cell(5, "born").IntPair(0, kLastCell);
  const CsvField move = row.Cell(6, "move");
  std::vector<CsvField> corners = move.Parts(';', 2, 2);
  it.minMove = corners[0].IntPair(0, kLastCell);
  it.maxMove = corners[1].IntPair(0, kLastCell);
  if (it.minMove.x > it.maxMove.x || it.minMove.y > it.maxMove.y)
    move.Fail("the first corner lies past the second");
  // Every style has a meaning (other than 1..3: node1), so any integer is content.
  it.style = row.Cell(7, "style").Int(INT32_MIN, INT32_MAX);
  it.avoidWeight = ReadWeights(row.Cell(8, "avoidWeight"));
  it.avoidParam = ReadParams(row.Cell(9, "avoidParam"));
  it.attackProb = row.Cell(10, "attackProb").Decimal(0, 100);
  it.attackCD = row.Cell(11, "attackCD").Decimal(0, kMaxCooldown);
  return it;
}

}  // namespace

SnakeItems::Rows SnakeItems::ReadCsv(std::string_view asset, std::string_view text) {
  return engine::Csv::Split(asset, text, kMaxLines);
}

bool SnakeItems::ReadItems(std::string_view asset, std::string_view text) {
  items.clear();
  try {
    Rows rows = ReadCsv(asset, text);
    for (size_t r = 1; r < rows.size(); ++r) {
      if (rows[r].empty()) continue;
      SnakeItem it = ParseItem(CsvRow(asset, r + 1, rows[r]));
      items[it.name] = std::move(it);
    }
  } catch (const engine::AssetError& e) {
    engine::Log::Error(e.what());
    return false;
  }
  return true;
}

bool SnakeItems::ReadTurn(std::string_view asset, std::string_view text, Turns& into) {
  try {
    Rows rows = ReadCsv(asset, text);
    for (size_t r = 1; r < rows.size(); ++r) {
      if (rows[r].empty()) continue;
      const CsvField snakes = CsvRow(asset, r + 1, rows[r]).Cell(1, "snakes");
      std::vector<int> wave;
      std::string missing;
      for (const CsvField& n : snakes.Parts(';', 1, kMaxWave)) {
        const int name = n.Int(0, kMaxName);
        // A wave naming a record that is not there would build nothing for it at every start.
        if (items.count(name) == 0) {
          missing += (missing.empty() ? "" : ", ") + std::to_string(name);
          continue;
        }
        wave.push_back(name);
      }
      if (!missing.empty())
        engine::Log::Error(
            engine::AssetError(asset, r + 1, snakes.field(),
                               "names AI records that SnakeItems lacks (" + missing + "); they are left out")
                .what());
      into.push_back(std::move(wave));
    }
  } catch (const engine::AssetError& e) {
    engine::Log::Error(e.what());
    return false;
  }
  return true;
}

bool SnakeItems::ReadTurnEndless(std::string_view asset, std::string_view text) {
  TurnEndless.clear();
  return ReadTurn(asset, text, TurnEndless);
}
bool SnakeItems::ReadTurnTiming(std::string_view asset, std::string_view text) {
  TurnTiming.clear();
  return ReadTurn(asset, text, TurnTiming);
}
bool SnakeItems::ReadTurnBattle(std::string_view asset, std::string_view text) {
  TurnBattle.clear();
  return ReadTurn(asset, text, TurnBattle);
}

bool SnakeItems::ReadConfig() {
  using Reader = bool (*)(std::string_view, std::string_view);
  const std::pair<const char*, Reader> assets[] = {
      {"arena/SnakeItems", &ReadItems},
      {"arena/SnakeTurnEndless", &ReadTurnEndless},
      {"arena/SnakeTurnTiming", &ReadTurnTiming},
      {"arena/SnakeTurnBattle", &ReadTurnBattle},
  };
  bool ok = true;
  for (const auto& [name, reader] : assets) {
    // The loaded text is released when it leaves this scope; the tables keep their own copies.
    std::optional<std::string> text = engine::Assets::LoadText(name);
    if (!text) {
      ok = false;
      continue;
    }
    ok = reader(name, *text) && ok;
  }
  return ok;
}

bool BodyConfig::Load(const std::string& name) {
  items.clear();
  auto asset = engine::JsonAsset::Load(name);
  return asset && Read(*asset);
}

bool BodyConfig::Read(const engine::JsonAsset& asset) {
  // Added to a record's values, so each may lower them as far as the record's column rises.
  constexpr size_t kMaxRecords = 100;
  constexpr int kMaxMark = 10000;
  using P = engine::JsonAsset::Pointer;
  items.clear();
  try {
    const P list("/items");
    const nlohmann::json* all = asset.Find(list);
    if (!asset.doc.is_object() || !all) throw asset.Bad(P(), "needs an object with an \"items\" list");
    if (!all->is_array()) throw asset.Bad(list, "is " + engine::JsonAsset::Kind(*all) + ", needs a list");
    if (all->size() > kMaxRecords)
      throw asset.Bad(list, "holds " + std::to_string(all->size()) + " records, more than " +
                                std::to_string(kMaxRecords));
    for (size_t i = 0; i < all->size(); ++i) {
      const P at = list / i;
      if (!(*all)[i].is_object()) throw asset.Bad(at, "is not an object");
      BodyCfgItem b;
      b.id = asset.Int(at / "id", 0, 0, kMaxName);
      b.body = asset.Int(at / "body", 0, 0, kMaxMark);
      b.food = asset.Int(at / "food", 0, 0, kMaxNutrition);
      b.judge = asset.Float(at / "judge", 0, -kMaxRadius, kMaxRadius);
      b.safe = asset.Float(at / "safe", 0, -kMaxRadius, kMaxRadius);
      b.weight1 = asset.Int(at / "weight1", 0, -kMaxWeight, kMaxWeight);
      b.weight2 = asset.Int(at / "weight2", 0, -kMaxWeight, kMaxWeight);
      b.weight3 = asset.Int(at / "weight3", 0, -kMaxWeight, kMaxWeight);
      b.attach = asset.Float(at / "attach", 0, -100, 100);
      b.cd = asset.Float(at / "cd", 0, -kMaxCooldown, kMaxCooldown);
      items.push_back(b);
    }
  } catch (const engine::AssetError& e) {
    engine::Log::Error(e.what());
    return false;
  }
  return true;
}
