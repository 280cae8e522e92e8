#pragma once
// How a stored row becomes a value the game reads. The file's row has a type column (which
// Get reads it) and a value cell; a cell that does not hold what its type column says (a
// damaged or hand-edited file) is no value at all. Reading a value under another type than
// it holds gives the caller's default and a log line naming the key. Free of SQLite, so
// whatever a file holds can be fed to these readers directly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// One stored value; the alternative held is the type it was written under.
using StoreValue = std::variant<int, float, std::string>;

/// The type column of a row.
enum StoredType : int64_t { kStoredInt = 1, kStoredFloat = 2, kStoredString = 3 };

/// A value cell as the file hands it over. The storage classes have SQLite's numbers.
struct StoredCell {
  enum Storage { Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 };
  int storage = Null;
  int64_t integer = 0;    // Integer
  double real = 0;        // Real
  std::string_view text;  // Text and Blob: the bytes
};

/// The value of a row with this type column and cell. Nullopt, with the reason in *why when
/// given, for a type this build does not know or a cell its type cannot hold (an int beyond
/// 32 bits, text under an int, a blob).
std::optional<StoreValue> DecodeStored(int64_t type, const StoredCell& cell, std::string* why = nullptr);

/// "an int", "a float" or "a string": what the value holds, for log lines.
const char* KindName(const StoreValue& v);

/// The value read as T: def when there is none, and def with an error line naming the key
/// when it holds another type.
template <class T>
T ValueAs(const std::string& key, const StoreValue* value, const T& def);

/// The stored integer kept within [lo, hi] (lo <= hi), plus delta, kept within [lo, hi]: an
/// addition to a counter that a damaged or huge stored value cannot push out of range.
int AddClamped(int stored, int delta, int lo, int hi);

}  // namespace engine
