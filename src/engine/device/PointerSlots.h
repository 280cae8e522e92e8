#pragma once
// Fingers as pointer ids: a finger that touches down takes the lowest free id and keeps it
// until it lifts, so the first finger down is pointer 0 (it steers) and the second is 1 (it
// sprints), whatever ids the system gives its touches. Both window backends map their
// touches through this.

#include <array>
#include <cstddef>

namespace engine {

class PointerSlots {
 public:
  PointerSlots() { touches_.fill(kFree); }

  /// The pointer id of the system's touch `touch`; a touch going down (`claim`) takes the
  /// lowest free one. -1 for a touch not down, or when every id is taken.
  int Slot(long long touch, bool claim) {
    for (size_t i = 0; i < touches_.size(); ++i)
      if (touches_[i] == touch) return int(i);
    if (!claim) return -1;
    for (size_t i = 0; i < touches_.size(); ++i) {
      if (touches_[i] == kFree) {
        touches_[i] = touch;
        return int(i);
      }
    }
    return -1;
  }
  /// The finger on pointer `slot` lifted; the id is free again.
  void Release(int slot) {
    if (slot >= 0 && size_t(slot) < touches_.size()) touches_[size_t(slot)] = kFree;
  }

 private:
  static constexpr long long kFree = -1;
  std::array<long long, 10> touches_;  ///< the system's touch by pointer id
};

}  // namespace engine
