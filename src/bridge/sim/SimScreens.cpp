/*
 * Shows the simulated device's adverts, purchase sheet and leaderboard over the game and turns
 * what the player does there into the answer of the request. Install hooks Present into the
 * simulator; Present keeps the request and its answer callback, and a Show method fills a screen
 * built beforehand and opens it, which captures the input. Buttons, the back key or the
 * forced-advert timer then lead to Finish, which hides the screen, gives the input back and
 * answers. One request is open at a time, while the toast runs beside it on its own timer, and
 * Update drives both.
 */
#include "bridge/sim/SimScreens.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/CoinEnglish.h"
#include "bridge/sim/SimCatalog.h"
#include "engine/assets/Atlas.h"
#include "engine/assets/Painter.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vec2;

namespace KestrelPlatBridge {

namespace {

// The device's pictures, painted white and tinted where they are used.
constexpr const char* kRound = "sim/round";  // rounded rectangle, 9-sliced
constexpr const char* kPill = "sim/pill";    // capsule, 9-sliced
constexpr const char* kDisc = "sim/disc";
constexpr const char* kCross = "sim/cross";
constexpr const char* kPlay = "sim/play";
constexpr const char* kStar = "sim/star";
constexpr const char* kCard = "sim/card";          // the sample advert's gradient card
constexpr const char* kBackdrop = "sim/backdrop";  // soft light behind the card

constexpr Color kInk = Color::Hex(0x1B1F2A);
constexpr Color kInkSoft = Color::Hex(0x5F6677);
constexpr Color kGold = Color::Hex(0xFFC83D);
constexpr Color kBuy = Color::Hex(0x1E8E4E);
constexpr Color kNight = Color::Hex(0x131A2E);
constexpr Color kMark = Color::Hex(0x2F7BFF);

// Leaderboard rows the screen has room for.
constexpr int kRows = 10;
// The distance from one row to the next; the row itself is 4 less, which leaves the gap between
// rows.
constexpr float kRowHeight = 46;

SceneObject* Node(SceneObject* parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                  Vec2 pivot = {0.5f, 0.5f}) {
  engine::RectTransform* rt = engine::RectTransform::Create(parent, name);
  rt->Place(anchor, pos, size, pivot);
  return rt->gameObject();
}

SceneObject* Fill(SceneObject* parent, const char* name) {
  engine::RectTransform* rt = engine::RectTransform::Create(parent, name);
  rt->StretchToParent();
  return rt->gameObject();
}

/// A picture (null sprite: a plain rectangle) that pointers pass through unless `blocks`.
engine::UiImage* Picture(SceneObject* o, const char* sprite, Color color, bool blocks = false) {
  auto* img = o->AddComponent<engine::UiImage>();
  if (sprite) {
    img->SetSprite(sprite);
    // Compared as text, not by pointer. Only these two pictures are given a border in AddArt, so
    // only they are drawn sliced and keep their corners at any size; the others are scaled whole.
    const std::string_view name = sprite;
    if (name == kRound || name == kPill) img->type = engine::UiImage::Type::Sliced;
  }
  img->color = color;
  img->raycastTarget = blocks;
  return img;
}

engine::Text* Label(SceneObject* parent, const char* name, float size, Vec2 anchor, Vec2 pos, Vec2 box,
                    TextAnchor align, Color color, bool bold = false, Vec2 pivot = {0.5f, 0.5f}) {
  auto* t = Node(parent, name, anchor, pos, box, pivot)->AddComponent<engine::Text>();
  t->fontSize = size;
  // The floor for best fit: size 40 may shrink to 24, while sizes 18 and 20 stop at 12.
  t->minFontSize = std::max(12.f, size * 0.6f);
  t->bestFit = true;
  t->alignment = align;
  t->color = color;
  t->bold = bold;
  // Texts lie on top of buttons, so they must let the pointer through to the button's own picture.
  t->raycastTarget = false;
  return t;
}

engine::Button* MakeButton(SceneObject* parent, const char* name, const char* sprite, Color back, Vec2 anchor,
                           Vec2 pos, Vec2 size, std::function<void()> onClick) {
  SceneObject* o = Node(parent, name, anchor, pos, size);
  // The picture has to take pointers here, otherwise the button would have nothing to be hit on.
  engine::UiImage* img = Picture(o, sprite, back, /*blocks=*/true);
  auto* b = o->AddComponent<engine::Button>();
  b->targetGraphic.Reset(img);
  b->AddListener(std::move(onClick));
  return b;
}

/// A round close button with a cross.
engine::Button* CloseButton(SceneObject* parent, Vec2 anchor, Vec2 pos, Color back,
                            std::function<void()> fn) {
  engine::Button* b = MakeButton(parent, "SimClose", kDisc, back, anchor, pos, {56, 56}, std::move(fn));
  Picture(Node(b->gameObject(), "Cross", {0.5f, 0.5f}, {0, 0}, {24, 24}), kCross, Color::White());
  return b;
}

/// "0:05" for the seconds left, counted up to the whole second.
std::string Clock(float seconds) {
  // The small subtraction absorbs rounding error, so 5.00001 s still reads "0:05" and not "0:06";
  // 4.2 s also gives "0:05", and 65 s gives "1:05". Time below zero counts as zero.
  const int s = int(std::ceil(std::max(seconds, 0.f) - 1e-4f));
  return std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
}

// Rounds exactly as Clock does, so the countdown text and the clock change in the same frame.
int WholeSecondsLeft(float seconds) { return int(std::ceil(std::max(seconds, 0.f) - 1e-4f)); }

// Painted white, because the colour given to Picture tints it; a coloured image would mix with
// that tint.
engine::Image RoundImage(int size, float radius) {
  engine::Image img = engine::Image::Make(size, size);
  engine::Painter(img).FillRoundRect({0, 0, float(size), float(size)}, radius,
                                     engine::Paint::Solid(Color::White()));
  return img;
}

}  // namespace

// Paints the pictures in code and adds them to the atlas under the names used above. It has to run
// before a screen is built, since the Build methods refer to the pictures by name.
void SimScreens::AddArt(engine::Atlas& atlas) {
  // The border is 2 wider than the corner radius of 16, so each curve lies wholly inside a corner
  // slice. The middle 48 - 2 * 18 = 12 pixels are what stretches.
  const float round[4] = {18, 18, 18, 18};
  atlas.Add(kRound, RoundImage(48, 16), 100, {0.5f, 0.5f}, round);
  // The radius is half the image, so the borders of 31 leave just 2 of the 64 pixels to stretch
  // between the round ends.
  const float pill[4] = {31, 31, 31, 31};
  atlas.Add(kPill, RoundImage(64, 32), 100, {0.5f, 0.5f}, pill);

  engine::Image disc = engine::Image::Make(96, 96);
  engine::Painter(disc).FillCircle({48, 48}, 47, engine::Paint::Solid(Color::White()));
  atlas.Add(kDisc, std::move(disc));

  engine::Image cross = engine::Image::Make(48, 48);
  engine::Painter pc(cross);
  pc.Line({8, 8}, {40, 40}, 6, engine::Paint::Solid(Color::White()));
  pc.Line({40, 8}, {8, 40}, 6, engine::Paint::Solid(Color::White()));
  atlas.Add(kCross, std::move(cross));

  engine::Image play = engine::Image::Make(64, 64);
  const Vec2 tri[3] = {{18, 10}, {56, 32}, {18, 54}};
  engine::Painter(play).FillPolygon(tri, engine::Paint::Solid(Color::White()));
  atlas.Add(kPlay, std::move(play));

  engine::Image star = engine::Image::Make(48, 48);
  std::vector<Vec2> points;
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart, alternate between the outer radius 23 and the inner radius 10.
    // The first, at -90 degrees, is the upper tip at (24, 2); the next is an inner corner near
    // (29.9, 16.9).
    const float a = (-90.f + 36.f * float(i)) * engine::kDeg2Rad;
    const float r = i % 2 == 0 ? 23.f : 10.f;
    points.push_back(Vec2{24, 25} + Vec2(std::cos(a), std::sin(a)) * r);
  }
  engine::Painter(star).FillPolygon(points, engine::Paint::Solid(Color::White()));
  atlas.Add(kStar, std::move(star));

