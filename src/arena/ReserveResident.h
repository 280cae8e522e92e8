#pragma once
// Up-front reservations that are resident at once.

#include <cstddef>
#include <vector>

/// Reserves room for `n` elements and writes the whole reservation once, keeping the
/// elements already there; nothing to do when the room is there already. The arena sizes its lists and
/// segment storage for the worst case when it builds them, so play never grows them; without the write their
/// resident size would creep up for hours as rare pile-ups touch each page for the first time, and a soak run
/// could not tell that from a leak.
template <class T>
void ReserveResident(std::vector<T>& v, size_t n) {
  if (v.capacity() >= n) return;
  v.reserve(n);
  const size_t size = v.size();
  v.resize(v.capacity());
  v.resize(size);
}
