#pragma once
// A set of region numbers 0..120 as a bitset: a snake's touched regions, the view set.

#include <cstdint>

struct RegionSet {
  uint64_t bits[2] = {0, 0};
  void Add(int r) { bits[r >> 6] |= uint64_t(1) << (r & 63); }
  bool Has(int r) const { return (bits[r >> 6] >> (r & 63)) & 1; }
  void Clear() { bits[0] = bits[1] = 0; }
  bool Empty() const { return (bits[0] | bits[1]) == 0; }
  RegionSet& operator|=(const RegionSet& o) {
    bits[0] |= o.bits[0];
    bits[1] |= o.bits[1];
    return *this;
  }
  bool Intersects(const RegionSet& o) const { return ((bits[0] & o.bits[0]) | (bits[1] & o.bits[1])) != 0; }
  bool operator==(const RegionSet&) const = default;
};
