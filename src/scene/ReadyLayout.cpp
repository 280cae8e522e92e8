/*
 * Builds the dialog in which props are chosen before a match. Build makes the panel, the title,
 * the close and start buttons, and three cards side by side; Card fills a ReadyItem with the
 * pieces whose look depends on the prop's state. All of those pieces are created at once, stacked
 * in one card, so choosing which of them show is left to the ReadyItem. A card's index ties
 * together its position, its price, its look and its place in the dialog's item list. Template
 * wraps Build under the name of the dialog's root.
 */
#include "scene/ReadyLayout.h"

#include <memory>
#include <vector>

#include "app/DialogLayout.h"
#include "app/UIButton.h"
#include "arena/ArenaTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/ReadyDlg.h"
#include "meta/ReadyItem.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
/// Narrow enough for a phone held upright (640 units across), short enough for landscape.
constexpr Vec2 kContent{620, 590};
constexpr Vec2 kCard{184, 318};
constexpr float kCardGap = 16;
constexpr float kCardY = 12;
/// The slot under the picture: free tag, price or selected mark.
constexpr Vec2 kSlot{152, 54};
constexpr float kSlotY = -114;
/// Buttons a finger can hit on a phone.
constexpr Vec2 kStart{300, 100};
constexpr float kCloseHit = 100;

// What differs between the cards apart from the price. The sprite is held as a string of its own
// because the magnet's name comes from a function call.
struct PropLook {
  const char* name;  ///< the term of the prop's name
  std::string sprite;
};

/// The label-with-icon component on `bg`'s object.
UIAtlas* LabelWithIcon(UiImage* bg, Text* label, UiImage* icon) {
  auto* atlas = bg->gameObject()->AddComponent<UIAtlas>();
  atlas->bg = bg;
  atlas->label = label;
  atlas->icon = icon;
  return atlas;
}

/// One card: the row component on a button that covers the card.
ReadyItem* Card(SceneObject* parent, int index, const PropLook& look, const Text::FitGroup& names,
                const Text::FitGroup& tags) {
  // The middle card sits at 0 and its neighbours one width plus one gap away: (0 - 1) * (184 + 16)
  // = -200, then 0, then 200. The outer edges reach 292 either way, inside the panel's half width
  // of 310.
  const float x = (float(index) - 1) * (kCard.x + kCardGap);
  UiImage* bg = ui::Panel(parent, "Item" + std::to_string(index), kPanelLight, kCentre, {x, kCardY}, kCard);
  bg->raycastTarget = true;
  SceneObject* card = bg->gameObject();
  auto* button = card->AddComponent<UIButton>();
  auto* item = card->AddComponent<ReadyItem>();
  item->button = button;
  item->amount = ReadyLayout::kPrice[size_t(index)];

  // The frame of a selected card is 8 units larger in both directions, so 4 units stick out all
  // round. It is added before the name and picture so that they stay visible on top of it.
  UiImage* used = ui::Panel(card, "objUsed", kRowSelf, kCentre, {0, 0}, kCard + Vec2{8, 8});
  item->objUsed = used->gameObject();

  Text* name =
      ui::Label(card, "Name", "", 24, {0.5f, 1}, {0, -30}, {kCard.x - 16, 40}, TextAnchor::MiddleCenter);
  name->SetTermKey(look.name);
  name->bold = true;
  // Names of all three cards join one group, and the free tags join another, so each kind of text
  // is fitted together across the cards.
  name->JoinFitGroup(names);

  UiImage* prop = ui::Image(card, "prop", look.sprite, kCentre, {0, 28}, {124, 124});
  prop->preserveAspect = true;
  item->prop = prop;
  // The picture greys with the card when it cannot be tapped.
  button->items = {bg, prop};

  // The count of free uses overlaps the picture's top right corner: the picture reaches 62 to the
  // right and 90 up, and this label is centred at 58, 86.
  Text* num = ui::Label(card, "lblNum", "", 34, kCentre, {58, 86}, {60, 46}, TextAnchor::MiddleCenter);
  num->bold = true;
  num->shadow = false;
  num->outline = true;
  num->effectColor = Color::White();
  num->effectOffset = {2, -2};
  item->lblNum = num;

  // The free tag, the price and the selected mark take the same place and size. Only one of the
  // three may be active at a time, or they cover each other.
  UiImage* free = ui::Panel(card, "btnNum", kButton, kCentre, {0, kSlotY}, kSlot);
  Text* freeLabel = ui::Label(free->gameObject(), "Label", "", 24, kCentre, {0, 3}, kSlot - Vec2{20, 14},
                              TextAnchor::MiddleCenter);
  freeLabel->SetTermKey("WordFree");
  freeLabel->bold = true;
  freeLabel->JoinFitGroup(tags);
  item->btnNum = free->gameObject();

  UiImage* buyBg = ui::Panel(card, "btnBuy", kTabOff, kCentre, {0, kSlotY}, kSlot);
  SceneObject* buyObj = buyBg->gameObject();
  ui::Image(buyObj, "Coin", kHudCoin, kCentre, {-40, 0}, {38, 38});
  Text* price = ui::Label(buyObj, "Label", "", 28, kCentre, {18, 0}, {80, 44}, TextAnchor::MiddleCenter);
  price->bold = true;
  // The mark of too few coins is centred 4 units in from the slot's top right corner, at 72, 23.
  // Being 30 wide, it hangs 11 units over the edges.
  UiImage* shortMark =
      ui::Image(buyObj, "Icon", kCoinShort, kCentre, {kSlot.x / 2 - 4, kSlot.y / 2 - 4}, {30, 30});
  item->btnBuy = LabelWithIcon(buyBg, price, shortMark);

  UiImage* useBg = ui::Panel(card, "btnUse", kTabOn, kCentre, {0, kSlotY}, kSlot);
  ui::Image(useBg->gameObject(), "Check", kCheck, kCentre, {0, 0}, {42, 42});
  item->btnUse = useBg->gameObject();

  // The lock goes last: it covers the whole card.
  UiImage* lockBg =
      ui::Panel(card, "objLock", kPanelLight, kCentre, {0, 0}, kCard, Color{0.02f, 0.03f, 0.08f, 0.82f});
  SceneObject* lockObj = lockBg->gameObject();
  UiImage* padlock = ui::Image(lockObj, "Icon", kLock, kCentre, {0, 34}, {84, 84});
  Text* unlock =
      ui::Label(lockObj, "Label", "", 22, kCentre, {0, -62}, {kCard.x - 24, 78}, TextAnchor::MiddleCenter);
  unlock->wrap = true;
  unlock->color = Color::Hex(0xFFE082);
  item->objLock = LabelWithIcon(lockBg, unlock, padlock);
  return item;
}

