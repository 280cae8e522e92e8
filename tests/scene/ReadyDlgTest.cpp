// The pre-match props dialog on its real layout: the rows for the player's level, free
// uses and coins; selecting, the coin reservation and its undo on close; the start that
// spends the props and hands them to the match record; the analytics events; the back key.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/Activity.h"
#include "app/CachedDialog.h"
#include "app/DialogLayout.h"
#include "app/ResAssets.h"
#include "app/Toast.h"
#include "app/UIButton.h"
#include "bridge/KestrelBridge.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/assets/Atlas.h"
#include "engine/device/Paths.h"
#include "engine/loc/Localization.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "match/SnakeData.h"
#include "meta/ReadyDlg.h"
#include "meta/ReadyItem.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"
#include "scene/ReadyLayout.h"
#include "scene/art/GameArt.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

using namespace engine;
using KestrelPlatBridge::KestrelDeviceSim;

namespace {

// Runs the props dialog in a small scene built by the fixture and checks each action in four
// places: the row's look, the coins in OwnInfo, the stored values and the match flags in
// SnakeData. Selecting changes just the first two; the start button writes the others, and closing
// takes the selection back. A test sets the level and calls Profile before Open, because the
// dialog works from the loaded profile. Rows and buttons are tapped by object name, and the
// simulator's call list gives the events in order.
constexpr int kPrice0 = ReadyLayout::kPrice[0], kPrice1 = ReadyLayout::kPrice[1];

/// A screen that records the back keys no dialog took.
class RecordingScreen : public Activity {
 public:
  // Stays 0 as long as a dialog takes the key.
  int backs = 0;
  void OnBackPressed(bool) override { ++backs; }
};

/// The game-over dialog of a replay, as far as the props dialog sees it.
class OverDlg : public CachedDialog<OverDlg> {
 public:
  // An otherwise empty dialog, since these tests ask just whether it is still showing.
  static void ShowDlg(Activity* screen) {
    Open(Template{"OverDlg",
                  [](SceneObject* p) {
                    DialogRoot r = DialogLayout::Build(p, "OverDlg", {300, 200});
                    r.root->AddComponent<OverDlg>();
                    return r.root;
                  }},
         screen);
  }
};

/// What a row looks like, as the player reads it.
enum class Look {
  Locked,      ///< lock over the card with its level, no count, not tappable
  Free,        ///< free uses: the count, the free tag
  Paid,        ///< no free use, enough coins: the price in white
  Short,       ///< no free use, too few coins: red price, grey picture, not tappable
  FreeChosen,  ///< selected with free uses: one less counted, the selected marks
  PaidChosen,  ///< selected and paid: the selected marks
};

/// The dialog's layout, screen and home hooks over a memory store, with the bridge's
/// simulator counting the analytics events and a toast layer.
class ReadyDlgTest : public ::testing::Test {
 protected:
  // The main atlas is shared by the whole process. The look for kPanel keeps the art from being
  // added and built again when it is already there.
  static void SetUpTestSuite() {
    if (Atlas::Main().Has(kPanel)) return;
    AddGameArt(Atlas::Main());
    Atlas::Main().Build();
  }
  void SetUp() override {
    // A new, empty store for each test: no coins and no uses, which the dialog treats as a new
    // player.
    Prefs::Install(std::make_unique<MemoryStore>());
    Paths::SetDataDir(dataDir.path());
    // Set up afresh, because the tests compare whole English sentences and a language left by
    // another test would fail them.
    Localization::Reset();
    Localization::SetSystemLanguage("");
    Localization::Init();
    // In place before the bridge is created, and emptied of calls that an earlier test made.
    KestrelDeviceSim::Install();
    sim().Reset();
    KestrelBridge::Create(app.scene());
    // SnakeData is a singleton, so prop flags from an earlier test would still be set. Ending a
    // match clears them.
    SnakeData::Ins().OnGameOver();

    // The two resource components hand out the layouts: ResSnake the real one of the dialog,
    // ResAssets a minimal toast with just the canvas group and the label.
    auto* res = app.scene().CreateObject("ResSnake")->AddComponent<ResSnake>();
    res->layReady = ReadyLayout::Template();
    auto* assets = app.scene().CreateObject("ResAssets")->AddComponent<ResAssets>();
    assets->layToast =
        Template{"layToast", [](SceneObject* parent) {
                   RectTransform* rt = RectTransform::Create(parent, "Toast");
                   auto* toast = rt->gameObject()->AddComponent<UIToast>();
                   toast->canvas.Reset(rt->gameObject()->AddComponent<CanvasGroup>());
                   toast->label.Reset(
                       RectTransform::Create(rt->gameObject(), "Label")->gameObject()->AddComponent<Text>());
                   return rt->gameObject();
                 }};

    Canvas* canvas = Canvas::Create(app.scene(), "Canvas");
    // The layer that dialogs are placed under; the last test checks that parent. Stretched, so it
    // covers the whole canvas.
    RectTransform* layer = RectTransform::Create(canvas->gameObject(), "DlgMgr");
    layer->StretchToParent();
    RectTransform::Create(canvas->gameObject(), "Toasts")->gameObject()->AddComponent<ToastMgr>();
    screen = app.scene().CreateObject("SnakeAct")->AddComponent<RecordingScreen>();
    screen->DlgMgr.Reset(layer->gameObject());
    coinLabel = RectTransform::Create(canvas->gameObject(), "lblCoin")->gameObject()->AddComponent<Text>();
    // The level is asked through a function, so a test can change `level` between two openings.
    // The hooks hold pointers into this fixture and are static, which is why TearDown must clear
    // them.
    ReadyDlg::home = {screen, [this] { return level; }, coinLabel, [this] { ++infoUpdates; }};
    app.Step();
  }
  // Empties the static state that would outlive the fixture: the hooks, the match flags, the
  // recorded calls and the language.
  void TearDown() override {
    ReadyDlg::home = {};
    SnakeData::Ins().OnGameOver();
    sim().Reset();
    Localization::Reset();
  }

