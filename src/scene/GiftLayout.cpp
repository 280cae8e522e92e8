/*
 * Builds three reward dialogs in code and binds their widgets to the components that run them. A
 * builder starts from a common sheet (root, panel, title), adds the dialog component to the root,
 * then creates pictures, texts and buttons under the panel's content and hands them to the
 * component's fields. Button callbacks go straight to that component, which holds the behaviour;
 * this code fixes places, sizes, colours and first pictures. Texts with a term key take their
 * wording from it, the others start empty or at a dummy value for the component to fill.
 */
#include "scene/GiftLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "app/DialogLayout.h"
#include "app/UIButton.h"
#include "arena/ArenaTypes.h"
#include "engine/assets/Atlas.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/ChestDlg.h"
#include "meta/GiftDlg.h"
#include "meta/GiftPkgDlg.h"
#include "scene/UiBuild.h"
#include "scene/art/ChestArt.h"
#include "scene/art/GameArt.h"
#include "scene/art/HomeArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {

// Anchors are fractions of the parent, with y growing upwards, so offsets from the top edge are
// negative.
constexpr Vec2 kCentre{0.5f, 0.5f}, kTopEdge{0.5f, 1}, kBottomEdge{0.5f, 0};
/// Buttons a finger can hit on a phone; two of them fit side by side in every panel.
constexpr Vec2 kButtonSize{270, 100};
// Centres at -145 and 145 with a width of 270 leave 20 units between two buttons and 30 at either
// side of a 620 wide panel.
constexpr float kButtonX = 145;
// Measured from the panel's bottom to the button's lower edge, so a button covers 34 to 134.
constexpr float kButtonY = 34;
// Side of the close button's tap area; its visible face is 64, well below a finger's size.
constexpr float kCloseHit = 100;
constexpr Color kGold = Color::Hex(0xFFD54A);

/// A dialog root with the dark panel and its title across the top.
DialogRoot Sheet(SceneObject* parent, const char* name, Vec2 size, const char* titleTerm) {
  // The parts of a dialog must go under `content`, while its component goes on `root`. The title's
  // box is 150 narrower than the panel, which leaves 75 free at either side: 470 wide in a 620
  // panel.
  DialogRoot r = DialogLayout::Build(parent, name, size);
  r.panel->SetSprite(kPanel);
  r.panel->type = UiImage::Type::Sliced;
  r.panel->color = Color::White();
  Text* title = ui::Label(r.content->gameObject(), "Title", "", 40, kTopEdge, {0, -48}, {size.x - 150, 60},
                          TextAnchor::MiddleCenter);
  title->SetTermKey(titleTerm);
  title->bold = true;
  return r;
}

/// A big button at the bottom of the panel with a translated label and an optional icon at
/// its left; the buttons of a panel share `group`, so their labels read at one size.
engine::Button* BottomButton(SceneObject* parent, const char* name, const char* sprite, const char* term,
                             float x, const char* icon, const Text::FitGroup& group,
                             std::function<void()> fn) {
  // A null `term` leaves the label empty for a text set from outside, as with the buy button's
  // price. The group must be shared by the buttons of one dialog; a group per button would let
  // their label sizes drift apart.
  engine::Button* b =
      ui::Button(parent, name, sprite, "", kBottomEdge, {x, kButtonY}, kButtonSize, std::move(fn));
  // With the pivot on the lower edge, kButtonY measures to that edge and not to the button's
  // centre.
  b->gameObject()->GetComponent<RectTransform>()->pivot = {0.5f, 0};
  // Relies on ui::Button naming its text child "Label"; the result is used without a check, so a
  // new name there breaks this line.
  Text* label = b->gameObject()->Find("Label")->GetComponent<Text>();
  if (term) label->SetTermKey(term);
  label->JoinFitGroup(group);
  label->fontSize = 36;
  label->minFontSize = ui::MinFontSize(36);
  label->outline = true;
  label->effectColor = Color{0, 0, 0, 0.4f};
  if (icon) {
    ui::Image(b->gameObject(), "Icon", icon, {0, 0.5f}, {14, 3}, {48, 48}, Color::White(), {0, 0.5f});
    // The label stretches with the button, so these are insets: 270 - 78 = 192 wide, moved 27 to
    // the right, which puts its left edge at 66 and its right edge 12 from the border. The icon
    // covers 14 to 62, so the two do not touch.
    RectTransform* lrt = label->rectTransform();
    lrt->sizeDelta = {-78, -24};
    lrt->SetAnchoredPosition({27, 2});
  }
  return b;
}

