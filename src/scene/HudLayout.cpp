#include "scene/HudLayout.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/GameTask.h"
#include "match/MinMap.h"
#include "match/ResSnake.h"
#include "match/SnakeGame.h"
#include "match/SnakeGameUiFlyScore.h"
#include "match/SnakeTopPlayers.h"
#include "match/TipToast.h"
#include "match/UIJoystick.h"
#include "scene/MatchDialogs.h"
#include "scene/SceneHud.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kBottom{0.5f, 0},
    kCentre{0.5f, 0.5f};
const Color kPanelTint{1, 1, 1, 0.82f};
constexpr int kLeaderRows = 11;
constexpr float kRowHeight = 27;
constexpr float kBoardHeight = kRowHeight * float(kLeaderRows - 1) + 20;
constexpr float kScoreColumn = 88;  ///< the leaderboard's score column, right of the names

/// Builds a piece at its landscape place and registers its portrait one.
template <class T>
T* Oriented(HudFit& fit, T* piece, HudSpot portrait) {
  RectTransform* rt = piece->gameObject()->template GetComponent<RectTransform>();
  fit.Add(rt, HudSpot{rt->anchorMin, rt->anchoredPosition(), rt->sizeDelta, rt->pivot}, portrait);
  return piece;
}

void BuildTopLeft(SceneObject* hud, SceneHud& h, HudFit& fit) {
  const float button = HudFit::kPortraitMinButton;
  engine::Button* back =
      Oriented(fit,
               ui::Button(hud, "BtnBack", kButtonBlue, "\xE2\x86\x90", kTopLeft, {56, -56}, {72, 72},
                          [] {
                            if (SnakeGame* g = SnakeGame::Ins()) g->OnBtnBack();
                          }),
               {kTopLeft, {16 + button / 2, -16 - button / 2}, {button, button}});
  // The arrow is the button's whole face: as large as the button's inside allows, so it
  // grows with the phone's larger button.
  back->gameObject()->Find("Label")->GetComponent<Text>()->fontSize = 64;
  UiImage* panel =
      Oriented(fit, ui::Panel(hud, "ScorePanel", kPanel, kTopLeft, {108, -20}, {250, 72}, kPanelTint, {0, 1}),
               {kTopLeft, {128, -16}, {180, button}, {0, 1}});
  SceneObject* p = panel->gameObject();
  ui::Label(p, "ScoreCaption", "\xE2\x98\x85", 26, {0, 0.5f}, {14, 10}, {30, 36}, TextAnchor::MiddleLeft,
            {0, 0.5f})
      ->color = Color::Hex(0xFFD54F);
  h.score = ui::Label(p, "Score", "0", 30, {0, 0.5f}, {46, 10}, {190, 38}, TextAnchor::MiddleLeft, {0, 0.5f});
  h.score->bold = true;
  ui::StretchX(h.score->rectTransform(), 46, 12);
  // The caption has room for the longest word for length; the number starts after it.
  Text* lenCap = ui::Label(p, "LengthCaption", "", 18, {0, 0.5f}, {16, -20}, {84, 24}, TextAnchor::MiddleLeft,
                           {0, 0.5f});
  lenCap->SetTermKey("WordLength");
  lenCap->color = Color::Hex(0xB0BEC5);
  h.length =
      ui::Label(p, "Length", "0", 18, {0, 0.5f}, {106, -20}, {132, 24}, TextAnchor::MiddleLeft, {0, 0.5f});
  h.length->color = Color::Hex(0xB0BEC5);
  ui::StretchX(h.length->rectTransform(), 106, 12);

  UiImage* badge = Oriented(
      fit, ui::Panel(hud, "Mul10", kButtonOrange, kTopLeft, {368, -20}, {72, 72}, Color::White(), {0, 1}),
      {kTopLeft, {16, -292}, {72, 72}, {0, 1}});
  ui::Label(badge->gameObject(), "Text",
            "\xC3\x97"
            "10",
            26, kCentre, {0, 0}, {72, 72}, TextAnchor::MiddleCenter)
      ->bold = true;
  h.mul10 = badge->gameObject();
  h.mul10->SetActive(false);

  // The task panel: description, progress bar, time ring; a line for the outcome.
  UiImage* taskBg =
      Oriented(fit, ui::Panel(hud, "Task", kPanel, kTopLeft, {20, -104}, {338, 86}, kPanelTint, {0, 1}),
               {kTopLeft, {16, -128}, {290, 86}, {0, 1}});
  SceneObject* t = taskBg->gameObject();
  auto* task = t->AddComponent<GameTask>();
  SceneObject* info = ui::Stretch(t, "Info")->gameObject();
  task->layInfo = info;
  // Description and bar span the panel up to the time ring.
  task->iDesc = ui::Label(info, "Desc", "", 17, {0, 1}, {14, -8}, {250, 44}, TextAnchor::UpperLeft, {0, 1});
  task->iDesc->wrap = true;
  ui::StretchX(task->iDesc->rectTransform(), 14, 74);
  ui::StretchX(
      ui::Panel(info, "BarBack", kPanelLight, {0, 0}, {14, 14}, {250, 14}, Color{1, 1, 1, 0.25f}, {0, 0})
          ->rectTransform(),
      14, 74);
  task->iProgress = ui::Image(info, "Bar", kBar, {0, 0}, {14, 14}, {250, 14}, Color::Hex(0x7BE495), {0, 0});
  ui::StretchX(task->iProgress->rectTransform(), 14, 74);
  task->iProgress->type = UiImage::Type::Filled;
  task->iProgress->fillMethod = UiImage::FillMethod::Horizontal;
  ui::Image(info, "TimerBack", kBotRingBack, {1, 0.5f}, {-40, 6}, {52, 52});
  task->iTimer = ui::Image(info, "Timer", kBotRing, {1, 0.5f}, {-40, 6}, {52, 52}, Color::Hex(0xFFD54F));
  task->iTimer->type = UiImage::Type::Filled;
  task->iTimer->fillOrigin = UiImage::kOriginTop;
  SceneObject* timeBox = ui::Rect(info, "TimeBox", {1, 0}, {-40, 12}, {80, 20})->gameObject();
  task->iTime = ui::Label(timeBox, "Time", "", 14, kCentre, {0, 0}, {80, 20}, TextAnchor::MiddleCenter);
  Text* ok =
      ui::Label(t, "Success", "\xE2\x9C\x94", 40, kCentre, {0, 0}, {320, 60}, TextAnchor::MiddleCenter);
  ok->color = Color::Hex(0x7BE495);
  ui::StretchX(ok->rectTransform(), 10, 10);
  task->laySuccess = ok->gameObject();
  Text* fail = ui::Label(t, "Fail", "\xE2\x9C\x98", 40, kCentre, {0, 0}, {320, 60}, TextAnchor::MiddleCenter);
  fail->color = Color::Hex(0xFF8A80);
  ui::StretchX(fail->rectTransform(), 10, 10);
  task->layFail = fail->gameObject();
  h.task = task;
  t->SetActive(false);
}

