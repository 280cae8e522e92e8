// The profile, the rating prompt and the exit question over the real game scene: the
// records and level the profile shows, nicknames of every kind typed into it, the rating's
// once-a-day rule at its boundary and its two answers, and leaving a match, which records
// nothing of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HomeRig.h"
#include "app/Toast.h"
#include "arena/SnakeObj.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/loc/Localization.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/SnakeGame.h"
#include "meta/ExitGameDlg.h"
#include "meta/OwnInfoDlg.h"
#include "meta/RateStarActor.h"
#include "meta/RateUsDlg.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"
#include "scene/art/SettingsArt.h"

using engine::Text;

namespace {

// Drives the profile, the rating prompt and the exit question with simulated taps, keys and time
// on a HomeRig, then compares what the screens show with what StorageSnake holds. The callable
// given to a rig seeds the store, so that the home screen and OwnInfo come up with those values.
// Time moves only when a test steps the app, so each opening, closing or delayed action needs its
// step before it is checked. The wall clock is separate: the rating tests freeze it and set it by
// hand.
constexpr double kSettled = 0.4;
// 24 × 60 × 60 × 1000 milliseconds, the unit of the frozen wall clock.
constexpr int64_t kDayMs = 86'400'000;

// Checks with EXPECT, since the ASSERT macros return without a value and cannot stand in a
// function that returns a reference.
OwnInfoDlg& OpenProfile(HomeRig& rig) {
  EXPECT_TRUE(rig.app.Tap("BtnInfo"));
  rig.app.StepSeconds(kSettled);
  EXPECT_TRUE(OwnInfoDlg::Showing());
  return *OwnInfoDlg::Current();
}

/// Types into the profile's name field as a player does: a tap, the text, Enter. Text that
/// no keyboard delivers (line breaks, broken bytes) is handed to the field directly.
void TypeNick(HomeRig& rig, OwnInfoDlg& dlg, const std::string& text) {
  // The tap goes to the centre of the field's own rectangle, so the helper does not depend on
  // where the layout places it. The step after it lets the focus arrive before it is checked.
  engine::InputField& field = *dlg.lblNick.get();
  rig.app.Tap(field.gameObject()->GetComponent<engine::RectTransform>()->ScreenCenter());
  rig.app.Step();
  // A failure here leaves just this helper, so the calling test still runs its own checks.
  ASSERT_TRUE(field.isFocused());
  // Sets the whole text at once, replacing the device's name that a fresh profile shows, and
  // leaves the edit open. Enter is what ends it and hands the name on.
  field.SetText(text);
  rig.app.PressKey(engine::Key::Enter);
  rig.app.Step();
}

/// The label's drawn text fits its box on one line.
std::string Misfit(HomeRig& rig, const Text& t) {
  // Drawn first, so that the size read below belongs to the text the label holds now.
  rig.app.Render();
  const engine::Rect box = t.rectTransform()->ScreenRect();
  const engine::Vec2i px = t.pixelSize();
  // The text size is in whole pixels and the box is not, so half a pixel of rounding is let
  // through: 30 px fit a box of 29.6 (limit 30.1) but not one of 29.4 (limit 29.9).
  if (float(px.x) > box.w + 0.5f || float(px.y) > box.h + 0.5f)
    return "\"" + t.text() + "\" is " + std::to_string(px.x) + "x" + std::to_string(px.y) + " px in " +
           std::to_string(int(box.w)) + "x" + std::to_string(int(box.h));
  // Empty means it fits. Callers compare with "", so a failure prints the text and both sizes.
  return "";
}

}  // namespace

