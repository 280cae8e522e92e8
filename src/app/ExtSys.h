#pragma once
// Map and list shortcuts, and the game's bounded random integer.

#include <map>
#include <vector>

#include "engine/core/Random.h"

class ExtSysDic {
 public:
  /// Inserts or replaces.
  template <class K, class V>
  static void Put(std::map<K, V>& map, const K& k, const V& v) {
    map[k] = v;
  }
  /// The value, or the type's empty value when the key is absent.
  template <class K, class V>
  static V Get(const std::map<K, V>& map, const K& k) {
    auto it = map.find(k);
    return it == map.end() ? V{} : it->second;
  }
};

class ExtSysList {
 public:
  /// The element at `index`; an index outside the list is the caller's error.
  template <class T>
  static const T& Get(const std::vector<T>& list, int index) {
    return list.at(size_t(index));
  }
  template <class T>
  static const T& Last(const std::vector<T>& list) {
    return list.back();
  }
  /// A uniformly drawn index from 0 to count - 1.
  template <class T>
  static int RandomIndex(const std::vector<T>& list) {
    return engine::Random::Range(0, int(list.size()));
  }
  /// A uniformly drawn element; the list must not be empty.
  template <class T>
  static const T& Random(const std::vector<T>& list) {
    return list.at(size_t(RandomIndex(list)));
  }
};

class CommUtil {
 public:
  /// A uniformly drawn integer from `min` to `max` - 1 when `min` < `max`, else `min`.
  static int Random(int max, int min) { return min < max ? engine::Random::Range(min, max) : min; }
};
