#include "scene/MatchDialogs.h"

#include "engine/core/Scene.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/SnakeData.h"
#include "progression/ExitGameDlg.h"
#include "progression/GameOverDlg.h"
#include "progression/GameReviveDlg.h"
#include "scene/GameScene.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};

/// A dimmed screen that takes every tap, with a panel and its title.
SceneObject* Sheet(SceneObject* parent, const char* name, const char* titleTerm, Vec2 size) {
  UiImage* dim = ui::Image(parent, name, "", {0, 0}, {0, 0}, {0, 0}, Color{0, 0, 0, 0.55f});
  dim->rectTransform()->StretchToParent();
  dim->raycastTarget = true;
  UiImage* panel = ui::Panel(dim->gameObject(), "Panel", kPanel, kCentre, {0, 0}, size);
  Text* title = ui::Label(panel->gameObject(), "Title", "", 40, {0.5f, 1}, {0, -48}, {size.x - 40, 60},
                          TextAnchor::MiddleCenter);
  title->SetTermKey(titleTerm);
  title->bold = true;
  dim->gameObject()->SetActive(false);
  return panel->gameObject();
}

void TermButton(SceneObject* parent, const char* name, const char* sprite, const char* term, Vec2 pos,
                std::function<void()> fn) {
  engine::Button* b = ui::Button(parent, name, sprite, "", kCentre, pos, {220, 72}, std::move(fn));
  b->gameObject()->Find("Label")->GetComponent<Text>()->SetTermKey(term);
}
}  // namespace

void MatchDialogs::Build() {
  SceneObject* root = gameObject();
  SceneObject* p = Sheet(root, "Revive", "TitleRevive", {560, 300});
  TermButton(p, "BtnVideo", kButton, "WordWatchVideo", {-125, -40}, [] { GameReviveDlg::OnBtnFree(); });
  TermButton(p, "BtnSkip", kButtonBlue, "WordSkip", {125, -40}, [] { GameReviveDlg::OnReviveSkip(); });
  revive = p->parent();

  p = Sheet(root, "GameOver", "TitleGameOver", {560, 360});
  result = ui::Label(p, "Result", "", 26, kCentre, {0, 20}, {500, 120}, TextAnchor::MiddleCenter);
  TermButton(p, "BtnReplay", kButton, "WordReplay", {-125, -110}, [this] {
    if (scene) scene->Play(SnakeData::Ins().mold);
  });
  TermButton(p, "BtnExit", kButtonOrange, "WordExit", {125, -110}, [this] {
    if (scene) scene->Leave();
  });
  gameOver = p->parent();

  p = Sheet(root, "ExitAsk", "TitleExit", {560, 320});
  Text* ask = ui::Label(p, "Ask", "", 24, kCentre, {0, 10}, {500, 60}, TextAnchor::MiddleCenter);
  ask->SetTermKey("TipExitAsk");
  TermButton(p, "BtnLeave", kButtonOrange, "WordExit", {-125, -90}, [this] {
    if (scene) scene->Leave();
  });
  TermButton(p, "BtnStay", kButton, "WordCancel", {125, -90}, [] { ExitGameDlg::Hide(); });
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
