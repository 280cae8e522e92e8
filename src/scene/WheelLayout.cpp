// The lucky wheel's layout: the wheel with its eight slice labels (each turned with its
// slice, so a slice at a world angle of 0 stands under the pointer at the top), the fixed
// pointer, the free and the video spin buttons, the note of a day's spins used up, and the
// coin counter that shows over the dialog while won coins fly.

#include <string>

#include "app/UIButton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/WheelDlg.h"
#include "scene/DailyLayout.h"
#include "scene/DailyLayoutParts.h"
#include "scene/UiBuild.h"
#include "scene/art/DailyArt.h"
#include "scene/art/GameArt.h"
#include "scene/art/HomeArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kContent{DailyLayoutParts::kWidth, 660};
constexpr float kWheelSize = 400, kWheelY = 10;
/// From the wheel's centre to the middle of a slice label.
constexpr float kLabelRadius = 116;
constexpr Vec2 kSpin{300, 100};
constexpr float kSpinY = 58;
constexpr Color kGold = Color::Hex(0xFFD54A);
static_assert(std::tuple_size_v<decltype(WheelDlg::rewards)> == dailyArt::kWheelSlices);

/// Slice `i`'s label: the coin over the amount, reading outward, at the middle of the
/// picture's slice i (45 degrees clockwise from the top per slice).
SceneObject* SliceLabel(SceneObject* wheel, int i) {
  const float clockwise = 360.f / dailyArt::kWheelSlices * float(i);
  const float rad = clockwise * kDeg2Rad;
  RectTransform* rt = ui::Rect(wheel, "Reward" + std::to_string(i), kCentre,
                               {kLabelRadius * engine::Sin(rad), kLabelRadius * engine::Cos(rad)}, {92, 104});
  rt->gameObject()->transform().localRotation = -clockwise;
  SceneObject* o = rt->gameObject();
  UiImage* icon = ui::Image(o, "Icon", kHudCoin, kCentre, {0, 26}, {42, 42});
  Text* amount = ui::Label(o, "Label", "", 30, kCentre, {0, -20}, {88, 38}, TextAnchor::MiddleCenter);
  amount->bold = true;
  amount->outline = true;
  amount->effectColor = Color{0.15f, 0.05f, 0.1f, 0.85f};
  auto* label = o->AddComponent<UIAtlas>();
  label->label = amount;
  label->icon = icon;
  return o;
}

SceneObject* Build(SceneObject* parent) {
  auto [r, close] = DailyLayoutParts::Frame(parent, "WheelDlg", kContent, "TitleWheel");
  auto* dlg = r.root->AddComponent<WheelDlg>();
  // Only the close button leaves, and not while the wheel spins.
  dlg->canceledOnOutside = false;
  close->AddListener([dlg] { dlg->OnBtnClose(); });
  SceneObject* content = r.content->gameObject();

  UiImage* wheel =
      ui::Image(content, "node", dailyArt::kWheel, kCentre, {0, kWheelY}, {kWheelSize, kWheelSize});
  wheel->preserveAspect = true;
  dlg->node = wheel->gameObject();
  for (int i = 0; i < dailyArt::kWheelSlices; ++i)
    dlg->rewards[size_t(i)] = SliceLabel(wheel->gameObject(), i);
  // The pointer's tip reaches into the slice at the top.
  dlg->arrow = ui::Image(content, "arrow", dailyArt::kWheelPointer, kCentre,
                         {0, kWheelY + kWheelSize / 2 + 8}, {64, 64})
                   ->gameObject();

  UIButton* free = DailyLayoutParts::BottomButton(content, "btnFree", kButton, 0, kSpinY, kSpin);
  DailyLayoutParts::ButtonLabel(free, "WordSpin", 0, kSpin.x - 60, 36);
  UiImage* badge = ui::Panel(free->gameObject(), "Badge", kButtonOrange, {1, 1}, {-10, 0}, {104, 44});
  Text* freeTag =
      ui::Label(badge->gameObject(), "Label", "", 24, kCentre, {0, 2}, {92, 38}, TextAnchor::MiddleCenter);
  freeTag->SetTermKey("WordFree");
  freeTag->bold = true;
  free->items.push_back(badge);
  free->AddListener([dlg] { dlg->OnBtnFree(); });
  dlg->btnFree = free;

  UIButton* video = DailyLayoutParts::BottomButton(content, "btnVideo", kButtonBlue, 0, kSpinY, kSpin);
  video->items.push_back(ui::Image(video->gameObject(), "Icon", homeArt::IconName("Video"), {0, 0.5f},
                                   {24, 2}, {58, 58}, Color::White(), {0, 0.5f}));
  DailyLayoutParts::ButtonLabel(video, "WordSpin", 30, kSpin.x - 130, 36);
  video->AddListener([dlg] { dlg->OnBtnVideo(); });
  dlg->btnVideo = video;

  Text* tomorrow = ui::Label(content, "lblTomorrow", "", 26, {0.5f, 0}, {0, kSpinY}, {kContent.x - 60, 80},
                             TextAnchor::MiddleCenter);
  tomorrow->SetTermKey("WheelTomorrow");
  tomorrow->wrap = true;
  tomorrow->bold = true;
  tomorrow->color = kGold;
  dlg->lblTomorrow = tomorrow->gameObject();

  // Outside the content, so it keeps its size while the dialog pops.
  UiImage* coinBack = ui::Panel(r.root, "btnCoin", kPanel, kCentre, {0, 0}, {260, 60});
  ui::Image(coinBack->gameObject(), "Coin", kHudCoin, {0, 0.5f}, {8, 0}, {46, 46}, Color::White(), {0, 0.5f});
  Text* coins = ui::Label(coinBack->gameObject(), "Label", "", 28, kCentre, {20, 0}, {180, 44},
                          TextAnchor::MiddleCenter);
  coins->bold = true;
  coins->color = kGold;
  auto* counter = coinBack->gameObject()->AddComponent<UIAtlas>();
  counter->label = coins;
  counter->bg = coinBack;
  dlg->btnCoin = counter;
  coinBack->gameObject()->SetActive(false);
  return r.root;
}
}  // namespace

engine::Template DailyLayout::Wheel() { return engine::Template{"WheelDlg", Build}; }