TEST(OwnInfoDlg, ShowsTheStoredRecordsAndTheLevelAsTheHomeScreenShowsIt) {
  HomeRig rig({1280, 720}, [] {
    HomeRig::SignedIn();
    StorageSnake::SetMaxScore(12345);
    // 3725 s is 1 × 3600 + 2 × 60 + 5, shown as 1h2m5s. The 65 s of play time below show as 1m5s,
    // with no part for the zero hours.
    StorageSnake::SetMaxSurvival(3725);
    StorageSnake::AddPlayTime(65);
    StorageSnake::AddKillers(42);
    StorageSnake::AddPlayNum(6);  // one short of the gift pack offer, which would cover the home
    StorageSnake::AddGameExp(130);
  });
  OwnInfoDlg& dlg = OpenProfile(rig);
  EXPECT_EQ(dlg.lblMaxScore->text(), "12345");
  EXPECT_EQ(dlg.lblSurvival->text(), "1h2m5s");
  EXPECT_EQ(dlg.lblPlayTime->text(), "1m5s");
  EXPECT_EQ(dlg.lblKill->text(), "42");
  EXPECT_EQ(dlg.lblPlayNum->text(), "6");
  // Compared with the home label and not with a number, so the experience needed for a level can
  // change without touching this test. The check against "0" keeps two unfilled labels from
  // passing as equal.
  EXPECT_EQ(dlg.lblLvl->text(), rig.home->lblLvl->text());
  EXPECT_NE(dlg.lblLvl->text(), "0");
  EXPECT_FLOAT_EQ(dlg.lvlProgress->fillAmount, rig.home->lvlProgress->fillAmount);
  EXPECT_EQ(dlg.lblNick->text(), "Test Phone 7") << "the device's name until one is entered";
}

// Follows each name the whole way: the field, OwnInfo, the store, the home label, and the field
// again when the profile is reopened. Each stage must hold the same kept text.
TEST(OwnInfoDlg, ANicknameOfAnyKindIsStoredSafelyAndShownOnOneLineThatFits) {
  struct Case {
    const char* what;
    std::string typed;
    std::string kept;
  };
  // Has to stay longer than kNickMax for its case to mean anything. W is a wide letter, so the
  // shortened name also tries the width of the labels.
  const std::string longName(60, 'W');
  // Accents stay separate code points, as typed, and are not merged with their letters. In the
  // broken case 0xFF and 0xFE occur nowhere in UTF-8 and 0xC3 opens a two-byte sequence that never
  // ends, so just "ok" remains.
  const Case cases[] = {
      {"Cyrillic", "Ёжик в тумане", "Ёжик в тумане"},
      {"Chinese", "小龙", "小龙"},
      {"right to left", "שלום", "שלום"},
      {"emoji", "\xF0\x9F\x90\x8D\xF0\x9F\x94\xA5 Cobra", "\xF0\x9F\x90\x8D\xF0\x9F\x94\xA5 Cobra"},
      {"combining accents", "Zoe\xCC\x81 Ren\xCC\x81", "Zoe\xCC\x81 Ren\xCC\x81"},
      {"only spaces", "     ", "     "},
      {"empty", "", ""},
      {"longer than the field", longName, std::string(OwnInfo::kNickMax, 'W')},
      {"line breaks and tabs", "Top\nSnake\t1", "TopSnake1"},
      {"broken UTF-8", "\xFF\xFEok\xC3", "ok"},
      {"quotes and SQL", "'); DROP TABLE kv;--\"", "'); DROP TABLE kv;--\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A rig for each case, so a name from the case before cannot satisfy the checks.
    HomeRig rig({1280, 720}, HomeRig::SignedIn);
    OwnInfoDlg& dlg = OpenProfile(rig);
    TypeNick(rig, dlg, c.typed);
    EXPECT_EQ(OwnInfo::Ins().nick, c.kept);
    EXPECT_EQ(StorageSnake::GetNick(), c.kept);
    // The field keeps it to one line that fits; an empty one shows its hint instead.
    EXPECT_EQ(Misfit(rig, *dlg.lblNick->textComponent.get()), "");
    // Five spaces count as a name, so the hint stays hidden for them and shows just for the empty
    // string.
    EXPECT_EQ(dlg.lblNick->placeholder->enabled(), c.kept.empty());
    rig.app.PressBack();
    rig.app.StepSeconds(kSettled);
    EXPECT_FALSE(OwnInfoDlg::Showing());
    EXPECT_EQ(rig.home->lblNick->text(), c.kept);
    EXPECT_EQ(Misfit(rig, *rig.home->lblNick.get()), "");
    // Shown again, the field holds the stored name.
    OwnInfoDlg& again = OpenProfile(rig);
    EXPECT_EQ(again.lblNick->text(), c.kept);
  }
}

TEST(OwnInfoDlg, ATypedNameIsThePlayersNameInTheNextMatch) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  OwnInfoDlg& dlg = OpenProfile(rig);
  TypeNick(rig, dlg, "Ёжик 🐍");
  rig.app.PressBack();
  rig.app.StepSeconds(kSettled);
  rig.home->StartMatch(PlayMold::Endless);
  // Gives the match time to start and fill its leaderboard before the rows are read.
  rig.app.StepSeconds(2);
  // The leaderboard always holds the player's own row: "rank.name".
  const std::string own = ".Ёжик 🐍";
  int rows = 0;
  for (int r = 0; r < 12; ++r) {
    const std::string text = rig.app.TextOf("Row" + std::to_string(r));
    // Compares the end of the row, since the rank in front varies: "3.Ёжик 🐍" counts. The row must
    // be longer than the suffix, so one without a rank does not.
    rows += text.size() > own.size() && text.compare(text.size() - own.size(), own.size(), own) == 0;
  }
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(rig.app.TextOf("SelfNick"), "Ёжик 🐍") << "over the player's head";
}

