// Every label of the HUD and of the match dialogs fits its box, in every language, on a
// landscape and a portrait window: the whole game scene is laid out headless, where text
// is measured with the same font files and metrics the window draws with, and each shown
// text is held against its own rectangle and against the panel or button it sits on.
// On portrait windows every button is big enough for a finger.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "SceneStart.h"
#include "app/ResLang.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "engine/assets/Atlas.h"
#include "engine/core/Random.h"
#include "engine/device/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiWalk.h"
#include "match/GameTask.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "match/TipToast.h"
#include "meta/CharacterTheme.h"
#include "meta/ChargeData.h"
#include "meta/ChestDlg.h"
#include "meta/CollectDlg.h"
#include "meta/GameReviveDlg.h"
#include "meta/GiftDlg.h"
#include "meta/GiftPkgDlg.h"
#include "meta/GiftPkgLogic.h"
#include "meta/LangSelectDlg.h"
#include "meta/LevelUpDlg.h"
#include "meta/MarketDlg.h"
#include "meta/OwnInfoDlg.h"
#include "meta/RateUsDlg.h"
#include "meta/ReadyDlg.h"
#include "meta/SettingDlg.h"
#include "meta/SignInDlg.h"
#include "meta/SkinTryDlg.h"
#include "meta/SnakeAct.h"
#include "meta/TaskDlg.h"
#include "meta/UIHome.h"
#include "meta/UITheme.h"
#include "meta/VideoCoinDlg.h"
#include "meta/WheelDlg.h"
#include "player/OwnInfo.h"
#include "player/Preference.h"
#include "player/StorageSnake.h"
#include "scene/GameScene.h"
#include "scene/HudLayout.h"
#include "scene/ReadyStage.h"
#include "scene/SceneHud.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

/// Long enough for a dialog's enter or exit animation to end (0.25 s and 0.18 s).
constexpr double kDialogSettled = 0.3;

/// A game scene on a headless window of a given size, at a UI scale in percent.
class Game {
 public:
  explicit Game(Vec2i size, bool home = false, int uiScale = 100) : app(size) {
    GameSceneOptions o;
    o.home = home;
    gs = scene_test::Start(app, o, 5);
    Preference::SetUiScalePercent(uiScale);
    app.Step(2);
  }
  ~Game() { scene_test::End(*gs->game); }
  testing_support::TestApp app;
  GameScene* gs = nullptr;
};

/// Every active label of the HUD, the dialogs and the home screen with a text.
std::vector<Text*> ShownLabels(testing_support::TestApp& app) {
  std::vector<Text*> out;
  for (const char* name : {"Canvas", "Dialogs", "HomeCanvas"}) {
    Canvas* c = app.Find(name)->GetComponent<Canvas>();
    WalkUi(*c, [&](const UiNode& n) {
      if (auto* t = n.obj->GetComponent<Text>(); t && t->enabled() && !t->text().empty() && n.alpha > 0)
        out.push_back(t);
    });
  }
  return out;
}

/// The nearest ancestor with a picture: the panel or button the label is written on. A
/// home button's caption, and the chest's countdown in its place, stand under its badge,
/// on the screen itself.
SceneObject* Backing(SceneObject* o) {
  if (o->name() == "Caption" || o->name() == "lblTimer") return nullptr;
  for (SceneObject* p = o->parent(); p; p = p->parent())
    if (auto* img = p->GetComponent<UiImage>(); img && img->enabled() && !p->GetComponent<Canvas>()) return p;
  return nullptr;
}

bool Inside(const Rect& in, const Rect& out) {
  constexpr float kSlack = 0.5f;  // rounding to whole pixels
  return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.x + in.w <= out.x + out.w + kSlack &&
         in.y + in.h <= out.y + out.h + kSlack;
}

std::string Path(SceneObject* o) {
  std::string p = o->name();
  for (SceneObject* a = o->parent(); a; a = a->parent()) p = a->name() + "/" + p;
  return p;
}

/// Labels that show a player's nickname may cut a long one short; everything else shows
/// whole.
bool ShowsNames(SceneObject* o) {
  for (SceneObject* a = o; a; a = a->parent())
    if (a->name() == "TopPlayers") return true;
  return false;
}

