#include "scene/HudLayout.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/GameTask.h"
#include "match/MinMap.h"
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

void BuildTopLeft(SceneObject* hud, SceneHud& h) {
  ui::Button(hud, "BtnBack", kButtonBlue, "\xE2\x86\x90", kTopLeft, {56, -56}, {72, 72}, [] {
    if (SnakeGame* g = SnakeGame::Ins()) g->OnBtnBack();
  });
  UiImage* panel = ui::Panel(hud, "ScorePanel", kPanel, kTopLeft, {108, -20}, {250, 72}, kPanelTint, {0, 1});
  SceneObject* p = panel->gameObject();
  ui::Label(p, "ScoreCaption", "\xE2\x98\x85", 26, {0, 0.5f}, {14, 10}, {30, 36}, TextAnchor::MiddleLeft,
            {0, 0.5f})
      ->color = Color::Hex(0xFFD54F);
  h.score = ui::Label(p, "Score", "0", 30, {0, 0.5f}, {46, 10}, {190, 38}, TextAnchor::MiddleLeft, {0, 0.5f});
  h.score->bold = true;
  Text* lenCap = ui::Label(p, "LengthCaption", "", 18, {0, 0.5f}, {16, -20}, {70, 24}, TextAnchor::MiddleLeft,
                           {0, 0.5f});
  lenCap->SetTermKey("WordLength");
  lenCap->color = Color::Hex(0xB0BEC5);
  h.length =
      ui::Label(p, "Length", "0", 18, {0, 0.5f}, {90, -20}, {150, 24}, TextAnchor::MiddleLeft, {0, 0.5f});
  h.length->color = Color::Hex(0xB0BEC5);

  UiImage* badge =
      ui::Panel(hud, "Mul10", kButtonOrange, kTopLeft, {368, -20}, {72, 72}, Color::White(), {0, 1});
  ui::Label(badge->gameObject(), "Text",
            "\xC3\x97"
            "10",
            26, kCentre, {0, 0}, {72, 72}, TextAnchor::MiddleCenter)
      ->bold = true;
  h.mul10 = badge->gameObject();
  h.mul10->SetActive(false);

  // The task panel: description, progress bar, time ring; a line for the outcome.
  UiImage* taskBg = ui::Panel(hud, "Task", kPanel, kTopLeft, {20, -104}, {338, 86}, kPanelTint, {0, 1});
  SceneObject* t = taskBg->gameObject();
  auto* task = t->AddComponent<GameTask>();
  SceneObject* info = ui::Stretch(t, "Info")->gameObject();
  task->layInfo = info;
  task->iDesc = ui::Label(info, "Desc", "", 17, {0, 1}, {14, -10}, {250, 40}, TextAnchor::UpperLeft, {0, 1});
  task->iDesc->wrap = true;
  ui::Panel(info, "BarBack", kPanelLight, {0, 0}, {14, 14}, {250, 14}, Color{1, 1, 1, 0.25f}, {0, 0});
  task->iProgress = ui::Image(info, "Bar", kBar, {0, 0}, {14, 14}, {250, 14}, Color::Hex(0x7BE495), {0, 0});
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
  task->laySuccess = ok->gameObject();
  Text* fail = ui::Label(t, "Fail", "\xE2\x9C\x98", 40, kCentre, {0, 0}, {320, 60}, TextAnchor::MiddleCenter);
  fail->color = Color::Hex(0xFF8A80);
  task->layFail = fail->gameObject();
  h.task = task;
  t->SetActive(false);
}