TEST(OwnInfoDlg, ANameStillBeingTypedIsSavedWhenTheProfileCloses) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  OwnInfoDlg& dlg = OpenProfile(rig);
  engine::InputField& field = *dlg.lblNick.get();
  rig.app.Tap(field.gameObject()->GetComponent<engine::RectTransform>()->ScreenCenter());
  rig.app.Step();
  // More than the 12 characters of "Test Phone 7", so the field is surely empty; the surplus
  // presses must do no harm.
  for (int i = 0; i < 20; ++i) rig.app.PressKey(engine::Key::Backspace);
  rig.app.TypeText("Nova");
  rig.app.Step();
  // Still focused and without an Enter, so the name can reach the store only through the closing
  // below.
  ASSERT_TRUE(field.isFocused());
  rig.app.PressBack();
  rig.app.StepSeconds(kSettled);
  EXPECT_EQ(StorageSnake::GetNick(), "Nova");
  EXPECT_EQ(rig.home->lblNick->text(), "Nova");
}

// Stored names are cleaned when they are read, not just when they are typed, so a value that came
// by another way cannot break a label.
TEST(OwnInfo, ANameStoredByHandWithALineBreakReachesTheScreensOnOneLine) {
  HomeRig rig({1280, 720}, [] {
    HomeRig::SignedIn();
    StorageSnake::SetNick("Two\nLines\x01");
  });
  EXPECT_EQ(OwnInfo::Ins().nick, "TwoLines");
  EXPECT_EQ(rig.home->lblNick->text(), "TwoLines");
  EXPECT_EQ(StorageSnake::GetNick(), "Two\nLines\x01") << "the store is left as it was";
}

TEST(OwnInfo, OddNicknamesSurviveTheFileStoreAndAReopen) {
  testing_support::TempDir dir;
  // The names share one directory and overwrite each other. The empty one follows the spaces, so a
  // store that skipped empty values would give back the five spaces and fail.
  const std::string names[] = {"Ёжик 🐍", "'); DROP TABLE kv;--", "     ", "",
                               std::string(OwnInfo::kNickMax, 'x')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::Prefs::Install(engine::SqliteStore::Open(dir.path()));
    StorageSnake::SetNick(name);
    // Takes the first store out before the second opens the same directory, so the name read back
    // has to come from the file.
    engine::Prefs::Install(nullptr);
    engine::Prefs::Install(engine::SqliteStore::Open(dir.path()));
    EXPECT_EQ(StorageSnake::GetNick(), name);
    engine::Prefs::Install(nullptr);
  }
}

namespace {
/// Noon, local time, on a day with no clock change around it.
constexpr int64_t kNoon = 1'773'144'000'000;  // 2026-03-10T12:00:00Z

// A signed-in home with the wall clock stopped at kNoon. The clock is shared by the whole process,
// so the destructor sets it going again for the tests that follow.
struct RateRig {
  HomeRig rig{{1280, 720}, [] {
                HomeRig::SignedIn();
                engine::WallClock::Freeze(kNoon);
              }};
  ~RateRig() { engine::WallClock::Reset(); }
};
}  // namespace