/// Score pop-ups start at the player's head, wherever the camera has it, and fly off as they
/// fade: they are held to their own box, not to the screen.
bool FliesOverTheArena(SceneObject* o) {
  for (SceneObject* a = o; a; a = a->parent())
    if (a->name() == "FlyScore") return true;
  return false;
}

/// A toast that a coin or a kill brought up while the match ran on under a dialog is caught
/// growing in: it is checked at its full size on its own, so its growing frames are not.
bool ToastGrowing(SceneObject* o) {
  for (SceneObject* a = o; a; a = a->parent())
    if (a->name() == "TipToast") return a->transform().localScale != Vec3::One();
  return false;
}

/// The pieces laid straight on the HUD (children of its root) that are shown, with their
/// rectangles on screen. The joystick's area spans the whole HUD, and the fly-score box and
/// the toxin flash are not pieces of the layout.
std::vector<std::pair<SceneObject*, Rect>> HudPieces(testing_support::TestApp& app) {
  std::vector<std::pair<SceneObject*, Rect>> out;
  SceneObject* hud = app.Find("Canvas/Hud");
  for (int i = 0; hud && i < hud->childCount(); ++i) {
    SceneObject* o = hud->GetChild(i);
    const std::string& n = o->name();
    if (!o->activeInHierarchy() || n == "Joystick" || n == "FlyScore" || n == "ToxinFlash") continue;
    out.emplace_back(o, o->GetComponent<RectTransform>()->ScreenRect());
  }
  return out;
}

/// A label's box in window pixels along its own sides, so a label turned with the wheel is
/// measured along its text rather than by its upright bounds.
Vec2 OwnBox(const RectTransform& rt) {
  const Rect r = rt.rect();
  const Vec2 corner = rt.LocalToScreen({r.x, r.y});
  return {(rt.LocalToScreen({r.x + r.w, r.y}) - corner).Length(),
          (rt.LocalToScreen({r.x, r.y + r.h}) - corner).Length()};
}

/// Renders the frame and reports every label that spills over its box, sits outside its
/// panel or button, or had to be cut short, and every two pieces of the HUD that overlap
/// though a match can show them together.
std::string Misfits(testing_support::TestApp& app, const std::string& what) {
  app.Render();
  std::ostringstream out;
  const auto pieces = HudPieces(app);
  const HudFit* fit = app.Find("Canvas")->GetComponent<HudFit>();
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (!fit->ShownTogether(pieces[i].first->GetComponent<RectTransform>(),
                              pieces[j].first->GetComponent<RectTransform>()))
        continue;
      const Rect &a = pieces[i].second, &b = pieces[j].second;
      constexpr float kSlack = 0.5f;
      if (a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
          b.y + kSlack < a.y + a.h)
        out << what << ": " << pieces[i].first->name() << " overlaps " << pieces[j].first->name() << "\n";
    }
  for (Text* t : ShownLabels(app)) {
    SceneObject* o = t->gameObject();
    if (ToastGrowing(o)) continue;
    const Rect box = t->rectTransform()->ScreenRect();
    const Vec2 own = OwnBox(*t->rectTransform());
    const Vec2i px = t->pixelSize();
    const std::string where = what + ": " + Path(o) + " \"" + t->text() + "\"";
    if (float(px.x) > own.x + 0.5f || float(px.y) > own.y + 0.5f)
      out << where << " is " << px.x << "x" << px.y << " px in a box of " << own.x << "x" << own.y << "\n";
    if (t->truncated() && !ShowsNames(o))
      out << where << " is cut short (" << px.x << "x" << px.y << " px at " << t->drawnPixelSize()
          << " px in a box of " << own.x << "x" << own.y << ")\n";
    SceneObject* back = Backing(o);
    const Rect frame = back ? back->GetComponent<RectTransform>()->ScreenRect()
                            : Rect{0, 0, float(Screen::width), float(Screen::height)};
    if (!Inside(box, frame) && (back || !FliesOverTheArena(o)))
      out << where << " leaves " << (back ? back->name() : "the screen") << "\n";
    // A panel may not carry its labels off the window either (a dialog too large for it).
    const Rect screen{0, 0, float(Screen::width), float(Screen::height)};
    if (back && !Inside(box, screen) && !FliesOverTheArena(o)) out << where << " leaves the screen\n";
  }
  return out.str();
}