  static KestrelDeviceSim& sim() { return KestrelDeviceSim::Ins(); }

  /// A stored profile: coins, and the free uses of each prop (empty: never stored).
  void Profile(int coins, std::vector<std::optional<int>> uses = {}) {
    StorageSnake::PutInt(StorageSnake::kCoin, coins);
    // Uses are given from prop 0 on. Props past the end of the list, or given as nullopt, are not
    // written: {0, 1} leaves the third as a new player has it, with two free uses.
    for (size_t i = 0; i < uses.size(); ++i)
      if (uses[i]) StorageSnake::PutInt(StorageSnake::ReadyPropKey(int(i)), *uses[i]);
    // Has to come after the writes, since the dialog works on the coins OwnInfo holds and not on
    // the stored ones.
    OwnInfo::Ins().Load();
  }
  /// Opens the dialog and lets its enter animation finish, so taps land where they look.
  void Open(UIDialog* over = nullptr) {
    ReadyDlg::ShowDlg([this] { ++starts; }, over);
    // Drops the calls made by the opening itself, so Events() begins with the player's first
    // action.
    sim().ClearCalls();
    app.StepSeconds(0.5);
  }
  void Tap(const char* name) {
    ASSERT_TRUE(app.Tap(name)) << name;
    app.Step();
  }
  ReadyDlg* dlg() const { return ReadyDlg::Current(); }
  ReadyItem* Row(int i) const { return dlg()->items[size_t(i)].get(); }
  /// The analytics events sent since the dialog opened.
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    // Other bridge calls are skipped; the first argument of a log call is the event's name.
    for (const auto& c : sim().Calls())
      if (c.method == "AnalysisLog") out.push_back(std::get<std::string>(c.args.at(0)));
    return out;
  }
  // -1 tells a prop that was never written from one stored with 0 uses.
  static int StoredUses(int i) { return StorageSnake::GetInt(StorageSnake::ReadyPropKey(i), -1); }

