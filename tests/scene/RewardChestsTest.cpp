// The online chest, the gift chests and the gift pack on their real layouts over the home
// screen: opening, doubling by video, skipping and closing a chest; the three gift amounts,
// the pick and the open-all; the gift pack offered after the 7th match and every 4th after,
// its slots with and without adverts owned, its prices with and without the US$ currency,
// its countdown on the home button turning to the next pack, and the purchase.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "HomeRig.h"
#include "SceneStart.h"
#include "app/DateUtil.h"
#include "app/UIButton.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/SnakeGame.h"
#include "meta/ChargeData.h"
#include "meta/ChestDlg.h"
#include "meta/GiftDlg.h"
#include "meta/GiftPkgDlg.h"
#include "meta/GiftPkgLogic.h"
#include "meta/OnlineChest.h"
#include "player/StorageSnake.h"

using KestrelPlatBridge::SimAnswer;

namespace {

// Each test freezes the wall clock at this instant, in milliseconds, and Pass moves it on from
// there, so the countdowns read the same on each run.
constexpr long long kClock = 1'700'000'000'000;

/// The home screen with the wall clock following the frames, as in a headless run.
class Rewards {
 public:
  // The chain, the prices and the currency are static and outlive a test, so the setup puts them
  // back before the caller's own step. `before` has to come last: a case that sets the currency to
  // "€" would otherwise have it overwritten by "US$".
  explicit Rewards(engine::Vec2i size = {1280, 720}, const std::function<void()>& before = nullptr)
      : rig(size, [&before] {
          OnlineChest::ResetChain();
          engine::WallClock::Freeze(kClock);
          HomeRig::SignedIn();
          ChargeData::SkuPrice.clear();
          ChargeData::CurrencyCode = "US$";
          if (before) before();
        }) {}
  // The body runs while `rig` still exists, since members are destroyed after it, so the game can
  // be ended first. The statics are then put back for tests that do not use this class.
  ~Rewards() {
    scene_test::End(*rig.act->game);
    OnlineChest::ResetChain();
    ChargeData::SkuPrice.clear();
    ChargeData::CurrencyCode = "US$";
    engine::WallClock::Reset();
  }

  /// `seconds` of play in frames of 20 ms, the wall clock moving with them.
  void Pass(double seconds) {
    // Seconds become whole frames, rounded to the nearest: 0.5 s gives int(25.5) = 25 frames and
    // 0.04 s gives int(2.5) = 2. A shorter time still runs one frame.
    for (int n = std::max(1, int(seconds * 50 + 0.5)); n > 0; --n) {
      // The clock moves before the frame, so code that reads it during the frame sees the new
      // time. Both advance by 20 ms, which keeps wall-clock countdowns and frame-timed animations
      // in step.
      rig.app.AdvanceWallClock(20);
      rig.app.Step(1, 0.02f);
    }
  }
  /// An object by name, or "A/B": a B somewhere under an A.
  engine::SceneObject* At(const std::string& path) const {
    // Only the first slash splits the path. The prefix matters for names used more than once:
    // lblTimer is looked up under btnChest and also under GiftPkgDlg.
    const size_t slash = path.find('/');
    if (slash == std::string::npos) return rig.app.Find(path);
    engine::SceneObject* above = rig.app.Find(path.substr(0, slash));
    return above ? above->FindDeep(path.substr(slash + 1)) : nullptr;
  }
  // False for a missing object as well as for a hidden one, so a negative check also passes when
  // the object was never built.
  bool Shown(const std::string& path) const {
    engine::SceneObject* o = At(path);
    return o && o->activeInHierarchy();
  }
  // Gives the first text found on the object or below it, and an empty string when there is no
  // object or no text, so a wrong path shows up as a failed comparison and not as a crash.
  std::string Text(const std::string& path) const {
    engine::SceneObject* o = At(path);
    const engine::Text* t = o ? o->GetComponentInChildren<engine::Text>() : nullptr;
    return t ? t->text() : std::string();
  }
  // A failed ASSERT returns from this helper only; the calling test goes on. Two frames follow the
  // tap, so checks right after it see the state the tap led to but not the end of a longer
  // animation.
  void Tap(const char* name) {
    ASSERT_TRUE(Shown(name)) << name;
    ASSERT_TRUE(rig.app.Tap(name)) << name;
    Pass(0.04);
  }
  /// The chest button is tappable.
  bool ChestReady() const {
    // Needs btnChest to be on the home screen. Both signs must agree: a button that takes taps
    // without its reward mark, or the mark over a disabled button, does not count as ready.
    const auto* b = At("btnChest")->GetComponent<engine::Button>();
    return b->interactable() && Shown("btnChest/reward");
  }
  /// A finished match more, and back home.
  void BackHomeAfterMatch() {
    // No match is played: the stored count goes up by one and the home screen is shown again,
    // which is when the gift pack may be offered. The half second gives the offer time to appear.
    StorageSnake::AddPlayNum(1);
    rig.home->Show(false);
    Pass(0.5);
  }

