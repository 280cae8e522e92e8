// The sign-in dialog's layout: days 1 to 4 in the top row, days 5 and 6 and the wide day-7
// tile below, and the two claim buttons.

#include <memory>
#include <string>
#include <vector>

#include "app/UIButton.h"
#include "engine/assets/Atlas.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/SignInDlg.h"
#include "scene/DailyLayout.h"
#include "scene/DailyLayoutParts.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"
#include "scene/art/HomeArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kContent{DailyLayoutParts::kWidth, 600};
// Four tiles and three gaps make 4 * 134 + 3 * 14 = 578 units, the width of both rows.
constexpr Vec2 kTile{134, 168};
constexpr float kGap = 14;
// The row centres are 186 apart and a tile is 168 high, so 18 units remain between the rows.
constexpr float kRowTop = 112, kRowBottom = -74;
constexpr Vec2 kClaim{264, 100};
constexpr float kClaimY = 60;
constexpr Color kGold = Color::Hex(0xFFD54A);

/// A picture that shows `open` or `close`.
ToggleImage* Toggle(UiImage* img, const char* open, const char* close) {
  auto* t = img->gameObject()->AddComponent<ToggleImage>();
  t->img = img;
  // Keeps the address of the atlas entry, so that entry must stay where it is for as long as the
  // tile lives.
  t->open = &Atlas::Main().Get(open);
  t->close = &Atlas::Main().Get(close);
  // Comes after both pictures are set, since it is the call that puts one of them to use.
  t->SetOpen(false);
  return t;
}

/// One tile; day 7 (`wide`) is two tiles wide, with a banner behind its day label and a
/// heap of coins.
SignInItem* Tile(SceneObject* parent, int index, Vec2 pos, bool wide, const Text::FitGroup& days) {
  // Two tiles and the gap between them: 2 * 134 + 14 = 282, so the wide tile covers exactly two
  // places of the grid.
  const Vec2 size = wide ? Vec2{kTile.x * 2 + kGap, kTile.y} : kTile;
  UiImage* bg = ui::Panel(parent, "Day" + std::to_string(index + 1), kPanelLight, kCentre, pos, size);
  SceneObject* tile = bg->gameObject();
  auto* item = tile->AddComponent<SignInItem>();
  item->toggle = Toggle(bg, kTabOn, kPanelLight);
  if (wide) {
    UiImage* banner = ui::Panel(tile, "Banner", kTabOff, {0.5f, 1}, {0, -24}, {size.x - 40, 36});
    // Set for the wide tile alone, so code that reads toggle7 has to allow for tiles without a
    // banner.
    item->toggle7 = Toggle(banner, kButtonOrange, kTabOff);
  }
  // Made after the banner at the same height, so the text is drawn over it.
  Text* day =
      ui::Label(tile, "lblDay", "", 22, {0.5f, 1}, {0, -24}, {size.x - 20, 32}, TextAnchor::MiddleCenter);
  day->JoinFitGroup(days);
  item->lblDay = day;

  if (wide) {
    // Three coins in a heap: the week's big prize.
    ui::Image(tile, "Coin1", kTipCoin, kCentre, {-34, 4}, {62, 62});
    ui::Image(tile, "Coin2", kTipCoin, kCentre, {34, 4}, {62, 62});
    ui::Image(tile, "Coin3", kTipCoin, kCentre, {0, 18}, {72, 72});
  } else {
    ui::Image(tile, "Coin", kTipCoin, kCentre, {0, 8}, {64, 64});
  }
  Text* coins =
      ui::Label(tile, "lblReward", "", 30, {0.5f, 0}, {0, 30}, {size.x - 16, 40}, TextAnchor::MiddleCenter);
  coins->bold = true;
  coins->color = kGold;
  item->lblReward = coins;

  // As large as the tile and added last, so it darkens the day, the coins and the amount beneath
  // it. The check is its child and is shown or hidden with it.
  UiImage* mark =
      ui::Panel(tile, "icoRewarded", kPanelLight, kCentre, {0, 0}, size, Color{0.02f, 0.03f, 0.08f, 0.7f});
  ui::Image(mark->gameObject(), "Check", kCheck, kCentre, {0, 0}, {72, 72});
  item->icoRewarded = mark;
  return item;
}