  // The card of the sample advert: a violet-to-coral sweep with a light at its top corner.
  engine::Image card = engine::Image::Make(560, 300);
  engine::Painter cp(card);
  cp.FillRoundRect({0, 0, 560, 300}, 28,
                   engine::Paint::Linear({0, 0}, {560, 300}, Color::Hex(0x5B2EE8), Color::Hex(0xFF5C7A)));
  // The glow is painted on its own image and cut to the card's shape before it is laid over.
  // Without the mask it would also light the pixels outside the rounded corners.
  engine::Image light = engine::Image::Make(560, 300);
  engine::Painter(light).Glow({120, 40}, 260, Color::White().WithAlpha(0.28f));
  engine::Painter::MaskAlpha(light, card);
  engine::Painter::Over(card, light, 0, 0);
  atlas.Add(kCard, std::move(card));

  engine::Image backdrop = engine::Image::Make(128, 128);
  // Both ends of the gradient have the same colour and differ only in alpha, so the light fades
  // out without a visible rim.
  engine::Painter(backdrop).FillCircle(
      {64, 64}, 64, engine::Paint::Radial({64, 64}, 64, Color::Hex(0x3A2A7A, 0.9f), Color::Hex(0x3A2A7A, 0)));
  atlas.Add(kBackdrop, std::move(backdrop));
}