void BuildTopCentre(SceneObject* hud, SceneHud& h, HudFit& fit) {
  UiImage* clock =
      Oriented(fit, ui::Panel(hud, "Clock", kPanel, kTop, {0, -20}, {150, 54}, kPanelTint, {0.5f, 1}),
               {kTopLeft, {16, -226}, {150, 54}, {0, 1}});
  h.clock = ui::Label(clock->gameObject(), "Text", "00:00", 30, kCentre, {0, 0}, {150, 54},
                      TextAnchor::MiddleCenter);
  h.clock->bold = true;
  h.clockPanel = clock->gameObject();
  UiImage* kills =
      Oriented(fit, ui::Panel(hud, "Kills", kPanel, kTop, {0, -80}, {120, 44}, kPanelTint, {0.5f, 1}),
               {kTopLeft, {176, -231}, {120, 44}, {0, 1}});
  ui::Label(kills->gameObject(), "Icon", "\xE2\x98\xA0", 24, {0, 0.5f}, {16, 0}, {30, 40},
            TextAnchor::MiddleLeft, {0, 0.5f})
      ->color = Color::Hex(0xFF8A80);
  h.killCount = ui::Label(kills->gameObject(), "Count", "0", 26, {0, 0.5f}, {52, 0}, {60, 40},
                          TextAnchor::MiddleLeft, {0, 0.5f});
  h.killCount->bold = true;
  h.killPanel = kills->gameObject();
  SceneObject* zone = Oriented(fit, ui::Rect(hud, "Zone", kTop, {0, -130}, {420, 60}, {0.5f, 1}),
                               {kTop, {0, -320}, {420, 60}, {0.5f, 1}})
                          ->gameObject();
  h.shrinkTip =
      ui::Label(zone, "ShrinkTip", "", 22, {0.5f, 1}, {0, 0}, {420, 28}, TextAnchor::MiddleCenter, {0.5f, 1});
  h.shrinkTip->color = Color::Hex(0xB8F35C);
  h.zonePanel = zone;
  h.toxinFlash = ui::Image(hud, "ToxinFlash", "", {0, 0}, {0, 0}, {0, 0}, Color::Hex(0xFF1744, 0.3f), {0, 0});
  h.toxinFlash->rectTransform()->StretchToParent();
  Text* danger = Oriented(
      fit, ui::Label(hud, "Danger", "\xE2\x9A\xA0", 64, kTop, {0, -250}, {100, 80}, TextAnchor::MiddleCenter),
      {kTop, {0, -480}, {100, 80}});
  danger->color = Color::Hex(0xFF5252);
  h.danger = danger->gameObject();
  h.toxinFlash->gameObject()->SetActive(false);
  h.danger->SetActive(false);

  UiImage* toast = Oriented(
      fit, ui::Panel(hud, "TipToast", kPanel, kTop, {0, -196}, {520, 60}, Color{1, 1, 1, 0.9f}, {0.5f, 1}),
      {kTop, {0, -390}, {520, 60}, {0.5f, 1}});
  auto* tip = toast->gameObject()->AddComponent<TipToast>();
  tip->icon = ui::Image(toast->gameObject(), "Icon", "", {0, 0.5f}, {36, 0}, {44, 44});
  tip->icon->preserveAspect = true;
  tip->text =
      ui::Label(toast->gameObject(), "Text", "", 22, kCentre, {20, 0}, {460, 56}, TextAnchor::MiddleCenter);
  toast->gameObject()->SetActive(false);
  h.tipToast = tip;
}

