// The settings dialog and the language list over the real home screen: every switch stored
// and applied as it is tapped and shown from the store when the dialog is made again, tabs
// that store nothing, the arena floor and the food look applied at once, and a language
// picked from the list relabelling the open dialogs and the home screen while the list
// stays open.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "HomeRig.h"
#include "app/ResLang.h"
#include "engine/assets/Atlas.h"
#include "engine/loc/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "match/RenderBody.h"
#include "match/RenderMap.h"
#include "match/ResSnake.h"
#include "match/SnakeViews.h"
#include "match/TipToast.h"
#include "match/UIJoystick.h"
#include "meta/LangSelectDlg.h"
#include "meta/SettingDlg.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"
#include "scene/SceneHud.h"
#include "scene/art/GameArt.h"

using engine::Localization;
using engine::SceneObject;
using engine::Text;
using engine::Toggle;

namespace {

/// Long enough for a dialog's enter or exit animation to end.
constexpr double kSettled = 0.4;

// Taps the centre of the object's rectangle and not a name, so it can tell apart rows and switches
// that share one. The frame afterwards lets the tap take effect. A null object fails the test but
// returns only from here.
void TapOn(HomeRig& rig, SceneObject* o) {
  ASSERT_NE(o, nullptr);
  rig.app.Tap(o->GetComponent<engine::RectTransform>()->ScreenCenter());
  rig.app.Step();
}

// Needs the home screen in front, with BtnSet in reach. The reference holds only while this dialog
// exists: after CheckDestroy the dialog must be opened again and the new reference used.
SettingDlg& OpenSettings(HomeRig& rig) {
  rig.app.Tap("BtnSet");
  rig.app.StepSeconds(kSettled);
  EXPECT_TRUE(SettingDlg::Showing());
  return *SettingDlg::Current();
}

/// The first object named `name` at or below `o`.
SceneObject* Below(SceneObject* o, const std::string& name) {
  // Depth first, the object itself before its children. Hidden objects are found too, since
  // nothing here looks at whether they are active.
  if (o->name() == name) return o;
  for (int i = 0; i < o->childCount(); ++i)
    if (SceneObject* f = Below(o->GetChild(i), name)) return f;
  return nullptr;
}

/// The label of a switch (its second child's text).
Text* SwitchLabel(const Toggle& t) { return t.gameObject()->GetChild(1)->GetComponentInChildren<Text>(); }

// Alpha is left out, so a faded label still matches. The small tolerance absorbs float rounding.
bool SameColor(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

/// What a switch stores, read back from the store, and what the game applies from it.
struct SwitchCase {
  // Names the case in the failure trace and in the check on the other switches.
  const char* name;
  // A pointer to the member and not to a toggle, because each case uses two dialogs in turn: the
  // same entry finds the switch in the first one and in the one made after it.
  engine::Handle<Toggle> SettingDlg::*toggle;
  // Reads the store afresh at each call. Values are compared as text so that volumes and flags fit
  // one table.
  std::function<std::string()> stored;
  std::string onValue, offValue;
  std::function<std::string(HomeRig&)> applied;  ///< what the game does with it now
};

// Volumes become whole hundredths, so 0.2f reads "20" despite float error, and an unset volume
// read with -1 as its default gives "-100".
std::string Num(float v) { return std::to_string(int(std::lround(v * 100))); }

/// "1" when a tip asked of the HUD shows, else "0".
std::string TipShows(HomeRig& rig) {
  // The toast is hidden first so that one left from before cannot count, then a kill tip is asked
  // for and the toast is looked at. It is hidden again at the end, so the helper can be called
  // repeatedly.
  SceneHud& hud = *rig.scene->hud;
  hud.tipToast->gameObject()->SetActive(false);
  hud.TipKill();
  const bool shown = hud.tipToast->gameObject()->activeSelf();
  hud.tipToast->gameObject()->SetActive(false);
  return shown ? "1" : "0";
}

}  // namespace

TEST(SettingDlg, AFirstStartStoresTheQuietMusicVolumeAndShowsMusicOn) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  // The default passed in is 1, so reading 0.2 proves that the start really stored a value.
  EXPECT_FLOAT_EQ(StorageSnake::GetMusicVol(1), 0.2f);
  EXPECT_FLOAT_EQ(SoundMgr::MusicVol(), 0.2f);
  SettingDlg& dlg = OpenSettings(rig);
  // A switch counts as on for any volume that is not silent, not just for full volume.
  EXPECT_TRUE(dlg.setMusic->isOn());
  EXPECT_TRUE(SameColor(SwitchLabel(*dlg.setMusic.get())->color, SettingDlg::colorY));
}

