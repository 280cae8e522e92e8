#include "scene/MatchDialogs.h"

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/SnakeData.h"
#include "meta/ExitGameDlg.h"
#include "meta/GameOverDlg.h"
#include "meta/GameReviveDlg.h"
#include "scene/GameScene.h"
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

/// A dimmed screen that takes every tap, with a panel `height` tall (portrait:
/// `tallHeight`) and its title across the top.
SceneObject* Sheet(HudFit& fit, SceneObject* parent, const char* name, const char* titleTerm, float height,
                   float tallHeight) {
  UiImage* dim = ui::Image(parent, name, "", {0, 0}, {0, 0}, {0, 0}, Color{0, 0, 0, 0.55f});
  dim->rectTransform()->StretchToParent();
  dim->raycastTarget = true;
  const Vec2 size{kPanelWidth, height};
  UiImage* panel = ui::Panel(dim->gameObject(), "Panel", kPanel, kCentre, {0, 0}, size);
  fit.Add(panel->rectTransform(), {kCentre, {0, 0}, size}, {kCentre, {0, 0}, {kPanelWidth, tallHeight}});
  Text* title = ui::Label(panel->gameObject(), "Title", "", 40, {0.5f, 1}, {0, -48}, {size.x - 40, 60},
                          TextAnchor::MiddleCenter);
  ui::StretchX(title->rectTransform(), 20, 20);
  title->SetTermKey(titleTerm);
  title->bold = true;
  dim->gameObject()->SetActive(false);
  return panel->gameObject();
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

void MatchDialogs::Build(HudFit& fit) {
  SceneObject* root = gameObject();
  auto group = [] { return std::make_shared<std::vector<Text*>>(); };
  Text::FitGroup buttons = group();
  SceneObject* p = Sheet(fit, root, "Revive", "TitleRevive", 300, 420);
  TermButton(fit, buttons, p, "BtnVideo", kButton, "WordWatchVideo", {-kButtonX, -40}, 30,
             [] { GameReviveDlg::OnBtnFree(); });
  TermButton(fit, buttons, p, "BtnSkip", kButtonBlue, "WordSkip", {kButtonX, -40}, -100,
             [] { GameReviveDlg::OnReviveSkip(); });
  revive = p->parent();

  buttons = group();
  p = Sheet(fit, root, "GameOver", "TitleGameOver", 360, 560);
  result = Body(fit, p, "Result", 26, {0, 20}, {0, 110}, {500, 120});
  TermButton(fit, buttons, p, "BtnReplay", kButton, "WordReplay", {-kButtonX, -110}, -60, [this] {
    if (scene) scene->Play(SnakeData::Ins().mold);
  });
  TermButton(fit, buttons, p, "BtnExit", kButtonOrange, "WordExit", {kButtonX, -110}, -180, [this] {
    if (scene) scene->Leave();
  });
  gameOver = p->parent();

  buttons = group();
  p = Sheet(fit, root, "ExitAsk", "TitleExit", 320, 520);
  Body(fit, p, "Ask", 24, {0, 10}, {0, 110}, {500, 60})->SetTermKey("TipExitAsk");
  TermButton(fit, buttons, p, "BtnLeave", kButtonOrange, "WordExit", {-kButtonX, -90}, -40, [this] {
    if (scene) scene->Leave();
  });
  TermButton(fit, buttons, p, "BtnStay", kButton, "WordCancel", {kButtonX, -90}, -160,
             [] { ExitGameDlg::Hide(); });
  exitAsk = p->parent();
}

void MatchDialogs::Update() {
  const bool over = GameOverDlg::IsShowing();
  if (over && !gameOver->activeSelf() && result) {
    const SnakeData& d = SnakeData::Ins();
    result->SetText(Localization::Translate("WordScore") + ": " + std::to_string(d.score) + "\n" +
                    Localization::Translate("WordLength") + ": " + std::to_string(d.weight) + "\n" +
                    Localization::Translate("WordKills") + ": " + std::to_string(d.kills));
  }
  gameOver->SetActive(over);
  revive->SetActive(GameReviveDlg::IsShowing() && !over);
  exitAsk->SetActive(ExitGameDlg::IsShowing() && !over);
}