TEST(RateUsDlg, IsOfferedAtMostOnceADayToTheMillisecond) {
  RateRig r;
  RateUsDlg::ShowDlg();
  EXPECT_TRUE(RateUsDlg::Showing()) << "never offered before";
  EXPECT_EQ(StorageSnake::GetRateTip(), kNoon);
  // Closed before the loop, so that Showing() there tells of a new offer and not of this one.
  RateUsDlg::Current()->Dismiss();
  r.rig.app.StepSeconds(kSettled);
  struct Step {
    int64_t after;
    bool offered;
  };
  // The steps share one rig and its stored time. The limit is exclusive: exactly kHoldBackMs after
  // the offer is still too early, one millisecond more is enough. The step that is offered comes
  // last because it moves the stored time.
  for (const Step& s :
       {Step{0, false}, Step{RateUsDlg::kHoldBackMs, false}, Step{RateUsDlg::kHoldBackMs + 1, true}}) {
    SCOPED_TRACE(s.after);
    engine::WallClock::Freeze(kNoon + s.after);
    RateUsDlg::ShowDlg();
    EXPECT_EQ(RateUsDlg::Showing(), s.offered);
    // A refused call leaves the time alone. Were it to write, frequent calls would push the next
    // offer back for ever.
    EXPECT_EQ(StorageSnake::GetRateTip(), s.offered ? kNoon + s.after : kNoon);
  }
  // Closed without rating: nothing is stored, so it comes back a day later.
  RateUsDlg::Current()->Dismiss();
  EXPECT_FALSE(StorageSnake::GetRateStar());
  // Counts from the second offer, at kNoon + kHoldBackMs + 1. It relies on kHoldBackMs being
  // shorter than a full day.
  engine::WallClock::Freeze(kNoon + RateUsDlg::kHoldBackMs + 1 + kDayMs);
  RateUsDlg::ShowDlg();
  EXPECT_TRUE(RateUsDlg::Showing());
}

TEST(RateUsDlg, IsNeverOfferedAfterARatingNorInBuildsThatMayNotAsk) {
  {
    RateRig r;
    StorageSnake::SetRateStar();
    // Thirty days on, the hold-back has long run out, so the stored rating alone must keep the
    // dialog away.
    engine::WallClock::Freeze(kNoon + 30 * kDayMs);
    RateUsDlg::ShowDlg();
    EXPECT_FALSE(RateUsDlg::Showing());
  }
  RateRig r;
  // The identifier is static and outlives the rig, so it is kept here and put back at the end.
  const std::string id = engine::DeviceInfo::ApplicationIdentifier();
  engine::DeviceInfo::SetApplicationIdentifier("com.glowcoil.snake.huawei");
  RateUsDlg::ShowDlg();
  EXPECT_FALSE(RateUsDlg::Showing());
  // No offer was made, so no time is noted; the zero also shows that the hold-back was not the
  // reason for the refusal.
  EXPECT_EQ(StorageSnake::GetRateTip(), 0);
  engine::DeviceInfo::SetApplicationIdentifier(id);
}

TEST(RateUsDlg, EachStarLightsTheStarsUpToIt) {
  RateRig r;
  RateUsDlg::ShowDlg();
  RateStarActor& stars = *RateUsDlg::Current()->rate.get();
  // Tapped out of order, so each tap must dim what an earlier one lit.
  for (int n : {5, 1, 4, 2, 3}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(r.rig.app.Tap("Star" + std::to_string(n)));
    r.rig.app.Step();
    EXPECT_EQ(stars.rate, n);
    // Stars are named from 1 and stored from 0. After the taps 5 and 1, stars 2 to 5 must be dark
    // again.
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(stars.stars[size_t(k - 1)]->sprite, k <= n ? stars._light : stars.dark) << "star " << k;
  }
}

TEST(RateUsDlg, ThreeStarsAreThankedFourOpenTheStorePageAndNoneDoesNothing) {
  struct Case {
    int stars;
    bool toast, storePage;
  };
  // Three and four are the two sides of the limit between thanks and the store page. With no star
  // chosen the button leaves the dialog open and stores nothing.
  for (const Case& c : {Case{0, false, false}, Case{3, true, false}, Case{4, false, true}}) {
    SCOPED_TRACE(c.stars);
    RateRig r;
    RateUsDlg::ShowDlg();
    // Cleared after the opening, so the counts below cover just the answer.
    HomeRig::Sim().ClearCalls();
    if (c.stars > 0) {
      ASSERT_TRUE(r.rig.app.Tap("Star" + std::to_string(c.stars)));
    }
    r.rig.app.Step();
    ASSERT_TRUE(r.rig.app.Tap("BtnRate"));
    r.rig.app.Step();
    EXPECT_EQ(RateUsDlg::Showing(), c.stars == 0);
    EXPECT_EQ(StorageSnake::GetRateStar(), c.stars > 0);
    EXPECT_EQ(HomeRig::Sim().CallCount("AppStar"), c.storePage ? 1 : 0);
    const auto events = HomeRig::Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "AppRate"), c.stars > 0 ? 1 : 0);
    const UIToast* toast = ToastUtil::current.get();
    EXPECT_EQ(toast != nullptr, c.toast);
    if (toast) {
      EXPECT_EQ(toast->label->text(), engine::Localization::Translate("ToastRateSubmit"));
    }
  }
}

