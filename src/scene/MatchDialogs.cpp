#include "scene/MatchDialogs.h"

#include <memory>
#include <string>
#include <vector>

#include "app/DialogLayout.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/ExitGameDlg.h"
#include "meta/GameOverDlg.h"
#include "meta/GameReviveDlg.h"
#include "meta/LevelUpDlg.h"
#include "meta/VictoryDlg.h"
#include "scene/HudLayout.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"
#include "scene/art/HomeArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
/// Landscape: two buttons side by side.
constexpr Vec2 kRowButton{250, 72};
constexpr float kButtonX = 135;
/// Portrait: full-width buttons, one above the other.
constexpr float kTall = HudFit::kPortraitMinButton;
constexpr Vec2 kTallButton{440, kTall};
/// Panels are as wide in both orientations unless said otherwise; portrait ones grow taller.
constexpr float kPanelWidth = 600;
constexpr Color kGold = Color::Hex(0xFFD54A);
constexpr Color kCaption = Color::Hex(0xB8C6EE);

/// Lays its active children out side by side, centred, where they fit across its width,
/// and one above the other where they do not: a row of buttons closes up when one is
/// hidden, and a phone held upright stacks them.
class ActiveRow : public Component {
 public:
  float gap = 16;
  /// A dialog shown for the first time is drawn before its row has started.
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return;
    float width = 0, height = 0;
    int shown = 0;
    for (int i = 0; i < gameObject()->childCount(); ++i)
      if (const RectTransform* c = Shown(i)) {
        width += c->sizeDelta.x;
        height += c->sizeDelta.y;
        ++shown;
      }
    const float gaps = gap * float(shown > 0 ? shown - 1 : 0);
    const bool across = width + gaps <= rt->size().x + 0.5f;
    float at = -((across ? width : height) + gaps) / 2;
    for (int i = 0; i < gameObject()->childCount(); ++i)
      if (RectTransform* c = Shown(i)) {
        const float len = across ? c->sizeDelta.x : c->sizeDelta.y;
        c->SetAnchoredPosition(across ? Vec2{at + len / 2, 0} : Vec2{0, -(at + len / 2)});
        at += len + gap;
      }
  }

 private:
  RectTransform* Shown(int i) const {
    SceneObject* c = gameObject()->GetChild(i);
    return c->activeSelf() ? c->GetComponent<RectTransform>() : nullptr;
  }
};

Text::FitGroup NewGroup() { return std::make_shared<std::vector<Text*>>(); }

/// A dialog whose panel is `size` (portrait: `tallSize`) with its title across the top,
/// over a dimmed screen that takes every tap. Returns the panel.
SceneObject* Sheet(HudFit& fit, SceneObject* parent, const char* name, const char* titleTerm, Vec2 size,
                   Vec2 tallSize) {
  DialogRoot r = DialogLayout::Build(parent, name, size, Color{0, 0, 0, 0.55f});
  r.panel->SetSprite(kPanel);
  r.panel->color = Color::White();
  r.panel->type = UiImage::Type::Sliced;
  fit.Add(r.content, {kCentre, {0, 0}, size}, {kCentre, {0, 0}, tallSize});
  Text* title = ui::Label(r.content->gameObject(), "Title", "", 40, {0.5f, 1}, {0, -48}, {size.x - 40, 60},
                          TextAnchor::MiddleCenter);
  ui::StretchX(title->rectTransform(), 20, 20);
  title->SetTermKey(titleTerm);
  title->bold = true;
  return r.content->gameObject();
}

/// The template `name`: a dialog of kind `Dlg` on a Sheet, whose `content` fills the panel.
template <class Dlg>
Template Layout(HudFit& fit, const char* name, const char* titleTerm, Vec2 size, Vec2 tallSize,
                std::function<void(Dlg&, SceneObject* panel)> content) {
  return Template{name, [=, &fit](SceneObject* parent) {
                    SceneObject* panel = Sheet(fit, parent, name, titleTerm, size, tallSize);
                    SceneObject* root = panel->parent();
                    content(*root->AddComponent<Dlg>(), panel);
                    return root;
                  }};
}