/// A wrapped body text.
Text* Body(SceneObject* parent, const char* name, const char* term, float fontSize, Vec2 pos, Vec2 size) {
  // A null term leaves the text empty, for the dialog component to write, as with the chest's top
  // line.
  Text* t = ui::Label(parent, name, "", fontSize, kCentre, pos, size, TextAnchor::MiddleCenter);
  t->wrap = true;
  if (term) t->SetTermKey(term);
  return t;
}

/// The round close button at the panel's upper right.
UIButton* CloseCross(SceneObject* content, Vec2 size, std::function<void()> fn) {
  // The position counts from the panel's centre. For 620 by 600 it is (256, 248), so the 100 wide
  // tap area ends at 306 and 298, just inside the panel's edges at 310 and 300.
  UIButton* close = ui::HitButton(content, "BtnClose", {size.x / 2 - 54, size.y / 2 - 52}, kCloseHit,
                                  kButtonOrange, {64, 64});
  // The cross hangs on the visible "Face" child, not on the larger tap area, so it stays with the
  // part the player sees.
  Text* cross = ui::Label(close->gameObject()->Find("Face"), "Label", "\xE2\x9C\x95", 34, kCentre, {0, 3},
                          {56, 56}, TextAnchor::MiddleCenter);
  cross->bold = true;
  close->AddListener(std::move(fn));
  return close;
}

// ---- the online chest --------------------------------------------------------------------

constexpr Vec2 kChestPanel{620, 600};

// The callbacks keep a plain pointer to the dialog component. That holds because the buttons sit
// under the same root and go away together with it.
SceneObject* BuildChest(SceneObject* parent) {
  DialogRoot r = Sheet(parent, "ChestDlg", kChestPanel, "TitleChest");
  auto* dlg = r.root->AddComponent<ChestDlg>();
  // The background closes it, as the back key does: an unopened chest stays ready.
  dlg->canceledOnOutside = true;
  SceneObject* p = r.content->gameObject();

  dlg->lblTop.Reset(Body(p, "lblTop", nullptr, 32, {0, 206}, {520, 48}));
  dlg->lblTop->bold = true;
  dlg->lblTop->color = kGold;

  // The light is created before the chest, so it lies behind it; both share the centre (0, 36).
  UiImage* flash = ui::Image(p, "flash", chestArt::kLight, kCentre, {0, 36}, {380, 380});
  flash->preserveAspect = true;
  dlg->flash.Reset(flash);
  UiImage* chestImg = ui::Image(p, "chest", chestArt::kClosed, kCentre, {0, 36}, {230, 230});
  chestImg->preserveAspect = true;
  // The toggle swaps between two pictures on one image, so an opened chest keeps its place and
  // size. The image starts with the closed picture.
  auto* toggle = chestImg->gameObject()->AddComponent<ToggleImage>();
  toggle->open = &Atlas::Main().Get(chestArt::kOpen);
  toggle->close = &Atlas::Main().Get(chestArt::kClosed);
  toggle->img.Reset(chestImg);
  dlg->chest.Reset(toggle);

  // Both tips fill the same rectangle, so just one of them may be visible at a time.
  dlg->lblOpen.Reset(Body(p, "lblOpen", "OnlineTipOpen", 26, {0, -140}, {520, 60}));
  dlg->lblBottom.Reset(Body(p, "lblBottom", "OnlineTipBottom", 26, {0, -140}, {520, 60}));

  // One group spans the three buttons although they do not appear as a set: the centred open
  // button covers -135 to 135 and would overlap the pair at -145 and 145. It is shown in place of
  // them.
  const Text::FitGroup buttons = std::make_shared<std::vector<Text*>>();
  dlg->btnOpen.Reset(BottomButton(p, "btnOpen", kButton, "WordOpen", 0, nullptr, buttons, [dlg] {
                       dlg->OnBtnOpen();
                     })->gameObject());
  dlg->btnMul2.Reset(BottomButton(p, "btnMul2", kButton, "WordDouble", -kButtonX,
                                  homeArt::IconName("Video").c_str(), buttons, [dlg] { dlg->OnBtnMul2(); })
                         ->gameObject());
  dlg->btnSkip.Reset(BottomButton(p, "btnSkip", kButtonBlue, "WordSkip", kButtonX, nullptr, buttons, [dlg] {
                       dlg->OnBtnSkip();
                     })->gameObject());
  return r.root;
}

