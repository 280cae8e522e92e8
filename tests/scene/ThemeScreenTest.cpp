// The theme screen through its own buttons: what each change of the look costs, the colour
// limit, the undo of either page, buying with just enough and too few coins, the home snake
// in the bought look, a clean edit on re-entry, and the bottle upgrades' prices and top level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeRig.h"
#include "app/Toast.h"
#include "engine/assets/Atlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/CharacterHome.h"
#include "meta/CharacterTheme.h"
#include "meta/ThemeBotItem.h"
#include "meta/UITheme.h"
#include "meta/VideoCoinDlg.h"
#include "player/OwnInfo.h"
#include "player/SnakeSkin.h"
#include "player/StorageSnake.h"
#include "scene/art/GameArt.h"

using engine::Color;

namespace {

/// Long enough for the 0.15 s fade and its pause.
constexpr double kFaded = 0.5;
/// The bottle rows and the screen's coin label by their paths (the home has a lblCoin too).
#define BOTTLES "HomeCanvas/UITheme/Book/page1/"
constexpr const char* kThemeCoin = "HomeCanvas/UITheme/Coins/lblCoin";

/// The stored look every case starts from: eye 1, mouth 0, one colour, plain.
SnakeSkin StoredLook() {
  // Only the eye and the colours are set here; mouth and pattern come from Default(). The cost
  // cases rely on them being mouth 0 and plain: a tap on Mouth0 or Pattern0 counts as going back
  // to the stored look and must owe nothing.
  SnakeSkin s = SnakeSkin::Default();
  s.eye = 1;
  s.colors = {2};
  return s;
}

// The rig owns the scene, and theme and ch only point into it. They are good until the rig is
// reset or replaced, so a test that builds its own rig must fetch them again before using them.
class ThemeScreen : public ::testing::Test {
 protected:
  // Starts a new game with exactly `coins` coins and StoredLook(), then goes to the theme screen
  // by its home button. The store is filled in the rig's callback so that the app starts with it.
  // The function returns void because ASSERT_TRUE can only be used in such functions.
  void Open(int coins) {
    rig.reset();  // one game scene at a time
    rig = std::make_unique<HomeRig>(engine::Vec2i{1280, 720}, [coins] {
      HomeRig::SignedIn();
      StorageSnake::AddCoin(coins);
      StorageSnake::SetCharacter(StoredLook().ToJson());
    });
    ASSERT_TRUE(rig->app.Tap("BtnTheme"));
    rig->app.StepSeconds(kFaded);
    theme = rig->act->theme;
    ASSERT_TRUE(theme->IsShowing());
    ch = theme->character;
  }
  // Taps the named buttons in order, with one step after each so that a tap has taken effect
  // before the next one. Order matters: a tab has to come before the buttons of its page, and the
  // colour page is the one open at first.
  void TapAll(const std::vector<const char*>& names) {
    for (const char* n : names) {
      ASSERT_TRUE(rig->app.Tap(n)) << n;
      rig->app.Step();
    }
  }
  // False both when no object has this name and when the object or one of its parents is inactive.
  bool Shown(const char* name) const {
    engine::SceneObject* o = rig->app.Find(name);
    return o && o->activeInHierarchy();
  }
  // The text of the toast now on screen, or an empty string when there is none or it is hidden.
  std::string Toast() const {
    UIToast* t = ToastUtil::current.get();
    return t && t->gameObject()->activeInHierarchy() ? t->label->text() : "";
  }
  /// The video-coin offer opened for the theme screen (scene 1).
  static bool VideoCoinOffered() {
    // The dialog may be null here; it is read only after Showing() has said yes. The scene number
    // tells this offer from the home's own one, which has scene 0.
    const VideoCoinDlg* d = VideoCoinDlg::Current();
    return VideoCoinDlg::Showing() && d->scene == 1;
  }