/// A button with a translated label: in landscape at `pos`, in portrait in the column at
/// `tallY`. The buttons of one panel share `group`, so their labels are one size.
engine::Button* TermButton(HudFit& fit, const Text::FitGroup& group, SceneObject* parent, const char* name,
                           const char* sprite, const char* term, HudSpot wide, HudSpot tall,
                           std::function<void()> fn) {
  engine::Button* b = ui::Button(parent, name, sprite, "", wide.anchor, wide.pos, wide.size, std::move(fn));
  Text* label = b->gameObject()->Find("Label")->GetComponent<Text>();
  label->SetTermKey(term);
  label->JoinFitGroup(group);
  fit.Add(b->gameObject()->GetComponent<RectTransform>(), wide, tall);
  return b;
}

/// A button of a row (ActiveRow places it): `wide` in landscape, `tall` in portrait.
engine::Button* RowButton(HudFit& fit, const Text::FitGroup& group, SceneObject* row, const char* name,
                          const char* sprite, const char* term, Vec2 wide, Vec2 tall,
                          std::function<void()> fn) {
  return TermButton(fit, group, row, name, sprite, term, {kCentre, {0, 0}, wide}, {kCentre, {0, 0}, tall},
                    std::move(fn));
}

/// A row of buttons at `wide` / `tall` (centre and size); the row stacks them when the
/// portrait box is taller than wide.
SceneObject* Row(HudFit& fit, SceneObject* parent, const char* name, HudSpot wide, HudSpot tall) {
  RectTransform* rt = ui::Rect(parent, name, wide.anchor, wide.pos, wide.size);
  fit.Add(rt, wide, tall);
  rt->gameObject()->AddComponent<ActiveRow>()->gap = 14;
  return rt->gameObject();
}

/// A text placed at `pos` in landscape and `tallPos` in portrait.
Text* Body(HudFit& fit, SceneObject* parent, const char* name, float fontSize, Vec2 pos, Vec2 tallPos,
           Vec2 size) {
  Text* t = ui::Label(parent, name, "", fontSize, kCentre, pos, size, TextAnchor::MiddleCenter);
  fit.Add(t->rectTransform(), {kCentre, pos, size}, {kCentre, tallPos, size});
  return t;
}

/// An icon at the left of a button, the button's label moved to its right.
void LeadIcon(engine::Button* b, const std::string& sprite, float side) {
  SceneObject* o = b->gameObject();
  const float h = o->GetComponent<RectTransform>()->sizeDelta.y;
  UiImage* icon = ui::Image(o, "Icon", sprite, {0, 0.5f}, {h * 0.2f + side / 2, 0}, {side, side});
  icon->preserveAspect = true;
  RectTransform* label = o->Find("Label")->GetComponent<RectTransform>();
  label->anchorMin = {0, 0};
  label->anchorMax = {1, 1};
  label->sizeDelta = {-(h * 0.3f + side + h * 0.2f), -h * 0.2f};
  label->SetAnchoredPosition({(side + h * 0.1f) / 2, 0});
}

// ---- the revive offer --------------------------------------------------------------------