// ---- the gift dialog ---------------------------------------------------------------------

constexpr Vec2 kGiftPanel{620, 600};
// Three cards of 184 with two gaps of 14 take 580 units, leaving 20 at either side of the panel.
constexpr Vec2 kGiftCard{184, 250};
constexpr float kGiftGap = 14;

// `index` runs from 0 to 2 around the middle card: 0 gives x = -198, 1 gives 0 and 2 gives 198.
// The returned component lives on the card object, and its order in the dialog's list is the
// caller's concern.
GiftItem* GiftCard(SceneObject* parent, int index) {
  const float x = (float(index) - 1) * (kGiftCard.x + kGiftGap);
  UiImage* card = ui::Panel(parent, "Chest" + std::to_string(index), kPanelLight, kCentre, {x, 6}, kGiftCard);
  SceneObject* c = card->gameObject();
  auto* item = c->AddComponent<GiftItem>();
  // Eight units larger than the card, so it shows as a border 4 wide on each side. It is made
  // first to lie under the light and the chest.
  item->bg.Reset(ui::Panel(c, "bg", kRowSelf, kCentre, {0, 0}, kGiftCard + Vec2{8, 8})->gameObject());
  UiImage* flash = ui::Image(c, "flash", chestArt::kLight, kCentre, {0, 30}, {230, 230});
  item->flash.Reset(flash);
  UiImage* chest = ui::Image(c, "chest", chestArt::kClosed, kCentre, {0, 30}, {150, 150});
  chest->preserveAspect = true;
  // The button component sits on the chest picture itself, so that picture has to accept the
  // pointer or taps would not reach it.
  chest->raycastTarget = true;
  auto* button = chest->gameObject()->AddComponent<UIButton>();
  button->AddListener([item] { item->OnClick(); });
  item->chest.Reset(chest);
  item->button.Reset(button);
  item->icoCoin.Reset(ui::Image(c, "icoCoin", kHudCoin, kCentre, {-40, -82}, {44, 44}));
  Text* coins = ui::Label(c, "lblCoin", "", 34, kCentre, {20, -82}, {110, 48}, TextAnchor::MiddleCenter);
  coins->bold = true;
  coins->outline = true;
  coins->effectColor = Color{0.1f, 0.05f, 0, 0.9f};
  item->lblCoin.Reset(coins);
  return item;
}

