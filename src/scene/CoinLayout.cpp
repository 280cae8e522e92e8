#include "scene/CoinLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "app/DialogLayout.h"
#include "app/UIButton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/ChargeData.h"
#include "meta/CollectDlg.h"
#include "meta/MarketDlg.h"
#include "meta/UIParticle.h"
#include "meta/VideoCoinDlg.h"
#include "scene/HudLayout.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"
#include "scene/art/HomeArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr uint32_t kGold = 0xFFD54F;

/// The market: a grid of `cols` cards of `card` size, under a title band of `head` units.
struct Grid {
  int cols;
  Vec2 card;
  float gap;
  float head;
  float foot;
  Vec2 Size(int count) const {
    const int rows = (count + cols - 1) / cols;
    return {float(cols) * card.x + float(cols - 1) * gap + 2 * gap,
            head + float(rows) * card.y + float(rows - 1) * gap + foot};
  }
  /// The centre of card `i` in a panel of `size`, from its centre.
  Vec2 At(int i, Vec2 size) const {
    const int c = i % cols, r = i / cols;
    return {-size.x / 2 + gap + card.x / 2 + float(c) * (card.x + gap),
            size.y / 2 - head - card.y / 2 - float(r) * (card.y + gap)};
  }
};
constexpr Grid kWide{4, {206, 230}, 16, 96, 24};
constexpr Grid kTall{2, {272, 200}, 14, 110, 26};
constexpr int kCards = 8;  // seven coin packs and the video card
/// Inside a card, from its bottom: the buy button (a finger's height on a phone) and the
/// amount; from its top, the picture. Landscape cards stack them; portrait ones are wider
/// than tall and set the picture beside the amount.
struct CardParts {
  float buyY, buyH;
  Vec2 amount, amountSize, picture;
};
constexpr CardParts kWideParts{44, 62, {0, 110}, {186, 42}, {0, -56}};
constexpr CardParts kTallParts{58, HudFit::kPortraitMinButton, {66, 150}, {128, 44}, {-62, -46}};

/// A gold amount with a dark rim, readable on the panels and over the light.
Text* Amount(SceneObject* parent, const char* name, float size, Vec2 anchor, Vec2 pos, Vec2 box) {
  Text* t = ui::Label(parent, name, "", size, anchor, pos, box, TextAnchor::MiddleCenter);
  t->bold = true;
  t->color = Color::Hex(kGold);
  t->outline = true;
  t->effectColor = Color{0.2f, 0.1f, 0, 0.9f};
  return t;
}

/// A translated title across the top of `content`.
Text* Title(SceneObject* content, const char* term, float y, float width) {
  Text* t = ui::Label(content, "Title", "", 40, kTop, {0, y}, {width, 60}, TextAnchor::MiddleCenter);
  t->SetTermKey(term);
  t->bold = true;
  return t;
}

/// The round close button at the upper right of a panel of `size`.
UIButton* CloseButton(SceneObject* content, Vec2 size, std::function<void()> fn) {
  UIButton* close =
      ui::HitButton(content, "BtnClose", {size.x / 2 - 50, size.y / 2 - 50}, 100, kButtonOrange, {60, 60});
  Text* cross = ui::Label(close->gameObject()->Find("Face"), "Label", "\xE2\x9C\x95", 32, kCentre, {0, 3},
                          {52, 52}, TextAnchor::MiddleCenter);
  cross->bold = true;
  close->AddListener(std::move(fn));
  return close;
}

/// Keeps the close button in the corner of a panel that changes size with the orientation.
void FitClose(HudFit& fit, UIButton* close, Vec2 wide, Vec2 tall) {
  auto* rt = close->gameObject()->GetComponent<RectTransform>();
  const Vec2 hit{100, 100};
  fit.Add(rt, {kCentre, {wide.x / 2 - 50, wide.y / 2 - 50}, hit},
          {kCentre, {tall.x / 2 - 50, tall.y / 2 - 50}, hit});
}

/// A pile of 1 to 5 coins that grows with the pack.
RectTransform* CoinPile(SceneObject* card, int coins) {
  RectTransform* pile = ui::Rect(card, "Pile", kTop, kWideParts.picture, {140, 80});
  for (int k = 0; k < coins; ++k) {
    const float mid = float(coins - 1) / 2, off = float(k) - mid;
    const float lift = (mid - (off < 0 ? -off : off)) * 6;
    ui::Image(pile->gameObject(), "Coin", kCoinBig, kCentre, {off * 16, lift}, {66, 66});
  }
  return pile;
}