  /// Checks every part of row `i` against the look; `count` is the number shown.
  void Expect(int i, Look look, int count = 0) {
    SCOPED_TRACE("row " + std::to_string(i));
    ReadyItem& r = *Row(i);
    const bool locked = look == Look::Locked;
    const bool chosen = look == Look::FreeChosen || look == Look::PaidChosen;
    // Short belongs here too: the row asks for coins, there are just too few of them.
    const bool paid = look == Look::Paid || look == Look::Short || look == Look::PaidChosen;
    EXPECT_EQ(r.objLock->gameObject()->activeSelf(), locked);
    EXPECT_EQ(r.objLock->icon->gameObject()->activeSelf(), locked);
    // Chosen rows stay tappable, because a second tap is how a prop is given back.
    EXPECT_EQ(r.button->interactable(), look != Look::Locked && look != Look::Short);
    EXPECT_EQ(r.inUse, chosen);
    EXPECT_EQ(r.btnUse->activeSelf(), chosen);
    EXPECT_EQ(r.objUsed->activeSelf(), chosen);
    EXPECT_EQ(r.btnNum->activeSelf(), look == Look::Free);
    EXPECT_EQ(r.btnBuy->gameObject()->activeSelf(), look == Look::Paid || look == Look::Short);
    EXPECT_EQ(r.lblNum->gameObject()->activeSelf(), !locked);
    if (locked) {
      EXPECT_EQ(r.objLock->label->text(),
                "Unlocks at level " + std::to_string(ReadyItem::LockLvl[size_t(i)]));
      // A locked row shows neither count nor price, so the remaining parts have no expected state.
      return;
    }
    EXPECT_EQ(r.lblNum->text(), std::to_string(count));
    // Zero and below share the colour for none left; a stored -3 is shown as it is.
    EXPECT_EQ(r.lblNum->color, count > 0 ? ReadyItem::NumY : ReadyItem::NumN);
    EXPECT_EQ(r.prop->material, look == Look::Short ? Material::Grey : Material::Default);
    if (paid) {
      EXPECT_EQ(r.btnBuy->icon->gameObject()->activeSelf(), look == Look::Short);
      // On a chosen row the buy button is hidden, so the colour of its price does not matter.
      if (!chosen) {
        EXPECT_EQ(r.btnBuy->label->color, look == Look::Short ? ReadyItem::kShortColor : Color::White());
      }
    }
  }

  // Declared before app and so destroyed after it: the directory is still there while the app
  // shuts down.
  testing_support::TempDir dataDir;
  testing_support::TestApp app;
  // Not owned: this and coinLabel point to components in the app's scene.
  RecordingScreen* screen = nullptr;
  Text* coinLabel = nullptr;
  // High enough for the three props to be unlocked; tests about locks lower it.
  int level = 4;
  int infoUpdates = 0;
  int starts = 0;
};

}  // namespace