// Sets up the simulator for play in a window: pictures, price list, clipboard, resume event and
// presenter. The price list comes from the catalogue, so the packaged asset must be loadable by
// now. KestrelDeviceSim::Reset drops the presenter, the clipboard hook and the price list again,
// after which requests are decided by policy and no screen opens.
void SimScreens::Install(Options options, std::function<void(const std::string&)> clipboard) {
  AddArt(engine::Atlas::Main());
  KestrelDeviceSim& sim = KestrelDeviceSim::Ins();
  sim.SetPriceList(SimCatalog::Get().PriceListJson());
  sim.SetClipboardHook(std::move(clipboard));
  // A window brought back from the taskbar is an application back from the home screen.
  engine::Input::Subscribe([](const engine::InputEvent& e) {
    if (e.type == engine::InputEvent::Type::Resumed) KestrelDeviceSim::Ins().SimulateResumeFromHome();
    // False leaves the event to other listeners; this one only takes note of it.
    return false;
  });
  // The options are captured by value and handed over with each request, because Ins may have just
  // made a new SimScreens for a new scene.
  sim.SetPresenter([options](const SimRequest& request, std::function<void(SimAnswer)> answer) {
    if (SimScreens* screens = Ins()) {
      screens->options = options;
      screens->Present(request, std::move(answer));
    } else {
      // Without a current scene there is nothing to draw on, so the policy answers at once and the
      // request is not left waiting.
      answer(KestrelDeviceSim::Ins().PolicyFor(request.kind));
    }
  });
}

// Finds the screens of the current scene, or creates them on a canvas of their own. The handle
// outlives a scene change, so the object it holds is used only if it belongs to the current scene;
// otherwise a new one takes its place. Returns null when there is no scene.
SimScreens* SimScreens::Ins() {
  static engine::Handle<SimScreens> screens;
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return nullptr;
  if (SimScreens* s = screens.get(); s && s->scene() == scene) return s;
  engine::Canvas* canvas = engine::Canvas::Create(*scene, kObjectName, kSortingOrder);
  SimScreens* s = canvas->gameObject()->AddComponent<SimScreens>();
  screens.Reset(s);
  return s;
}

void SimScreens::Awake() { Build(); }

void SimScreens::OnDestroy() {
  // The capture set in Open holds a plain `this`, so it must be gone before the object is. It is
  // released only while busy, so that a capture set by someone else is left alone.
  if (busy()) engine::Input::ReleaseCapture();
  showing_ = Screen::None;
}

// Builds every screen once, hidden; the Show methods later change only texts, colours and
// visibility. The scaler has to be stored before FitToWindow, which does nothing without it.
void SimScreens::Build() {
  SceneObject* top = gameObject();
  scaler_.Reset(top->GetComponent<engine::CanvasScaler>());
  FitToWindow();
  BuildAdvert(top);
  BuildPurchase(top);
  BuildBoard(top);
  BuildToast(top);
}

// Chooses the layout by the window's shape: portrait uses 720x1280 and follows the width,
// landscape or square uses 1280x720 and follows the height. A 1080x1920 and a 1920x1080 window
// both end up at scale 1.5. The short side is thus 720 units either way, which the 640 wide sheet
// and the 592 high leaderboard panel rely on.
void SimScreens::FitToWindow() {
  engine::CanvasScaler* scaler = scaler_.get();
  const engine::Vec2i screen = engine::Screen::size();
  // A window without an area keeps the last layout.
  if (!scaler || screen.x <= 0 || screen.y <= 0) return;
  const bool portrait = screen.y > screen.x;
  scaler->referenceResolution = portrait ? Vec2{720, 1280} : Vec2{1280, 720};
  scaler->matchWidthOrHeight = portrait ? 0.f : 1.f;
}