/// One card: its panel, picture, amount and button; both orientations' places registered.
struct Card {
  SceneObject* obj;
  Text* amount;
  UIButton* button;
};
Card MakeCard(HudFit& fit, SceneObject* content, int index, const char* buttonSprite,
              const Text::FitGroup& prices) {
  const Vec2 wideSize = kWide.Size(kCards), tallSize = kTall.Size(kCards);
  const Vec2 wide = kWide.card, tall = kTall.card;
  UiImage* bg = ui::Panel(content, "Item" + std::to_string(index), kPanelLight, kCentre,
                          kWide.At(index, wideSize), wide);
  SceneObject* card = bg->gameObject();
  fit.Add(bg->rectTransform(), {kCentre, kWide.At(index, wideSize), wide},
          {kCentre, kTall.At(index, tallSize), tall});
  Text* amount = Amount(card, "lblReward", 34, kBottom, kWideParts.amount, kWideParts.amountSize);
  fit.Add(amount->rectTransform(), {kBottom, kWideParts.amount, kWideParts.amountSize},
          {kBottom, kTallParts.amount, kTallParts.amountSize});
  UIButton* b = ui::TextButton(card, "BtnBuy", buttonSprite, kBottom, {0, kWideParts.buyY},
                               {wide.x - 28, kWideParts.buyH}, nullptr);
  fit.Add(b->gameObject()->GetComponent<RectTransform>(),
          {kBottom, {0, kWideParts.buyY}, {wide.x - 28, kWideParts.buyH}},
          {kBottom, {0, kTallParts.buyY}, {tall.x - 28, kTallParts.buyH}});
  b->label->JoinFitGroup(prices);
  return {card, amount, b};
}

/// Keeps a card's picture under the card's top in both orientations.
void FitPicture(HudFit& fit, RectTransform* picture) {
  const Vec2 size = picture->size();
  fit.Add(picture, {kTop, kWideParts.picture, size}, {kTop, kTallParts.picture, size});
}

/// A dialog of kind Dlg on a panel placed at `wide` in landscape and `tall` in portrait,
/// with its title across the top and its close button in the corner; a tap beside it
/// closes it.
template <class Dlg>
std::pair<Dlg*, SceneObject*> Sheet(HudFit& fit, SceneObject* parent, const char* name, const char* titleTerm,
                                    HudSpot wide, HudSpot tall) {
  DialogRoot r = DialogLayout::Build(parent, name, wide.size);
  auto* dlg = r.root->AddComponent<Dlg>();
  dlg->canceledOnOutside = true;
  r.panel->SetSprite(kPanel);
  r.panel->type = UiImage::Type::Sliced;
  r.panel->color = Color::White();
  fit.Add(r.content, wide, tall);
  SceneObject* content = r.content->gameObject();
  ui::StretchX(Title(content, titleTerm, -50, wide.size.x - 240)->rectTransform(), 115, 115);
  FitClose(fit, CloseButton(content, wide.size, [dlg] { dlg->Dismiss(); }), wide.size, tall.size);
  return {dlg, content};
}

SceneObject* BuildMarket(HudFit& fit, SceneObject* parent) {
  const Vec2 wide = kWide.Size(kCards), tall = kTall.Size(kCards);
  // Low on the screen, so the home screen's coins show above it and the bought coins are
  // seen arriving.
  auto [dlg, content] =
      Sheet<MarketDlg>(fit, parent, "MarketDlg", "TitleMarket", {kBottom, {0, 12 + wide.y / 2}, wide},
                       {kBottom, {0, 12 + tall.y / 2}, tall});

  const Text::FitGroup prices = std::make_shared<std::vector<Text*>>();
  const std::vector<std::string>& skus = ChargeData::SkuCharge();
  for (int i = 0; i < kCards - 1 && size_t(i) < skus.size(); ++i) {
    Card c = MakeCard(fit, content, i, kButton, prices);
    FitPicture(fit, CoinPile(c.obj, 1 + (i * 4 + 3) / 6));
    auto* item = c.obj->AddComponent<MarketItem>();
    item->sku = skus[size_t(i)];
    item->reward.Reset(c.amount);
    item->btnBuy.Reset(c.button);
    c.button->AddListener([item] { item->OnBtnBuy(); });
    dlg->items.push_back(Handle<MarketItem>(item));
  }
  Card video = MakeCard(fit, content, kCards - 1, kButtonBlue, prices);
  FitPicture(fit, ui::Image(video.obj, "Icon", homeArt::IconName("Video"), kTop, kWideParts.picture, {76, 76})
                      ->rectTransform());
  video.amount->SetText(" +" + std::to_string(MarketDlg::kVideoCoins));
  video.button->label->SetTermKey("WordWatchVideo");
  video.button->gameObject()->SetName("BtnVideo");
  MarketDlg* market = dlg;
  video.button->AddListener([market] { market->OnBtnVideo(); });
  return dlg->gameObject();
}