void BuildTopCentre(SceneObject* hud, SceneHud& h) {
  UiImage* clock = ui::Panel(hud, "Clock", kPanel, kTop, {0, -20}, {150, 54}, kPanelTint, {0.5f, 1});
  h.clock = ui::Label(clock->gameObject(), "Text", "00:00", 30, kCentre, {0, 0}, {150, 54},
                      TextAnchor::MiddleCenter);
  h.clock->bold = true;
  h.clockPanel = clock->gameObject();
  UiImage* kills = ui::Panel(hud, "Kills", kPanel, kTop, {0, -80}, {120, 44}, kPanelTint, {0.5f, 1});
  ui::Label(kills->gameObject(), "Icon", "\xE2\x98\xA0", 24, {0, 0.5f}, {16, 0}, {30, 40},
            TextAnchor::MiddleLeft, {0, 0.5f})
      ->color = Color::Hex(0xFF8A80);
  h.killCount = ui::Label(kills->gameObject(), "Count", "0", 26, {0, 0.5f}, {52, 0}, {60, 40},
                          TextAnchor::MiddleLeft, {0, 0.5f});
  h.killCount->bold = true;
  h.killPanel = kills->gameObject();
  SceneObject* zone = ui::Rect(hud, "Zone", kTop, {0, -130}, {420, 60}, {0.5f, 1})->gameObject();
  h.shrinkTip =
      ui::Label(zone, "ShrinkTip", "", 22, {0.5f, 1}, {0, 0}, {420, 28}, TextAnchor::MiddleCenter, {0.5f, 1});
  h.shrinkTip->color = Color::Hex(0xB8F35C);
  h.zonePanel = zone;
  h.toxinFlash = ui::Image(hud, "ToxinFlash", "", {0, 0}, {0, 0}, {0, 0}, Color::Hex(0xFF1744, 0.3f), {0, 0});
  h.toxinFlash->rectTransform()->StretchToParent();
  Text* danger =
      ui::Label(hud, "Danger", "\xE2\x9A\xA0", 64, kTop, {0, -250}, {100, 80}, TextAnchor::MiddleCenter);
  danger->color = Color::Hex(0xFF5252);
  h.danger = danger->gameObject();
  h.toxinFlash->gameObject()->SetActive(false);
  h.danger->SetActive(false);

  UiImage* toast =
      ui::Panel(hud, "TipToast", kPanel, kTop, {0, -196}, {520, 60}, Color{1, 1, 1, 0.9f}, {0.5f, 1});
  auto* tip = toast->gameObject()->AddComponent<TipToast>();
  tip->icon = ui::Image(toast->gameObject(), "Icon", "", {0, 0.5f}, {36, 0}, {44, 44});
  tip->icon->preserveAspect = true;
  tip->text =
      ui::Label(toast->gameObject(), "Text", "", 22, kCentre, {20, 0}, {460, 56}, TextAnchor::MiddleCenter);
  toast->gameObject()->SetActive(false);
  h.tipToast = tip;
}

void BuildTopRight(SceneObject* hud, SceneHud& h, SceneObject* zone) {
  const float height = kRowHeight * float(kLeaderRows - 1) + 20;
  UiImage* board =
      ui::Panel(hud, "TopPlayers", kPanel, kTopRight, {-20, -20}, {290, height}, kPanelTint, {1, 1});
  auto* top = board->gameObject()->AddComponent<SnakeTopPlayers>();
  for (int r = 0; r < kLeaderRows; ++r) {
    // The last row is the battle row, below the panel's visible rows.
    Text* row =
        ui::Label(board->gameObject(), "Row" + std::to_string(r), "", 19, {0, 1},
                  {14, -10 - kRowHeight * float(r)}, {190, kRowHeight}, TextAnchor::MiddleLeft, {0, 1});
    Text* s = ui::Label(row->gameObject(), "Score", "", 19, {1, 0.5f}, {76, 0}, {90, kRowHeight},
                        TextAnchor::MiddleRight, {1, 0.5f});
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
  h.uiC1 = ui::Image(zone->gameObject(), "uiC1", kBotRing, kCentre, {0, 0}, {110, 110},
                     Color::Hex(0x8CFF6B, 0.9f));
  h.uiC2 = ui::Image(zone->gameObject(), "uiC2", kBotRing, kCentre, {0, 0}, {110, 110},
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
  out.scaler = canvas->gameObject()->GetComponent<CanvasScaler>();
  RectTransform* root = ui::Stretch(canvas->gameObject(), "Hud");
  SceneObject* hudObj = root->gameObject();
  // The joystick first: everything else draws over it.
  out.joystick = BuildJoystick(hudObj);
  auto* hud = hudObj->AddComponent<SceneHud>();
  RectTransform* fly = ui::Rect(hudObj, "FlyScore", kCentre, {0, 0}, {10, 10});
  hud->flyScore = fly->gameObject()->AddComponent<SnakeGameUiFlyScore>();
  BuildTopLeft(hudObj, *hud);
  BuildTopCentre(hudObj, *hud);
  BuildTopRight(hudObj, *hud, hud->zonePanel);
  out.miniMap = BuildMiniMap(hudObj, *hud);
  hud->bottles = ui::Rect(hudObj, "Bottles", kBottom, {0, 84}, {10, 10})->gameObject();
  hud->topPlayers->onTopTen = [hud] { hud->TipTop10(); };
  out.hud = hud;

  Canvas* dlg = Canvas::Create(scene, "Dialogs", 10);
  out.dialogs = dlg->gameObject()->AddComponent<MatchDialogs>();
  out.dialogs->Build();
  return out;
}
