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
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiWalk.h"
#include "match/GameTask.h"
#include "match/SnakeData.h"
#include "match/SnakeGame.h"
#include "match/TipToast.h"
#include "meta/ReadyDlg.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "player/OwnInfo.h"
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

/// A game scene on a headless window of a given size.
class Game {
 public:
  explicit Game(Vec2i size, bool home = false) : app(size) {
    GameSceneOptions o;
    o.home = home;
    gs = scene_test::Start(app, o, 5);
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
/// home button's caption stands under its badge, on the screen itself.
SceneObject* Backing(SceneObject* o) {
  if (o->name() == "Caption") return nullptr;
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

/// Renders the frame and reports every label that spills over its box, sits outside its
/// panel or button, or had to be cut short.
std::string Misfits(testing_support::TestApp& app, const std::string& what) {
  app.Render();
  std::ostringstream out;
  for (Text* t : ShownLabels(app)) {
    SceneObject* o = t->gameObject();
    const Rect box = t->rectTransform()->ScreenRect();
    const Vec2i px = t->pixelSize();
    const std::string where = what + ": " + Path(o) + " \"" + t->text() + "\"";
    if (float(px.x) > box.w + 0.5f || float(px.y) > box.h + 0.5f)
      out << where << " is " << px.x << "x" << px.y << " px in a box of " << box.w << "x" << box.h << "\n";
    if (t->truncated() && !ShowsNames(o))
      out << where << " is cut short (" << px.x << "x" << px.y << " px at " << t->drawnPixelSize()
          << " px in a box of " << box.w << "x" << box.h << ")\n";
    SceneObject* back = Backing(o);
    const Rect frame = back ? back->GetComponent<RectTransform>()->ScreenRect()
                            : Rect{0, 0, float(Screen::width), float(Screen::height)};
    if (!Inside(box, frame) && (back || !FliesOverTheArena(o)))
      out << where << " leaves " << (back ? back->name() : "the screen") << "\n";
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
void ShowProps(Game& g) {
  if (ReadyDlg::Current())
    ReadyDlg::ShowDlg(nullptr);
  else
    ReadyStage::Show(*g.gs);
  g.app.StepSeconds(0.5);
}

struct Window {
  const char* name;
  Vec2i size;
};
constexpr Window kWindows[] = {{"landscape 1280x720", {1280, 720}}, {"portrait 720x1280", {720, 1280}}};

TEST(LabelFit, TheHudAndEveryDialogFitTheirTextsInEveryLanguage) {
  for (const Window& w : kWindows) {
    Game g(w.size);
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
      game.character->BeDefeated();
      g.app.StepSeconds(1.25 + kDialogSettled);
      EXPECT_TRUE(g.app.Find("Revive")->activeInHierarchy()) << at;
      misfits += Misfits(g.app, at + ", revive dialog");
      ASSERT_TRUE(g.app.Tap("BtnSkip"));
      g.app.StepSeconds(1.5);
      EXPECT_TRUE(g.app.Find("GameOver")->activeInHierarchy()) << at;
      misfits += Misfits(g.app, at + ", game over dialog");
      ASSERT_TRUE(g.app.Tap("BtnReplay"));
      g.app.StepSeconds(0.6);  // the replay's fade
      ASSERT_NE(game.character, nullptr) << at;
      // The pre-match props with a price, free uses, a selected prop and a lock showing.
      ShowProps(g);
      ReadyDlg::Current()->OnItemNum(1);
      misfits += Misfits(g.app, at + ", props dialog");
      ReadyDlg::Current()->OnBtnClose();
      g.app.StepSeconds(0.5);
    }
    EXPECT_EQ(misfits, "");
  }
  Localization::Reset();
}

TEST(LabelFit, TheHomeScreenFitsItsTextsInEveryLanguage) {
  for (const Window& w : kWindows) {
    Game g(w.size, true);
    // The widest figures the panel shows.
    StorageSnake::AddCoin(2'000'000'000);
    StorageSnake::SetNick("Abcdefghijklmnopqrstuvwx");
    OwnInfo::Ins().Load();
    g.gs->act->home->Show(true);
    std::string misfits;
    for (const std::string& lang : Localization::Languages()) {
      ASSERT_TRUE(Localization::TrySetLanguage(lang));
      g.app.Step(1);
      misfits += Misfits(g.app, std::string(w.name) + ", " + lang + ", home");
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
      if (auto* t = n.obj->GetComponent<Text>(); t && !t->text().empty())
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
    }
    Game g(p.size);
    SnakeGame& game = *g.gs->game;
    Measure(g.app, s);
    game.OnBtnBack();
    g.app.StepSeconds(kDialogSettled);
    Measure(g.app, s);
    ASSERT_TRUE(g.app.Tap("BtnStay"));
    g.app.StepSeconds(kDialogSettled);
    game.character->BeDefeated();
    g.app.StepSeconds(1.25 + kDialogSettled);
    Measure(g.app, s);
    ASSERT_TRUE(g.app.Tap("BtnSkip"));
    g.app.StepSeconds(1.5);
    ASSERT_TRUE(g.app.Find("GameOver")->activeInHierarchy());
    Measure(g.app, s);
    ShowProps(g);
    Measure(g.app, s);
    EXPECT_GE(s.button, p.fingerPx);
    // No text is drawn smaller than the labels' 12-unit floor allows.
    const float unitPx = float(p.size.x) / HudFit::kPortraitReference.x;
    EXPECT_GE(float(s.text), std::round(12 * unitPx));
  }
}

}  // namespace