namespace {
/// A match started from the home screen, running.
SnakeGame& StartMatch(HomeRig& rig) {
  // Goes through the home screen as a player would, then waits until the match has left its
  // starting phase.
  rig.home->StartMatch(PlayMold::Endless);
  rig.app.StepSeconds(1.5);
  SnakeGame& game = *SnakeGame::Ins();
  EXPECT_EQ(game.status, GameStatus::Playing);
  return game;
}

std::vector<std::string> Records() {
  return {std::to_string(StorageSnake::GetPlayNum(-1)), std::to_string(StorageSnake::GetMaxScore(-1)),
          std::to_string(StorageSnake::GetMaxSurvival(-1)), std::to_string(StorageSnake::GetPlayTime(-1)),
          std::to_string(StorageSnake::GetGameExp(-1))};
}
}  // namespace

TEST(ExitGameDlg, LeavingARunningMatchGoesHomeAndRecordsNothingOfIt) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  // Taken before the match starts, so anything written at its start would show as a difference
  // too.
  const auto before = Records();
  SnakeGame& game = StartMatch(rig);
  // A score that would become a record if the match counted; the three seconds after it add
  // survival and play time as well.
  game.character->score = 5000;
  rig.app.StepSeconds(3);
  HomeRig::Sim().ClearCalls();
  ASSERT_TRUE(rig.app.Tap("BtnBack"));
  rig.app.StepSeconds(kSettled);
  ASSERT_TRUE(ExitGameDlg::Showing());
  ASSERT_TRUE(rig.app.Tap("BtnLeave"));
  EXPECT_FALSE(ExitGameDlg::Current()->gameObject()->activeSelf()) << "hidden at once, not faded";
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertBannerHide"), 1);
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertInterstitialShow"), 0) << "the advert waits a second";
  const auto events = HomeRig::Events();
  // The event is sent although the records stay untouched.
  EXPECT_EQ(std::count(events.begin(), events.end(), "GameOver"), 1);
  // Just past the one-second wait, so the advert is due by now, and once only.
  rig.app.StepSeconds(1.1);
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertInterstitialShow"), 1);
  EXPECT_TRUE(rig.home->gameObject()->activeInHierarchy());
  EXPECT_EQ(game.status, GameStatus::Waiting);
  EXPECT_EQ(Records(), before);
}

TEST(ExitGameDlg, AConfirmationAfterTheMatchEndedOnlyClosesTheQuestion) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  SnakeGame& game = StartMatch(rig);
  game.OnBtnBack();
  rig.app.StepSeconds(kSettled);
  ASSERT_TRUE(ExitGameDlg::Showing());
  // The snake died meanwhile: the match is over, its dialogs follow.
  game.status = GameStatus::GameOver;
  HomeRig::Sim().ClearCalls();
  // Called directly, as the button would. It has to look at the match's status again, because that
  // can change while the question is open.
  ExitGameDlg::Current()->OnBtnSure();
  EXPECT_FALSE(ExitGameDlg::Showing());
  // Longer than the advert's one-second wait, so a delayed one would have been caught.
  rig.app.StepSeconds(1.5);
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertBannerHide"), 0);
  EXPECT_EQ(HomeRig::Sim().CallCount("AdvertInterstitialShow"), 0);
  EXPECT_FALSE(rig.home->gameObject()->activeInHierarchy()) << "no way home was started";
  // Nor does the question open while no match is played.
  ExitGameDlg::ShowDlg();
  EXPECT_FALSE(ExitGameDlg::Showing());
}
