// The cost of the store's durable operations on a real SQLite file: one SetInt (its own
// transaction, synced to disk), one GetInt, a transaction of two writes (a spend and a
// grant), which costs one sync like a single write, and one AddInt (a coin pickup: a read
// and a write in one transaction).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/SqliteStore.h"

namespace {

// A store in a fresh directory under the temporary folder, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "glowcoil-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
    store_ = engine::SqliteStore::Open(dir_);
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  engine::KeyValueStore& operator*() { return *store_; }
  bool persistent() const { return store_->persistent(); }

 private:
  std::string dir_;
  std::unique_ptr<engine::KeyValueStore> store_;
};

void BM_StoreSetInt(benchmark::State& state) {
  BenchStore s;
  if (!s.persistent()) return state.SkipWithError("no SQLite store in the temporary folder");
  int coin = 0;
  for (auto _ : state) (*s).SetInt("Coin", ++coin);
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreGetInt(benchmark::State& state) {
  BenchStore s;
  if (!s.persistent()) return state.SkipWithError("no SQLite store in the temporary folder");
  (*s).SetInt("Coin", 1234);
  for (auto _ : state) benchmark::DoNotOptimize((*s).GetInt("Coin"));
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreTransaction2Writes(benchmark::State& state) {
  BenchStore s;
  if (!s.persistent()) return state.SkipWithError("no SQLite store in the temporary folder");
  int n = 0;
  for (auto _ : state) {
    (*s).Begin();
    (*s).SetInt("Coin", -n);
    (*s).SetInt("Item", ++n);
    (*s).Commit();
  }
}
BENCHMARK(BM_StoreTransaction2Writes);

void BM_StoreAddInt(benchmark::State& state) {
  BenchStore s;
  if (!s.persistent()) return state.SkipWithError("no SQLite store in the temporary folder");
  for (auto _ : state) benchmark::DoNotOptimize((*s).AddInt("Coin", 1));
}
BENCHMARK(BM_StoreAddInt);

}  // namespace

BENCHMARK_MAIN();