TEST_F(ReadyDlgTest, RowsFollowTheLevelTheFreeUsesAndTheCoins) {
  struct Case {
    const char* name;
    int level, coins;
    std::vector<std::optional<int>> uses;
    Look looks[3];
    int counts[3];
  };
  // The two coin cases sit on either side of the limit: exactly kPrice0 buys, one coin less does
  // not. A stored -3 must behave like 0 and ask for coins. Counts of locked rows are not compared.
  const Case cases[] = {
      {"level 1: every prop locked", 1, 1000, {}, {Look::Locked, Look::Locked, Look::Locked}, {}},
      {"level 3: the score bonus still locked", 3, 0, {}, {Look::Free, Look::Free, Look::Locked}, {2, 2}},
      {"a new player at level 4: two free uses each",
       4,
       0,
       {},
       {Look::Free, Look::Free, Look::Free},
       {2, 2, 2}},
      {"free uses gone, the exact price in coins",
       4,
       kPrice0,
       {0, 1},
       {Look::Paid, Look::Free, Look::Free},
       {0, 1, 2}},
      {"free uses gone, one coin short",
       4,
       kPrice0 - 1,
       {0, -3},
       {Look::Short, Look::Short, Look::Free},
       {0, -3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the opening, when the dialog takes its level.
    level = c.level;
    Profile(c.coins, c.uses);
    Open();
    for (int i = 0; i < 3; ++i) Expect(i, c.looks[i], c.counts[i]);
    EXPECT_EQ(dlg()->level, c.level);
    EXPECT_EQ(Row(0)->btnBuy->label->text(), std::to_string(kPrice0)) << "the price is the row's amount";
    dlg()->OnBtnClose();
    app.StepSeconds(0.5);
    // Emptied for the next case, since uses that a case leaves out would otherwise keep the value
    // stored here.
    Prefs::Install(std::make_unique<MemoryStore>());
  }
}

TEST_F(ReadyDlgTest, LockedAndShortRowsIgnoreTaps) {
  level = 2;  // the shield and the score bonus locked
  // Prop 0 has no free use and one coin too few, so the three rows refuse for two different
  // reasons.
  Profile(kPrice0 - 1, {0});
  Open();
  for (const char* row : {"Item0", "Item1", "Item2"}) Tap(row);
  Expect(0, Look::Short);
  Expect(1, Look::Locked);
  EXPECT_EQ(OwnInfo::Ins().coin, kPrice0 - 1);
  EXPECT_TRUE(Events().empty());
}

TEST_F(ReadyDlgTest, AFreePropCountsOneLessWhileSelectedAndTheStartStoresIt) {
  Profile(500);
  Open();
  // The count runs from 2 to 1, back to 2 and to 1 again while the store keeps nothing. The start
  // then writes that 1.
  Tap("Item0");
  Expect(0, Look::FreeChosen, 1);
  Tap("Item0");
  Expect(0, Look::Free, 2);
  Tap("Item0");
  EXPECT_EQ(StoredUses(0), -1) << "selecting stores nothing";
  Tap("BtnStart");
  EXPECT_EQ(StoredUses(0), 1);
  // Props that were not selected are not written at all, so they still count as new.
  EXPECT_EQ(StoredUses(1), -1);
  EXPECT_EQ(StoredUses(2), -1);
  EXPECT_EQ(StorageSnake::GetCoin(), 500) << "free props cost nothing";
  EXPECT_EQ(OwnInfo::Ins().coin, 500);
  EXPECT_EQ(Events(), (std::vector<std::string>{"ZReadyItemSelect0", "ZReadyItemUnSelect0",
                                                "ZReadyItemSelect0", "ZReadyStart"}));
}

TEST_F(ReadyDlgTest, CoinPropsReserveTheirPriceUntilCloseGivesItBack) {
  // No free uses, so each selection costs coins. The balance goes from 2000 to 1900, then down by
  // kPrice1, up again by 100 when the first is dropped, and down once more. Closing must return
  // both prices exactly once.
  Profile(2000, {0, 0, 0});
  Open();
  Tap("Item0");
  EXPECT_EQ(OwnInfo::Ins().coin, 2000 - kPrice0);
  // The one place that spells out an amount: it holds for a kPrice0 of 100 and has to change with
  // that price.
  EXPECT_EQ(coinLabel->text(), "1,900") << "the home label shows the reservation";
  Tap("Item1");
  EXPECT_EQ(OwnInfo::Ins().coin, 2000 - kPrice0 - kPrice1);
  Expect(0, Look::PaidChosen, 0);
  Expect(1, Look::PaidChosen, 0);
  Tap("Item0");
  EXPECT_EQ(OwnInfo::Ins().coin, 2000 - kPrice1) << "deselecting gives the price back";
  Expect(0, Look::Paid, 0);
  Tap("Item0");
  EXPECT_EQ(StorageSnake::GetCoin(), 2000) << "nothing is stored before the start";

  Tap("BtnClose");
  EXPECT_FALSE(dlg()->IsShowing());
  EXPECT_EQ(OwnInfo::Ins().coin, 2000);
  EXPECT_EQ(StorageSnake::GetCoin(), 2000);
  EXPECT_EQ(infoUpdates, 1) << "the home screen refreshes";
  EXPECT_EQ(starts, 0);
  // Just the start sets the flags, so a closed dialog gives the match nothing.
  EXPECT_FALSE(SnakeData::Ins().propMagic || SnakeData::Ins().propDun || SnakeData::Ins().propMul5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(StoredUses(i), 0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"ZReadyItemSelect0", "ZReadyItemSelect1",
                                                "ZReadyItemUnSelect0", "ZReadyItemSelect0", "ZReadyClose"}));
}

TEST_F(ReadyDlgTest, AReservationLeavesTooFewCoinsForAnotherProp) {
  // Enough for either prop but one coin short of both. With the first selected, kPrice1 - 1 coins
  // remain, so the second row must turn short at once, and be payable again when the first is
  // dropped.
  Profile(kPrice0 + kPrice1 - 1, {0, 0});
  Open();
  Expect(1, Look::Paid, 0);
  Tap("Item0");
  Expect(1, Look::Short, 0);
  Tap("Item1");
  EXPECT_FALSE(Row(1)->inUse);
  Tap("Item0");
  Expect(1, Look::Paid, 0);
}

TEST_F(ReadyDlgTest, TooFewCoinsShowTheToastAndTakeNothing) {
  Profile(kPrice1 - 1, {1, 0});
  Open();
  // The row is short and ignores taps, so the handler is called directly to reach its own check of
  // the coins.
  dlg()->OnItemCoin(1);  // what the row's tap runs once its free uses are gone
  app.Step();
  ASSERT_NE(ToastUtil::current.get(), nullptr);
  EXPECT_EQ(ToastUtil::current->label->text(), "Not enough coins");
  EXPECT_FALSE(Row(1)->inUse);
  EXPECT_EQ(OwnInfo::Ins().coin, kPrice1 - 1);
  EXPECT_TRUE(Events().empty());
  // The refused prop must not slip into the start either: no charge, and no shield in the match.
  Tap("BtnStart");
  EXPECT_EQ(StorageSnake::GetCoin(), kPrice1 - 1);
  EXPECT_FALSE(SnakeData::Ins().propDun);
}

TEST_F(ReadyDlgTest, TheStartChargesThePaidPropsOnceAndHandsTheSelectionToTheMatch) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;
    int charged;
    bool magic, dun, mul5;
  };
  const Case cases[] = {
      {"nothing selected", {}, 0, false, false, false},
      {"a free magnet and a paid shield", {"Item0", "Item1"}, kPrice1, true, true, false},
      {"the score bonus alone, paid", {"Item2"}, ReadyLayout::kPrice[2], false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::Install(std::make_unique<MemoryStore>());
    // Prop 0 keeps its two free uses; the other two have none and must be paid.
    Profile(1000, {std::nullopt, 0, 0});
    // The start of the case before set flags that nothing has cleared, because no match is played
    // here.
    SnakeData::Ins().OnGameOver();
    starts = 0;
    // Opened first and handed to the props dialog, which has to close it together with itself.
    OverDlg::ShowDlg(screen);
    Open(OverDlg::Current());
    for (const char* t : c.taps) Tap(t);
    Tap("BtnStart");
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(dlg()->IsShowing());
    EXPECT_FALSE(OverDlg::Current()->IsShowing()) << "the game-over dialog of a replay closes too";
    EXPECT_EQ(StorageSnake::GetCoin(), 1000 - c.charged);
    EXPECT_EQ(OwnInfo::Ins().coin, 1000 - c.charged);
    // One of the two free uses is spent, which leaves 1; unselected, the prop is still unwritten.
    EXPECT_EQ(StoredUses(0), c.magic ? 1 : -1);
    EXPECT_EQ(StoredUses(1), 0) << "a paid prop keeps no count";
    const SnakeData& d = SnakeData::Ins();
    EXPECT_EQ(d.propMagic, c.magic);
    EXPECT_EQ(d.propDun, c.dun);
    EXPECT_EQ(d.propMul5, c.mul5);
    EXPECT_EQ(Events().back(), "ZReadyStart");
    // Lets the closing finish before the next case opens the same dialogs.
    app.StepSeconds(0.5);
  }
  SnakeData::Ins().OnGameOver();
  EXPECT_FALSE(SnakeData::Ins().propMagic || SnakeData::Ins().propDun || SnakeData::Ins().propMul5)
      << "the match end spends them";
}

