// Killing the game while it credits purchases never leaves half a product in the store, and
// the store's next delivery of the order that was in flight credits it exactly once. A child
// process runs the game activity's purchase handler on the SQLite store, order after order,
// and reports each credited order; the parent SIGKILLs it at a random moment, then checks
// that the store holds exactly what the recorded orders sold and delivers them all again.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "ActRig.h"
#include "engine/core/Random.h"
#include "engine/store/SqliteStore.h"
#include "player/StorageSnake.h"
#include "support/KillRun.h"

namespace {

using testing_support::Acknowledge;
using testing_support::RunAndKill;

/// Coins, the three prop stocks and the removal of adverts: everything a purchase writes.
struct Holding {
  int coins = 0;
  std::array<int, 3> props{};
  bool noAd = false;
  bool operator==(const Holding&) const = default;
};

GiftCfgItem AllKinds() {
  GiftCfgItem pack;
  pack.id = 1;
  pack.rewards = {{1, 1000}, {2, 3}, {3, 4}, {4, 5}, {5, 1}};
  pack.skuAnd = "gift.all";
  return pack;
}

/// Order n sells a coin pack, the pack of every kind or the removal of adverts, in turn.
std::string SkuOf(int n) {
  static const char* skus[] = {"coin01", "gift.all", "noad"};
  return skus[n % 3];
}
std::string OrderId(int n) { return "KILL." + std::to_string(n); }
std::string Message(int n) {
  return R"({"orderId":")" + OrderId(n) + R"(","productId":")" + SkuOf(n) + R"("})";
}

/// What orders 1..n credit, worked out by hand.
Holding Expected(int n) {
  Holding h;
  for (int i = 1; i <= n; ++i) {
    const std::string sku = SkuOf(i);
    if (sku == "coin01") h.coins += 200;
    if (sku == "gift.all") {
      h.coins += 1000 + (h.noAd ? SnakeAct::kNoAdOwnedCoins : 0);
      h.props[0] += 3;
      h.props[1] += 4;
      h.props[2] += 5;
    }
    if (sku != "coin01") h.noAd = true;
  }
  return h;
}

Holding Stored() {
  Holding h;
  h.coins = StorageSnake::GetCoin();
  for (int i = 0; i < 3; ++i) h.props[size_t(i)] = StorageSnake::GetInt(StorageSnake::ReadyPropKey(i), 0);
  h.noAd = StorageSnake::GetNoAd();
  return h;
}

/// The game on the store file in `dir`.
std::unique_ptr<ActRig> Game(const std::string& dir) {
  return std::make_unique<ActRig>(std::vector<GiftCfgItem>{AllKinds()},
                                  [dir] { engine::Prefs::Install(engine::SqliteStore::Open(dir)); });
}

}  // namespace

TEST(PurchaseKill, NoPurchaseIsHalfCreditedAndTheOneInFlightIsCreditedOnce) {
  testing_support::TempDir dir;
  engine::Rng rng(13013);
  const int trials = testing_support::KillTrials();
  int credited = 0;  // orders 1..credited are in the store
  int killedMidRun = 0;
  for (int t = 0; t < trials; ++t) {
    const int from = credited + 1;
    const int last = RunAndKill(
        [&](int fd) {
          auto game = Game(dir.path());
          if (!engine::Prefs::Store().persistent()) _exit(2);
          for (int n = from;; ++n) {
            game->act->OnPaySuccess(Message(n));
            Acknowledge(fd, n);
          }
        },
        rng.Range(0, 20000), t % 4 != 0);
    killedMidRun += last >= from;

    auto game = Game(dir.path());
    ASSERT_TRUE(engine::Prefs::Store().persistent()) << "trial " << t;
    // The orders on record form a run from the first; the store holds exactly their products.
    int recorded = credited;
    while (StorageSnake::GetOrderGranted(OrderId(recorded + 1))) ++recorded;
    EXPECT_GE(recorded, last) << "trial " << t << ": an acknowledged purchase was lost";
    EXPECT_LE(recorded, std::max(last, credited) + 1) << "trial " << t;
    EXPECT_FALSE(StorageSnake::GetOrderGranted(OrderId(recorded + 2))) << "trial " << t;
    ASSERT_EQ(Stored(), Expected(recorded)) << "trial " << t << ": half a purchase in the store";

    // The store delivers every order again, and the one that was in flight at the kill.
    for (int n = from; n <= recorded + 1; ++n) game->act->OnPaySuccess(Message(n));
    credited = recorded + 1;
    ASSERT_EQ(Stored(), Expected(credited)) << "trial " << t << ": an order was credited twice";
  }
  std::printf("purchase kill test: %d trials, %d killed while crediting, %d orders\n", trials, killedMidRun,
              credited);
  EXPECT_GT(killedMidRun, trials / 2) << "too few kills landed while the child was crediting";
}