  std::unique_ptr<HomeRig> rig;
  UITheme* theme = nullptr;
  CharacterTheme* ch = nullptr;
};

// Eye, mouth and marking are each compared with the stored look, so each owes 50 or nothing
// however often it was changed. Colours are counted by tap instead, repeats included: Color4,
// Color5, Color4 owe 3 x 50 = 150. The last case changes one of each kind, 4 x 50 = 200.
TEST_F(ThemeScreen, EachChangeCostsFiftyAndAChangeBackIsFree) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;
    int charge;
  } cases[] = {
      {"another eye", {"TabFace", "Eye3"}, 50},
      {"another eye, then the own one", {"TabFace", "Eye3", "Eye1"}, 0},
      {"two other eyes one after the other", {"TabFace", "Eye3", "Eye4"}, 50},
      {"an eye and a mouth", {"TabFace", "Eye3", "Mouth2"}, 100},
      {"a mouth and back", {"TabFace", "Mouth2", "Mouth0"}, 0},
      {"three colours, one twice", {"Color4", "Color5", "Color4"}, 150},
      {"a marking", {"Pattern3"}, 50},
      {"a marking and back", {"Pattern2", "Pattern0"}, 0},
      {"everything", {"Color7", "Pattern1", "TabFace", "Eye12", "Mouth6"}, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, so that no pending change carries over; 1000 coins are more than
    // any case owes.
    Open(1000);
    TapAll(c.taps);
    EXPECT_EQ(ch->charge(), c.charge);
    EXPECT_EQ(Shown("BtnBuy"), c.charge > 0) << "the buy button shows only while something is owed";
    if (c.charge > 0) {
      EXPECT_EQ(rig->app.TextOf("lblBuy"), std::to_string(c.charge));
    }
    EXPECT_EQ(StorageSnake::GetCoin(), 1000) << "nothing is paid before buying";
  }
}

TEST_F(ThemeScreen, ColoursJoinBehindTheStoredOnesAndTheTwentyFirstIsIgnored) {
  Open(5000);
  TapAll({"Color4", "Color5"});
  EXPECT_EQ(ch->deltaColor, (std::vector<int>{2, 4, 5}));
  // The preview wears the pattern from the head backwards.
  const ResSnake& res = *ResSnake::Ins();
  // Segment k wears colour k modulo 3, so the six segments show 2, 4, 5, 2, 4, 5.
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(ch->bodies[size_t(k)]->color, res.GetSnakeColor(ch->deltaColor[size_t(k) % 3])) << k;
  // Three colours are already in the pattern and the limit is 20, so the first 17 of these taps
  // add a colour and the last 8 must change nothing, neither the list nor the charge.
  for (int i = 0; i < 25; ++i) TapAll({"Color0"});
  EXPECT_EQ(ch->deltaColor.size(), size_t(CharacterTheme::kMaxColors));
  EXPECT_EQ(ch->chargeBody, (CharacterTheme::kMaxColors - 1) * 50) << "the stored colour costs nothing";
  EXPECT_EQ(rig->app.TextOf("lblColorCount"), "20/20");
  EXPECT_TRUE(Shown("Swatch19"));
}

TEST_F(ThemeScreen, UndoOnTheColourPageEmptiesThePatternAndOnTheFacePageReturnsTheFace) {
  Open(1000);
  // The undo acts on the page that is open, hence the return to TabColors before BtnRevoke.
  TapAll({"Color4", "Pattern2", "TabFace", "Eye5", "Mouth3", "TabColors", "BtnRevoke"});
  EXPECT_TRUE(ch->deltaColor.empty()) << "the stored colour goes too";
  EXPECT_EQ(ch->chargeBody, 0);
  EXPECT_EQ(ch->chargePattern, 0);
  EXPECT_EQ(ch->deltaPattern, SnakeSkin::Plain);
  EXPECT_TRUE(theme->patterns[0]->isOn());
  // The eye and the mouth, 50 each.
  EXPECT_EQ(ch->charge(), 100) << "the face page's changes stay";
  EXPECT_EQ(ch->bodies[3]->color, Color::White()) << "no colours: white";
  TapAll({"TabFace", "BtnRevoke"});
  EXPECT_EQ(ch->deltaEyeMouth[0], 1);
  EXPECT_EQ(ch->deltaEyeMouth[1], 0);
  EXPECT_EQ(ch->charge(), 0);
  EXPECT_FALSE(Shown("BtnBuy"));
  // The face toggles are one list, eyes first and mouths after them: eye 1 is at index 1 and mouth
  // 0 at kEyeChoices.
  EXPECT_TRUE(theme->faces[1]->isOn());
  EXPECT_TRUE(theme->faces[CharacterTheme::kEyeChoices]->isOn());
  EXPECT_EQ(ch->eye->sprite, ResSnake::Ins()->GetSnakeEye(1));
}