TEST(SettingDlg, EverySwitchIsStoredAndAppliedAtOnceAndShownAgainFromTheStore) {
  // The flags are read with true as the default, so an off value can only come from the store.
  // Music goes back to 20 and not to 100, because its on position stands for the quiet volume.
  const SwitchCase cases[] = {
      {"music", &SettingDlg::setMusic, [] { return Num(StorageSnake::GetMusicVol(1)); }, "20", "0",
       [](HomeRig&) { return Num(SoundMgr::MusicVol()); }},
      {"sound", &SettingDlg::setSound, [] { return Num(StorageSnake::GetSoundVol(1)); }, "100", "0",
       [](HomeRig&) { return Num(SoundMgr::SoundVol()); }},
      {"tips", &SettingDlg::setInterface, [] { return std::to_string(StorageSnake::GetOptInterface(true)); },
       "1", "0", TipShows},
      {"glow", &SettingDlg::setOverlay, [] { return std::to_string(StorageSnake::GetOptOverlay(true)); }, "1",
       "0", [](HomeRig&) { return std::to_string(RenderBody::glowEffects); }},
      {"joystick", &SettingDlg::setJoystick,
       [] { return std::to_string(StorageSnake::GetOptJoystick(true)); }, "1", "0",
       [](HomeRig&) { return std::to_string(UIJoystick::floating); }},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new home screen for each case, so that each one begins with every switch on, as the
    // assertion below requires.
    HomeRig rig({1280, 720}, HomeRig::SignedIn);
    SettingDlg& dlg = OpenSettings(rig);
    // The parentheses are needed: `.*` binds less tightly than a call, so without them get() would
    // be applied to the member pointer and not to the handle it selects.
    Toggle& t = *(dlg.*c.toggle).get();
    ASSERT_TRUE(t.isOn());
    TapOn(rig, t.gameObject());
    EXPECT_FALSE(t.isOn());
    EXPECT_EQ(c.stored(), c.offValue);
    EXPECT_EQ(c.applied(rig), c.offValue);
    EXPECT_TRUE(SameColor(SwitchLabel(t)->color, SettingDlg::colorN));
    // The other switches kept their values.
    for (const SwitchCase& other : cases)
      if (&other != &c) {
        // Catches a switch wired to a neighbour's key, which its own checks alone might miss.
        EXPECT_EQ(other.stored(), other.onValue) << other.name;
      }

    // Made anew (as after a restart), the dialog shows what was stored.
    SettingDlg::CheckDestroy();
    // From here on `dlg` and `t` belong to the destroyed dialog and must not be used; the checks
    // below go through `again` and `t2`.
    rig.app.Step();
    SettingDlg& again = OpenSettings(rig);
    Toggle& t2 = *(again.*c.toggle).get();
    EXPECT_FALSE(t2.isOn());
    EXPECT_TRUE(SameColor(SwitchLabel(t2)->color, SettingDlg::colorN));
    // Besides testing the way back, this leaves the static glow and joystick flags on for the next
    // case.
    TapOn(rig, t2.gameObject());
    EXPECT_EQ(c.stored(), c.onValue) << "switched on again, not the earlier value";
    EXPECT_EQ(c.applied(rig), c.onValue);
  }
}

