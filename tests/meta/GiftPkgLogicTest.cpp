// The gift pack offer's countdown on its own: the packs turning as their countdowns run
// out (also while the game was closed), the last pack repeating, untimed packs staying, a
// clock set back, the countdown text and its colour, and the price before the discount
// worked out from the device's price.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DateUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Text.h"
#include "meta/GiftPkgDlg.h"
#include "meta/GiftPkgLogic.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"
#include "support/TestApp.h"

namespace {

constexpr int64_t kHour = 3600;

GiftCfgItem Pack(int id, int type, int hours) {
  GiftCfgItem g;
  g.id = id;
  g.type = type;
  g.time = hours;
  g.rewards = {{1, 1000 * id}};
  g.skuAnd = "gift0" + std::to_string(id);
  return g;
}

/// The offer component over a memory store, woken on the store as the test left it.
class Offer {
 public:
  explicit Offer(std::vector<GiftCfgItem> packs = {Pack(1, 1, 12), Pack(2, 1, 18), Pack(3, 1, 23)}) {
    engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
    engine::WallClock::Freeze(1'700'000'000'000);
    packs_ = std::move(packs);
  }
  ~Offer() {
    engine::Prefs::Install(nullptr);
    engine::WallClock::Reset();
  }

  /// A new run of the game: the component made again from the store.
  GiftPkgLogic& Start() {
    if (obj_) app.scene().Destroy(obj_);
    obj_ = app.scene().CreateObject("UIHome");
    obj_->SetActive(false);
    auto* logic = obj_->AddComponent<GiftPkgLogic>();
    logic->config.items = packs_;
    obj_->SetActive(true);
    app.Step();
    return *logic;
  }
  /// Finished matches so far, and back home.
  void Home(GiftPkgLogic& logic, int played) {
    OwnInfo::Ins().playNum = played;
    logic.OnEnterHome();
    app.Step();
  }
  static int64_t StoredTarget() { return StorageSnake::GetLong(StorageSnake::kKeyGPTimeTarget, 0); }
  static int StoredIdx() { return StorageSnake::GetInt(StorageSnake::kKeyGiftPkgId, 0); }

  testing_support::TestApp app;

 private:
  std::vector<GiftCfgItem> packs_;
  engine::SceneObject* obj_ = nullptr;
};

}  // namespace

TEST(GiftPkgLogic, TimedPacksTurnInOrderAsTheirCountdownsRunOutAndTheLastRepeats) {
  Offer o;
  GiftPkgLogic& logic = o.Start();
  o.Home(logic, GiftPkgLogic::OpenPlayTime);
  ASSERT_TRUE(logic.isOpen);
  const int64_t opened = DateUtil::CurrentSecondsI();
  EXPECT_EQ(Offer::StoredTarget(), opened + 12 * kHour + 1);

  // A second before the end nothing turns; past it the next pack counts its own hours.
  o.app.AdvanceWallClock((12 * kHour - 1) * 1000);
  o.app.Step();
  EXPECT_EQ(logic.currIdx, 0);
  EXPECT_NEAR(logic.timeLast, 2, 0.01);
  struct Turn {
    int64_t after;  ///< seconds on the clock since the last step
    int idx, hours;
  } turns[] = {{3, 1, 18}, {18 * kHour + 2, 2, 23}, {23 * kHour + 2, 2, 23}, {23 * kHour + 2, 2, 23}};
  for (const Turn& t : turns) {
    o.app.AdvanceWallClock(t.after * 1000);
    o.app.Step();
    SCOPED_TRACE(t.after);
    EXPECT_EQ(logic.currIdx, t.idx);
    EXPECT_EQ(Offer::StoredIdx(), t.idx);
    EXPECT_EQ(Offer::StoredTarget(), DateUtil::CurrentSecondsI() + t.hours * kHour + 1);
  }
}

TEST(GiftPkgLogic, ACountdownThatRanOutWhileTheGameWasClosedTurnsOnceInTheFirstFrame) {
  Offer o;
  o.Home(o.Start(), GiftPkgLogic::OpenPlayTime);
  // Closed for three days: every pack's time has passed, yet only one turn is taken, and
  // the new pack's countdown starts when the game does.
  o.app.AdvanceWallClock(72 * kHour * 1000);
  GiftPkgLogic& again = o.Start();
  EXPECT_EQ(again.currIdx, 1);
  EXPECT_EQ(Offer::StoredIdx(), 1);
  EXPECT_NEAR(again.timeLast, 18 * kHour + 1, 1);
}