void BuildRevive(HudFit& fit, GameReviveDlg& d, SceneObject* p) {
  // The countdown: a gold ring draining round its number.
  RectTransform* clock = ui::Rect(p, "Countdown", kCentre, {0, 58}, {150, 150});
  fit.Add(clock, {kCentre, {0, 58}, {150, 150}}, {kCentre, {0, 150}, {190, 190}});
  ui::Image(clock->gameObject(), "Back", kBotRingBack, {0, 0}, {0, 0}, {0, 0})
      ->rectTransform()
      ->StretchToParent();
  UiImage* ring = ui::Image(clock->gameObject(), "imgTimer", kBotRing, {0, 0}, {0, 0}, {0, 0}, kGold);
  ring->rectTransform()->StretchToParent();
  ring->type = UiImage::Type::Filled;
  ring->fillMethod = UiImage::FillMethod::Radial360;
  ring->fillOrigin = UiImage::kOriginTop;
  d.imgTimer.Reset(ring);
  Text* number = ui::Label(clock->gameObject(), "lblTimer", "6", 64, kCentre, {0, 0}, {120, 90},
                           TextAnchor::MiddleCenter);
  number->bold = true;
  d.lblTimer.Reset(number);

  Text::FitGroup buttons = NewGroup();
  SceneObject* row = Row(fit, p, "Choices", {kCentre, {0, -112}, {720, 84}}, {kCentre, {0, -60}, {440, 214}});
  constexpr Vec2 wide{350, 84};
  engine::Button* coin = RowButton(fit, buttons, row, "BtnReviveCoin", kButtonOrange, "WordRevive", wide,
                                   kTallButton, [&d] { d.OnBtnCoin(); });
  // The price sits at the right end: the coin and what it costs.
  SceneObject* c = coin->gameObject();
  RectTransform* label = c->Find("Label")->GetComponent<RectTransform>();
  label->anchorMin = {0, 0};
  label->anchorMax = {0.62f, 1};
  label->sizeDelta = {-24, -16};
  label->SetAnchoredPosition({6, 0});
  RectTransform* price = ui::Rect(c, "Price", {0.62f, 0}, {0, 0}, {0, 0}, {0, 0});
  price->anchorMax = {1, 1};
  price->sizeDelta = {-14, 0};
  ui::Image(price->gameObject(), "Coin", kHudCoin, {0, 0.5f}, {0, 0}, {38, 38}, Color::White(), {0, 0.5f});
  Text* cost = ui::Label(price->gameObject(), "Cost", std::to_string(GameReviveDlg::kCoinCost), 30, {0, 0.5f},
                         {42, 0}, {60, 44}, TextAnchor::MiddleLeft, {0, 0.5f});
  cost->bold = true;
  d.btnCoin.Reset(c);
  engine::Button* video = RowButton(fit, buttons, row, "BtnVideo", kButton, "WordWatchVideo", wide,
                                    kTallButton, [&d] { d.OnBtnFree(); });
  LeadIcon(video, homeArt::IconName("Video"), 44);

  // Out of the way of the two ways back into the match: below the panel in landscape, at
  // its foot in portrait (below it, it would sit on the mini-map).
  engine::Button* skip =
      TermButton(fit, buttons, p, "BtnSkip", kTabOff, "WordSkip", {{0.5f, 0}, {0, -52}, {200, 64}},
                 {{0.5f, 0}, {0, 66}, {260, kTall}}, [&d] { d.OnReviveSkip(); });
  d.btnSkip.Reset(skip->gameObject());
}

// ---- the game over -----------------------------------------------------------------------

/// A framed figure `name`: its caption above its value `valueName`. Returns the value label.
Text* Figure(HudFit& fit, SceneObject* p, const char* name, const char* valueName, const char* term, Vec2 pos,
             Vec2 tallPos, const Text::FitGroup& captions) {
  constexpr Vec2 wide{172, 110}, tall{262, 110};
  UiImage* box = ui::Panel(p, name, kPanelLight, kCentre, pos, wide);
  fit.Add(box->rectTransform(), {kCentre, pos, wide}, {kCentre, tallPos, tall});
  SceneObject* b = box->gameObject();
  Text* caption =
      ui::Label(b, "Caption", "", 20, {0.5f, 1}, {0, -24}, {wide.x - 16, 30}, TextAnchor::MiddleCenter);
  ui::StretchX(caption->rectTransform(), 8, 8);
  caption->SetTermKey(term);
  caption->color = kCaption;
  caption->JoinFitGroup(captions);
  Text* value =
      ui::Label(b, valueName, "", 36, {0.5f, 0}, {0, 38}, {wide.x - 16, 50}, TextAnchor::MiddleCenter);
  ui::StretchX(value->rectTransform(), 8, 8);
  value->bold = true;
  return value;
}

/// A coin figure: a coin icon and a gold amount, `name` the label.
Text* CoinAmount(SceneObject* parent, const char* name, Vec2 at, float width) {
  ui::Image(parent, "Coin", kHudCoin, {0, 0.5f}, {at.x, at.y}, {40, 40}, Color::White(), {0, 0.5f});
  Text* t = ui::Label(parent, name, "0", 30, {0, 0.5f}, {at.x + 46, at.y}, {width, 44},
                      TextAnchor::MiddleLeft, {0, 0.5f});
  t->bold = true;
  t->color = kGold;
  return t;
}