// Lays out the sample advert, which serves both rewarded videos and interstitials. Handles are
// kept only for the parts that differ between them or change while it runs: kind, countdown, close
// button, bar and clock. ShowAdvert and StepAdvert fill these in.
void SimScreens::BuildAdvert(SceneObject* top) {
  SceneObject* root = Fill(top, "SimAdvert");
  advert_.Reset(root);
  // An opaque, pointer-blocking plate over the whole window, so that taps beside the buttons do
  // not fall through to the game's canvases.
  Picture(root, nullptr, Color::Hex(0x0A0C16), /*blocks=*/true);
  Picture(Node(root, "Light", {0.5f, 0.5f}, {0, 20}, {1100, 1100}), kBackdrop, Color::White());

  SceneObject* card = Node(root, "SimCard", {0.5f, 0.5f}, {0, 30}, {560, 300});
  Picture(card, kCard, Color::White());
  SceneObject* play = Node(card, "Play", {0, 1}, {36, -36}, {96, 96}, {0, 1});
  Picture(play, kDisc, Color::White().WithAlpha(0.95f));
  Picture(Node(play, "Glyph", {0.5f, 0.5f}, {4, 0}, {48, 48}), kPlay, Color::Hex(0x5B2EE8));
  Label(card, "Title", 40, {0, 1}, {152, -40}, {380, 50}, TextAnchor::MiddleLeft, Color::White(), true,
        {0, 1})
      ->SetText("Starfall Tactics");
  Label(card, "Tagline", 22, {0, 1}, {152, -92}, {380, 34}, TextAnchor::MiddleLeft,
        Color::White().WithAlpha(0.85f), false, {0, 1})
      ->SetText("Build your fleet. Rule the stars.");
  // Stars stand 34 apart, at 40, 74, 108, 142 and 176; the last is faded, to go with the rating
  // text that starts at 214.
  for (int i = 0; i < 5; ++i)
    Picture(Node(card, "Star", {0, 0}, {40 + 34 * float(i), 104}, {28, 28}, {0, 0.5f}), kStar,
            i < 4 ? kGold : kGold.WithAlpha(0.4f));
  Label(card, "Rating", 20, {0, 0}, {214, 104}, {200, 30}, TextAnchor::MiddleLeft, Color::White(), true,
        {0, 0.5f})
      ->SetText("4.6  \xC2\xB7  Free");
  Label(card, "Note", 18, {0, 0}, {40, 46}, {480, 28}, TextAnchor::MiddleLeft,
        Color::White().WithAlpha(0.75f), false, {0, 0.5f})
      ->SetText("Sample advert of the test device");

  SceneObject* badge = Node(root, "AdBadge", {0, 1}, {28, -28}, {64, 34}, {0, 1});
  Picture(badge, kPill, kGold);
  Label(badge, "Text", 20, {0.5f, 0.5f}, {0, 0}, {56, 30}, TextAnchor::MiddleCenter, kInk, true)
      ->SetText("Ad");
  adKind_.Reset(Label(root, "SimAdKind", 20, {0, 1}, {108, -28}, {360, 34}, TextAnchor::MiddleLeft,
                      Color::White().WithAlpha(0.8f), false, {0, 1}));

  SceneObject* timer = Node(root, "SimTimer", {1, 1}, {-100, -30}, {240, 40}, {1, 1});
  Picture(timer, kPill, Color::Black().WithAlpha(0.55f));
  adTimer_.Reset(Label(timer, "Text", 20, {0.5f, 0.5f}, {0, 0}, {220, 34}, TextAnchor::MiddleCenter,
                       Color::White(), true));
  // The object is kept and not the button, because StepAdvert hides and shows the whole thing.
  adClose_.Reset(CloseButton(root, {1, 1}, {-52, -50}, Color::Black().WithAlpha(0.55f), [this] {
                   OnBtnClose();
                 })->gameObject());

  SceneObject* track = Node(root, "SimProgress", {0.5f, 0}, {0, 48}, {100, 8});
  auto* trackRt = track->GetComponent<engine::RectTransform>();
  // The size given to Node is only a placeholder. With the anchors at both edges, sizeDelta is
  // added to the parent's width: 1280 - 96 = 1184, a margin of 48 on each side at any window
  // width.
  trackRt->anchorMin = {0, 0};
  trackRt->anchorMax = {1, 0};
  trackRt->sizeDelta = {-96, 8};
  Picture(track, nullptr, Color::White().WithAlpha(0.18f));
  SceneObject* fill = Fill(track, "Fill");
  engine::UiImage* bar = Picture(fill, nullptr, kGold);
  // As a filled picture the bar grows through fillAmount, so its rectangle keeps the full width of
  // the track.
  bar->type = engine::UiImage::Type::Filled;
  bar->fillMethod = engine::UiImage::FillMethod::Horizontal;
  bar->fillOrigin = 0;
  adFill_.Reset(bar);
  adClock_.Reset(Label(root, "SimClock", 20, {1, 0}, {-48, 70}, {120, 30}, TextAnchor::MiddleRight,
                       Color::White().WithAlpha(0.8f), true, {1, 0}));
  root->SetActive(false);
}