  HomeRig rig;
};

}  // namespace

// ---- the online chest --------------------------------------------------------------------

TEST(ChestDlg, WaitOpenAndDoubleByVideoPaysTwiceThenTheNextChestCountsDown) {
  Rewards r;
  EXPECT_EQ(r.Text("btnChest/lblTimer"), "00:31");
  EXPECT_FALSE(r.ChestReady());
  // The timing brackets the moment of readiness: 31.3 s is past the 31 s countdown but short of
  // 31.5 s, and the next 0.4 s brings the total to 31.7 s.
  r.Pass(31.3);
  EXPECT_FALSE(r.ChestReady()) << "ready half a second after zero";
  r.Pass(0.4);
  ASSERT_TRUE(r.ChestReady());
  r.Tap("btnChest");
  ASSERT_TRUE(ChestDlg::Showing());
  EXPECT_TRUE(r.Shown("btnOpen"));
  EXPECT_FALSE(r.Shown("btnMul2"));
  EXPECT_TRUE(r.Shown("lblOpen"));
  r.Tap("btnOpen");
  EXPECT_EQ(r.Text("lblTop"), "You got 50 coins!");
  EXPECT_TRUE(r.Shown("btnMul2"));
  EXPECT_TRUE(r.Shown("btnSkip"));
  EXPECT_FALSE(r.Shown("btnOpen"));
  // The coins are read only after two seconds, once the opening has run its course. The first 50
  // are paid without the video, so the doubling below has to add 50 more and not 100.
  r.Pass(2);
  EXPECT_EQ(StorageSnake::GetCoin(), 50);
  r.Tap("btnMul2");
  r.Pass(2);
  EXPECT_EQ(StorageSnake::GetCoin(), 100);
  EXPECT_FALSE(ChestDlg::Showing());
  EXPECT_EQ(OnlineChest::dataIndex, 1);
  EXPECT_FALSE(r.ChestReady());
  // About four seconds pass between opening the chest and this line, so a countdown begun at the
  // opening would read about 87 and one begun later would read more. The range from 85 to 90
  // accepts either but not a timer still at its start.
  const int left = r.At("btnChest")->GetComponent<OnlineChest>()->timer();
  EXPECT_TRUE(left >= 85 && left < 91) << left << " s left of the second chest's 91";
  // Only the presence of each event is checked, not its order or how often it was sent.
  const auto events = HomeRig::Events();
  for (const char* e : {"ZHomeBtnOnlineChest", "ZOnlineChestOpen", "ZOnlineChestMul2"})
    EXPECT_NE(std::find(events.begin(), events.end(), e), events.end()) << e;
}