TEST_F(ThemeScreen, JustEnoughCoinsBuyTheLookWhichTheHomeSnakeWearsAtOnce) {
  // One colour, one marking and one eye make 150, so the balance equals the price and must still
  // be enough.
  Open(150);
  TapAll({"Color4", "Pattern3", "TabFace", "Eye3"});
  ASSERT_EQ(ch->charge(), 150);
  TapAll({"BtnBuy"});
  rig->app.StepSeconds(kFaded);
  EXPECT_EQ(StorageSnake::GetCoin(), 0);
  // The balance is also held in OwnInfo, which has to fall together with the stored one.
  EXPECT_EQ(OwnInfo::Ins().coin, 0);
  const SnakeSkin bought = SnakeSkin::FromStored(StorageSnake::GetCharacter());
  EXPECT_EQ(bought.eye, 3);
  EXPECT_EQ(bought.mouth, 0);
  EXPECT_EQ(bought.colors, (std::vector<int>{2, 4}));
  EXPECT_EQ(bought.pattern, SnakeSkin::Scales);
  EXPECT_FALSE(theme->IsShowing()) << "a purchase goes home";
  ASSERT_TRUE(rig->home->gameObject()->activeSelf());
  EXPECT_EQ(rig->app.TextOf("lblCoin"), "0");

  auto* snake = rig->app.Find("CharacterHome")->GetComponent<CharacterHome>();
  const ResSnake& res = *ResSnake::Ins();
  auto image = [&](size_t k) { return snake->bodies[k]->GetComponent<engine::UiImage>(); };
  // The two bought colours repeat along the body: 2, 4, 2.
  EXPECT_EQ(image(0)->color, res.GetSnakeColor(2));
  EXPECT_EQ(image(1)->color, res.GetSnakeColor(4));
  EXPECT_EQ(image(2)->color, res.GetSnakeColor(2));
  EXPECT_EQ(image(1)->sprite, res.GetSnakeMark(SnakeSkin::Scales));
  // The eye image is the first child of the head segment.
  EXPECT_EQ(snake->bodies[0]->GetChild(0)->GetComponent<engine::UiImage>()->sprite, res.GetSnakeEye(3));

  // Back on the screen, the edit starts clean from the bought look.
  ASSERT_TRUE(rig->app.Tap("BtnTheme"));
  rig->app.StepSeconds(kFaded);
  EXPECT_EQ(ch->deltaColor, (std::vector<int>{2, 4}));
  EXPECT_EQ(ch->charge(), 0);
  EXPECT_TRUE(theme->faces[3]->isOn());
  EXPECT_TRUE(theme->patterns[SnakeSkin::Scales]->isOn());
}

TEST_F(ThemeScreen, TooFewCoinsOfferVideoCoinsAndBuyNothing) {
  // One coin short of the 100 owed for a colour and an eye.
  Open(99);
  TapAll({"Color4", "TabFace", "Eye3", "BtnBuy"});
  EXPECT_EQ(StorageSnake::GetCoin(), 99);
  EXPECT_EQ(StorageSnake::GetCharacter(), StoredLook().ToJson());
  EXPECT_EQ(Toast(), "Not enough coins");
  EXPECT_TRUE(VideoCoinOffered());
  EXPECT_TRUE(theme->IsShowing());
  EXPECT_EQ(ch->charge(), 100) << "the edit waits for the coins";
}

TEST_F(ThemeScreen, LeavingUnpaidAndComingBackStartsACleanEdit) {
  Open(1000);
  TapAll({"Color4", "Color5", "TabFace", "Mouth4", "BtnBack"});
  rig->app.StepSeconds(kFaded);
  ASSERT_TRUE(rig->app.Tap("BtnTheme"));
  rig->app.StepSeconds(kFaded);
  EXPECT_EQ(ch->deltaColor, (std::vector<int>{2})) << "the stored colours once, nothing pending";
  EXPECT_EQ(ch->charge(), 0);
  EXPECT_FALSE(Shown("BtnBuy"));
}

TEST_F(ThemeScreen, ALookStoredBeforeMarkingsOpensPlainAndIsBoughtWithOne) {
  // Open() would store a look that has a pattern, so this test builds its own rig. The record
  // below has no pattern field and must load as plain; the 50 coins pay for exactly one marking.
  rig = std::make_unique<HomeRig>(engine::Vec2i{1280, 720}, [] {
    HomeRig::SignedIn();
    StorageSnake::AddCoin(50);
    StorageSnake::SetCharacter(R"({"level":0,"eye":4,"mouth":2,"colors":[1,9],"nodes":["Skin1"]})");
  });
  ASSERT_TRUE(rig->app.Tap("BtnTheme"));
  rig->app.StepSeconds(kFaded);
  theme = rig->act->theme;
  ch = theme->character;
  EXPECT_TRUE(theme->patterns[0]->isOn());
  EXPECT_EQ(ch->deltaColor, (std::vector<int>{1, 9}));
  TapAll({"Pattern1", "BtnBuy"});
  // Read without waiting for the fade: the purchase is stored within the step after the tap.
  const SnakeSkin bought = SnakeSkin::FromStored(StorageSnake::GetCharacter());
  EXPECT_EQ(bought.pattern, SnakeSkin::Stripes);
  EXPECT_EQ(bought.eye, 4);
  EXPECT_EQ(bought.colors, (std::vector<int>{1, 9}));
}