/// Sparks that burst up from a top corner of the panel when a match is worth celebrating.
UIParticles* Burst(SceneObject* parent, const char* name, Vec2 anchor, float tilt) {
  RectTransform* rt = ui::Rect(parent, name, anchor, {0, -30}, {10, 10});
  auto* fx = rt->gameObject()->AddComponent<UIParticles>();
  fx->SetSprite(homeArt::kSpark);
  fx->SetCapacity(36);
  fx->color = kGold;
  fx->angleMin = 90 - 35 + tilt;
  fx->angleMax = 90 + 35 + tilt;
  fx->speedMin = 320;
  fx->speedMax = 620;
  fx->gravity = {0, -700};
  fx->lifetimeMin = 0.9f;
  fx->lifetimeMax = 1.5f;
  fx->startSize = 26;
  fx->endSize = 6;
  return fx;
}

void BuildGameOver(HudFit& fit, GameOverDlg& d, SceneObject* p) {
  Text::FitGroup captions = NewGroup(), buttons = NewGroup();
  d.lblRank.Reset(Figure(fit, p, "Rank", "lblRank", "WordRank", {-279, 134}, {-136, 392}, captions));
  d.lblWeight.Reset(Figure(fit, p, "Score", "lblWeight", "WordScore", {-93, 134}, {136, 392}, captions));
  d.lblLength.Reset(Figure(fit, p, "Length", "lblLength", "WordLength", {93, 134}, {-136, 266}, captions));
  d.lblKill.Reset(Figure(fit, p, "Kills", "lblKill", "WordKills", {279, 134}, {136, 266}, captions));
  d.lblRank->color = kGold;

  // The coins: picked up in the match on the left, the balance and its video on the right.
  constexpr Vec2 eatenBox{300, 64}, balanceBox{460, 64};
  UiImage* eaten = ui::Panel(p, "Eaten", kRowBg, kCentre, {-240, 30}, eatenBox);
  fit.Add(eaten->rectTransform(), {kCentre, {-240, 30}, eatenBox}, {kCentre, {0, 150}, {536, 80}});
  Text* picked = ui::Label(eaten->gameObject(), "Caption", "", 22, {0, 0.5f}, {16, 0}, {150, 40},
                           TextAnchor::MiddleLeft, {0, 0.5f});
  picked->SetTermKey("WordPickedUp");
  picked->color = kCaption;
  Text* delta = CoinAmount(eaten->gameObject(), "lblDelta", {176, 0}, 70);
  d.lblDelta.Reset(delta);
  UiImage* balance = ui::Panel(p, "Balance", kRowBg, kCentre, {160, 30}, balanceBox);
  fit.Add(balance->rectTransform(), {kCentre, {160, 30}, balanceBox}, {kCentre, {0, 50}, {536, 104}});
  d.lblCoin.Reset(CoinAmount(balance->gameObject(), "lblBalance", {16, 0}, 230));
  UiImage* addFace = ui::Panel(balance->gameObject(), "BtnAdd", kButton, {1, 0.5f}, {-8, 0}, {136, 52},
                               Color::White(), {1, 0.5f});
  addFace->raycastTarget = true;
  fit.Add(addFace->rectTransform(), {{1, 0.5f}, {-8, 0}, {136, 52}, {1, 0.5f}},
          {{1, 0.5f}, {-2, 0}, {180, kTall}, {1, 0.5f}});
  auto* add = addFace->gameObject()->AddComponent<engine::Button>();
  add->AddListener([&d] { d.OnBtnAdd(); });
  // What the extra video gives, beside its sign.
  Text* plus = ui::Label(addFace->gameObject(), "Label",
                         std::string("+").append(std::to_string(GameOverDlg::kAddCoins)), 30, {0, 0.5f},
                         {12, 2}, {76, 44}, TextAnchor::MiddleCenter, {0, 0.5f});
  plus->bold = true;
  UiImage* addIcon = ui::Image(addFace->gameObject(), "Icon", homeArt::IconName("Video"), {1, 0.5f}, {-8, 0},
                               {40, 40}, Color::White(), {1, 0.5f});
  addIcon->preserveAspect = true;

  // The reward video: its coins, pulsing while they can be had.
  Text* tip = Body(fit, p, "TipVideo", 22, {0, -30}, {0, -38}, {540, 32});
  tip->SetTermKey("TipVideoCoins");
  tip->color = kCaption;
  constexpr Vec2 rewardSize{400, 92}, tallReward{440, 110};
  UiImage* rewardFace = ui::Panel(p, "BtnReward", kButtonOrange, kCentre, {0, -92}, rewardSize);
  rewardFace->raycastTarget = true;
  fit.Add(rewardFace->rectTransform(), {kCentre, {0, -92}, rewardSize}, {kCentre, {0, -120}, tallReward});
  auto* reward = rewardFace->gameObject()->AddComponent<engine::Button>();
  reward->AddListener([&d] { d.OnBtnCoin(); });
  SceneObject* r = rewardFace->gameObject();
  ui::Image(r, "Video", homeArt::IconName("Video"), {0, 0.5f}, {30, 0}, {52, 52}, Color::White(), {0, 0.5f})
      ->preserveAspect = true;
  ui::Image(r, "Coin", kHudCoin, {1, 0.5f}, {-34, 0}, {50, 50}, Color::White(), {1, 0.5f});
  RectTransform* amount = ui::Rect(r, "Content", kCentre, {0, 0}, {220, 70});
  Text* rewardLabel = ui::Label(amount->gameObject(), "lblReward", "", 44, kCentre, {0, 0}, {220, 70},
                                TextAnchor::MiddleCenter);
  rewardLabel->bold = true;
  rewardLabel->outline = true;
  rewardLabel->effectColor = Color{0.45f, 0.2f, 0, 0.9f};
  d.lblReward.Reset(rewardLabel);
  d.btnReward.Reset(reward);
  auto* pulse = r->AddComponent<Animator>();
  Handle<SceneObject> target(r);
  pulse->AddState("Pulse", [target]() -> Tween* {
    SceneObject* o = target.get();
    if (!o) return nullptr;
    return Tweens::Scale(o, {1.05f, 1.05f, 1}, 0.55f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
  });
  d.rewardAnim.Reset(pulse);

  SceneObject* row =
      Row(fit, p, "Buttons", {kCentre, {0, -212}, {760, 84}}, {kCentre, {0, -368}, {440, 328}});
  constexpr Vec2 wide{244, 84};
  RowButton(fit, buttons, row, "BtnExit", kButtonBlue, "WordHome", wide, kTallButton,
            [&d] { d.OnBtnClose(); });
  engine::Button* share = RowButton(fit, buttons, row, "BtnShare", kButtonBlue, "WordShare", wide,
                                    kTallButton, [&d] { d.OnBtnShare(); });
  d.btnShare.Reset(share->gameObject());
  RowButton(fit, buttons, row, "BtnReplay", kButton, "WordReplay", wide, kTallButton,
            [&d] { d.OnBtnRePlay(); });

  // Over everything else, and never in the way of a tap.
  RectTransform* fx = ui::Stretch(p, "Particle");
  d.particle.Reset(fx->gameObject());
  d.particles.emplace_back(Burst(fx->gameObject(), "BurstLeft", {0.12f, 1}, 12));
  d.particles.emplace_back(Burst(fx->gameObject(), "BurstRight", {0.88f, 1}, -12));
  fx->gameObject()->SetActive(false);
}

// ---- the level-up announcement -----------------------------------------------------------

void BuildLevelUp(HudFit& fit, LevelUpDlg& d, SceneObject* p) {
  UiImage* rays = ui::Image(p, "Flash", kRays, kCentre, {0, 36}, {360, 360});
  d.flash.Reset(rays);
  UiImage* badge = ui::Image(p, "Badge", homeArt::kBadge, kCentre, {0, 36}, {170, 170});
  Text* number = ui::Label(badge->gameObject(), "lblLevel", "", 76, kCentre, {0, 0}, {140, 110},
                           TextAnchor::MiddleCenter);
  number->bold = true;
  number->outline = true;
  number->effectColor = Color{0.35f, 0.18f, 0, 0.95f};
  d.lblLvl.Reset(number);

  // The share box: the whole line takes the tap.
  UiImage* line = ui::Image(p, "TgShare", "", kCentre, {0, -132}, {300, 64}, Color{0, 0, 0, 0});
  line->raycastTarget = true;
  fit.Add(line->rectTransform(), {kCentre, {0, -132}, {300, 64}}, {kCentre, {0, -128}, {300, kTall}});
  auto* toggle = line->gameObject()->AddComponent<Toggle>();
  UiImage* box =
      ui::Panel(line->gameObject(), "Box", kTabOff, {0, 0.5f}, {20, 0}, {48, 48}, Color::White(), {0, 0.5f});
  UiImage* check = ui::Image(box->gameObject(), "Check", kCheck, kCentre, {0, 0}, {40, 40});
  toggle->graphic.Reset(check);
  toggle->SetIsOn(true, false);
  Text* label = ui::Label(line->gameObject(), "Label", "", 28, {0, 0.5f}, {84, 0}, {200, 48},
                          TextAnchor::MiddleLeft, {0, 0.5f});
  label->SetTermKey("WordShare");
  d.tgShare.Reset(toggle);

  Text::FitGroup buttons = NewGroup();
  TermButton(fit, buttons, p, "BtnSure", kButton, "WordOK", {kCentre, {0, -206}, {260, 80}},
             {kCentre, {0, -218}, {300, kTall}}, [&d] { d.OnBtnSure(); });
}

}  // namespace