TEST(ChestDlg, SkipPaysOnceClosingBeforeOpeningPaysNothingAndAClosedVideoPaysOnce) {
  // Each row is one way out of the dialog, played on a home screen of its own. `coins` is the
  // whole balance afterwards, and `index` is 1 when the chest was used up or 0 when it is still
  // waiting.
  struct Case {
    const char* name;
    std::function<void(Rewards&)> leave;
    int coins;
    int index;  ///< the chain's step afterwards
  } cases[] = {
      {"skip", [](Rewards& r) { r.Tap("btnOpen"), r.Pass(2), r.Tap("btnSkip"); }, 50, 1},
      {"back key before opening", [](Rewards& r) { r.rig.app.PressBack(); }, 0, 0},
      {"background before opening",
       [](Rewards& r) {
         // A point near the left edge, halfway down the 1280 by 720 window, beside the dialog's
         // panel.
         r.rig.app.Tap(engine::Vec2{40, 360});
       },
       0, 0},
      {"video closed",
       [](Rewards& r) {
         // The answer is set before btnMul2 is tapped. Closing the video adds nothing to the 50
         // already paid and leaves the dialog open, so btnSkip must still be there to tap; it pays
         // nothing more either.
         HomeRig::Sim().SetVideoPolicy(SimAnswer::Close);
         r.Tap("btnOpen"), r.Pass(2), r.Tap("btnMul2"), r.Pass(1), r.Tap("btnSkip");
       },
       50, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rewards r;
    // 32 s is safely past the point, between 31.3 and 31.7 s, where the first chest becomes ready.
    r.Pass(32);
    r.Tap("btnChest");
    c.leave(r);
    r.Pass(2);
    EXPECT_FALSE(ChestDlg::Showing());
    EXPECT_EQ(StorageSnake::GetCoin(), c.coins);
    EXPECT_EQ(OnlineChest::dataIndex, c.index);
    EXPECT_EQ(r.ChestReady(), c.index == 0) << "an unopened chest stays ready";
  }
}

TEST(ChestDlg, TheLightTurnsSlowlyWhileClosedAndFastOnceOpen) {
  Rewards r;
  r.Pass(32);
  r.Tap("btnChest");
  engine::SceneObject* light = r.At("ChestDlg/flash");
  ASSERT_NE(light, nullptr);
  // The rotation falls as the light turns, so the start minus the end gives a positive angle. The
  // constants are the seconds for half a turn, which makes 180 divided by one of them the degrees
  // turned in one second.
  const float closed0 = light->transform().localRotation;
  r.Pass(1);
  const float closedTurn = closed0 - light->transform().localRotation;
  EXPECT_NEAR(closedTurn, 180 / ChestDlg::kTurnClosed, 3);
  r.Tap("btnOpen");
  // Read again after the tap, so that the slow turning before the opening does not count towards
  // the fast measure.
  const float open0 = light->transform().localRotation;
  r.Pass(1);
  EXPECT_NEAR(open0 - light->transform().localRotation, 180 / ChestDlg::kTurnOpen, 5);
}

// ---- the gift chests -----------------------------------------------------------------------

TEST(GiftDlg, ThreeChestsHold50100And200AndAPickFlipsOneOpenAndEmptiesTheKeys) {
  // The seeds vary how the amounts are dealt, and seed % 3 picks the chest: 1, 2, 0, 1, 2, 0, so
  // each position is tried twice.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    Rewards r({1280, 720}, [] { StorageSnake::PutInt(StorageSnake::kTumblerKeys, 3); });
    // Seeded after the home screen is built and just before the dialog opens, so random draws made
    // during the start do not shift what the dialog gets.
    engine::Random::InitState(seed);
    GiftDlg::ShowDlg(nullptr);
    r.Pass(0.5);
    GiftDlg* d = GiftDlg::Current();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(SnakeGame::IsGiftShow);
    std::vector<int> amounts;
    for (auto& h : d->chests) amounts.push_back(h->coin);
    // Sorted because any chest may hold any amount; what must hold is that 50, 100 and 200 each
    // occur once.
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, (std::vector<int>{50, 100, 200}));
    EXPECT_FALSE(r.Shown("btnReward"));
    EXPECT_FALSE(r.Shown("GiftDlg/btnClose"));
    EXPECT_TRUE(r.Shown("lblTip"));

    GiftItem* picked = d->chests[seed % 3].get();
    r.Tap(("Chest" + std::to_string(seed % 3)).c_str());
    // The keys are gone within the frames of the tap, well before the flip ends and the coins are
    // checked. They started at 3, so the zero cannot be a default.
    EXPECT_EQ(StorageSnake::GetKeys(), 0);
    EXPECT_FALSE(r.Shown("lblTip"));
    for (auto& h : d->chests) EXPECT_FALSE(h->button->interactable());
    r.Pass(2);
    EXPECT_EQ(StorageSnake::GetCoin(), picked->coin);
    EXPECT_TRUE(picked->isOpen);
    EXPECT_EQ(picked->chest->sprite, d->spChestY);
    EXPECT_EQ(picked->chest->transform().localScale.x, 1) << "the flip ends face on";
    EXPECT_TRUE(r.Shown("btnReward"));
    EXPECT_TRUE(r.Shown("GiftDlg/btnClose"));
    // The back key does nothing; the close button leaves and the match goes on.
    r.rig.app.PressBack();
    r.Pass(0.5);
    EXPECT_TRUE(GiftDlg::Showing());
    r.Tap("btnClose");
    EXPECT_FALSE(GiftDlg::Showing());
    EXPECT_FALSE(SnakeGame::IsGiftShow);
  }
}

