/*
 * Builds the match HUD and its dialog canvas in code, then keeps both fitted to the window.
 * BuildHud creates the objects, hands them to the components that drive them, and registers most
 * free-standing pieces with HudFit, giving a landscape place, a portrait one and sometimes a
 * compact one. HudFit weighs those places as plain rectangles: for each canvas it looks for the
 * largest scale at which nothing leaves the screen or collides, then moves the pieces there. The
 * build order matters, because later steps use pointers stored in SceneHud by earlier ones and
 * sibling order decides what draws on top. After the build, Update repeats the fit when the
 * window, the player's scale or the number of built dialogs changes.
 */
#include "scene/HudLayout.h"

#include <cmath>

#include "app/DialogLayout.h"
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
#include "player/Preference.h"
#include "scene/MatchDialogs.h"
#include "scene/SceneHud.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {

// Anchors are fractions of the parent with y pointing up, so offsets from the top edge are
// negative and those from the bottom edge positive.
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottomRight{1, 0}, kBottom{0.5f, 0},
    kBottomLeft{0, 0}, kCentre{0.5f, 0.5f};
const Color kPanelTint{1, 1, 1, 0.82f};
constexpr int kLeaderRows = 11;
constexpr float kRowHeight = 27;
// Ten visible rows with 10 units of padding above and below: 27 x 10 + 20 = 290. The eleventh row
// is left out because it starts hidden.
constexpr float kBoardHeight = kRowHeight * float(kLeaderRows - 1) + 20;
constexpr float kScoreColumn = 88;  ///< the leaderboard's score column, right of the names
constexpr float kRingSize = 84;     ///< a power-up ring (the "BottleMin" template)

/// Builds a piece at its landscape place and registers its portrait and compact ones.
template <class T>
T* Oriented(HudFit& fit, T* piece, HudSpot portrait, std::optional<HudSpot> compact = std::nullopt,
            HudShown shown = HudShown::Always) {
  // The landscape spot is read back from the piece, so the piece must still stand where it was
  // built. Only anchorMin is kept, so a piece stretched between two anchors would lose its stretch
  // when placed. The extra "template" is needed because the type of piece depends on T.
  RectTransform* rt = piece->gameObject()->template GetComponent<RectTransform>();
  fit.Add(rt, HudSpot{rt->anchorMin, rt->anchoredPosition(), rt->sizeDelta, rt->pivot}, portrait, compact,
          shown);
  return piece;
}

