/*
 * Turns a row's type number and raw cell into a typed value, and reads such a value back as the
 * type a caller asks for. DecodeStored hands its failure reason to the caller, while ValueAs logs
 * a mismatch itself. Nothing is converted between types.
 */
#include "engine/store/StoredValue.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {
const char* const kStorageNames[] = {"?", "an integer", "a real number", "text", "a blob", "nothing"};

std::string Mismatch(int64_t type, const StoredCell& cell) {
  const int s = cell.storage >= 1 && cell.storage <= 5 ? cell.storage : 0;
  return std::string("type ") + std::to_string(type) + " with " + kStorageNames[s] + " in its value cell";
}
}  // namespace

std::optional<StoreValue> DecodeStored(int64_t type, const StoredCell& cell, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<StoreValue> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  switch (type) {
    case kStoredInt:
      if (cell.storage != StoredCell::Integer) return fail(Mismatch(type, cell));
      // Compared in 64 bits before the cast, since narrowing first could turn a huge value into a
      // plausible int.
      if (cell.integer < std::numeric_limits<int>::min() || cell.integer > std::numeric_limits<int>::max())
        return fail("the integer " + std::to_string(cell.integer) + " is beyond 32 bits");
      return StoreValue(int(cell.integer));
    case kStoredFloat:
      if (cell.storage != StoredCell::Real) return fail(Mismatch(type, cell));
      return StoreValue(float(cell.real));
    case kStoredString:
      if (cell.storage != StoredCell::Text) return fail(Mismatch(type, cell));
      // Copied, because the cell only views its bytes.
      return StoreValue(std::string(cell.text));
    default:
      return fail("type " + std::to_string(type) + ", which this build does not know");
  }
}

const char* KindName(const StoreValue& v) {
  // The order must follow StoreValue's alternatives, as index() picks the name.
  static const char* const names[] = {"an int", "a float", "a string"};
  return names[v.index()];
}

template <class T>
T ValueAs(const std::string& key, const StoreValue* value, const T& def) {
  if (!value) return def;
  if (const T* v = std::get_if<T>(value)) return *v;
  Log::Error("store: " + key + " holds " + KindName(*value) + ", not " + KindName(StoreValue(T{})) +
             "; reading the default");
  return def;
}

// The template's body is in this file, so other files can link only against these three types.
template int ValueAs(const std::string&, const StoreValue*, const int&);
template float ValueAs(const std::string&, const StoreValue*, const float&);
template std::string ValueAs(const std::string&, const StoreValue*, const std::string&);

// The sum is taken in 64 bits so it cannot overflow: stored 2000000000 with delta -30 in [0, 100]
// becomes 100, then 70.
int AddClamped(int stored, int delta, int lo, int hi) {
  return int(std::clamp<int64_t>(int64_t(std::clamp(stored, lo, hi)) + delta, lo, hi));
}

}  // namespace engine