TEST(GiftDlg, OpenAllByVideoPaysTheOtherTwoOnceAndClosesByItself) {
  Rewards r;
  GiftDlg::ShowDlg(nullptr);
  r.Pass(0.5);
  GiftDlg* d = GiftDlg::Current();
  r.Tap("Chest0");
  r.Pass(2);
  // Read for the failure message only. The total is 350 whichever chest was first: a pick of 100,
  // for example, leaves 50 + 200 = 250 for the video.
  const int first = d->chests[0]->coin;
  r.Tap("btnReward");
  r.Pass(2);
  EXPECT_EQ(StorageSnake::GetCoin(), 350) << "picked " << first;
  EXPECT_TRUE(GiftDlg::Showing()) << "it stays while the coins fly";
  EXPECT_FALSE(r.Shown("btnReward"));
  for (auto& h : d->chests) EXPECT_TRUE(h->isOpen);
  // Nothing is tapped here: the dialog has to leave by itself. The balance is read again
  // afterwards to show that closing does not pay a second time.
  r.Pass(3);
  EXPECT_FALSE(GiftDlg::Showing());
  EXPECT_EQ(StorageSnake::GetCoin(), 350);
}

TEST(GiftDlg, AClosedVideoClosesTheDialogWithOnlyThePickedCoins) {
  Rewards r;
  HomeRig::Sim().SetVideoPolicy(SimAnswer::Close);
  GiftDlg::ShowDlg(nullptr);
  r.Pass(0.5);
  r.Tap("Chest2");
  r.Pass(2);
  // Taken before the video, because the dialog is gone once the video has been closed.
  const int picked = GiftDlg::Current()->chests[2]->coin;
  r.Tap("btnReward");
  r.Pass(1);
  EXPECT_FALSE(GiftDlg::Showing());
  EXPECT_EQ(StorageSnake::GetCoin(), picked);
}

// ---- the gift pack -------------------------------------------------------------------------

TEST(GiftPkgDlg, OfferedAfterThe7thMatchThenEvery4th) {
  Rewards r;
  EXPECT_FALSE(r.Shown("btnGiftPkg"));
  for (int played = 1; played <= 15; ++played) {
    r.BackHomeAfterMatch();
    SCOPED_TRACE(played);
    // The first offer comes at 7 and the next ones 4 matches apart, so 15 rounds cover three
    // offers and the quiet matches between them.
    const bool pops = played == 7 || played == 11 || played == 15;
    EXPECT_EQ(GiftPkgDlg::Showing(), pops);
    EXPECT_EQ(r.Shown("btnGiftPkg"), played >= 7);
    if (played >= 7) {
      // The stored turn is the next match that will pop the offer: 11 after matches 7 to 10, 15
      // after 11 to 14, and 19 after the 15th.
      EXPECT_EQ(StorageSnake::GetInt(StorageSnake::kKeyNextPopTurn, 0), played < 11   ? 11
                                                                        : played < 15 ? 15
                                                                                      : 19);
    }
    // An offer left open would still be showing in the next round and would look like a new one.
    if (GiftPkgDlg::Showing()) GiftPkgDlg::Current()->Dismiss();
    r.Pass(0.5);
  }
  EXPECT_EQ(StorageSnake::GetInt(StorageSnake::kKeyGiftPkgOpen, 0), 1);
}

TEST(GiftPkgDlg, ShowsEverySlotOfTheFirstPackAndItsCountdown) {
  struct Case {
    const char* name;
    bool noAd;
    const char* coins;
  } cases[] = {{"adverts shown", false, "X 1000"}, {"adverts already removed", true, "X 5000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rewards r({1280, 720}, [&c] {
      // The count is stored before the home screen is built, so the offer has to come from the
      // start itself and not from returning after a match.
      StorageSnake::AddPlayNum(GiftPkgLogic::OpenPlayTime);
      if (c.noAd) StorageSnake::SetNoAd();
    });
    r.Pass(0.5);
    ASSERT_TRUE(GiftPkgDlg::Showing()) << "the 7th match was played before this start";
    EXPECT_EQ(r.Text("GiftPkgDlg/Item1"), c.coins);
    for (const char* slot : {"GiftPkgDlg/Item2", "GiftPkgDlg/Item3", "GiftPkgDlg/Item4"})
      EXPECT_EQ(r.Text(slot), "X 3") << slot;
    // With adverts already removed the pack has nothing to give in its fifth slot, so the slot is
    // hidden and the coin slot shows 5000 in place of 1000.
    EXPECT_EQ(r.Shown("GiftPkgDlg/Item5"), !c.noAd);
    EXPECT_EQ(r.Text("off"), "-50%");
    EXPECT_EQ(r.Text("prePrice"), "US$ 5.99");
    EXPECT_EQ(r.Text("btnBuy"), "US$ 2.99");
    // An exact string, so it depends on the half second passed above. Two more seconds take it
    // from 12:00:01 to 11:59:59, across the full hour.
    EXPECT_EQ(r.Text("GiftPkgDlg/lblTimer"), "12:00:01");
    r.Pass(2);
    EXPECT_EQ(r.Text("GiftPkgDlg/lblTimer"), "11:59:59");
  }
}