// Lays out the purchase sheet over a dimmed game. Name, price, note and the Buy button depend on
// the product and are set by ShowPurchase. The dimmed area takes taps but has no listener, so
// touching beside the sheet does not cancel the purchase.
void SimScreens::BuildPurchase(SceneObject* top) {
  SceneObject* root = Fill(top, "SimPurchase");
  purchase_.Reset(root);
  Picture(root, nullptr, Color::Black().WithAlpha(0.6f), /*blocks=*/true);
  // Hangs below the window's edge, so only its top corners show rounded.
  SceneObject* sheet = Node(root, "SimSheet", {0.5f, 0}, {0, -24}, {640, 404}, {0.5f, 0});
  Picture(sheet, kRound, Color::White(), /*blocks=*/true);

  SceneObject* logo = Node(sheet, "StoreLogo", {0, 1}, {32, -28}, {36, 36}, {0, 1});
  Picture(logo, kDisc, kBuy);
  Picture(Node(logo, "Glyph", {0.5f, 0.5f}, {2, 0}, {20, 20}), kPlay, Color::White());
  Label(sheet, "Store", 20, {0, 1}, {80, -28}, {420, 36}, TextAnchor::MiddleLeft, kInkSoft, true, {0, 1})
      ->SetText("Test store");
  Picture(Node(sheet, "Grip", {0.5f, 1}, {0, -10}, {56, 6}), kPill, kInkSoft.WithAlpha(0.35f));

  productName_.Reset(Label(sheet, "SimProduct", 30, {0, 1}, {32, -88}, {400, 44}, TextAnchor::MiddleLeft,
                           kInk, true, {0, 1}));
  productPrice_.Reset(Label(sheet, "SimPrice", 30, {1, 1}, {-32, -88}, {160, 44}, TextAnchor::MiddleRight,
                            kInk, true, {1, 1}));
  productNote_.Reset(Label(sheet, "SimNote", 20, {0, 1}, {32, -136}, {576, 30}, TextAnchor::MiddleLeft,
                           kInkSoft, false, {0, 1}));
  SceneObject* rule = Node(sheet, "Rule", {0.5f, 1}, {0, -186}, {576, 2});
  Picture(rule, nullptr, kInkSoft.WithAlpha(0.2f));
  SceneObject* card = Node(sheet, "Card", {0, 1}, {32, -206}, {576, 34}, {0, 1});
  Picture(Node(card, "Chip", {0, 0.5f}, {0, 0}, {44, 30}, {0, 0.5f}), kRound, Color::Hex(0x3D4A66));
  Label(card, "Text", 20, {0, 0.5f}, {60, 0}, {516, 30}, TextAnchor::MiddleLeft, kInk, false, {0, 0.5f})
      ->SetText("Test card \xC2\xB7\xC2\xB7\xC2\xB7\xC2\xB7 4242, always approved");

  engine::Button* cancel = MakeButton(sheet, "SimCancel", kPill, Color::Hex(0xE9ECF2), {0.5f, 0}, {-148, 96},
                                      {280, 64}, [this] { OnBtnCancel(); });
  Label(cancel->gameObject(), "Text", 26, {0.5f, 0.5f}, {0, 0}, {240, 50}, TextAnchor::MiddleCenter, kInk,
        true)
      ->SetText("Cancel");
  engine::Button* buy =
      MakeButton(sheet, "SimBuy", kPill, kBuy, {0.5f, 0}, {148, 96}, {280, 64}, [this] { OnBtnBuy(); });
  Label(buy->gameObject(), "Text", 26, {0.5f, 0.5f}, {0, 0}, {240, 50}, TextAnchor::MiddleCenter,
        Color::White(), true)
      ->SetText("Buy");
  buy_.Reset(buy);
  root->SetActive(false);
}

void SimScreens::BuildBoard(SceneObject* top) {
  SceneObject* root = Fill(top, "SimBoard");
  board_.Reset(root);
  Picture(root, nullptr, Color::Black().WithAlpha(0.6f), /*blocks=*/true);
  // Header, rows and bottom margin: 112 + 10 * 46 + 20 = 592. A change to kRows or kRowHeight has
  // to keep this below the 720 units of a landscape window.
  const float height = 112 + kRows * kRowHeight + 20;
  SceneObject* panel = Node(root, "SimBoardPanel", {0.5f, 0.5f}, {0, 0}, {620, height});
  Picture(panel, kRound, kNight, /*blocks=*/true);
  SceneObject* trophy = Node(panel, "Trophy", {0, 1}, {28, -28}, {52, 52}, {0, 1});
  Picture(trophy, kDisc, kGold);
  Picture(Node(trophy, "Star", {0.5f, 0.5f}, {0, 0}, {30, 30}), kStar, Color::White());
  Label(panel, "Title", 30, {0, 1}, {96, -24}, {400, 36}, TextAnchor::MiddleLeft, Color::White(), true,
        {0, 1})
      ->SetText("Leaderboard");
  boardTitle_.Reset(Label(panel, "SimBoardTitle", 20, {0, 1}, {96, -60}, {400, 28}, TextAnchor::MiddleLeft,
                          Color::White().WithAlpha(0.6f), false, {0, 1}));
  CloseButton(panel, {1, 1}, {-48, -48}, Color::White().WithAlpha(0.12f), [this] { OnBtnClose(); });

  // All rows are made here once, and ShowBoard fills or hides them. Row i hangs 112 + 46 * i below
  // the panel's top, so the last one starts at 526 and ends at 568.
  for (int i = 0; i < kRows; ++i) {
    SceneObject* row =
        Node(panel, "Row", {0.5f, 1}, {0, -112 - kRowHeight * float(i)}, {580, kRowHeight - 4}, {0.5f, 1});
    BoardRow r;
    r.root.Reset(row);
    r.back.Reset(Picture(row, kRound, Color::White().WithAlpha(0.04f)));
    r.rank.Reset(Label(row, "Rank", 22, {0, 0.5f}, {16, 0}, {56, 34}, TextAnchor::MiddleLeft, Color::White(),
                       true, {0, 0.5f}));
    r.name.Reset(Label(row, "Name", 22, {0, 0.5f}, {80, 0}, {320, 34}, TextAnchor::MiddleLeft, Color::White(),
                       false, {0, 0.5f}));
    r.score.Reset(Label(row, "Score", 22, {1, 0.5f}, {-16, 0}, {160, 34}, TextAnchor::MiddleRight,
                        Color::White(), true, {1, 0.5f}));
    rows_.push_back(r);
  }
  root->SetActive(false);
}

