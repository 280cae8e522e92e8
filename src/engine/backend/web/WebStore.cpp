// The page's store reaches IndexedDB after every committed write: the store's commit hook
// asks the page to write its data folder back (store-pre.js, which mounted and loaded it
// before main). Linked into the page's program itself, so the hook is set before main runs.
#include <emscripten.h>

#include "engine/store/SqliteStore.h"

// NOLINTNEXTLINE: emscripten's macro defines a JavaScript function
EM_JS(void, glowcoil_store_sync, (), {
  if (Module['glowcoilStoreSync']) Module['glowcoilStoreSync']();
});

namespace {

[[maybe_unused]] const bool kSyncInstalled = [] {
  engine::SqliteStore::SetCommitHook([] { glowcoil_store_sync(); });
  return true;
}();

}  // namespace