TEST(GiftPkgDlg, ThePriceFromTheDeviceUnlessItIsInUSDollars) {
  // A device price in US$ is passed over for the pack's own 2.99, even when it differs, as 2.49
  // does. In another currency the device price is shown and the earlier price follows it, as 249
  // gives 498. A price without digits falls back to the US$ pair.
  struct Case {
    const char* currency;
    const char* price;
    const char* prePrice;
    const char* shown;
  } cases[] = {{"US$", "US$2.49", "US$ 5.99", "US$ 2.99"},
               {"€", "€2.99", "€5.99", "€2.99"},
               {"₽", "₽249", "₽498", "₽249"},
               {"€", "€ —", "US$ 5.99", "US$ 2.99"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    Rewards r({1280, 720}, [&c] {
      ChargeData::CurrencyCode = c.currency;
      ChargeData::SkuPrice["gift01"] = c.price;
    });
    // The dialog is opened directly with the first pack, whose price is the one stored under
    // gift01, so no matches have to be counted first.
    GiftPkgDlg::ShowDlg(r.rig.act->home->gameObject()->GetComponent<GiftPkgLogic>()->config.items[0], 100);
    r.Pass(0.5);
    EXPECT_EQ(r.Text("prePrice"), c.prePrice);
    EXPECT_EQ(r.Text("btnBuy"), c.shown);
  }
}

TEST(GiftPkgDlg, TheHomeButtonCountsDownAndTurnsToTheNextPack) {
  Rewards r({1280, 720}, [] { StorageSnake::AddPlayNum(GiftPkgLogic::OpenPlayTime); });
  r.Pass(0.5);
  GiftPkgDlg::Current()->Dismiss();
  r.Pass(1);
  EXPECT_EQ(r.Text("btnGiftPkg/TimerBadge"), "11:59:59");
  // The clock jumps twelve hours with no frames in between, which ends the first pack's time. The
  // short Pass after it gives the logic frames in which to notice.
  r.rig.app.AdvanceWallClock(12 * 3600 * 1000);
  r.Pass(0.1);
  GiftPkgLogic* logic = GiftPkgLogic::Ins;
  EXPECT_EQ(logic->currIdx, 1);
  // The last digit is left out, since a second or so may already have gone from the new countdown.
  EXPECT_EQ(r.Text("btnGiftPkg/TimerBadge").substr(0, 7), "18:00:0") << "the next pack's 18 hours";
  // The button opens the pack now on offer.
  r.Tap("btnGiftPkg");
  ASSERT_TRUE(GiftPkgDlg::Showing());
  EXPECT_EQ(GiftPkgDlg::Current()->item.skuAnd, "gift02");
}

TEST(GiftPkgDlg, BuyingThroughTheDeviceCreditsThePackOnceAndKeepsTheOffer) {
  Rewards r({1280, 720}, [] { StorageSnake::AddPlayNum(GiftPkgLogic::OpenPlayTime); });
  r.Pass(0.5);
  r.Tap("btnBuy");
  r.Pass(1);
  EXPECT_FALSE(GiftPkgDlg::Showing());
  // One tap must reach the device as one purchase. The checks below then cover each kind of
  // content: coins, props and the removal of adverts, which also takes btnNoAd off the home
  // screen.
  EXPECT_EQ(HomeRig::Sim().CallCount("PayBuyItem"), 1);
  EXPECT_EQ(StorageSnake::GetCoin(), 1000);
  EXPECT_EQ(StorageSnake::GetInt(StorageSnake::ReadyPropKey(1), 0), 3);
  EXPECT_TRUE(StorageSnake::GetNoAd());
  EXPECT_FALSE(r.Shown("btnNoAd"));
  EXPECT_TRUE(r.Shown("btnGiftPkg"));
  EXPECT_EQ(GiftPkgLogic::Ins->currIdx, 0);
  // A cancelled purchase credits nothing.
  HomeRig::Sim().SetPurchasePolicy(SimAnswer::Cancel);
  r.Tap("btnGiftPkg");
  r.Tap("btnBuy");
  r.Pass(1);
  // Still the 1000 of the first purchase; a credited second one would make it 2000.
  EXPECT_EQ(StorageSnake::GetCoin(), 1000);
}