/// The longest nickname the match gives AI snakes, as the window would draw it in a toast.
std::string LongestNick(Game& g) {
  std::string longest;
  int widest = 0;
  for (const std::string& n : g.gs->game->content.nicks) {
    const int w = g.app.renderer().MeasureText(n, 22, false).x;
    if (w > widest) widest = w, longest = n;
  }
  return longest;
}

/// Opens the pre-match props dialog as the staged view shows it, once its enter is over.
/// The staged view starts from a fresh store: the UI scale is stored again.
void ShowProps(Game& g) {
  const int uiScale = Preference::UiScalePercent();
  if (ReadyDlg::Current())
    ReadyDlg::ShowDlg(nullptr);
  else
    ReadyStage::Show(*g.gs);
  Preference::SetUiScalePercent(uiScale);
  g.app.StepSeconds(0.5);
}

/// The market (with a price list of long price texts), the video coin offer and the collect
/// dialog of the largest pack.
std::vector<std::pair<const char*, std::function<void()>>> CoinDialogs() {
  return {{"market",
           [] {
             for (const std::string& sku : ChargeData::SkuCharge())
               ChargeData::SkuPrice[sku] = "1.299,99 CHF";
             MarketDlg::ShowDlg();
           }},
          {"video coin offer", [] { VideoCoinDlg::ShowDlg(0); }},
          {"collect dialog", [] {
             CollectDlg::ShowDlg(80000, {0, 0, 0}, nullptr, 10);
           }}};
}
/// Lets the day's sign-in open by itself over the home screen, and closes it without its
/// hand-over to the video coin offer, so the dialogs opened after it are seen alone.
void CloseSignIn(Game& g) {
  g.app.StepSeconds(UIHome::kPopDelay + 0.1);
  SignInDlg::isAutoJump = false;
  if (SignInDlg::Showing()) SignInDlg::Current()->Dismiss();
  g.app.StepSeconds(kDialogSettled);
}

/// Opens a coin dialog (once the sign-in is closed) and lets its enter end.
void ShowCoinDialog(Game& g, const std::function<void()>& open) {
  open();
  g.app.StepSeconds(kDialogSettled);
}
void CloseCoinDialogs(Game& g) {
  if (MarketDlg::Showing()) MarketDlg::Current()->Dismiss();
  if (VideoCoinDlg::Showing()) VideoCoinDlg::Current()->Dismiss();
  g.app.StepSeconds(1.5);  // the collect dialog closes by itself
}

struct Window {
  const char* name;
  Vec2i size;
  int uiScale;  ///< percent
};
/// Both orientations at the UI scale's default and at its two ends.
constexpr Window kWindows[] = {
    {"landscape 1280x720", {1280, 720}, 100},          {"portrait 720x1280", {720, 1280}, 100},
    {"landscape 1280x720 at 80 %", {1280, 720}, 80},   {"portrait 720x1280 at 80 %", {720, 1280}, 80},
    {"landscape 1280x720 at 150 %", {1280, 720}, 150}, {"portrait 720x1280 at 150 %", {720, 1280}, 150},
};