TEST(SettingDlg, ChangingTabsShowsOnePageAndStoresNothing) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  SettingDlg& dlg = OpenSettings(rig);
  auto snapshot = [] {
    // The defaults are values the dialog would not store, such as -1, and the last two entries ask
    // whether the key exists at all. A tab that merely wrote out a setting's current default would
    // therefore still change the snapshot.
    return std::vector<std::string>{Num(StorageSnake::GetMusicVol(-1)),
                                    Num(StorageSnake::GetSoundVol(-1)),
                                    std::to_string(StorageSnake::GetOptBG(-1)),
                                    std::to_string(StorageSnake::GetOptFace(-1)),
                                    std::to_string(StorageSnake::GetOptInterface(false)),
                                    std::to_string(engine::Prefs::HasKey(StorageSnake::kOptOverlay)),
                                    std::to_string(engine::Prefs::HasKey(StorageSnake::kOptJoystick))};
  };
  const auto before = snapshot();
  // The first tab comes last, so that its tap is a real change from page 3 and not a tap on the
  // page already showing.
  const std::pair<Toggle*, int> tabs[] = {{dlg.tg2.get(), 2}, {dlg.tg3.get(), 3}, {dlg.tg1.get(), 1}};
  for (auto [tab, page] : tabs) {
    TapOn(rig, tab->gameObject());
    EXPECT_EQ(dlg.page1->activeSelf(), page == 1);
    EXPECT_EQ(dlg.page2->activeSelf(), page == 2);
    EXPECT_EQ(dlg.page3->activeSelf(), page == 3);
    // Sprites are compared by address: the open tab must use the very atlas entry that tgOpenBg
    // names.
    EXPECT_EQ(tab->gameObject()->GetComponent<engine::UiImage>()->sprite,
              &engine::Atlas::Main().Get(dlg.tgOpenBg));
  }
  EXPECT_EQ(snapshot(), before);
}

TEST(SettingDlg, ABackgroundIsLaidOnTheArenaAtOnceAndAgainAfterARestart) {
  const engine::Sprite* chosen = nullptr;
  {
    // The inner block ends this home screen before the second one is built, so the two never exist
    // together.
    HomeRig rig({1280, 720}, HomeRig::SignedIn);
    SettingDlg& dlg = OpenSettings(rig);
    TapOn(rig, dlg.tg2->gameObject());
    TapOn(rig, dlg.bgs[2]->gameObject());
    EXPECT_EQ(StorageSnake::GetOptBG(0), 2);
    chosen = ResSnake::Ins()->GetMapBG(2);
    EXPECT_EQ(rig.act->map->map->bg->sprite, chosen);
    // The mark is the first child of each choice's graphic. Checking all of them shows that the
    // earlier mark was taken away as well as the new one set.
    for (size_t i = 0; i < dlg.bgs.size(); ++i)
      EXPECT_EQ(dlg.bgs[i]->graphic->gameObject()->GetChild(0)->activeSelf(), i == 2) << i;
  }
  // The setup stores the choice itself, so what follows depends on the saved 2 alone and not on
  // anything the first run left in memory.
  HomeRig restarted({1280, 720}, [] {
    HomeRig::SignedIn();
    StorageSnake::SetOptBG(2);
  });
  EXPECT_EQ(restarted.act->map->map->bg->sprite, ResSnake::Ins()->GetMapBG(2));
  SettingDlg& dlg = OpenSettings(restarted);
  EXPECT_TRUE(dlg.bgs[2]->isOn());
  EXPECT_TRUE(dlg.bgs[2]->graphic->gameObject()->GetChild(0)->activeSelf());
  EXPECT_FALSE(dlg.bgs[0]->isOn());
}

TEST(SettingDlg, AFoodLookIsStoredAndPicksTheFoodPictures) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  SettingDlg& dlg = OpenSettings(rig);
  TapOn(rig, dlg.tg3->gameObject());
  TapOn(rig, dlg.faces[1]->gameObject());
  // Read with 0 as the default, so the 1 must have been stored. The next checks follow it to the
  // picture lookup, where food 0 now comes from the chosen list.
  EXPECT_EQ(StorageSnake::GetOptFace(0), 1);
  ResSnake& res = *ResSnake::Ins();
  EXPECT_EQ(res.FoodFace, 1);
  // Face 1 is the third food list.
  EXPECT_EQ(res.GetFoodSp(FoodId(0)), &engine::Atlas::Main().Get(FoodListSpriteName(3, 0)));
  EXPECT_TRUE(dlg.faces[1]->graphic->gameObject()->GetChild(0)->activeSelf());
  EXPECT_FALSE(dlg.faces[0]->graphic->gameObject()->GetChild(0)->activeSelf());
}

