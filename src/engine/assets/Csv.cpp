/*
 * Cuts CSV text into rows of owned strings and reads single cells as range-checked numbers. Split
 * produces the rows, a CsvRow wraps one of them with its line number, Cell hands out a CsvField,
 * and that field parses its text on request. The asset name, line and field name travel along this
 * path, so a failure at the end can say where it happened. Fields and rows only refer to the asset
 * name and cell text, so both must outlive them.
 */
#include "engine/assets/Csv.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
constexpr const char* kSpace = " \t\n\r\v\f";

}  // namespace

std::string_view Csv::Trim(std::string_view s) {
  size_t b = s.find_first_not_of(kSpace);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(kSpace);
  return s.substr(b, e - b + 1);
}

std::vector<std::string_view> Csv::Cut(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    // Neighbouring separators give empty parts and a trailing one gives an empty last part: "a,,b"
    // has three parts, "a," has two.
    out.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
    if (p == std::string_view::npos) break;
    start = p + 1;
  }
  return out;
}

Csv::Rows Csv::Split(std::string_view asset, std::string_view text, size_t maxLines) {
  Rows rows;
  size_t start = 0;
  // The bound is inclusive so that empty text still runs once, giving a single empty row.
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Text after the last line end is a line only when it holds something.
    if (end == std::string_view::npos && line.empty() && start > 0) break;
    // Checked before the push, so exactly maxLines lines pass and the next one is reported under
    // its own number.
    if (rows.size() == maxLines)
      throw AssetError(asset, maxLines + 1, "", "more than " + std::to_string(maxLines) + " lines");
    std::vector<std::string> cells;
    if (!Trim(line).empty() && line[0] != ',')
      for (auto c : Cut(line, ',')) cells.emplace_back(c);
    rows.push_back(std::move(cells));
    if (end == std::string_view::npos) break;
    // A carriage return directly followed by a line feed is stepped over as one line end. Counting
    // it twice would shift the number of every later line.
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return rows;
}

void CsvField::Fail(std::string_view what) const { throw AssetError(asset_, line_, field_, what); }

int CsvField::Int(int lo, int hi) const {
  std::string t(Csv::Trim(text_));
  if (t.empty()) Fail("empty, needs an integer");
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would reject
  // a good number.
  errno = 0;
  long long v = std::strtoll(t.c_str(), &end, 10);
  if (*end != '\0') Fail("'" + t + "' is not an integer");
  // Compared as long long, before the narrowing to int could change the value.
  if (errno == ERANGE || v < lo || v > hi) Fail(t + " is outside " + AssetError::Range(lo, hi));
  return int(v);
}

float CsvField::Decimal(float lo, float hi) const {
  std::string t(Csv::Trim(text_));
  if (t.empty()) Fail("empty, needs a number");
  // Only plain decimals with "." are content; strtod would also take hex, inf and nan.
  if (t.find_first_not_of("+-0123456789.eE") != std::string::npos) Fail("'" + t + "' is not a number");
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (*end != '\0') Fail("'" + t + "' is not a number");
  // An exponent can still overflow: "1e999" passes the character check and becomes infinity here.
  if (!std::isfinite(v) || v < double(lo) || v > double(hi))
    Fail(t + " is outside " + AssetError::Range(lo, hi));
  return float(v);
}

std::vector<CsvField> CsvField::Parts(char sep, size_t minParts, size_t maxParts) const {
  std::vector<std::string_view> cut = Csv::Cut(text_, sep);
  if (cut.size() < minParts || cut.size() > maxParts) {
    std::string want = minParts == maxParts ? std::to_string(minParts)
                                            : std::to_string(minParts) + " to " + std::to_string(maxParts);
    // A runaway cell is quoted by its start only.
    std::string shown(Csv::Trim(text_).substr(0, 40));
    if (shown.size() < Csv::Trim(text_).size()) shown += "...";
    Fail("'" + shown + "' has " + std::to_string(cut.size()) + " parts joined by '" + sep + "', needs " +
         want);
  }
  std::vector<CsvField> out;
  // Parts keep their white space, since Int and Decimal trim for themselves: "3 * 4" reads as a
  // pair.
  out.reserve(cut.size());
  for (size_t i = 0; i < cut.size(); ++i)
    out.emplace_back(asset_, line_, field_ + "[" + std::to_string(i) + "]", cut[i]);
  return out;
}

Vec2i CsvField::IntPair(int lo, int hi) const {
  std::vector<CsvField> xy = Parts('*', 2, 2);
  return {xy[0].Int(lo, hi), xy[1].Int(lo, hi)};
}

CsvField CsvRow::Cell(size_t index, const char* name) const {
  if (index >= cells_.size())
    throw AssetError(
        asset_, line_, name,
        "missing (cell " + std::to_string(index + 1) + " of a row of " + std::to_string(cells_.size()) + ")");
  return CsvField(asset_, line_, name, cells_[index]);
}

}  // namespace engine