SceneObject* BuildVideoCoin(HudFit& fit, SceneObject* parent) {
  const Vec2 wide{560, 430}, tall{580, 560};
  auto [dlg, content] = Sheet<VideoCoinDlg>(fit, parent, "VideoCoinDlg", "TitleVideoCoin",
                                            {kCentre, {0, 0}, wide}, {kCentre, {0, 0}, tall});

  UiImage* light = ui::Image(content, "Light", kRays, kCentre, {0, 40}, {230, 230}, Color{1, 1, 1, 0.55f});
  fit.Add(light->rectTransform(), {kCentre, {0, 40}, {230, 230}}, {kCentre, {0, 80}, {260, 260}});
  UiImage* coin = ui::Image(content, "Coin", kCoinBig, kCentre, {-50, 40}, {104, 104});
  fit.Add(coin->rectTransform(), {kCentre, {-50, 40}, {104, 104}}, {kCentre, {-56, 80}, {116, 116}});
  Text* amount = Amount(content, "lblAmount", 48, kCentre, {60, 40}, {160, 70});
  amount->SetText(" +" + std::to_string(VideoCoinDlg::kCoins));
  fit.Add(amount->rectTransform(), {kCentre, {60, 40}, {160, 70}}, {kCentre, {66, 80}, {170, 76}});
  Text* tip =
      ui::Label(content, "lblTip", "", 24, kCentre, {0, -70}, {wide.x - 60, 64}, TextAnchor::MiddleCenter);
  tip->wrap = true;
  fit.Add(tip->rectTransform(), {kCentre, {0, -70}, {wide.x - 60, 64}},
          {kCentre, {0, -70}, {tall.x - 60, 80}});
  dlg->lblTip.Reset(tip);
  VideoCoinDlg* offer = dlg;
  UIButton* watch = ui::TextButton(content, "BtnWatch", kButton, kBottom, {0, 62}, {300, 80},
                                   [offer] { offer->OnBtnWatch(); });
  fit.Add(watch->gameObject()->GetComponent<RectTransform>(), {kBottom, {0, 62}, {300, 80}},
          {kBottom, {0, 74}, {tall.x - 80, HudFit::kPortraitMinButton}});
  watch->label->SetTermKey("WordWatchVideo");
  return dlg->gameObject();
}

SceneObject* BuildCollect(SceneObject* parent) {
  constexpr Vec2 size{440, 440};
  DialogRoot r = DialogLayout::Build(parent, "CollectDlg", size);
  auto* dlg = r.root->AddComponent<CollectDlg>();
  dlg->canceledOnOutside = false;  // it closes by itself
  r.panel->color = Color{0, 0, 0, 0};
  SceneObject* content = r.content->gameObject();
  dlg->flash.Reset(ui::Image(content, "Flash", kRays, kCentre, {0, 10}, {420, 420}));
  ui::Image(content, "Coin", kCoinBig, kCentre, {0, 10}, {150, 150});
  Text* title = Amount(content, "Title", 40, kTop, {0, -34}, {size.x - 20, 56});
  title->SetTermKey("TitleCollect");
  title->color = Color::White();
  dlg->lblCoin.Reset(Amount(content, "lblCoin", 60, kBottom, {0, 40}, {size.x, 80}));
  return r.root;
}
}  // namespace

void CoinLayout::Fill(ResSnake& res, HudFit& fit) {
  HudFit* f = &fit;
  res.layMarket = Template{"MarketDlg", [f](SceneObject* parent) { return BuildMarket(*f, parent); }};
  res.layVideoCoin =
      Template{"VideoCoinDlg", [f](SceneObject* parent) { return BuildVideoCoin(*f, parent); }};
  res.layCollect = Template{"CollectDlg", BuildCollect};
}

void CoinLayout::BuildFlyLayer(SceneObject* dialogCanvas) {
  UIParticle::flyLayer.Reset(ui::Stretch(dialogCanvas, "FxCoins")->gameObject());
}