namespace {
/// Every shown label with a term key under `root`, and whether it shows that term's
/// translation now.
std::vector<std::string> Untranslated(SceneObject* root) {
  // Collects only the labels that are wrong, each as its object's name and current text, so an
  // empty list means success and a failure says what to look for.
  std::vector<std::string> out;
  // A std::function, because the lambda has to call itself for the children.
  std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
    // A hidden object ends the walk for its whole branch; labels on closed pages are not judged.
    if (!o->activeInHierarchy()) return;
    // Labels without a term key, such as the names of languages, are meant to stay as they are and
    // are passed over.
    if (auto* t = o->GetComponent<Text>();
        t && !t->termKey().empty() && t->text() != Localization::Translate(t->termKey()))
      out.push_back(o->name() + " \"" + t->text() + "\"");
    for (int i = 0; i < o->childCount(); ++i) walk(o->GetChild(i));
  };
  walk(root);
  return out;
}
}  // namespace

TEST(LangSelectDlg, APickedLanguageRelabelsTheOpenDialogsAndTheHomeWhileTheListStaysOpen) {
  // The language is global, so it is reset and set to English before the home screen is built; an
  // earlier test's language would otherwise decide the first labels. The reset at the end does the
  // same for later tests.
  Localization::Reset();
  Localization::SetSystemLanguage("en");
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  ASSERT_EQ(Localization::CurrentLanguage(), "English");
  SettingDlg& settings = OpenSettings(rig);
  EXPECT_EQ(settings.lang->text(), "English");
  TapOn(rig, Below(settings.gameObject(), "BtnLang"));
  rig.app.StepSeconds(kSettled);
  ASSERT_TRUE(LangSelectDlg::Showing());
  LangSelectDlg& list = *LangSelectDlg::Current();

  // A row per listed language in file order; the rest hidden.
  const std::vector<LangData>& langs = ResLang::Instance->data;
  // Strictly less, so that at least one spare row exists and the check for hidden rows has
  // something to test.
  ASSERT_LT(langs.size(), list.items.size());
  LangSelectItem* german = nullptr;
  for (size_t i = 0; i < list.items.size(); ++i) {
    LangSelectItem& row = *list.items[i].get();
    EXPECT_EQ(row.gameObject()->activeSelf(), i < langs.size()) << i;
    if (i >= langs.size()) continue;
    EXPECT_EQ(row.label->text(), langs[i].text);
    EXPECT_EQ(row.check->isOn(), langs[i].lang == "English") << langs[i].lang;
    if (langs[i].lang == "German") german = &row;
  }
  ASSERT_NE(german, nullptr);

  // A copy taken before the switch, since the label itself is about to change. It shows later that
  // the title was not German from the start.
  const std::string englishTitle = Below(settings.gameObject(), "Title")->GetComponent<Text>()->text();
  TapOn(rig, german->gameObject());
  EXPECT_EQ(Localization::CurrentLanguage(), "German");
  EXPECT_TRUE(LangSelectDlg::Showing()) << "the list stays open";
  // Only one shown row may be checked, so English has to lose its mark when German gains it.
  // Hidden rows hold no language and are skipped.
  for (auto& row : list.items) {
    if (row->gameObject()->activeSelf()) {
      EXPECT_EQ(row->check->isOn(), row.get() == german) << row->data.lang;
    }
  }
  EXPECT_EQ(settings.lang->text(), "Deutsch");
  EXPECT_EQ(ResLang::currentLang, "Deutsch");
  EXPECT_EQ(Below(settings.gameObject(), "Title")->GetComponent<Text>()->text(), "Einstellungen");
  EXPECT_NE(englishTitle, "Einstellungen");
  EXPECT_EQ(Untranslated(settings.gameObject()), std::vector<std::string>{});
  EXPECT_EQ(Untranslated(list.gameObject()), std::vector<std::string>{});
  EXPECT_EQ(Untranslated(rig.app.Find("HomeCanvas")), std::vector<std::string>{});
  // Two checks are needed: the first would also pass if German simply gave the English word, and
  // the second rules that out.
  EXPECT_EQ(rig.app.TextOf("BtnEndless"), Localization::Translate("ModeEndless"));
  EXPECT_NE(rig.app.TextOf("BtnEndless"), "Endless");

  // Closing the list reports once more; the settings label stays right.
  ResLang::currentLang = "stale";
  list.Dismiss();
  EXPECT_EQ(settings.lang->text(), "stale") << "the close runs the settings' refresh";
  // The exit animation has to end before the list counts as gone. The settings dialog beneath it
  // must not close along with it.
  rig.app.StepSeconds(kSettled);
  EXPECT_FALSE(LangSelectDlg::Showing());
  EXPECT_TRUE(SettingDlg::Showing());
  Localization::Reset();
}