void SimScreens::BuildToast(SceneObject* top) {
  SceneObject* root = Node(top, "SimToast", {0.5f, 0}, {0, 110}, {420, 60});
  toast_.Reset(root);
  auto* group = root->AddComponent<engine::CanvasGroup>();
  // The toast can lie over the game or over an open screen, so it must not swallow taps meant for
  // what is beneath.
  group->blocksRaycasts = false;
  group->interactable = false;
  toastGroup_.Reset(group);
  Picture(root, kPill, Color::Hex(0x202431));
  Picture(Node(root, "Icon", {0, 0.5f}, {22, 0}, {30, 30}, {0, 0.5f}), kDisc, kBuy);
  Label(root, "Check", 18, {0, 0.5f}, {22, 0}, {30, 30}, TextAnchor::MiddleCenter, Color::White(), true,
        {0, 0.5f})
      ->SetText("\xE2\x9C\x93");
  toastText_.Reset(Label(root, "SimToastText", 22, {0, 0.5f}, {66, 0}, {334, 44}, TextAnchor::MiddleLeft,
                         Color::White(), false, {0, 0.5f}));
  root->SetActive(false);
}

// Entry point for every request of the simulator. A share needs no answer and shows only a toast,
// even above an open screen. The other kinds take the single slot made of request_ and answer_,
// which Finish empties again.
void SimScreens::Present(const SimRequest& request, std::function<void(SimAnswer)> answer) {
  using K = SimRequest::Kind;
  if (request.kind == K::Share) {
    ShowToast("Copied to the clipboard");
    return;
  }
  // A second request must not overwrite answer_, or the open one would never be answered.
  // Purchases are cancelled and adverts report no fill at once; a leaderboard is simply dropped,
  // as nothing waits for it.
  if (busy()) {
    if (request.kind == K::Purchase) answer(SimAnswer::Cancel);
    if (request.kind == K::RewardVideo || request.kind == K::Interstitial) answer(SimAnswer::NoFill);
    return;
  }
  // Stored before a Show method runs, because StepAdvert reads request_ and a forced advert may
  // call Finish from inside ShowAdvert.
  request_ = request;
  answer_ = std::move(answer);
  switch (request.kind) {
    case K::RewardVideo:
    case K::Interstitial:
      ShowAdvert(request);
      break;
    case K::Purchase:
      ShowPurchase(request);
      break;
    case K::Leaderboard:
      ShowBoard(request);
      break;
    // Not reached, since shares returned above; it keeps the switch complete over the request
    // kinds.
    case K::Share:
      break;
  }
}

// Makes a filled screen visible and sends all input to OnInput until Finish. Call it after
// request_ is set and the texts are in place.
void SimScreens::Open(Screen screen, SceneObject* root) {
  showing_ = screen;
  // A back key pressed before the screen opened does not count, so letting go of it now will not
  // close the screen.
  backHeld_ = false;
  if (root) root->SetActive(true);
  // The window may have changed since the last Update; fitting here makes the first frame right.
  FitToWindow();
  engine::Input::SetCapture([this](const engine::InputEvent& e) { return OnInput(e); });
}

// The single way out for a request. The state is cleared and the input released before the
// callback runs, so a callback that leads to a new request finds the slot free.
void SimScreens::Finish(SimAnswer a) {
  for (SceneObject* root : {advert_.get(), purchase_.get(), board_.get()})
    if (root) root->SetActive(false);
  showing_ = Screen::None;
  engine::Input::ReleaseCapture();
  // Moved out first, so a request stored during the call is not wiped afterwards. The member is
  // then emptied by hand, because a moved-from std::function may still hold something.
  std::function<void(SimAnswer)> answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(a);
}

// Starts an advert from zero. With options.forceAdverts the simulator's policy fixes the answer
// beforehand, and the advert is shown only until kForcedShow; otherwise the player decides when it
// ends.
void SimScreens::ShowAdvert(const SimRequest& request) {
  const bool rewarded = request.kind == SimRequest::Kind::RewardVideo;
  forced_ = options.forceAdverts;
  if (forced_) {
    forcedAnswer_ = KestrelDeviceSim::Ins().PolicyFor(request.kind);
    // Nothing to show: the device says so at once.
    if (forcedAnswer_ == SimAnswer::NoFill) {
      // Ends the request before Open, so no screen flashes up; Finish still has to run to pass on
      // the answer.
      Finish(SimAnswer::NoFill);
      return;
    }
  }
  elapsed_ = 0;
  duration_ = rewarded ? kVideoSeconds : kInterstitialSeconds;
  if (engine::Text* t = adKind_.get()) t->SetText(rewarded ? "Rewarded video" : "Advertisement");
  Open(Screen::Advert, advert_.get());
  // A step of zero sets texts, bar and close button for the first frame, which would otherwise
  // show the end of the previous advert.
  StepAdvert(0);
}