TEST_F(ThemeScreen, BottleLevelsCostTheirPricesInTheirOwnOrderUpToLevelTen) {
  // 62500 coins, the sum of the ten prices, so the last upgrade leaves exactly 0.
  const int total = 500 + 1000 + 5000 + 1500 + 5000 + 2000 + 10000 + 2500 + 15000 + 20000;
  Open(total);
  ASSERT_TRUE(rig->app.Tap("TabBottles"));
  rig->app.Step();
  ThemeBotItem* radar = nullptr;
  for (const auto& b : theme->bots)
    if (b->id == FoodId::BotRadar) radar = b.get();
  ASSERT_NE(radar, nullptr);
  EXPECT_FALSE(radar->progress->gameObject()->activeSelf()) << "no bar at level 0";
  EXPECT_FALSE(Shown("BtnRevoke")) << "nothing to undo on this page";
  // The price at index n leads from level n to n + 1. The prices do not simply rise (level 3 costs
  // 5000, level 4 only 1500), so the order of this list must be kept.
  const int prices[] = {500, 1000, 5000, 1500, 5000, 2000, 10000, 2500, 15000, 20000};
  int coins = total;
  for (int lvl = 0; lvl < 10; ++lvl) {
    SCOPED_TRACE(lvl);
    EXPECT_EQ(radar->lblCharge->text(), std::to_string(prices[lvl]));
    ASSERT_TRUE(rig->app.Tap(BOTTLES "BotRadar/BtnUpgrade"));
    rig->app.Step();
    coins -= prices[lvl];
    EXPECT_EQ(StorageSnake::GetCoin(), coins);
    EXPECT_EQ(StorageSnake::GetBotLvl(FoodId::BotRadar, 0), lvl + 1);
    EXPECT_EQ(radar->lblLvl->text(), std::to_string(lvl + 1));
    EXPECT_FLOAT_EQ(radar->progress->fillAmount, float(lvl + 1) / 10);
    EXPECT_EQ(rig->app.TextOf(kThemeCoin), CoinEnglish::Ins().GetBankCoin(coins));
  }
  EXPECT_EQ(coins, 0);
  EXPECT_EQ(radar->lblCharge->text(), "20000") << "the top level shows the last price";
  // With 50000 coins the last price of 20000 could be paid again, so the refusal below can come
  // only from the level.
  StorageSnake::AddCoin(50000);
  theme->InfoUpdate();
  ASSERT_TRUE(rig->app.Tap(BOTTLES "BotRadar/BtnUpgrade"));
  rig->app.Step();
  EXPECT_EQ(Toast(), "Max level");
  EXPECT_EQ(StorageSnake::GetCoin(), 50000);
  EXPECT_EQ(StorageSnake::GetBotLvl(FoodId::BotRadar, 0), 10);
  EXPECT_EQ(StorageSnake::GetBotLvl(FoodId::BotMagnetic, 0), 0) << "one bottle at a time";
}

TEST_F(ThemeScreen, ABottleLevelWithTooFewCoinsOffersVideoCoins) {
  // Three stored levels make the next price the fourth one, 1500, and 1499 coins are one too few.
  // The test works by object paths and the store alone, so theme and ch stay null.
  rig = std::make_unique<HomeRig>(engine::Vec2i{1280, 720}, [] {
    HomeRig::SignedIn();
    StorageSnake::AddCoin(1499);
    for (int i = 0; i < 3; ++i) StorageSnake::AddBotLvl(FoodId::BotAgility);
  });
  ASSERT_TRUE(rig->app.Tap("BtnTheme"));
  rig->app.StepSeconds(kFaded);
  ASSERT_TRUE(rig->app.Tap("TabBottles"));
  rig->app.Step();
  EXPECT_EQ(rig->app.TextOf(BOTTLES "BotAgility/Price/lblCharge"), "1500") << "level 3 to 4";
  ASSERT_TRUE(rig->app.Tap(BOTTLES "BotAgility/BtnUpgrade"));
  rig->app.Step();
  EXPECT_EQ(StorageSnake::GetCoin(), 1499);
  EXPECT_EQ(StorageSnake::GetBotLvl(FoodId::BotAgility, 0), 3);
  EXPECT_EQ(Toast(), "Not enough coins");
  EXPECT_TRUE(VideoCoinOffered());
}

}  // namespace