TEST(SettingDlg, TheOptionsReachTheMatch) {
  HomeRig rig({1280, 720}, HomeRig::SignedIn);
  SettingDlg& dlg = OpenSettings(rig);
  // All three start on, so one tap each turns them off. They are changed on the home screen,
  // before the match exists, to show that the match takes them over.
  for (Toggle* t : {dlg.setInterface.get(), dlg.setOverlay.get(), dlg.setJoystick.get()})
    TapOn(rig, t->gameObject());
  rig.app.PressBack();
  rig.app.StepSeconds(kSettled);
  rig.home->StartMatch(PlayMold::Endless);
  // Time for the change of screen and the start of the match; the assertion on the status stops
  // the test if it has not got that far.
  rig.app.StepSeconds(2);
  SnakeGame& game = *SnakeGame::Ins();
  ASSERT_EQ(game.status, GameStatus::Playing);
  // No segment glows, not even the player's faint glow.
  int glowing = 0;
  // Counts the shown objects named Glow that sit directly under a Sprite, over the whole arena, so
  // the other snakes are covered along with the player.
  std::function<void(SceneObject*)> walk = [&](SceneObject* o) {
    if (!o->activeInHierarchy()) return;
    if (o->name() == "Glow" && o->parent() && o->parent()->name() == "Sprite") ++glowing;
    for (int i = 0; i < o->childCount(); ++i) walk(o->GetChild(i));
  };
  walk(rig.app.Find("Arena"));
  EXPECT_EQ(glowing, 0);
  // The base stays at the lower left wherever the steering finger lands.
  UIJoystick& joy = *game.joystick;
  // A point in the upper right of the window. A base that followed the finger would move there,
  // far from its fixed place.
  rig.app.PointerDown({900, 200});
  rig.app.Step();
  EXPECT_TRUE(joy.circle->gameObject()->activeSelf());
  EXPECT_EQ(joy.circle->anchoredPosition(), joy.FixedSpot());
  // Measured on screen as well, because the comparison with FixedSpot alone would not notice a
  // wrong spot. With y growing downwards, a centre left of 640 and below 360 is the lower left
  // quarter of 1280 by 720.
  const engine::Rect base = joy.circle->ScreenRect();
  EXPECT_LT(base.x + base.w / 2, 640);
  EXPECT_GT(base.y + base.h / 2, 360) << "the lower half of the window";
  // The finger is lifted so that no press is left held for the steps that follow.
  rig.app.PointerUp({900, 200});
  rig.app.Step();
  // Tips stay hidden.
  EXPECT_EQ(TipShows(rig), "0");
  SettingDlg::CheckDestroy();
  // These flags are static and were switched off above, so they are put back for the tests that
  // run after this one.
  RenderBody::glowEffects = UIJoystick::floating = true;
}