TEST(LabelFit, TheHudAndEveryDialogFitTheirTextsInEveryLanguage) {
  for (const Window& w : kWindows) {
    Game g(w.size, false, w.uiScale);
    SceneHud& hud = *g.gs->hud;
    SnakeGame& game = *g.gs->game;
    const std::string nick = LongestNick(g);
    std::string misfits;
    for (const std::string& lang : Localization::Languages()) {
      ASSERT_TRUE(Localization::TrySetLanguage(lang));
      const std::string at = std::string(w.name) + ", " + lang;
      // The HUD with every piece shown and its widest contents, the arena held still (as
      // the gift dialog holds it) so the player's snake lives through the toasts.
      SnakeGame::IsGiftShow = true;
      Tweens::Kill(hud.tipToast);
      hud.tipToast->gameObject()->SetActive(false);
      hud.ShowModeWidgets(true, true, true, true);
      hud.mul10->SetActive(true);
      hud.task->gameObject()->SetActive(true);
      hud.SetClock("100:00");
      hud.SetKillCount(999, false);
      game.character->score = 99999999;
      g.app.Step(1);
      for (const char* tip : {"BattleShrinkCutdown", "BattleShrinking"}) {
        hud.SetShrinkTip(tip, 120);
        misfits += Misfits(g.app, at + ", " + tip);
      }
      for (int kind = 1; kind <= 5; ++kind) {
        const std::string term = "TaskDesc" + std::to_string(kind);
        hud.task->iDesc->SetText(Localization::Translate(term));
        misfits += Misfits(g.app, at + ", " + term);
      }
      // Each toast at its full size (its grow and hide tweens stopped, so no leaderboard
      // refresh can restart it before the frame is drawn).
      const std::pair<const char*, std::function<void()>> toasts[] = {
          {"kill toast", [&] { hud.TipKill(); }},
          {"killed-by toast", [&] { hud.TipBeKill(nick); }},
          {"top-ten toast", [&] { hud.TipTop10(); }},
          {"coin toast", [&] { hud.TipCoin(); }},
      };
      for (const auto& [name, show] : toasts) {
        show();
        Tweens::Kill(hud.tipToast);
        hud.tipToast->transform().localScale = Vec3::One();
        EXPECT_TRUE(hud.tipToast->gameObject()->activeInHierarchy()) << at << ", " << name;
        misfits += Misfits(g.app, at + ", " + name);
      }
      hud.tipToast->gameObject()->SetActive(false);
      SnakeGame::IsGiftShow = false;

      // The dialogs, reached as a player reaches them.
      game.OnBtnBack();
      g.app.StepSeconds(kDialogSettled);
      EXPECT_TRUE(g.app.Find("ExitAsk")->activeInHierarchy()) << at;
      misfits += Misfits(g.app, at + ", exit dialog");
      ASSERT_TRUE(g.app.Tap("BtnStay"));
      g.app.StepSeconds(kDialogSettled);
      // Enough coins for the coin revive's button to show.
      StorageSnake::AddCoin(2'000'000'000 - StorageSnake::GetCoin());
      game.character->BeDefeated();
      g.app.StepSeconds(1.25 + kDialogSettled);
      EXPECT_TRUE(g.app.Find("Revive")->activeInHierarchy()) << at;
      EXPECT_TRUE(g.app.Find("BtnReviveCoin")->activeInHierarchy()) << at;
      g.app.StepSeconds(GameReviveDlg::kSkipDelay);  // the skip button too
      misfits += Misfits(g.app, at + ", revive dialog");
      // The widest figures a game over shows.
      SnakeData& record = SnakeData::Ins();
      record.score = 98'765'432;  // as wide as the match's own score label holds
      record.weight = 99'999;
      record.kills = 9'999;
      record.eatCoin = 99'999;
      record.rank = 88;
      ASSERT_TRUE(g.app.Tap("BtnSkip"));
      g.app.StepSeconds(1.5);
      EXPECT_TRUE(g.app.Find("GameOver")->activeInHierarchy()) << at;
      misfits += Misfits(g.app, at + ", game over dialog");
      // The 7th match's game over offers the gift pack over it.
      if (GiftPkgDlg::Showing()) {
        GiftPkgDlg::Current()->Dismiss();
        g.app.StepSeconds(kDialogSettled);
      }
      // The replay's props, with a price, free uses, a selected prop and a lock showing.
      ASSERT_TRUE(g.app.Tap("BtnReplay"));
      g.app.StepSeconds(0.5);
      ASSERT_TRUE(ReadyDlg::Showing()) << at;
      ReadyDlg::Current()->OnItemNum(1);
      misfits += Misfits(g.app, at + ", props dialog");
      ReadyDlg::Current()->OnItemNum(1);
      ASSERT_TRUE(g.app.Tap("BtnStart"));
      g.app.StepSeconds(kDialogSettled);
      // The replay that is due for a trial look offers it first.
      if (SkinTryDlg::Showing()) {
        misfits += Misfits(g.app, at + ", trial look dialog");
        SkinTryDlg::Current()->OnBtnClose();
      }
      g.app.StepSeconds(0.6);  // the replay's fade
      ASSERT_NE(game.character, nullptr) << at;
      LevelUpDlg::ShowDlg(10);
      g.app.StepSeconds(kDialogSettled);
      misfits += Misfits(g.app, at + ", level-up dialog");
      ASSERT_TRUE(g.app.Tap("BtnSure"));
      g.app.StepSeconds(kDialogSettled);
    }
    EXPECT_EQ(misfits, "");
  }
  Localization::Reset();
}

TEST(LabelFit, TheThemeScreenAndTheTrialOfferFitTheirTextsInEveryLanguage) {
  for (const Window& w : kWindows) {
    Game g(w.size, true, w.uiScale);
    // The widest figures the screen shows: the balance, a full pattern's charge, and a
    // bottle's dearest level.
    StorageSnake::AddCoin(2'000'000'000);
    for (int i = 0; i < 9; ++i) StorageSnake::AddBotLvl(FoodId::BotAccelerate);
    UITheme* theme = g.gs->act->theme;
    g.gs->act->home->gameObject()->SetActive(false);
    theme->Show();
    for (int i = 0; i < 20; ++i) theme->character->AddColor(i % 12);
    theme->character->AddEyeMouth(5);
    std::string misfits;
    for (const std::string& lang : Localization::Languages()) {
      ASSERT_TRUE(Localization::TrySetLanguage(lang));
      for (const auto* tab : {&theme->tg1, &theme->tg2, &theme->tg3}) {
        (*tab)->SetIsOn(true);
        g.app.Step(1);
        misfits += Misfits(g.app, std::string(w.name) + ", " + lang + ", theme screen");
      }
    }
    theme->Hide();
    OwnInfo::Ins().playNum = 2;  // the third match is due for the first trial look
    ASSERT_TRUE(SkinTryDlg::ShowDlg(PlayMold::Endless, false));
    for (const std::string& lang : Localization::Languages()) {
      ASSERT_TRUE(Localization::TrySetLanguage(lang));
      g.app.StepSeconds(kDialogSettled);
      misfits += Misfits(g.app, std::string(w.name) + ", " + lang + ", trial look dialog");
    }
    SkinTryDlg::skin.reset();
    EXPECT_EQ(misfits, "");
  }
  Localization::Reset();
}

TEST(LabelFit, TheHomeScreenFitsItsTextsInEveryLanguage) {
  for (const Window& w : kWindows) {
    Game g(w.size, true, w.uiScale);
    // The widest figures the panel shows.
    StorageSnake::AddCoin(2'000'000'000);
    StorageSnake::SetNick("Abcdefghijklmnopqrstuvwx");
    OwnInfo::Ins().Load();
    g.gs->act->home->Show(true);
    CloseSignIn(g);
    std::string misfits;
    for (const std::string& lang : Localization::Languages()) {
      ASSERT_TRUE(Localization::TrySetLanguage(lang));
      g.app.Step(1);
      const std::string at = std::string(w.name) + ", " + lang;
      misfits += Misfits(g.app, at + ", home");
      // The coin dialogs over it, the widest amounts and prices showing.
      for (auto& [name, open] : CoinDialogs()) {
        ShowCoinDialog(g, open);
        misfits += Misfits(g.app, at + ", " + name);
        CloseCoinDialogs(g);
      }
    }
    EXPECT_EQ(misfits, "");
  }
  Localization::Reset();
  ChargeData::SkuPrice.clear();
}

/// Opens the settings on `tab` (1 to 3) once its enter is over.
void ShowSettings(Game& g, int tab) {
  SettingDlg::ShowDlg();
  SettingDlg& dlg = *SettingDlg::Current();
  Toggle* tabs[] = {dlg.tg1.get(), dlg.tg2.get(), dlg.tg3.get()};
  tabs[tab - 1]->SetIsOn(true);
  g.app.StepSeconds(kDialogSettled);
}

TEST(LabelFit, TheSettingsAndTheLanguageListFitTheirTextsInEveryLanguage) {
  for (const Window& w : kWindows) {
    Game g(w.size, true);
    CloseSignIn(g);
    std::string misfits;
    for (const std::string& lang : Localization::Languages()) {
      ASSERT_TRUE(Localization::TrySetLanguage(lang));
      ResLang::Instance->OnLangClose();
      const std::string at = std::string(w.name) + ", " + lang;
      for (int tab = 1; tab <= 3; ++tab) {
        ShowSettings(g, tab);
        misfits += Misfits(g.app, at + ", settings tab " + std::to_string(tab));
      }
      ShowSettings(g, 1);
      SettingDlg::Current()->OnBtnLang();
      g.app.StepSeconds(kDialogSettled);
      misfits += Misfits(g.app, at + ", language list");
      LangSelectDlg::Current()->Dismiss();
      SettingDlg::Current()->Dismiss();
      g.app.StepSeconds(kDialogSettled);
    }
    EXPECT_EQ(misfits, "");
  }
  Localization::Reset();
}

TEST(LabelFit, TheProfileAndTheRatingFitTheirTextsInEveryLanguage) {
  for (const Window& w : kWindows) {
    Game g(w.size, true);
    CloseSignIn(g);
    // The widest records, and a name of as many letters as the field takes.
    StorageSnake::SetMaxScore(999'999'999);
    StorageSnake::SetMaxSurvival(359'999);
    StorageSnake::AddPlayTime(359'999);
    StorageSnake::AddKillers(999'999);
    StorageSnake::AddPlayNum(99'999);
    OwnInfo::Ins().nick = "Abcdefghijklmnopqrstuvwx";
    std::string misfits;
    for (const std::string& lang : Localization::Languages()) {
      ASSERT_TRUE(Localization::TrySetLanguage(lang));
      const std::string at = std::string(w.name) + ", " + lang;
      OwnInfoDlg::ShowDlg();
      g.app.StepSeconds(kDialogSettled);
      misfits += Misfits(g.app, at + ", profile");
      OwnInfoDlg::Current()->Dismiss();
      StorageSnake::SetRateTip(0);
      RateUsDlg::ShowDlg();
      g.app.StepSeconds(kDialogSettled);
      ASSERT_TRUE(RateUsDlg::Showing());
      misfits += Misfits(g.app, at + ", rating");
      RateUsDlg::Current()->Dismiss();
      g.app.StepSeconds(kDialogSettled);
    }
    EXPECT_EQ(misfits, "");
  }
  Localization::Reset();
}

TEST(LabelFit, TheDailyDialogsFitTheirTextsInEveryLanguage) {
  for (const Window& w : kWindows) {
    Game g(w.size, true, w.uiScale);
    CloseSignIn(g);
    // Every look a task row takes: claimed, claimable and in progress with a long count.
    const std::vector<TaskEntity> fresh = TaskDlg::tasks;
    TaskDlg::tasks.at(0).reward = 2;
    TaskDlg::tasks.at(1).reward = 1;
    TaskDlg::tasks.at(6).current = 79;
    std::string misfits;
    auto settled = [&](const std::string& at, const std::function<void()>& show, UIDialog* (*current)()) {
      show();
      g.app.StepSeconds(kDialogSettled);
      misfits += Misfits(g.app, at);
      if (UIDialog* d = current()) d->Dismiss();
      g.app.StepSeconds(kDialogSettled);
    };
    for (const std::string& lang : Localization::Languages()) {
      ASSERT_TRUE(Localization::TrySetLanguage(lang));
      const std::string at = std::string(w.name) + ", " + lang;
      settled(at + ", sign-in", SignInDlg::ShowDlg, []() -> UIDialog* { return SignInDlg::Current(); });
      settled(at + ", tasks", TaskDlg::ShowDlg, []() -> UIDialog* { return TaskDlg::Current(); });
      settled(at + ", wheel", WheelDlg::ShowDlg, []() -> UIDialog* { return WheelDlg::Current(); });
    }
    // The wheel with the day's spins used up shows its note instead of the buttons.
    for (int i = 0; i < UIHome::kWheelSpinsPerDay; ++i) StorageSnake::SetWheelTap();
    for (const std::string& lang : Localization::Languages()) {
      ASSERT_TRUE(Localization::TrySetLanguage(lang));
      settled(std::string(w.name) + ", " + lang + ", wheel closed for the day", WheelDlg::ShowDlg,
              []() -> UIDialog* { return WheelDlg::Current(); });
    }
    TaskDlg::tasks = fresh;
    EXPECT_EQ(misfits, "");
  }
  Localization::Reset();
}

/// The online chest closed and open, the gift chests closed and all open, and the gift pack
/// with the most coins.
TEST(LabelFit, TheChestsAndTheGiftPackFitTheirTextsInEveryLanguage) {
  for (const Window& w : kWindows) {
    Game g(w.size, true, w.uiScale);
    CloseSignIn(g);
    const GiftCfgItem pack = GiftPkgLogic::Ins->config.items.back();
    std::string misfits;
    for (const std::string& lang : Localization::Languages()) {
      ASSERT_TRUE(Localization::TrySetLanguage(lang));
      const std::string at = std::string(w.name) + ", " + lang;
      ChestDlg::ShowDlg(nullptr);
      g.app.StepSeconds(kDialogSettled);
      misfits += Misfits(g.app, at + ", chest closed");
      ChestDlg::Current()->ShowOpened(true);
      misfits += Misfits(g.app, at + ", chest open");
      ChestDlg::Current()->Dismiss();
      GiftDlg::ShowDlg(nullptr);
      g.app.StepSeconds(kDialogSettled);
      misfits += Misfits(g.app, at + ", gift chests");
      GiftDlg& gift = *GiftDlg::Current();
      for (auto& chest : gift.chests) {
        chest->isSelected = chest->isOpen = true;
        chest->Valid();
      }
      gift.btnReward->SetActive(true);
      gift.btnClose->SetActive(true);
      misfits += Misfits(g.app, at + ", gift chests open");
      gift.Dismiss();
      GiftPkgDlg::ShowDlg(pack, 12 * 3600);
      g.app.StepSeconds(kDialogSettled);
      misfits += Misfits(g.app, at + ", gift pack");
      GiftPkgDlg::Current()->Dismiss();
      g.app.StepSeconds(kDialogSettled);
    }
    EXPECT_EQ(misfits, "");
  }
  Localization::Reset();
}

/// The smallest side of every button shown, in window pixels, and the smallest size any
/// shown label is drawn at.
struct Sizes {
  float button = 1e9f;
  int text = 1 << 20;
};
void Measure(testing_support::TestApp& app, Sizes& s) {
  app.Render();
  for (const char* name : {"Canvas", "Dialogs", "HomeCanvas"})
    WalkUi(*app.Find(name)->GetComponent<Canvas>(), [&](const UiNode& n) {
      if (n.obj->GetComponent<engine::Button>()) {
        const Rect r = n.obj->GetComponent<RectTransform>()->ScreenRect();
        s.button = std::min({s.button, r.w, r.h});
      }
      if (auto* t = n.obj->GetComponent<Text>(); t && t->enabled() && !t->text().empty())
        s.text = std::min(s.text, t->drawnPixelSize());
    });
}

TEST(PortraitFit, EveryButtonIsAFingerWideAndTextsStayReadableOnAPhone) {
  // A finger wants about 9 mm: 163 px on a phone 1080 px across at 460 dpi (60 mm wide),
  // and as much of the width on a 720 px phone of that size.
  struct Phone {
    Vec2i size;
    float fingerPx;
  } phones[] = {{{1080, 2340}, 163}, {{720, 1280}, 163.f * 720 / 1080}};
  for (const Phone& p : phones) {
    SCOPED_TRACE(std::to_string(p.size.x) + "x" + std::to_string(p.size.y));
    Sizes s;
    {
      Game home(p.size, true);
      Measure(home.app, s);
      CloseSignIn(home);
      for (int tab = 1; tab <= 3; ++tab) {
        ShowSettings(home, tab);
        Measure(home.app, s);
      }
      SettingDlg::Current()->OnBtnLang();
      home.app.StepSeconds(kDialogSettled);
      Measure(home.app, s);
      ChestDlg::ShowDlg(nullptr);
      home.app.StepSeconds(kDialogSettled);
      Measure(home.app, s);
      ChestDlg::Current()->ShowOpened(true);
      Measure(home.app, s);
      ChestDlg::Current()->Dismiss();
      GiftPkgDlg::ShowDlg(GiftPkgLogic::Ins->config.items[0], 100);
      home.app.StepSeconds(kDialogSettled);
      Measure(home.app, s);
      GiftPkgDlg::Current()->Dismiss();
      home.app.StepSeconds(kDialogSettled);
      LangSelectDlg::Current()->Dismiss();
      SettingDlg::Current()->Dismiss();
      OwnInfoDlg::ShowDlg();
      home.app.StepSeconds(kDialogSettled);
      Measure(home.app, s);
      OwnInfoDlg::Current()->Dismiss();
      RateUsDlg::ShowDlg();
      home.app.StepSeconds(kDialogSettled);
      Measure(home.app, s);
      RateUsDlg::Current()->Dismiss();
      for (auto& [name, open] : CoinDialogs()) {
        ShowCoinDialog(home, open);
        Measure(home.app, s);
        CloseCoinDialogs(home);
      }
      // The sign-in's claim buttons and the wheel's spin button (the task list's rows are a
      // landscape list's height, and their claim buttons with them).
      SignInDlg::ShowDlg();
      home.app.StepSeconds(kDialogSettled);
      Measure(home.app, s);
      SignInDlg::Current()->Dismiss();
      WheelDlg::ShowDlg();
      home.app.StepSeconds(kDialogSettled);
      Measure(home.app, s);
    }
    Game g(p.size);
    SnakeGame& game = *g.gs->game;
    Measure(g.app, s);
    game.OnBtnBack();
    g.app.StepSeconds(kDialogSettled);
    Measure(g.app, s);
    ASSERT_TRUE(g.app.Tap("BtnStay"));
    g.app.StepSeconds(kDialogSettled);
    StorageSnake::AddCoin(GameReviveDlg::kCoinCost);  // the coin revive's button shows too
    game.character->BeDefeated();
    g.app.StepSeconds(1.25 + kDialogSettled);
    g.app.StepSeconds(GameReviveDlg::kSkipDelay);
    Measure(g.app, s);
    ASSERT_TRUE(g.app.Tap("BtnSkip"));
    g.app.StepSeconds(1.5);
    ASSERT_TRUE(g.app.Find("GameOver")->activeInHierarchy());
    Measure(g.app, s);
    ShowProps(g);
    Measure(g.app, s);
    LevelUpDlg::ShowDlg(10);
    g.app.StepSeconds(kDialogSettled);
    Measure(g.app, s);
    EXPECT_GE(s.button, p.fingerPx);
    // No text is drawn smaller than the labels' 12-unit floor allows.
    const float unitPx = float(p.size.x) / HudFit::kPortraitReference.x;
    EXPECT_GE(float(s.text), std::round(12 * unitPx));
  }
}

}  // namespace

TEST(UiScale, EveryCanvasGrowsOrShrinksAsFarAsItsPiecesAllowAndFollowsAChangeAtOnce) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    Game g(w.size, true, w.uiScale);
    for (const char* name : {"Canvas", "Dialogs", "HomeCanvas"}) {
      const float applied = g.app.Find(name)->GetComponent<CanvasScaler>()->userScale;
      if (w.uiScale <= 100)
        EXPECT_FLOAT_EQ(applied, float(w.uiScale) / 100) << name << ": a smaller scale always fits";
      else
        EXPECT_TRUE(applied >= 1 && applied <= float(w.uiScale) / 100) << name << " " << applied;
    }
    if (w.uiScale == 150 && !HudFit::IsPortrait(w.size)) {
      EXPECT_FLOAT_EQ(g.app.Find("Canvas")->GetComponent<CanvasScaler>()->userScale, 1.5f)
          << "a landscape HUD takes the whole scale in its compact places";
    }
    // A change in the settings applies on the next frame.
    auto* home = g.app.Find("HomeCanvas")->GetComponent<CanvasScaler>();
    const float before = g.app.Find("HomeCanvas")->GetComponent<Canvas>()->scaleFactor();
    const float appliedBefore = home->userScale;
    const int other = w.uiScale == 80 ? 100 : 80;
    Preference::SetUiScalePercent(other);
    g.app.Step(1);
    const float after = g.app.Find("HomeCanvas")->GetComponent<Canvas>()->scaleFactor();
    EXPECT_NEAR(after / before, float(other) / 100 / appliedBefore, 1e-4);
  }
}