// Unlike the other two dialogs, a tap beside the panel does not close this one, so its own buttons
// must offer the way out.
SceneObject* BuildGift(SceneObject* parent) {
  DialogRoot r = Sheet(parent, "GiftDlg", kGiftPanel, "TitleGift");
  auto* dlg = r.root->AddComponent<GiftDlg>();
  dlg->canceledOnOutside = false;  // only its buttons leave it
  // Open and closed pictures are stored once on the dialog; the cards start closed.
  dlg->spChestY = &Atlas::Main().Get(chestArt::kOpen);
  dlg->spChestN = &Atlas::Main().Get(chestArt::kClosed);
  SceneObject* p = r.content->gameObject();

  // The player's coins, under the title.
  UiImage* coinBack =
      ui::Panel(p, "lblCoin", kPanelLight, kTopEdge, {0, -106}, {220, 48}, Color{1, 1, 1, 0.9f});
  // A UIButton here serves as a holder for the coin label. No listener is attached, and its sound
  // is off, so a tap on the pill makes no click.
  auto* coinButton = coinBack->gameObject()->AddComponent<UIButton>();
  coinButton->SetInteractable(true);
  coinButton->isSound = false;
  ui::Image(coinBack->gameObject(), "Coin", kHudCoin, {0, 0.5f}, {6, 0}, {40, 40}, Color::White(), {0, 0.5f});
  Text* coinText = ui::Label(coinBack->gameObject(), "Label", "0", 28, kCentre, {20, 0}, {160, 40},
                             TextAnchor::MiddleCenter);
  coinText->bold = true;
  coinText->color = kGold;
  coinButton->label.Reset(coinText);
  dlg->lblCoin.Reset(coinButton);

  // Cards are appended in index order, so `chests[0]` is the left one.
  for (int i = 0; i < 3; ++i) dlg->chests.push_back(GiftCard(p, i));

  dlg->lblTip.Reset(Body(p, "lblTip", "GiftTip", 26, {0, -172}, {560, 44}));
  const Text::FitGroup buttons = std::make_shared<std::vector<Text*>>();
  dlg->btnReward.Reset(BottomButton(p, "btnReward", kButton, "GiftOpenAll", -kButtonX,
                                    homeArt::IconName("Video").c_str(), buttons,
                                    [dlg] { dlg->OnBtnReward(); })
                           ->gameObject());
  // Closing goes directly to Dismiss(), whereas the reward button passes through a handler of the
  // dialog.
  dlg->btnClose.Reset(
      BottomButton(p, "btnClose", kButtonBlue, "WordClose", kButtonX, nullptr, buttons, [dlg] {
        dlg->Dismiss();
      })->gameObject());
  return r.root;
}

// ---- the gift pack -----------------------------------------------------------------------

constexpr Vec2 kPkgPanel{620, 600};
// Five slots of 108 with four gaps of 8 take 572 units, leaving 24 at either side.
constexpr Vec2 kSlot{108, 150};
constexpr float kSlotGap = 8;
constexpr float kSlotY = 36;

/// A reward slot: its picture over its amount.
UIAtlas* Slot(SceneObject* parent, int kind, const std::string& sprite, const Text::FitGroup& amounts) {
  // Kinds count from 1 and 3 is the middle: kind 1 lands at -232, kind 3 at 0, kind 5 at 232.
  const float x = (float(kind) - 3) * (kSlot.x + kSlotGap);
  UiImage* back = ui::Panel(parent, "Item" + std::to_string(kind), kPanelLight, kCentre, {x, kSlotY}, kSlot);
  SceneObject* s = back->gameObject();
  UiImage* icon = ui::Image(s, "Icon", sprite, kCentre, {0, 22}, {78, 78});
  icon->preserveAspect = true;
  Text* amount =
      ui::Label(s, "Label", "", 26, kCentre, {0, -46}, {kSlot.x - 10, 40}, TextAnchor::MiddleCenter);
  amount->bold = true;
  amount->color = kGold;
  auto* atlas = s->AddComponent<UIAtlas>();
  atlas->bg.Reset(back);
  atlas->icon.Reset(icon);
  atlas->label.Reset(amount);
  // The long wrapped caption stays out of the `amounts` group. Labels of a group share one size,
  // so joining would pull the amounts down to the size this text fits at.
  if (GiftKind(kind) == GiftKind::NoAd) {
    // No amount for the removal of adverts: its slot names it.
    amount->SetTermKey("WordRemoveAds");
    amount->fontSize = 18;
    amount->minFontSize = ui::MinFontSize(18);
    amount->wrap = true;
    amount->color = Color::White();
  } else {
    amount->JoinFitGroup(amounts);
  }
  return atlas;
}