void BuildTopLeft(SceneObject* hud, SceneHud& h, HudFit& fit) {
  // The portrait button is placed by its centre, hence the 16-unit margin plus half its size.
  const float button = HudFit::kPortraitMinButton;
  engine::Button* back =
      Oriented(fit,
               ui::Button(hud, "BtnBack", kButtonBlue, "\xE2\x86\x90", kTopLeft, {56, -56}, {72, 72},
                          [] {
                            // The game is looked up at each press rather than captured, so a press
                            // with no game running does nothing.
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
  // Stretching between insets lets the number follow the panel, which is 250 wide in landscape but
  // 180 in portrait. With insets 46 and 12 that leaves 192 and 122 units; a fixed 190 would run
  // out of the portrait panel.
  ui::StretchX(h.score->rectTransform(), 46, 12);
  // The caption has room for the longest word for length; the number starts after it.
  Text* lenCap = ui::Label(p, "LengthCaption", "", 18, {0, 0.5f}, {16, -20}, {84, 24}, TextAnchor::MiddleLeft,
                           {0, 0.5f});
  lenCap->SetTermKey("WordLength");
  lenCap->color = Color::Hex(0xB0BEC5);
  h.length =
      ui::Label(p, "Length", "0", 18, {0, 0.5f}, {106, -20}, {132, 24}, TextAnchor::MiddleLeft, {0, 0.5f});
  h.length->color = Color::Hex(0xB0BEC5);
  // Insets 106 and 12 leave 132 units in the landscape panel and 62 in the portrait one.
  ui::StretchX(h.length->rectTransform(), 106, 12);

  UiImage* badge = Oriented(
      fit, ui::Panel(hud, "Mul10", kButtonOrange, kTopLeft, {368, -20}, {72, 72}, Color::White(), {0, 1}),
      {kTopLeft, {16, -292}, {72, 72}, {0, 1}}, HudSpot{kTopLeft, {310, -196}, {72, 72}, {0, 1}});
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
               {kTopLeft, {16, -128}, {290, 86}, {0, 1}}, std::nullopt, HudShown::OutsideBattle);
  SceneObject* t = taskBg->gameObject();
  auto* task = t->AddComponent<GameTask>();
  // Info, the tick and the cross lie over one another on the same panel. Each is handed to
  // GameTask as a separate object, so one can be switched without touching the others.
  SceneObject* info = ui::Stretch(t, "Info")->gameObject();
  task->layInfo = info;
  // Description and bar span the panel up to the time ring.
  task->iDesc = ui::Label(info, "Desc", "", 17, {0, 1}, {14, -8}, {250, 44}, TextAnchor::UpperLeft, {0, 1});
  task->iDesc->wrap = true;
  // The right inset of 74 keeps clear of the ring, whose 52-unit box is centred 40 from the right
  // edge and so reaches 66 units in.
  ui::StretchX(task->iDesc->rectTransform(), 14, 74);
  ui::StretchX(
      ui::Panel(info, "BarBack", kPanelLight, {0, 0}, {14, 14}, {250, 14}, Color{1, 1, 1, 0.25f}, {0, 0})
          ->rectTransform(),
      14, 74);
  task->iProgress = ui::Image(info, "Bar", kBar, {0, 0}, {14, 14}, {250, 14}, Color::Hex(0x7BE495), {0, 0});
  ui::StretchX(task->iProgress->rectTransform(), 14, 74);
  // A filled image shows part of itself, so progress can change without resizing the rectangle
  // that StretchX ties to the panel.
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
  // The whole panel starts hidden, children included.
  t->SetActive(false);
}

// Landscape stacks these pieces down the centre with narrow gaps: clock 20 to 74 units from the
// top, kills 80 to 124, zone 130 to 190, toast 196 to 256, danger sign 260 to 340. Making one
// taller means moving those below it, or Fits will reject the layout wherever the two can be shown
// together.
void BuildTopCentre(SceneObject* hud, SceneHud& h, HudFit& fit) {
  UiImage* clock =
      Oriented(fit, ui::Panel(hud, "Clock", kPanel, kTop, {0, -20}, {150, 54}, kPanelTint, {0.5f, 1}),
               {kTopLeft, {16, -226}, {150, 54}, {0, 1}}, HudSpot{kTopLeft, {20, -200}, {150, 54}, {0, 1}});
  h.clock = ui::Label(clock->gameObject(), "Text", "00:00", 30, kCentre, {0, 0}, {150, 54},
                      TextAnchor::MiddleCenter);
  h.clock->bold = true;
  h.clockPanel = clock->gameObject();
  UiImage* kills =
      Oriented(fit, ui::Panel(hud, "Kills", kPanel, kTop, {0, -80}, {120, 44}, kPanelTint, {0.5f, 1}),
               {kTopLeft, {176, -231}, {120, 44}, {0, 1}}, HudSpot{kTopLeft, {180, -205}, {120, 44}, {0, 1}});
  ui::Label(kills->gameObject(), "Icon", "\xE2\x98\xA0", 24, {0, 0.5f}, {16, 0}, {30, 40},
            TextAnchor::MiddleLeft, {0, 0.5f})
      ->color = Color::Hex(0xFF8A80);
  h.killCount = ui::Label(kills->gameObject(), "Count", "0", 26, {0, 0.5f}, {52, 0}, {60, 40},
                          TextAnchor::MiddleLeft, {0, 0.5f});
  h.killCount->bold = true;
  h.killPanel = kills->gameObject();
  // InBattle lets this panel share ground with pieces marked OutsideBattle. Its compact place is
  // the top right corner, where the leaderboard also stands; if either were marked Always, the
  // compact layout would never fit.
  SceneObject* zone = Oriented(fit, ui::Rect(hud, "Zone", kTop, {0, -130}, {420, 60}, {0.5f, 1}),
                               {kTop, {0, -320}, {420, 60}, {0.5f, 1}},
                               HudSpot{kTopRight, {-20, -20}, {420, 60}, {1, 1}}, HudShown::InBattle)
                          ->gameObject();
  h.shrinkTip =
      ui::Label(zone, "ShrinkTip", "", 22, {0.5f, 1}, {0, 0}, {420, 28}, TextAnchor::MiddleCenter, {0.5f, 1});
  h.shrinkTip->color = Color::Hex(0xB8F35C);
  h.zonePanel = zone;
  // Covers the whole parent and is not registered with the fit, since a piece that size would
  // collide with its neighbours at every scale.
  h.toxinFlash = ui::Image(hud, "ToxinFlash", "", {0, 0}, {0, 0}, {0, 0}, Color::Hex(0xFF1744, 0.3f), {0, 0});
  h.toxinFlash->rectTransform()->StretchToParent();
  Text* danger = Oriented(
      fit, ui::Label(hud, "Danger", "\xE2\x9A\xA0", 64, kTop, {0, -300}, {100, 80}, TextAnchor::MiddleCenter),
      {kTop, {0, -500}, {100, 80}}, HudSpot{kTopRight, {-20, -100}, {100, 80}, {1, 1}}, HudShown::InBattle);
  danger->color = Color::Hex(0xFF5252);
  h.danger = danger->gameObject();
  h.toxinFlash->gameObject()->SetActive(false);
  h.danger->SetActive(false);

  // The compact place sits just above the power-up rings in the same corner: the rings reach 20 +
  // 84 = 104 units up and the toast starts at 107.
  UiImage* toast = Oriented(
      fit, ui::Panel(hud, "TipToast", kPanel, kTop, {0, -196}, {520, 60}, Color{1, 1, 1, 0.9f}, {0.5f, 1}),
      {kTop, {0, -390}, {520, 60}, {0.5f, 1}}, HudSpot{kBottomRight, {-20, 107}, {520, 60}, {1, 0}});
  auto* tip = toast->gameObject()->AddComponent<TipToast>();
  tip->icon = ui::Image(toast->gameObject(), "Icon", "", {0, 0.5f}, {36, 0}, {44, 44});
  tip->icon->preserveAspect = true;
  tip->text =
      ui::Label(toast->gameObject(), "Text", "", 22, kCentre, {20, 0}, {460, 56}, TextAnchor::MiddleCenter);
  toast->gameObject()->SetActive(false);
  h.tipToast = tip;
}

// Needs the zone panel that BuildTopCentre creates, because the battle labels hang on it rather
// than on the leaderboard, which is marked OutsideBattle.
void BuildTopRight(SceneObject* hud, SceneHud& h, SceneObject* zone, HudFit& fit) {
  UiImage* board = Oriented(
      fit,
      ui::Panel(hud, "TopPlayers", kPanel, kTopRight, {-20, -20}, {310, kBoardHeight}, kPanelTint, {1, 1}),
      {kTopRight, {-16, -16}, {304, kBoardHeight}, {1, 1}}, std::nullopt, HudShown::OutsideBattle);
  auto* top = board->gameObject()->AddComponent<SnakeTopPlayers>();
  for (int r = 0; r < kLeaderRows; ++r) {
    // The last row is the battle row, below the panel's visible rows. Each row's name
    // spans the panel up to the score column, and its score sits in that column.
    Text* row =
        ui::Label(board->gameObject(), "Row" + std::to_string(r), "", 19, {0, 1},
                  {14, -10 - kRowHeight * float(r)}, {190, kRowHeight}, TextAnchor::MiddleLeft, {0, 1});
    // The name stops 14 + 88 + 6 = 108 units from the panel's right edge. The score hangs off that
    // end, 6 units further on and 88 wide, which leaves a 14-unit margin matching the left one.
    ui::StretchX(row->rectTransform(), 14, 14 + kScoreColumn + 6);
    Text* s = ui::Label(row->gameObject(), "Score", "", 19, {1, 0.5f}, {6, 0}, {kScoreColumn, kRowHeight},
                        TextAnchor::MiddleRight, {0, 0.5f});
    s->bold = true;
    // Rows are pushed from the top down, so a row's index in rank is its place on the board and
    // back() is the battle row.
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
  // Called once the rows and the battle label are assigned, so the reset has them to work on.
  top->TopReset();
  h.topPlayers = top;
  h.topRows = board->gameObject();
}

// The contents are laid out in a 110-unit square and enlarged 1.6 times by their parent, giving
// 176 units inside the 196-unit frame, a margin of 10 on each side. The zone rings are created
// before the map so that the map draws over them.
RectTransform* BuildMiniMap(SceneObject* hud, SceneHud& h, HudFit& fit) {
  UiImage* frame = Oriented(
      fit, ui::Panel(hud, "MinMapFrame", kPanel, kBottomRight, {-20, 20}, {196, 196}, kPanelTint, {1, 0}),
      {kBottomRight, {-20, 20}, {196, 196}, {1, 0}}, HudSpot{kBottomLeft, {20, 20}, {196, 196}, {0, 0}});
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

// The touch area fills the HUD, so the joystick stays out of the fit and its overlap test.
UIJoystick* BuildJoystick(SceneObject* hud) {
  RectTransform* area = ui::Stretch(hud, "Joystick");
  auto* joy = area->gameObject()->AddComponent<UIJoystick>();
  UiImage* base =
      ui::Image(area->gameObject(), "Circle", kJoyBase, kCentre, {0, 0}, {230, 230}, Color{1, 1, 1, 0.7f});
  joy->circle = base->rectTransform();
  joy->knob = ui::Image(base->gameObject(), "Knob", kJoyKnob, kCentre, {0, 0}, {96, 96})->rectTransform();
  SceneObject* leader = ui::Rect(base->gameObject(), "Leader", kCentre, {0, 0}, {10, 10})->gameObject();
  // The arrow hangs 142 units from the leader's centre, beyond the base's radius of 115, so
  // turning the leader carries it round the outside of the base.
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

// ResSnake::Ins() is dereferenced here without a test, so that instance must exist before the
// call.
HudRefs BuildHud(Scene& scene) {
  HudRefs out;
  Canvas* canvas = Canvas::Create(scene, "Canvas", 0);
  out.fit = canvas->gameObject()->AddComponent<HudFit>();
  HudFit& fit = *out.fit;
  // HudFit matches layouts to scalers by index, and a canvas whose scaler is not in this list is
  // never scaled by the fit.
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
  // Must follow BuildTopCentre, which sets zonePanel.
  BuildTopRight(hudObj, *hud, hud->zonePanel, fit);
  out.miniMap = BuildMiniMap(hudObj, *hud, fit);
  // The ring row's box holds six rings, every power-up at once. Portrait: the row rises over
  // the mini-map, which it would cross on a narrow screen.
  const Vec2 rings{SceneHud::kRingSpacing * 5 + kRingSize, kRingSize};
  // The portrait row is centred 276 units up and 84 high, so it spans 234 to 318 and clears the
  // mini-map, whose top is at 20 + 196 = 216.
  hud->bottles = Oriented(fit, ui::Rect(hudObj, "Bottles", kBottom, {0, 84}, rings),
                          {kBottom, {0, 276}, rings}, HudSpot{kBottomRight, {-20, 20}, rings, {1, 0}})
                     ->gameObject();
  hud->topPlayers->onTopTen = [hud] { hud->TipTop10(); };
  out.hud = hud;

  // Order 10 puts the dialogs above the HUD canvas, which has order 0.
  Canvas* dlg = Canvas::Create(scene, "Dialogs", 10);
  fit.scalers.push_back(dlg->gameObject()->GetComponent<CanvasScaler>());
  out.dialogs = dlg->gameObject()->AddComponent<MatchDialogs>();
  out.dialogs->Build(fit, *ResSnake::Ins());
  // Comes last, when both scalers and the pieces are registered, so the first fit weighs them
  // together.
  fit.Fit(Screen::size(), Preference::UiScale());
  return out;
}

Vec2 HudFit::Reference(Vec2i screen) { return IsPortrait(screen) ? kPortraitReference : kLandscapeReference; }

// Returns 0 to scale by width when the window is narrower in shape than the reference, and 1 to
// scale by height otherwise, so the whole reference area stays visible. Against a 16:9 reference,
// a 4:3 window gives 0 and a 21:9 one gives 1. A height of zero gives 1 without dividing.
float HudFit::Match(Vec2i screen) {
  const Vec2 ref = Reference(screen);
  return screen.y > 0 && float(screen.x) / float(screen.y) < ref.x / ref.y ? 0.f : 1.f;
}

void HudFit::Add(RectTransform* piece, HudSpot landscape, HudSpot portrait, std::optional<HudSpot> compact,
                 HudShown shown) {
  pieces_.push_back({piece, landscape, portrait, compact, shown});
  // A piece made after the fit (a dialog shown for the first time) takes its place at once,
  // and the canvases' scales are weighed again with it.
  if (fitFor_.x > 0 && fitFor_.y > 0) FitScales();
}

// A piece that was never registered counts as Always, so it is taken to be shown together with
// anything.
bool HudFit::ShownTogether(const RectTransform* a, const RectTransform* b) const {
  HudShown sa = HudShown::Always, sb = HudShown::Always;
  for (const Piece& p : pieces_) {
    if (p.rt.get() == a) sa = p.shown;
    if (p.rt.get() == b) sb = p.shown;
  }
  return sa == HudShown::Always || sb == HudShown::Always || sa == sb;
}

// The two canvases can end up in different layouts, so the answer is looked up by the piece's own
// canvas. Without a listed canvas, or before layouts_ is filled, the window's orientation decides.
HudFit::Layout HudFit::LayoutOf(const RectTransform* rt) const {
  Canvas* c = rt->canvas();
  for (size_t i = 0; c && i < scalers.size() && i < layouts_.size(); ++i)
    if (scalers[i]->gameObject() == c->gameObject()) return layouts_[i];
  return IsPortrait(fitFor_) ? Layout::Portrait : Layout::Landscape;
}

void HudFit::Place(const Piece& p) const {
  // The handle gives null once the piece is gone; its entry stays in pieces_ and is skipped.
  if (RectTransform* rt = p.rt.get()) {
    const HudSpot& at = p.At(LayoutOf(rt));
    rt->Place(at.anchor, at.pos, at.size, at.pivot);
  }
}

namespace {

/// Whether `rt` fills its parent exactly (anchored at its corners, no offsets, unscaled).
bool Stretched(const RectTransform& rt) {
  const Vec3 scale = rt.transform().localScale;
  return rt.anchorMin == Vec2{0, 0} && rt.anchorMax == Vec2{1, 1} && rt.sizeDelta == Vec2{0, 0} &&
         rt.anchoredPosition() == Vec2{0, 0} && scale.x == 1 && scale.y == 1;
}

/// The parent of a piece laid straight on its canvas: every object between them fills the
/// canvas. Null for a piece nested in another (it moves with that one).
SceneObject* FlatParent(const RectTransform& rt, const SceneObject* canvas) {
  // Returns the direct parent, not the canvas, so that Fits can compare siblings only. A single
  // object on the way up that is offset, scaled or has no RectTransform makes the piece nested.
  SceneObject* parent = rt.gameObject()->parent();
  for (SceneObject* o = parent; o && o != canvas; o = o->parent()) {
    auto* r = o->GetComponent<RectTransform>();
    if (!r || !Stretched(*r)) return nullptr;
  }
  return parent;
}

/// A spot's rectangle on a canvas of `units` (origin bottom-left).
Rect SpotRect(const HudSpot& at, Vec2 units) {
  // The anchor picks a point on the canvas, pos shifts it and the pivot says which point of the
  // piece lands there. On 1280 x 720, a 310 x 290 piece anchored and pivoted at the top right with
  // pos (-20, -20) gets x = 1280 - 20 - 310 = 950 and y = 720 - 20 - 290 = 410.
  return {at.anchor.x * units.x + at.pos.x - at.pivot.x * at.size.x,
          at.anchor.y * units.y + at.pos.y - at.pivot.y * at.size.y, at.size.x, at.size.y};
}

bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so pieces that merely touch along an edge do not overlap.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// Tests one canvas at a trial size without moving anything: the pieces are judged by their spots
// for `layout`, not by where they stand now. Pieces of other canvases and nested pieces are passed
// over.
bool HudFit::Fits(const CanvasScaler* scaler, Vec2 units, Layout layout) const {
  struct Flat {
    Rect r;
    const SceneObject* parent;
    HudShown shown;
  };
  std::vector<Flat> flat;
  for (const Piece& p : pieces_) {
    RectTransform* rt = p.rt.get();
    Canvas* c = rt ? rt->canvas() : nullptr;
    if (!c || c->gameObject() != scaler->gameObject()) continue;
    const SceneObject* parent = FlatParent(*rt, c->gameObject());
    if (!parent) continue;
    const Rect r = SpotRect(p.At(layout), units);
    if (!OnScreen(r, units)) return false;
    // Each piece is compared with those accepted before it, which covers each pair once. Pieces
    // under different parents may overlap, and so may pieces that belong to opposite battle
    // states.
    for (const Flat& f : flat) {
      const bool together = f.shown == HudShown::Always || p.shown == HudShown::Always || f.shown == p.shown;
      if (f.parent == parent && together && Overlap(f.r, r)) return false;
    }
    flat.push_back({r, parent, p.shown});
  }
  // Every dialog's panel stays on screen, where it is laid out now.
  for (const Handle<RectTransform>& h : DialogLayout::Contents()) {
    RectTransform* rt = h.get();
    Canvas* c = rt ? rt->canvas() : nullptr;
    if (!c || c->gameObject() != scaler->gameObject() || !FlatParent(*rt, c->gameObject())) continue;
    const Rect r = SpotRect({rt->anchorMin, rt->anchoredPosition(), rt->sizeDelta, rt->pivot}, units);
    if (!OnScreen(r, units)) return false;
  }
  return true;
}

// Stores the window and scale first, since FitScales, LayoutOf and Update all read them from
// there.
void HudFit::Fit(Vec2i screen, float uiScale) {
  fitFor_ = screen;
  scaleFor_ = uiScale;
  FitScales();
}

bool HudFit::OnScreen(Rect r, Vec2 units) {
  // Half a unit of tolerance keeps rounding in the scale division from rejecting a piece that sits
  // right at the edge.
  constexpr float kSlack = 0.5f;
  return r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= units.x + kSlack && r.y + r.h <= units.y + kSlack;
}

void HudFit::FitScales() {
  // Recorded up front so that Update does not ask for another fit for dialogs this one already
  // weighs.
  dialogsSeen_ = DialogLayout::BuiltCount();
  const Vec2i screen = fitFor_;
  const bool portrait = IsPortrait(screen);
  // In whole percent from the player's scale down to 100 %: the first scale at which the
  // usual places fit, or else the compact ones.
  const int wanted = int(std::lround(scaleFor_ * 100));
  // Each canvas starts from the usual layout again, so a compact choice from an earlier fit does
  // not linger when the window grows.
  layouts_.assign(scalers.size(), portrait ? Layout::Portrait : Layout::Landscape);
  for (size_t i = 0; i < scalers.size(); ++i) {
    CanvasScaler* s = scalers[i];
    s->referenceResolution = Reference(screen);
    s->matchWidthOrHeight = Match(screen);
    // Reset before ScaleFactor is read, so that the percentages below apply to the plain window
    // factor and not on top of the last user scale.
    s->userScale = 1;
    const float fit = s->ScaleFactor(screen);
    // The canvas size in its own units at p percent; a larger scale leaves fewer units. For a 1920
    // x 1080 window with a factor of 1.5, 100 % gives 1280 x 720 and 125 % gives 1024 x 576.
    const auto units = [&](int p) {
      const float k = fit * float(p) / 100;
      return Vec2{float(screen.x) / k, float(screen.y) / k};
    };
    int percent = wanted;
    // 100 % is the floor and is accepted untested, in the usual layout. A wanted scale of 100 or
    // less skips the loop and is applied as it is.
    for (; percent > 100; --percent) {
      if (Fits(s, units(percent), layouts_[i])) break;
      // Compact is tried at each percentage before going lower, so a compact layout at 130 % wins
      // over the usual one at 125 %. Portrait windows never use it.
      if (!portrait && Fits(s, units(percent), Layout::Compact)) {
        layouts_[i] = Layout::Compact;
        break;
      }
    }
    s->userScale = float(percent) / 100;
  }
  // Placement waits until every canvas has its layout, because Place reads layouts_ through
  // LayoutOf.
  for (const Piece& p : pieces_) Place(p);
}

// The scale may be below the player's setting when the fit had to shrink it. A scaler that is not
// in the list reports 1.
float HudFit::AppliedScale(const CanvasScaler* scaler) const {
  for (const CanvasScaler* s : scalers)
    if (s == scaler) return s->userScale;
  return 1;
}

void HudFit::Update() {
  const Vec2i screen = Screen::size();
  const float uiScale = Preference::UiScale();
  // A window with a zero side is ignored and the last fit stays. One branch is enough per update,
  // because Fit also runs FitScales and so takes in new dialogs.
  if (screen.x > 0 && screen.y > 0 && (screen != fitFor_ || uiScale != scaleFor_)) Fit(screen, uiScale);
  // A dialog made since (one shown for the first time) must fit too.
  else if (DialogLayout::BuiltCount() != dialogsSeen_ && fitFor_.x > 0)
    FitScales();
}