void MatchDialogs::Build(HudFit& fit, ResSnake& res) {
  layer = ui::Stretch(gameObject(), "DlgMgr")->gameObject();
  HudFit* f = &fit;

  res.layRevive = Layout<GameReviveDlg>(fit, "Revive", "TitleRevive", {760, 400}, {kPanelWidth, 680},
                                        [f](GameReviveDlg& d, SceneObject* p) { BuildRevive(*f, d, p); });

  res.layGameOver = Layout<GameOverDlg>(fit, "GameOver", "TitleGameOver", {800, 560}, {kPanelWidth, 1100},
                                        [f](GameOverDlg& d, SceneObject* p) { BuildGameOver(*f, d, p); });

  res.layGameExit = Layout<ExitGameDlg>(
      fit, "ExitAsk", "TitleExit", {kPanelWidth, 320}, {kPanelWidth, 520},
      [f](ExitGameDlg& d, SceneObject* p) {
        Text::FitGroup buttons = NewGroup();
        Body(*f, p, "Ask", 24, {0, 10}, {0, 110}, {500, 60})->SetTermKey("TipExitAsk");
        TermButton(*f, buttons, p, "BtnLeave", kButtonOrange, "WordExit",
                   {kCentre, {-kButtonX, -90}, kRowButton}, {kCentre, {0, -40}, kTallButton},
                   [&d] { d.OnBtnSure(); });
        TermButton(*f, buttons, p, "BtnStay", kButton, "WordCancel", {kCentre, {kButtonX, -90}, kRowButton},
                   {kCentre, {0, -160}, kTallButton}, [&d] { d.OnBtnClose(); });
      });

  res.layVictory = Layout<VictoryDlg>(fit, "Victory", "TitleVictory", {kPanelWidth, 120}, {kPanelWidth, 120},
                                      [](VictoryDlg&, SceneObject* p) {
                                        // A gold word between two crowns, all on one line.
                                        Text* title = p->Find("Title")->GetComponent<Text>();
                                        title->color = kGold;
                                        title->fontSize = 46;
                                        for (float side : {-1.f, 1.f})
                                          ui::Image(p, "Crown", kTipTop, kCentre, {side * 236, 12}, {76, 76});
                                      });

  res.layLvlUp = Layout<LevelUpDlg>(fit, "LevelUp", "TitleLevelUp", {560, 520}, {560, 540},
                                    [f](LevelUpDlg& d, SceneObject* p) { BuildLevelUp(*f, d, p); });
}

void MatchDialogs::Prepare(Activity* screen, ResSnake& res) {
  GameReviveDlg::Prepare(res.layRevive, screen);
  GameOverDlg::Prepare(res.layGameOver, screen);
  ExitGameDlg::Prepare(res.layGameExit, screen);
  VictoryDlg::Prepare(res.layVictory, screen);
  LevelUpDlg::Prepare(res.layLvlUp, screen);
}