TEST_F(ReadyDlgTest, TheBackKeyAndBackgroundTapsLeaveTheDialogOpen) {
  Profile(0);
  Open();
  app.PressBack();
  app.Step(3);
  // Near the corner of the screen, away from the rows and buttons.
  app.Tap(Vec2{8, 8});
  app.StepSeconds(0.5);
  // Both are checked, since a dialog could be marked as closed while its object is still visible.
  EXPECT_TRUE(dlg()->IsShowing());
  EXPECT_TRUE(dlg()->gameObject()->activeSelf());
  EXPECT_EQ(screen->backs, 0) << "the dialog took the key";
  EXPECT_TRUE(Events().empty());
}

TEST_F(ReadyDlgTest, EveryShowingStartsWithNothingSelectedAtTheCurrentLevel) {
  Profile(0);
  Open();
  // Selected and then closed, to show that the selection is gone the next time. The level drops to
  // 2 as well, so this row must come back locked; Expect checks its inUse before it stops at the
  // lock.
  Tap("Item1");
  Tap("BtnClose");
  app.StepSeconds(0.5);
  level = 2;
  Open();
  EXPECT_EQ(ReadyDlg::Current()->gameObject()->parent(), screen->DlgMgr.get());
  Expect(0, Look::Free, 2);
  Expect(1, Look::Locked);
}