SceneObject* Build(SceneObject* parent) {
  auto [r, close] = DailyLayoutParts::Frame(parent, "SignInDlg", kContent, "TitleSignIn");
  auto* dlg = r.root->AddComponent<SignInDlg>();
  dlg->canceledOnOutside = true;
  close->AddListener([dlg] { dlg->Dismiss(); });
  dlg->fY = {kGold, true, true};
  dlg->fN = {Color::Hex(0xC9D3F0), false, false};
  SceneObject* content = r.content->gameObject();

  const Text::FitGroup days = std::make_shared<std::vector<Text*>>();
  const float step = kTile.x + kGap;
  // With a step of 148 the centres fall at -222, -74, 74 and 222. The order of the pushes here and
  // below makes days[i] the tile of day i + 1.
  for (int i = 0; i < 4; ++i)
    dlg->days.push_back(Tile(content, i, {(float(i) - 1.5f) * step, kRowTop}, false, days));
  for (int i = 4; i < 6; ++i)
    dlg->days.push_back(Tile(content, i, {(float(i - 4) - 1.5f) * step, kRowBottom}, false, days));
  // Centred at 148, midway between the third and fourth columns (74 and 222), so it runs from 7 to
  // 289 and ends flush with the tile above.
  dlg->days.push_back(Tile(content, 6, {step, kRowBottom}, true, days));

  const Text::FitGroup labels = std::make_shared<std::vector<Text*>>();
  // The two buttons lie at -144 and 144; being 264 wide, they leave 24 units between them.
  UIButton* claim =
      DailyLayoutParts::BottomButton(content, "btnReward", kButtonBlue, -kClaim.x / 2 - 12, kClaimY, kClaim);
  DailyLayoutParts::ButtonLabel(claim, "WordClaim", 0, kClaim.x - 40, 34)->JoinFitGroup(labels);
  claim->AddListener([dlg] { dlg->OnBtnReward(); });
  dlg->btnReward = claim;

  UIButton* twice =
      DailyLayoutParts::BottomButton(content, "btnRewardMul2", kButton, kClaim.x / 2 + 12, kClaimY, kClaim);
  UiImage* video = ui::Image(twice->gameObject(), "Icon", homeArt::IconName("Video"), {0, 0.5f}, {18, 2},
                             {54, 54}, Color::White(), {0, 0.5f});
  twice->items.push_back(video);
  // Moved right by 26 and 70 units narrower than the other label, to leave room for the icon at
  // the left. Sharing `labels` ties its text size to the plain claim button's.
  DailyLayoutParts::ButtonLabel(twice, "WordClaim", 26, kClaim.x - 110, 34)->JoinFitGroup(labels);
  // The doubling, in figures every language reads.
  UiImage* badge = ui::Panel(twice->gameObject(), "Badge", kButtonOrange, {1, 1}, {-22, 0}, {70, 44});
  // The text is in two pieces because a hex escape takes in every hex digit that follows: joined
  // up, the 2 would become part of the escape.
  Text* x2 = ui::Label(badge->gameObject(), "Label",
                       "\xC3\x97"
                       "2",
                       28, kCentre, {0, 2}, {62, 40}, TextAnchor::MiddleCenter);
  x2->bold = true;
  twice->items.push_back(badge);
  twice->AddListener([dlg] { dlg->OnBtnRewardMul2(); });
  dlg->btnRewardMul2 = twice;
  dlg->btnRewardMul2Icon = video;
  return r.root;
}
}  // namespace

engine::Template DailyLayout::SignIn() { return engine::Template{"SignInDlg", Build}; }