void BuildTopRight(SceneObject* hud, SceneHud& h, SceneObject* zone, HudFit& fit) {
  UiImage* board = Oriented(
      fit,
      ui::Panel(hud, "TopPlayers", kPanel, kTopRight, {-20, -20}, {310, kBoardHeight}, kPanelTint, {1, 1}),
      {kTopRight, {-16, -16}, {304, kBoardHeight}, {1, 1}});
  auto* top = board->gameObject()->AddComponent<SnakeTopPlayers>();
  for (int r = 0; r < kLeaderRows; ++r) {
    // The last row is the battle row, below the panel's visible rows. Each row's name
    // spans the panel up to the score column, and its score sits in that column.
    Text* row =
        ui::Label(board->gameObject(), "Row" + std::to_string(r), "", 19, {0, 1},
                  {14, -10 - kRowHeight * float(r)}, {190, kRowHeight}, TextAnchor::MiddleLeft, {0, 1});
    ui::StretchX(row->rectTransform(), 14, 14 + kScoreColumn + 6);
    Text* s = ui::Label(row->gameObject(), "Score", "", 19, {1, 0.5f}, {6, 0}, {kScoreColumn, kRowHeight},
                        TextAnchor::MiddleRight, {0, 0.5f});
    s->bold = true;
    top->rank.push_back(row);
  }
  top->rank.back()->gameObject()->SetActive(false);
  // The battle labels live in the zone panel, which a battle shows.
  ui::Label(zone, "AliveIcon", "\xE2\x97\x8F", 20, {0.5f, 1}, {-30, -30}, {30, 26}, TextAnchor::MiddleCenter,
            {0.5f, 1})
      ->color = Color::Hex(0x7BE495);
  Text* alive =
      ui::Label(zone, "Alive", "", 20, {0.5f, 1}, {0, -30}, {40, 26}, TextAnchor::MiddleCenter, {0.5f, 1});
  top->battleNum = alive;
  top->battleScore = nullptr;
  top->TopReset();
  h.topPlayers = top;
  h.topRows = board->gameObject();
}

RectTransform* BuildMiniMap(SceneObject* hud, SceneHud& h) {
  UiImage* frame =
      ui::Panel(hud, "MinMapFrame", kPanel, kBottomRight, {-20, 20}, {196, 196}, kPanelTint, {1, 0});
  SceneObject* scale = ui::Rect(frame->gameObject(), "Scale", kCentre, {0, 0}, {110, 110})->gameObject();
  scale->transform().localScale = {1.6f, 1.6f, 1};
  RectTransform* zone = ui::Rect(scale, "MinMapZone", kCentre, {0, 0}, {110, 110});
  h.uiC1 = ui::Image(zone->gameObject(), "uiC1", kZoneRing, kCentre, {0, 0}, {110, 110},
                     Color::Hex(0x8CFF6B, 0.9f));
  h.uiC2 = ui::Image(zone->gameObject(), "uiC2", kZoneRing, kCentre, {0, 0}, {110, 110},
                     Color::Hex(0xFFFFFF, 0.6f));
  h.minMapZone = zone;
  zone->gameObject()->SetActive(false);
  RectTransform* map = ui::Rect(scale, "MinMap", kCentre, {0, 0}, {110, 110});
  h.minMap = map->gameObject()->AddComponent<MinMap>();
  return map;
}

