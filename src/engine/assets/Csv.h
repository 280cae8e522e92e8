#pragma once
// Reading CSV text assets: the text is split into rows at line ends and rows into cells at
// commas (no quoting, no escaping), and each cell is read as a number of a stated range.
// Every failure is an AssetError naming the asset, the line and the field. Works on a buffer
// and touches no file, so it can be fed any bytes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/core/Math.h"

namespace engine {

class Csv {
 public:
  /// One slot per line, in order: slot i holds line i + 1. A line that is empty, only white
  /// space, or starts with a comma (a blank spreadsheet row) leaves its slot empty.
  using Rows = std::vector<std::vector<std::string>>;

  /// Splits at every line end: a carriage return, a line feed, or the pair of them, so files
  /// saved on any system read the same. Throws AssetError (naming `asset`) when the text has
  /// more than `maxLines` lines.
  static Rows Split(std::string_view asset, std::string_view text, size_t maxLines);
  /// `s` without leading and trailing white space.
  static std::string_view Trim(std::string_view s);
  /// `s` cut at every `sep`; always at least one part.
  static std::vector<std::string_view> Cut(std::string_view s, char sep);
};

/// One cell (or a part of one) being read: it names its asset, line and field in errors.
class CsvField {
 public:
  CsvField(std::string_view asset, size_t line, std::string field, std::string_view text)
      : asset_(asset), line_(line), field_(std::move(field)), text_(text) {}

  /// A decimal integer in [lo, hi], white space around it allowed.
  int Int(int lo, int hi) const;
  /// A decimal number with "." in [lo, hi]; no hex, infinity or NaN forms.
  float Decimal(float lo, float hi) const;
  /// The parts between `sep`, named "<field>[i]"; fails unless there are minParts..maxParts.
  std::vector<CsvField> Parts(char sep, size_t minParts, size_t maxParts) const;
  /// Two integers joined by "*", each in [lo, hi].
  Vec2i IntPair(int lo, int hi) const;
  /// True when the text holds `c`.
  bool Has(char c) const { return text_.find(c) != std::string_view::npos; }
  /// Throws the AssetError of this field with `what`.
  [[noreturn]] void Fail(std::string_view what) const;
  const std::string& field() const { return field_; }

 private:
  std::string_view asset_;
  size_t line_;
  std::string field_;
  std::string_view text_;
};

/// A data row of a CSV asset: hands out its cells by position and field name.
class CsvRow {
 public:
  CsvRow(std::string_view asset, size_t line, const std::vector<std::string>& cells)
      : asset_(asset), line_(line), cells_(cells) {}
  /// Cell `index` as the field `name`; fails when the row is shorter.
  CsvField Cell(size_t index, const char* name) const;
  size_t line() const { return line_; }

 private:
  std::string_view asset_;
  size_t line_;
  const std::vector<std::string>& cells_;
};

}  // namespace engine