// True only while the advert is still open. OnBtnClose therefore has to read it before Finish
// resets showing_, which it does by passing the result as the argument.
bool SimScreens::watched() const {
  return showing_ == Screen::Advert && request_.kind == SimRequest::Kind::RewardVideo &&
         elapsed_ >= duration_;
}

// Moves the advert on by `dt` and redraws everything that depends on the time. All parts compare
// the same elapsed_ and duration_, so "Reward earned" appears in the very step in which watched()
// turns true.
void SimScreens::StepAdvert(float dt) {
  elapsed_ += dt;
  const bool rewarded = request_.kind == SimRequest::Kind::RewardVideo;
  // Goes below zero once the advert is over; the clock and the bar clamp it, the texts switch at
  // zero. With 2.3 s left an interstitial shows "Close in 3 s".
  const float left = duration_ - elapsed_;
  if (engine::UiImage* fill = adFill_.get()) fill->fillAmount = std::clamp(elapsed_ / duration_, 0.f, 1.f);
  if (engine::Text* t = adClock_.get()) t->SetText(Clock(left));
  if (engine::Text* t = adTimer_.get()) {
    const std::string n = std::to_string(WholeSecondsLeft(left));
    if (rewarded)
      t->SetText(left > 0 ? "Reward in " + n + " s" : "Reward earned \xE2\x9C\x93");
    else
      t->SetText(left > 0 ? "Close in " + n + " s" : "Thanks for watching");
  }
  // A rewarded video may be left at any time (without its reward); an interstitial only
  // once its countdown is over.
  const bool closable = rewarded || left <= 0;
  if (SceneObject* close = adClose_.get()) close->SetActive(closable);
  // The countdown takes the close button's place until there is one.
  if (SceneObject* timer = adTimer_.get() ? adTimer_->gameObject()->parent() : nullptr)
    timer->GetComponent<engine::RectTransform>()->SetAnchoredPosition({closable ? -100.f : -28.f, -30});
  // Kept last, because Finish closes the screen and runs the callback. Update then stops stepping,
  // so the answer is sent once.
  if (forced_ && elapsed_ >= kForcedShow) Finish(forcedAnswer_);
}

// Fills the sheet from the catalogue. An unknown SKU still opens it, with a note naming the SKU
// and with Buy disabled, so the player can leave only by cancelling.
void SimScreens::ShowPurchase(const SimRequest& request) {
  const SimProduct* product = SimCatalog::Get().Find(request.sku);
  if (engine::Text* t = productName_.get()) t->SetText(product ? product->name : "Item not available");
  if (engine::Text* t = productPrice_.get()) t->SetText(product ? product->price : "");
  if (engine::Text* t = productNote_.get())
    t->SetText(product ? "One-time purchase" : "The store sells nothing as \"" + request.sku + "\"");
  if (engine::Button* b = buy_.get()) b->SetInteractable(product != nullptr);
  Open(Screen::Purchase, purchase_.get());
}

// Combines the player's stored scores with the catalogue's rivals and writes the result into the
// prepared rows. The stored list is sorted best first, so its front is the player's best; -1 tells
// Ranking that there is none.
void SimScreens::ShowBoard(const SimRequest& request) {
  const SimCatalog& catalog = SimCatalog::Get();
  const std::vector<int> stored = KestrelDeviceSim::Leaderboard(request.board);
  std::vector<SimBoardRow> ranking = catalog.Ranking(stored.empty() ? -1 : stored.front());
  // Too long for the screen: the best rows, and the player's own in the last place.
  if (ranking.size() > size_t(kRows)) {
    auto self = std::find_if(ranking.begin(), ranking.end(), [](const SimBoardRow& r) { return r.player; });
    // Has to happen before the cut, which would drop the player. With 12 rivals and the player
    // ranked 12th, the screen shows ranks 1 to 9 and then 12. A player already among the first ten
    // needs no move.
    if (self - ranking.begin() >= kRows) ranking[kRows - 1] = *self;
    ranking.resize(kRows);
  }
  if (engine::Text* t = boardTitle_.get()) t->SetText(catalog.BoardTitle(request.board));
  for (size_t i = 0; i < rows_.size(); ++i) {
    BoardRow& row = rows_[i];
    SceneObject* root = row.root.get();
    if (!root) continue;
    root->SetActive(i < ranking.size());
    // Rows beyond the ranking are hidden and keep their old texts, so they must not be read from
    // `ranking`.
    if (i >= ranking.size()) continue;
    const SimBoardRow& r = ranking[i];
    const Color ink = r.player ? Color::White() : Color::White().WithAlpha(0.85f);
    if (engine::UiImage* back = row.back.get())
      back->color = r.player ? kMark.WithAlpha(0.55f) : Color::White().WithAlpha(i % 2 ? 0.02f : 0.06f);
    if (engine::Text* t = row.rank.get()) {
      t->SetText(r.rank > 0 ? std::to_string(r.rank) : "\xE2\x80\x93");
      // Gold marks the top three ranks for rivals only; the player's own row stays white and
      // stands out by its blue back.
      t->color = r.rank >= 1 && r.rank <= 3 && !r.player ? kGold : ink;
    }
    if (engine::Text* t = row.name.get()) {
      t->SetText(r.name);
      t->bold = r.player;
      t->color = ink;
    }
    if (engine::Text* t = row.score.get()) {
      // The rank tells the two cases apart, because a real score of 0 and a missing score both
      // carry score 0.
      t->SetText(r.rank > 0 ? CoinEnglish::Ins().GetBankCoin(r.score) : "no score yet");
      t->color = ink;
    }
  }
  Open(Screen::Board, board_.get());
}