SceneObject* Build(SceneObject* parent) {
  DialogRoot r = DialogLayout::Build(parent, "ReadyDlg", kContent);
  auto* dlg = r.root->AddComponent<ReadyDlg>();
  dlg->canceledOnOutside = false;  // only Start or Close leave the dialog
  r.panel->SetSprite(kPanel);
  r.panel->type = UiImage::Type::Sliced;
  r.panel->color = Color::White();
  SceneObject* content = r.content->gameObject();

  Text* title = ui::Label(content, "Title", "", 40, {0.5f, 1}, {0, -50}, {400, 60}, TextAnchor::MiddleCenter);
  title->SetTermKey("TitleProps");
  title->bold = true;

  // The offsets are from the panel's centre: 620 / 2 - 54 = 256 and 590 / 2 - 52 = 243. With a hit
  // area of 100 the button reaches 306 and 293, so it stays just within the panel.
  UIButton* close = ui::HitButton(content, "BtnClose", {kContent.x / 2 - 54, kContent.y / 2 - 52}, kCloseHit,
                                  kButtonOrange, {64, 64});
  Text* cross = ui::Label(close->gameObject()->Find("Face"), "Label", "\xE2\x9C\x95", 34, kCentre, {0, 3},
                          {56, 56}, TextAnchor::MiddleCenter);
  cross->bold = true;
  close->AddListener([dlg] { dlg->OnBtnClose(); });

  // The order must follow ReadyLayout::kPrice, as a card takes its price by the same index: magnet
  // 100, shield 150, score 200.
  const PropLook looks[3] = {{"PropMagnet", FoodBotSpriteName(int(FoodId::BotMagnetic))},
                             {"PropShield", kPropShield},
                             {"PropScore", kPropScore}};
  // Each call makes a new shared list, so names and tags get separate groups. The cards receive
  // the same two lists, which is what links their texts.
  auto group = [] { return std::make_shared<std::vector<Text*>>(); };
  Text::FitGroup names = group(), tags = group();
  for (int i = 0; i < 3; ++i) dlg->items.push_back(Card(content, i, looks[i], names, tags));

  engine::Button* start =
      ui::Button(content, "BtnStart", kButton, "", {0.5f, 0}, {0, 70}, kStart, [dlg] { dlg->OnBtnStart(); });
  start->gameObject()->Find("Label")->GetComponent<Text>()->SetTermKey("WordStart");
  return r.root;
}
}  // namespace

engine::Template ReadyLayout::Template() { return engine::Template{"ReadyDlg", Build}; }