TEST(GiftPkgLogic, AnUntimedPackStaysAndAClosedOfferNeverTurns) {
  Offer o({Pack(1, 2, 0), Pack(2, 1, 12)});
  GiftPkgLogic& logic = o.Start();
  o.app.AdvanceWallClock(100 * kHour * 1000);
  o.app.Step();
  EXPECT_EQ(logic.currIdx, 0) << "the offer has not opened";
  o.Home(logic, GiftPkgLogic::OpenPlayTime);
  o.app.AdvanceWallClock(100 * kHour * 1000);
  o.app.Step(3);
  EXPECT_EQ(logic.currIdx, 0) << "an untimed pack stays on offer";
}

TEST(GiftPkgLogic, AClockSetBackRestartsTheCountdownInsteadOfStretchingIt) {
  Offer o;
  GiftPkgLogic& logic = o.Start();
  o.Home(logic, GiftPkgLogic::OpenPlayTime);
  o.app.AdvanceWallClock(6 * kHour * 1000);
  o.app.Step();
  EXPECT_NEAR(logic.timeLast, 6 * kHour + 1, 1);
  // Two days back: the pack neither turns nor stays on offer for 60 hours.
  o.app.AdvanceWallClock(-48 * kHour * 1000);
  o.app.Step();
  EXPECT_EQ(logic.currIdx, 0);
  EXPECT_LE(logic.timeLast, 12 * kHour + 1);
  EXPECT_EQ(Offer::StoredTarget(), DateUtil::CurrentSecondsI() + 12 * kHour + 1);
  // And the clock put right again runs it out at the new end, once.
  o.app.AdvanceWallClock((12 * kHour + 2) * 1000);
  o.app.Step(2);
  EXPECT_EQ(logic.currIdx, 1);
}

TEST(GiftPkgLogic, CountdownTextAndColour) {
  struct Case {
    int seconds;
    const char* text;
    bool red;
  } cases[] = {{3725, "01:02:05", true},   {125, "00:02:05", true},   {7, "00:00:07", true},
               {0, "00:00:00", true},      {-5, "00:00:00", true},    {86400, "24:00:00", true},
               {86401, "24:00:01", false}, {93784, "26:03:04", false}};
  engine::Scene scene;
  engine::Text* label = scene.CreateObject("lbl")->AddComponent<engine::Text>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(GiftPkgLogic::FormatTime(c.seconds), c.text);
    GiftPkgLogic::SetUITimer(c.seconds, label);
    EXPECT_EQ(label->text(), c.text);
    EXPECT_EQ(label->color.r > 0.5f, c.red);
  }
}

TEST(GiftPkgDlg, PriceBeforeTheDiscountFromTheDevicesPrice) {
  struct Case {
    const char* price;
    const char* currency;
    const char* off;
    const char* before;  ///< null: not worked out
  } cases[] = {
      {"€2.99", "€", "-50%", "€5.99"},      // 5.98 lies above .80: rounded up to .99
      {"€1.30", "€", "-50%", "€2.60"},      // 2.60 does not
      {"₽199", "₽", "-50%", "₽398"},  // a whole price gives a whole price
      {"CHF 9.50", "CHF", "-50%", "CHF19.00"},
      {"£3.00", "£", "-50%", "£6"},
      {"€2.99", "€", "0%", "€2.99"},
      {"€2.99", "€", "20%", "€2.49"},   // a positive "discount" lowers it
      {"€", "€", "-50%", nullptr},      // no number
      {"€2,99", "€", "-50%", nullptr},  // not a number as the device should send it
      {"€2.99", "€", "half", nullptr},
      {"€2.99", "€", "-100%", nullptr},  // no price before a 100 % discount
      {"€-2.99", "€", "-50%", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.price) + " " + c.off);
    std::string before = "unchanged";
    EXPECT_EQ(GiftPkgDlg::PriceBefore(c.price, c.currency, c.off, &before), c.before != nullptr);
    EXPECT_EQ(before, c.before ? c.before : "unchanged");
  }
}