UIJoystick* BuildJoystick(SceneObject* hud) {
  RectTransform* area = ui::Stretch(hud, "Joystick");
  auto* joy = area->gameObject()->AddComponent<UIJoystick>();
  UiImage* base =
      ui::Image(area->gameObject(), "Circle", kJoyBase, kCentre, {0, 0}, {230, 230}, Color{1, 1, 1, 0.7f});
  joy->circle = base->rectTransform();
  joy->knob = ui::Image(base->gameObject(), "Knob", kJoyKnob, kCentre, {0, 0}, {96, 96})->rectTransform();
  SceneObject* leader = ui::Rect(base->gameObject(), "Leader", kCentre, {0, 0}, {10, 10})->gameObject();
  ui::Image(leader, "Arrow", kMinArrow, kCentre, {0, -142}, {34, 34}, Color{1, 1, 1, 0.8f});
  joy->leader = leader;
  joy->speeder = ui::Image(area->gameObject(), "Speeder", kBotRing, kCentre, {0, 0}, {140, 140},
                           Color::Hex(0xFFD54F, 0.8f))
                     ->rectTransform();
  joy->touchArea = area;
  // The joystick hid these when it woke, before they were assigned.
  base->gameObject()->SetActive(false);
  joy->speeder->gameObject()->SetActive(false);
  return joy;
}

}  // namespace

HudRefs BuildHud(Scene& scene) {
  HudRefs out;
  Canvas* canvas = Canvas::Create(scene, "Canvas", 0);
  out.fit = canvas->gameObject()->AddComponent<HudFit>();
  HudFit& fit = *out.fit;
  fit.scalers.push_back(canvas->gameObject()->GetComponent<CanvasScaler>());
  RectTransform* root = ui::Stretch(canvas->gameObject(), "Hud");
  SceneObject* hudObj = root->gameObject();
  // The joystick first: everything else draws over it.
  out.joystick = BuildJoystick(hudObj);
  auto* hud = hudObj->AddComponent<SceneHud>();
  RectTransform* fly = ui::Rect(hudObj, "FlyScore", kCentre, {0, 0}, {10, 10});
  hud->flyScore = fly->gameObject()->AddComponent<SnakeGameUiFlyScore>();
  BuildTopLeft(hudObj, *hud, fit);
  BuildTopCentre(hudObj, *hud, fit);
  BuildTopRight(hudObj, *hud, hud->zonePanel, fit);
  out.miniMap = BuildMiniMap(hudObj, *hud);
  // Portrait: the ring row rises over the mini-map, which it would cross on a narrow screen.
  hud->bottles =
      Oriented(fit, ui::Rect(hudObj, "Bottles", kBottom, {0, 84}, {10, 10}), {kBottom, {0, 276}, {10, 10}})
          ->gameObject();
  hud->topPlayers->onTopTen = [hud] { hud->TipTop10(); };
  out.hud = hud;

  Canvas* dlg = Canvas::Create(scene, "Dialogs", 10);
  fit.scalers.push_back(dlg->gameObject()->GetComponent<CanvasScaler>());
  out.dialogs = dlg->gameObject()->AddComponent<MatchDialogs>();
  out.dialogs->Build(fit, *ResSnake::Ins());
  fit.Fit(Screen::size());
  return out;
}

Vec2 HudFit::Reference(Vec2i screen) { return IsPortrait(screen) ? kPortraitReference : kLandscapeReference; }

float HudFit::Match(Vec2i screen) {
  const Vec2 ref = Reference(screen);
  return screen.y > 0 && float(screen.x) / float(screen.y) < ref.x / ref.y ? 0.f : 1.f;
}

void HudFit::Add(RectTransform* piece, HudSpot landscape, HudSpot portrait) {
  pieces_.push_back({piece, landscape, portrait});
  // A piece made after the fit (a dialog shown for the first time) takes its place at once.
  if (fitFor_.x > 0 && fitFor_.y > 0) Place(pieces_.back(), IsPortrait(fitFor_));
}

void HudFit::Place(const Piece& p, bool portrait) {
  if (RectTransform* rt = p.rt.get()) {
    const HudSpot& at = portrait ? p.portrait : p.landscape;
    rt->Place(at.anchor, at.pos, at.size, at.pivot);
  }
}

void HudFit::Fit(Vec2i screen) {
  fitFor_ = screen;
  for (CanvasScaler* s : scalers) {
    s->referenceResolution = Reference(screen);
    s->matchWidthOrHeight = Match(screen);
  }
  const bool portrait = IsPortrait(screen);
  for (const Piece& p : pieces_) Place(p, portrait);
}

void HudFit::Update() {
  const Vec2i screen = Screen::size();
  if (screen.x > 0 && screen.y > 0 && screen != fitFor_) Fit(screen);
}