// The component gets the discount, countdown, old price and price as widgets; their texts are
// empty until it fills them.
SceneObject* BuildGiftPkg(SceneObject* parent) {
  DialogRoot r = Sheet(parent, "GiftPkgDlg", kPkgPanel, "WordGiftPack");
  auto* dlg = r.root->AddComponent<GiftPkgDlg>();
  dlg->canceledOnOutside = true;
  SceneObject* p = r.content->gameObject();
  CloseCross(p, kPkgPanel, [dlg] { dlg->Dismiss(); });

  // The discount on a red badge at the upper left.
  UiImage* offBadge =
      ui::Image(p, "Off", homeArt::kBadge, {0, 1}, {62, -56}, {100, 100}, Color::Hex(0xE53935));
  Text* off =
      ui::Label(offBadge->gameObject(), "off", "", 28, kCentre, {0, 0}, {86, 50}, TextAnchor::MiddleCenter);
  off->bold = true;
  dlg->off.Reset(off);

  // The countdown on a light pill (its text is red or black).
  UiImage* timerBack =
      ui::Panel(p, "lblTimer", kPanelLight, kTopEdge, {0, -110}, {230, 46}, Color::Hex(0xFFF3D6));
  ui::Image(timerBack->gameObject(), "Icon", homeArt::IconName("Timing"), {0, 0.5f}, {8, 0}, {36, 36},
            Color::White(), {0, 0.5f});
  Text* timerText = ui::Label(timerBack->gameObject(), "Label", "", 26, kCentre, {18, 0}, {170, 40},
                              TextAnchor::MiddleCenter);
  timerText->bold = true;
  timerText->shadow = false;
  // The countdown reuses the slot component as a pair of background and label; its `icon` is left
  // unset because the clock picture does not change.
  auto* timer = timerBack->gameObject()->AddComponent<UIAtlas>();
  timer->bg.Reset(timerBack);
  timer->label.Reset(timerText);
  dlg->lblTimer.Reset(timer);

  // Index 0 belongs to kind 1, so the order of this array must follow the numbering of GiftKind.
  // Moving an entry would put the wrong picture over an amount.
  const std::string sprites[5] = {kHudCoin, FoodBotSpriteName(int(FoodId::BotMagnetic)), kPropShield,
                                  kPropScore, homeArt::IconName("Remove")};
  const Text::FitGroup amounts = std::make_shared<std::vector<Text*>>();
  for (int kind = 1; kind <= 5; ++kind) dlg->items.push_back(Slot(p, kind, sprites[kind - 1], amounts));

  // The price before the discount, crossed out.
  Text* pre = ui::Label(p, "prePrice", "", 28, kCentre, {0, -84}, {300, 40}, TextAnchor::MiddleCenter);
  pre->color = Color::Hex(0xB0BEC5);
  // The strike is a child of the price, centred on it, with a fixed length of 150: it moves with
  // the label but does not grow with a longer price.
  ui::Image(pre->gameObject(), "Strike", "", kCentre, {0, 0}, {150, 3}, Color::Hex(0xFF5252));
  dlg->prePrice.Reset(pre);

  const Text::FitGroup buttons = std::make_shared<std::vector<Text*>>();
  // The null term keeps the label free of a translation key, since it shows a price and not a
  // word.
  engine::Button* buy =
      BottomButton(p, "btnBuy", kButton, nullptr, 0, nullptr, buttons, [dlg] { dlg->OnBtnBuy(); });
  // Widened after creation; the stretched label follows the new width without further work.
  buy->gameObject()->GetComponent<RectTransform>()->sizeDelta = {320, 100};
  dlg->price.Reset(buy->gameObject()->Find("Label")->GetComponent<Text>());
  return r.root;
}

}  // namespace

// The names given here match the root names the builders pass to Sheet(), so both must change
// together.
engine::Template GiftLayout::Chest() { return engine::Template{"ChestDlg", BuildChest}; }
engine::Template GiftLayout::Gift() { return engine::Template{"GiftDlg", BuildGift}; }
engine::Template GiftLayout::GiftPkg() { return engine::Template{"GiftPkgDlg", BuildGiftPkg}; }
