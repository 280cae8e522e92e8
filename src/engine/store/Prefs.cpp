#include <memory>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

namespace engine {

namespace {
std::unique_ptr<KeyValueStore>& Installed() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  return store;
}
}  // namespace

KeyValueStore& Prefs::Store() { return *Installed(); }

void Prefs::Install(std::unique_ptr<KeyValueStore> store) {
  // Never leave the game without a store: installing nothing means a fresh memory one.
  Installed() = store ? std::move(store) : std::make_unique<MemoryStore>();
}

}  // namespace engine
