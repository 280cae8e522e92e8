#include "arena/SnakeItems.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

std::map<int, SnakeItem> SnakeItems::items;
SnakeItems::Turns SnakeItems::TurnEndless, SnakeItems::TurnTiming, SnakeItems::TurnBattle;

namespace {

// A cell that does not parse throws this; the reader turns it into the asset's error line.
struct BadCell : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string_view Trim(std::string_view s) {
  const char* ws = " \t\n\r\v\f";
  size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    out.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return out;
}

int ParseInt(std::string_view cell) {
  std::string t(Trim(cell));
  if (t.empty()) throw BadCell("empty integer cell");
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(t.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) throw BadCell("bad integer '" + t + "'");
  return int(v);
}

float ParseFloat(std::string_view cell) {
  std::string t(Trim(cell));
  if (t.empty()) throw BadCell("empty decimal cell");
  // Only plain decimals with "." are content; reject hex, inf and nan forms strtof accepts.
  if (t.find_first_not_of("+-0123456789.eE") != std::string::npos) throw BadCell("bad decimal '" + t + "'");
  char* end = nullptr;
  float v = std::strtof(t.c_str(), &end);
  if (*end != '\0') throw BadCell("bad decimal '" + t + "'");
  return v;
}

engine::Vec2i ParseIntPair(std::string_view cell) {
  auto parts = Split(cell, '*');
  if (parts.size() != 2) throw BadCell("expected two integers joined by '*' in '" + std::string(Trim(cell)) + "'");
  return {ParseInt(parts[0]), ParseInt(parts[1])};
}

const std::string& Cell(const std::vector<std::string>& row, size_t i) {
  if (i >= row.size()) throw BadCell("missing cell " + std::to_string(i));
  return row[i];
}

void RowError(std::string_view asset, size_t row, const std::exception& e) {
  engine::Log::Error("asset " + std::string(asset) + " line " + std::to_string(row + 1) + ": " + e.what());
}

SnakeItem ParseItem(const std::vector<std::string>& row) {
  SnakeItem it;
  it.name = ParseInt(Cell(row, 0));
  it.nutrition = ParseInt(Cell(row, 1));
  it.maxBody = ParseInt(Cell(row, 2));
  // The file keeps the detection range before the safe range, the reverse of the record.
  it.judgeRadius = ParseFloat(Cell(row, 3));
  it.safeRadius = ParseFloat(Cell(row, 4));
  it.born = ParseIntPair(Cell(row, 5));
  auto move = Split(Cell(row, 6), ';');
  if (move.size() != 2) throw BadCell("cell 6 needs two pairs joined by ';'");
  it.minMove = ParseIntPair(move[0]);
  it.maxMove = ParseIntPair(move[1]);
  it.style = ParseInt(Cell(row, 7));
  auto weights = std::make_shared<std::vector<engine::Vec2i>>();
  for (auto p : Split(Cell(row, 8), ';')) weights->push_back(ParseIntPair(p));
  it.avoidWeight = std::move(weights);
  auto params = std::make_shared<std::vector<engine::Vec2>>();
  for (auto p : Split(Cell(row, 9), ';')) {
    if (p.find('*') != std::string_view::npos) {
      auto xy = Split(p, '*');
      if (xy.size() != 2) throw BadCell("bad parameter pair '" + std::string(Trim(p)) + "'");
      params->push_back({ParseFloat(xy[0]), ParseFloat(xy[1])});
    } else {
      params->push_back({ParseFloat(p), 0.f});
    }
  }
  it.avoidParam = std::move(params);
  it.attackProb = ParseFloat(Cell(row, 10));
  it.attackCD = ParseFloat(Cell(row, 11));
  return it;
}

}  // namespace

SnakeItems::Rows SnakeItems::ReadCsv(std::string_view text) {
  Rows rows;
  for (auto line : Split(text, '\r')) {
    std::vector<std::string> cells;
    // A row of nothing but white space is blank too: with CR LF line ends the text after the
    // last CR is a lone LF, which must not read as a row.
    if (!Trim(line).empty() && line[0] != ',') {
      for (auto c : Split(line, ',')) cells.emplace_back(c);
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

bool SnakeItems::ReadItems(std::string_view asset, std::string_view text) {
  items.clear();
  Rows rows = ReadCsv(text);
  for (size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].empty()) continue;
    try {
      SnakeItem it = ParseItem(rows[r]);
      items[it.name] = std::move(it);
    } catch (const BadCell& e) {
      RowError(asset, r, e);
      return false;
    }
  }
  return true;
}

bool SnakeItems::ReadTurn(std::string_view asset, std::string_view text, Turns& into) {
  Rows rows = ReadCsv(text);
  for (size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].empty()) continue;
    try {
      std::vector<int> wave;
      for (auto n : Split(Cell(rows[r], 1), ';')) wave.push_back(ParseInt(n));
      into.push_back(std::move(wave));
    } catch (const BadCell& e) {
      RowError(asset, r, e);
      return false;
    }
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
  auto json = engine::Assets::LoadJson(name);
  if (!json) return false;
  if (!json->is_object() || !json->contains("items") || !(*json)["items"].is_array()) {
    engine::Log::Error("asset " + name + ": expected an object with an \"items\" array");
    return false;
  }
  size_t i = 0;
  try {
    for (const auto& j : (*json)["items"]) {
      BodyCfgItem b;
      b.id = j.value("id", 0);
      b.body = j.value("body", 0);
      b.food = j.value("food", 0);
      b.judge = j.value("judge", 0.f);
      b.safe = j.value("safe", 0.f);
      b.weight1 = j.value("weight1", 0);
      b.weight2 = j.value("weight2", 0);
      b.weight3 = j.value("weight3", 0);
      b.attach = j.value("attach", 0.f);
      b.cd = j.value("cd", 0.f);
      items.push_back(b);
      ++i;
    }
  } catch (const nlohmann::json::exception& e) {
    engine::Log::Error("asset " + name + " item " + std::to_string(i) + ": " + e.what());
    return false;
  }
  return true;
}