// Showing a second toast replaces the text and restarts the time. The alpha has to be set again,
// since the previous toast faded it out.
void SimScreens::ShowToast(const std::string& text) {
  if (engine::Text* t = toastText_.get()) t->SetText(text);
  if (SceneObject* toast = toast_.get()) toast->SetActive(true);
  toastLeft_ = kToastSeconds;
  if (engine::CanvasGroup* g = toastGroup_.get()) g->alpha = 1;
}

// Shared by both close buttons and the back key. A rewarded video gives Reward or Close depending
// on watched(). An interstitial ignores the call until its time is up: its button is hidden until
// then, but the back key still arrives here.
void SimScreens::OnBtnClose() {
  if (showing_ == Screen::Board) {
    Finish(SimAnswer::Close);
    return;
  }
  if (showing_ != Screen::Advert) return;
  if (request_.kind == SimRequest::Kind::RewardVideo)
    Finish(watched() ? SimAnswer::Reward : SimAnswer::Close);
  else if (elapsed_ >= duration_)
    Finish(SimAnswer::Close);
}

void SimScreens::OnBtnBuy() {
  // The product is looked up again, so a call that does not come through the disabled button
  // cannot buy an unknown SKU.
  if (showing_ == Screen::Purchase && SimCatalog::Get().Find(request_.sku)) Finish(SimAnswer::Success);
}

void SimScreens::OnBtnCancel() {
  if (showing_ == Screen::Purchase) Finish(SimAnswer::Cancel);
}

void SimScreens::OnBack() {
  if (showing_ == Screen::Purchase)
    OnBtnCancel();
  else
    OnBtnClose();
}

// Receives every input event while a screen is open. Pointer events are passed on to the event
// system so that the buttons here work; of the keys only back and escape have an effect. It
// returns true in all cases, which keeps the event from the game.
bool SimScreens::OnInput(const engine::InputEvent& e) {
  using T = engine::InputEvent::Type;
  engine::EventSystem* events = engine::EventSystem::current();
  const Vec2 at{e.x, e.y};
  switch (e.type) {
    case T::PointerDown:
      if (events) events->PointerDown(e.pointerId, at);
      break;
    case T::PointerMove:
      if (events) events->PointerMove(e.pointerId, at);
      break;
    case T::PointerUp:
      if (events) events->PointerUp(e.pointerId, at);
      break;
    // The back key acts on its release, as the game's own back does, and only for a press
    // made on the screen: the release must not reach the game once the screen is closed.
    case T::KeyDown:
      if (e.key == engine::Key::Escape || e.key == engine::Key::Back) backHeld_ = true;
      break;
    case T::KeyUp:
      if ((e.key == engine::Key::Escape || e.key == engine::Key::Back) && backHeld_) {
        // Cleared before OnBack, which may close the screen; one press then causes one back step.
        backHeld_ = false;
        OnBack();
      }
      break;
    default:
      break;  // the game's keys, text and controller do nothing on the device's screens
  }
  return true;
}

void SimScreens::Update() {
  // Checked each frame, so a window that is resized or turned while a screen is open changes
  // layout at once.
  FitToWindow();
  // Unscaled, so adverts and toasts keep running when the game has stopped or slowed its own time.
  const float dt = engine::Time::unscaledDeltaTime;
  if (showing_ == Screen::Advert) StepAdvert(dt);
  if (toastLeft_ > 0) {
    toastLeft_ -= dt;
    // Full strength until the last half second, then a linear fade: 0.25 s left gives alpha 0.5.
    if (engine::CanvasGroup* g = toastGroup_.get()) g->alpha = std::clamp(toastLeft_ / 0.5f, 0.f, 1.f);
    if (toastLeft_ <= 0)
      if (SceneObject* toast = toast_.get()) toast->SetActive(false);
  }
}

}  // namespace KestrelPlatBridge
