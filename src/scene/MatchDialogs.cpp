#include "scene/MatchDialogs.h"

#include <memory>
#include <vector>

#include "app/DialogLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/ExitGameDlg.h"
#include "meta/GameOverDlg.h"
#include "meta/GameReviveDlg.h"
#include "meta/VictoryDlg.h"
#include "scene/HudLayout.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
/// Landscape: two buttons side by side.
constexpr Vec2 kRowButton{250, 72};
constexpr float kButtonX = 135;
/// Portrait: full-width buttons, one above the other.
constexpr Vec2 kTallButton{440, HudFit::kPortraitMinButton};
/// Panels are as wide in both orientations; portrait ones grow taller.
constexpr float kPanelWidth = 600;

/// A dialog whose panel is `height` tall (portrait: `tallHeight`) with its title across
/// the top, over a dimmed screen that takes every tap. Returns the panel.
SceneObject* Sheet(HudFit& fit, SceneObject* parent, const char* name, const char* titleTerm, float height,
                   float tallHeight) {
  const Vec2 size{kPanelWidth, height};
  DialogRoot r = DialogLayout::Build(parent, name, size, Color{0, 0, 0, 0.55f});
  r.panel->SetSprite(kPanel);
  r.panel->color = Color::White();
  r.panel->type = UiImage::Type::Sliced;
  fit.Add(r.content, {kCentre, {0, 0}, size}, {kCentre, {0, 0}, {kPanelWidth, tallHeight}});
  Text* title = ui::Label(r.content->gameObject(), "Title", "", 40, {0.5f, 1}, {0, -48}, {size.x - 40, 60},
                          TextAnchor::MiddleCenter);
  ui::StretchX(title->rectTransform(), 20, 20);
  title->SetTermKey(titleTerm);
  title->bold = true;
  return r.content->gameObject();
}

/// The template `name`: a dialog of kind `Dlg` on a Sheet, whose `content` fills the panel.
template <class Dlg>
Template Layout(HudFit& fit, const char* name, const char* titleTerm, float height, float tallHeight,
                std::function<void(Dlg&, SceneObject* panel)> content) {
  return Template{name, [=, &fit](SceneObject* parent) {
                    SceneObject* panel = Sheet(fit, parent, name, titleTerm, height, tallHeight);
                    SceneObject* root = panel->parent();
                    content(*root->AddComponent<Dlg>(), panel);
                    return root;
                  }};
}

/// A button with a translated label: in landscape at `pos`, in portrait in the column at
/// `tallY`. The buttons of one panel share `group`, so their labels are one size.
void TermButton(HudFit& fit, const Text::FitGroup& group, SceneObject* parent, const char* name,
                const char* sprite, const char* term, Vec2 pos, float tallY, std::function<void()> fn) {
  engine::Button* b = ui::Button(parent, name, sprite, "", kCentre, pos, kRowButton, std::move(fn));
  Text* label = b->gameObject()->Find("Label")->GetComponent<Text>();
  label->SetTermKey(term);
  label->JoinFitGroup(group);
  fit.Add(b->gameObject()->GetComponent<RectTransform>(), {kCentre, pos, kRowButton},
          {kCentre, {0, tallY}, kTallButton});
}

/// A text placed at `pos` in landscape and `tallPos` in portrait.
Text* Body(HudFit& fit, SceneObject* parent, const char* name, float fontSize, Vec2 pos, Vec2 tallPos,
           Vec2 size) {
  Text* t = ui::Label(parent, name, "", fontSize, kCentre, pos, size, TextAnchor::MiddleCenter);
  fit.Add(t->rectTransform(), {kCentre, pos, size}, {kCentre, tallPos, size});
  return t;
}
}  // namespace

void MatchDialogs::Build(HudFit& fit, ResSnake& res) {
  layer = ui::Stretch(gameObject(), "DlgMgr")->gameObject();
  auto group = [] { return std::make_shared<std::vector<Text*>>(); };
  HudFit* f = &fit;

  res.layRevive = Layout<GameReviveDlg>(fit, "Revive", "TitleRevive", 300, 420,
                                        [f, group](GameReviveDlg& d, SceneObject* p) {
                                          Text::FitGroup buttons = group();
                                          TermButton(*f, buttons, p, "BtnVideo", kButton, "WordWatchVideo",
                                                     {-kButtonX, -40}, 30, [&d] { d.OnBtnFree(); });
                                          TermButton(*f, buttons, p, "BtnSkip", kButtonBlue, "WordSkip",
                                                     {kButtonX, -40}, -100, [&d] { d.OnReviveSkip(); });
                                        });

  res.layGameOver = Layout<GameOverDlg>(
      fit, "GameOver", "TitleGameOver", 360, 560, [f, group](GameOverDlg& d, SceneObject* p) {
        Text::FitGroup buttons = group();
        d.result.Reset(Body(*f, p, "Result", 26, {0, 20}, {0, 110}, {500, 120}));
        TermButton(*f, buttons, p, "BtnReplay", kButton, "WordReplay", {-kButtonX, -110}, -60,
                   [&d] { d.OnBtnRePlay(); });
        TermButton(*f, buttons, p, "BtnExit", kButtonOrange, "WordExit", {kButtonX, -110}, -180,
                   [&d] { d.OnBtnClose(); });
      });

  res.layGameExit =
      Layout<ExitGameDlg>(fit, "ExitAsk", "TitleExit", 320, 520, [f, group](ExitGameDlg& d, SceneObject* p) {
        Text::FitGroup buttons = group();
        Body(*f, p, "Ask", 24, {0, 10}, {0, 110}, {500, 60})->SetTermKey("TipExitAsk");
        TermButton(*f, buttons, p, "BtnLeave", kButtonOrange, "WordExit", {-kButtonX, -90}, -40,
                   [&d] { d.OnBtnSure(); });
        TermButton(*f, buttons, p, "BtnStay", kButton, "WordCancel", {kButtonX, -90}, -160,
                   [&d] { d.OnBtnClose(); });
      });

  res.layVictory =
      Layout<VictoryDlg>(fit, "Victory", "TitleVictory", 120, 120, [](VictoryDlg&, SceneObject*) {});
}

void MatchDialogs::Prepare(Activity* screen, ResSnake& res) {
  GameReviveDlg::Prepare(res.layRevive, screen);
  GameOverDlg::Prepare(res.layGameOver, screen);
  ExitGameDlg::Prepare(res.layGameExit, screen);
  VictoryDlg::Prepare(res.layVictory, screen);
}
