/*
 * Builds the theme screen as a tree of UI objects and hands the pieces that change at run time to
 * UITheme, CharacterTheme and the bottle rows. Presses flow back through listeners that hold plain
 * pointers to those components. Pieces that differ between landscape and portrait are registered
 * with HudFit as two spots. The order matters: the preview creates the CharacterTheme that the
 * colours page later fills with swatches, and the tabs and pages must all exist before the first
 * OnToggleChange.
 */
#include "scene/ThemeLayout.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/UIButton.h"
#include "arena/ArenaTypes.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "match/SnakePalette.h"
#include "meta/CharacterTheme.h"
#include "meta/ThemeBotItem.h"
#include "meta/UITheme.h"
#include "player/SnakeSkin.h"
#include "scene/HomeLayout.h"
#include "scene/HudLayout.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"
#include "scene/art/HomeArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {

// Face cards are numbered eyes first, then mouths from kEyeChoices on. If the counts differed, a
// mouth's number would no longer match its place in theme.faces.
static_assert(kEyeCount == CharacterTheme::kEyeChoices && kMouthCount == CharacterTheme::kMouthChoices,
              "a choice for every eye and mouth picture");

// Anchors are fractions of the parent with y growing upwards, so offsets from a top anchor are
// negative.
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f},
    kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
constexpr Color kGold = Color::Hex(0xFFD54A);
constexpr Color kCard{0.16f, 0.19f, 0.3f, 1};
/// The light grey the choices' heads and markings are shown in: the pictures' own shading.
constexpr Color kChoiceTint = Color::Hex(0xE6EEF5);
constexpr float kTall = HudFit::kPortraitMinButton;
// Counts the head: the preview makes 23 body pieces and one head.
constexpr int kSegments = 24;

/// Book sizes: the tabs and pages, per orientation.
constexpr Vec2 kBookWide{800, 570}, kBookTall{620, 590};
constexpr float kTabsHeight = 72;

// Places the rectangle in its landscape spot at once and registers both spots with `fit`. This
// replaces the position, size and pivot the builder was given, so for a fitted piece change the
// spots here, not the builder's arguments.
RectTransform* Fit(HudFit& fit, RectTransform* rt, HudSpot wide, HudSpot tall) {
  rt->Place(wide.anchor, wide.pos, wide.size, wide.pivot);
  fit.Add(rt, wide, tall);
  return rt;
}

RectTransform* RT(Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }

Text* Caption(SceneObject* parent, const char* term, Vec2 pos, float width) {
  Text* t = ui::Label(parent, "Caption", "", 24, kTop, pos, {width, 34}, TextAnchor::MiddleLeft, {0.5f, 1});
  t->SetTermKey(term);
  t->bold = true;
  t->color = Color::Hex(0xBFE6FF);
  return t;
}

/// A card that is a toggle, with a frame shown while it is on.
Toggle* ChoiceCard(SceneObject* parent, const std::string& name, Vec2 pos, float size, ToggleGroup* group) {
  // The frame is 8 units larger than the card, so it shows as a rim 4 units wide. As the toggle's
  // graphic it follows the on state. A null group leaves the card independent of its neighbours.
  UiImage* card = ui::Panel(parent, name, kPanelLight, kTop, pos, {size, size}, kCard, {0.5f, 1});
  card->raycastTarget = true;
  auto* t = card->gameObject()->AddComponent<Toggle>();
  UiImage* frame = ui::Panel(card->gameObject(), "On", kRowSelf, kCentre, {0, 0}, {size + 8, size + 8});
  t->graphic = frame;
  if (group) t->SetGroup(group);
  return t;
}

// ---- top bar ---------------------------------------------------------------------------

void BuildTopBar(SceneObject* p, UITheme& theme, HudFit& fit) {
  Text* title = ui::Label(p, "Title", "", 46, kTop, {0, -64}, {560, 70}, TextAnchor::MiddleCenter);
  Fit(fit, title->rectTransform(), {kTop, {-40, -64}, {440, 70}}, {kTop, {0, -150}, {420, 60}});
  title->SetTermKey("TitleThemes");
  title->bold = true;
  title->outline = true;

  // The listeners keep this pointer after the function returns. The UITheme sits on the panel
  // above these buttons, so it belongs to the same tree as they do.
  UITheme* t = &theme;
  engine::Button* back = ui::Button(p, "BtnBack", kButtonBlue, "\xE2\x97\x80", kTopLeft, {24, -24},
                                    {100, 100}, [t] { t->OnBtnBack(); });
  Fit(fit, RT(back), {kTopLeft, {24, -24}, {100, 100}, {0, 1}},
      {kTopLeft, {10, -20}, {kTall, kTall}, {0, 1}});

  RectTransform* box = ui::Rect(p, "Coins", kTopRight, {-24, -30}, {280, 60}, {1, 1});
  Fit(fit, box, {kTopRight, {-24, -30}, {280, 60}, {1, 1}}, {kTopRight, {-10, -40}, {256, 60}, {1, 1}});
  theme.lblCoin = FillCoinBox(box->gameObject(), [t] { t->OnBtnCoin(); });

  // The video: a badge with its icon and the coins it gives.
  UiImage* video = ui::Image(p, "BtnVideo", homeArt::kBadge, kTopRight, {-350, -12}, {84, 84});
  Fit(fit, video->rectTransform(), {kTopRight, {-316, -18}, {88, 88}, {1, 1}},
      {kTopRight, {-276, -20}, {kTall, kTall}, {1, 1}});
  // Pictures let pointers through by default, so the badge must opt in before its button can be
  // pressed. The icon and amount above it stay transparent to presses.
  video->raycastTarget = true;
  video->gameObject()->AddComponent<engine::Button>()->AddListener([t] { t->OnBtnVideo(); });
  ui::Image(video->gameObject(), "Icon", homeArt::IconName("Video"), kCentre, {0, 6}, {54, 54});
  Text* gift =
      ui::Label(video->gameObject(), "Amount", std::string("+").append(std::to_string(UITheme::kVideoCoins)),
                20, {0.5f, 0}, {0, 4}, {84, 26}, TextAnchor::MiddleCenter, {0.5f, 0});
  gift->bold = true;
  gift->outline = true;
  gift->color = kGold;
}

// ---- preview ---------------------------------------------------------------------------

void BuildPreview(SceneObject* p, UITheme& theme, HudFit& fit) {
  UiImage* area =
      ui::Panel(p, "layModel", kPanel, kLeft, {30, -40}, {400, 570}, Color{1, 1, 1, 0.9f}, {0, 0.5f});
  Fit(fit, area->rectTransform(), {kLeft, {30, -40}, {400, 570}, {0, 0.5f}},
      {kTop, {0, -190}, {620, 330}, {0.5f, 1}});
  theme.layModel = area->gameObject();
  SceneObject* a = area->gameObject();

  // The snake: its object at the area's centre, which the layout moves per orientation.
  RectTransform* holder = ui::Rect(a, "CharacterTheme", kCentre, {0, 70}, {10, 10});
  Fit(fit, holder, {kCentre, {0, 70}, {10, 10}}, {kCentre, {-140, 10}, {10, 10}});
  SceneObject* snake = holder->gameObject();
  const std::string body = MarkSpriteName(SnakeSkin::Plain), headSprite = SkinSpriteName("Skin1Head");
  // Made from the highest number down with the head last, so the head follows the body pieces
  // among the siblings. All of them start on the holder's centre; nothing here spreads them out.
  for (int k = kSegments - 1; k >= 1; --k)
    ui::Image(snake, "Body" + std::to_string(k), body, kCentre, {0, 0}, {60, 60});
  UiImage* head = ui::Image(snake, "Head", headSprite, kCentre, {0, 0}, {60, 60});
  // Eye and mouth are children of the head and the same size as it, so they move with it and line
  // up without offsets.
  UiImage* eye = ui::Image(head->gameObject(), "Eye", EyeSpriteName(0), kCentre, {0, 0}, {60, 60});
  UiImage* mouth = ui::Image(head->gameObject(), "Mouth", MouthSpriteName(0), kCentre, {0, 0}, {60, 60});
  auto* ch = snake->AddComponent<CharacterTheme>();
  ch->eye = eye;
  ch->mouth = mouth;
  ch->theme = &theme;
  // BuildColours reads this pointer to hand over the swatches and the colour count, so the preview
  // has to be built before the book.
  theme.character = ch;

  UITheme* t = &theme;
  // The word on top, the coin and the charge under it: the word gets the button's width.
  engine::Button* buy =
      ui::Button(a, "BtnBuy", kButton, "", kCentre, {85, -225}, {220, 100}, [t] { t->OnBtnBuy(); });
  Fit(fit, RT(buy), {kCentre, {85, -225}, {220, 100}}, {kCentre, {160, -70}, {250, kTall}});
  // The button builder names its label "Label"; this lookup, and the one for the undo button,
  // depend on that name.
  Text* word = buy->gameObject()->Find("Label")->GetComponent<Text>();
  word->SetTermKey("WordBuy");
  word->fontSize = 28;
  // The builder derived its minimum from the button's height: 100 gives a font of 42 and a minimum
  // of 25.2. With the font now 28 the minimum must be set again, to 16.8, or the word could hardly
  // shrink.
  word->minFontSize = ui::MinFontSize(28);
  RectTransform* wrt = word->rectTransform();
  // Anchors the word to the upper half of the button, leaving the lower half to the coin and
  // price. On the 220 by 100 button it gets 220 - 24 = 196 by 50 - 8 = 42 units, and it widens
  // with the portrait button.
  wrt->anchorMin = {0, 0.5f};
  wrt->anchorMax = {1, 1};
  wrt->sizeDelta = {-24, -8};
  wrt->SetAnchoredPosition({0, -2});
  ui::Image(buy->gameObject(), "Coin", kHudCoin, kCentre, {-34, -20}, {34, 34});
  Text* price =
      ui::Label(buy->gameObject(), "lblBuy", "0", 28, kCentre, {24, -20}, {80, 38}, TextAnchor::MiddleLeft);
  price->bold = true;
  price->color = kGold;
  price->outline = true;
  price->effectColor = Color{0.1f, 0.2f, 0.05f, 0.9f};
  ch->btnBuy = buy->gameObject();
  ch->lblBuy = price;

  engine::Button* revoke = ui::Button(a, "BtnRevoke", kButtonOrange, "", kCentre, {-110, -225}, {150, 100},
                                      [t] { t->OnBtnRevoke(); });
  Fit(fit, RT(revoke), {kCentre, {-110, -225}, {150, 100}}, {kCentre, {160, 70}, {250, kTall}});
  theme.btnRevoke = revoke->gameObject();
  Text* undo = revoke->gameObject()->Find("Label")->GetComponent<Text>();
  undo->SetTermKey("WordUndo");
  undo->fontSize = 28;
  undo->minFontSize = ui::MinFontSize(28);
  // The label already stretches over the button, so this is an inset: 130 by 76 units are left of
  // 150 by 100.
  undo->rectTransform()->sizeDelta = {-20, -24};
}

// ---- the book: tabs and pages ----------------------------------------------------------

SceneObject* Page(SceneObject* book, HudFit& fit, const char* name) {
  // The size given here is replaced at once by Fit. The page takes what the book leaves under the
  // tabs and a gap of 10: 800 by 488 in landscape, 620 by 508 in portrait.
  RectTransform* rt = ui::Rect(book, name, kTop, {0, -kTabsHeight - 10}, {800, 480}, {0.5f, 1});
  Fit(fit, rt, {kTop, {0, -kTabsHeight - 10}, {kBookWide.x, kBookWide.y - kTabsHeight - 10}, {0.5f, 1}},
      {kTop, {0, -kTabsHeight - 10}, {kBookTall.x, kBookTall.y - kTabsHeight - 10}, {0.5f, 1}});
  return rt->gameObject();
}

void BuildColours(SceneObject* page, UITheme& theme) {
  UITheme* t = &theme;
  const int n = int(std::size(SnakePalette::kColors));
  const int cols = SnakePalette::kEditorColumns;
  for (int i = 0; i < n; ++i) {
    // Fills row by row. Subtracting half of cols - 1 centres a full row: three columns would stand
    // at -96, 0 and 96. Cards of 84 on a pitch of 96 leave gaps of 12.
    const int c = i % cols, r = i / cols;
    const Vec2 at{(float(c) - float(cols - 1) / 2) * 96, -14 - float(r) * 96};
    // No group, unlike the patterns below: choosing one colour does not exclude another.
    Toggle* tg = ChoiceCard(page, "Color" + std::to_string(i), at, 84, nullptr);
    ui::Image(tg->gameObject(), "Swatch", MarkSpriteName(SnakeSkin::Plain), kCentre, {0, 0}, {66, 66},
              Color::Hex(SnakePalette::kColors[i]));
    // The listener passes on just the state, not which colour changed. The cards go into
    // theme.colors in palette order, so position i there stands for kColors[i].
    tg->AddListener([t](bool on) { t->OnColorValueChange(on); });
    theme.colors.emplace_back(tg);
  }
  Caption(page, "ThemePattern", {0, -212}, 560);
  auto* group = page->AddComponent<ToggleGroup>();
  for (int p = 0; p < SnakeSkin::kPatternCount; ++p) {
    // The 1.5 centres a row of four, at -195, -65, 65 and 195; another pattern count needs another
    // offset.
    Toggle* tg = ChoiceCard(page, "Pattern" + std::to_string(p), {(float(p) - 1.5f) * 130, -254}, 100, group);
    ui::Image(tg->gameObject(), "Mark", MarkSpriteName(p), kCentre, {0, 0}, {80, 80}, Color::Hex(0x7FD4FF));
    tg->AddListener([t, p](bool on) { t->OnPatternValueChange(p, on); });
    theme.patterns.emplace_back(tg);
  }
  // The pattern being made, head first, and how many colours it holds.
  CharacterTheme* ch = theme.character;
  RectTransform* strip = ui::Rect(page, "Pending", kTop, {0, -384}, {600, 40}, {0.5f, 1});
  for (int i = 0; i < CharacterTheme::kMaxColors; ++i) {
    UiImage* sw =
        ui::Image(strip->gameObject(), "Swatch" + std::to_string(i), MarkSpriteName(SnakeSkin::Plain), kLeft,
                  {float(i) * 25.f, 0}, {26, 26}, Color::White(), {0, 0.5f});
    ch->swatches.emplace_back(sw);
  }
  ch->lblColorCount = ui::Label(strip->gameObject(), "lblColorCount", "0/20", 24, kRight, {0, 0}, {90, 36},
                                TextAnchor::MiddleRight, {1, 0.5f});
}

void BuildFaces(SceneObject* page, UITheme& theme) {
  UITheme* t = &theme;
  Caption(page, "ThemeEyes", {0, -6}, 560);
  // Two groups, so one eye and one mouth can be on together. The groups sit on small objects of
  // their own, while the cards are children of the page.
  auto* eyes = ui::Rect(page, "Eyes", kTop, {0, 0}, {10, 10})->gameObject()->AddComponent<ToggleGroup>();
  auto* mouths = ui::Rect(page, "Mouths", kTop, {0, 0}, {10, 10})->gameObject()->AddComponent<ToggleGroup>();
  const std::string head = SkinSpriteName("Skin1Head");
  // Makes one card with the picture on a head. `index` goes to the handler and must equal the
  // card's position in theme.faces, which holds as long as the eyes are added first and in order.
  auto face = [&](int index, Vec2 at, ToggleGroup* group, const std::string& picture,
                  const std::string& name) {
    Toggle* tg = ChoiceCard(page, name, at, 76, group);
    UiImage* h = ui::Image(tg->gameObject(), "Head", head, kCentre, {0, 0}, {64, 64}, kChoiceTint);
    ui::Image(h->gameObject(), "Face", picture, kCentre, {0, 0}, {64, 64});
    tg->AddListener([t, index](bool on) { t->OnEyeMouthValueChange(index, on); });
    theme.faces.emplace_back(tg);
  };
  for (int i = 0; i < kEyeCount; ++i) {
    // Seven eyes in the first row, the rest in the second, centred as six. Eye 0 stands at x = -3
    // * 86 = -258; eye 7 starts the second row at -2.5 * 86 = -215.
    const int row = i < 7 ? 0 : 1, col = row == 0 ? i : i - 7;
    const float x = (float(col) - (row == 0 ? 3.f : 2.5f)) * 86;
    face(i, {x, -46 - float(row) * 86}, eyes, EyeSpriteName(i), "Eye" + std::to_string(i));
  }
  Caption(page, "ThemeMouths", {0, -226}, 560);
  for (int m = 0; m < kMouthCount; ++m)
    face(CharacterTheme::kEyeChoices + m, {(float(m) - 3) * 86, -266}, mouths, MouthSpriteName(m),
         "Mouth" + std::to_string(m));
}

void BuildBottles(SceneObject* page, UITheme& theme) {
  // Paired with `names` by index; reorder both together. A name serves as the object's name and as
  // the key of its translated label.
  const FoodId ids[] = {FoodId::BotMagnetic,   FoodId::BotMultiply5, FoodId::BotRadar,
                        FoodId::BotAccelerate, FoodId::BotAgility,   FoodId::BotEnlarge};
  const char* names[] = {"BotMagnetic",   "BotMultiply5", "BotRadar",
                         "BotAccelerate", "BotAgility",   "BotEnlarge"};
  // One fit group for the names of this page, so they are fitted together and not one by one.
  const Text::FitGroup labels = std::make_shared<std::vector<Text*>>();
  for (int i = 0; i < 6; ++i) {
    // Rows of 70 on a pitch of 78: the sixth begins 394 units down and ends at 464, inside the
    // page's 488.
    UiImage* bg = ui::Panel(page, names[i], kRowBg, kTop, {0, -4 - float(i) * 78}, {600, 70}, Color::White(),
                            {0.5f, 1});
    ui::StretchX(bg->rectTransform(), 10, 10);
    SceneObject* row = bg->gameObject();
    auto* item = row->AddComponent<ThemeBotItem>();
    item->id = ids[i];
    item->theme = &theme;
    ui::Image(row, "Icon", FoodBotSpriteName(int(ids[i])), kLeft, {10, 0}, {56, 56}, Color::White(),
              {0, 0.5f});
    Text* name = ui::Label(row, "Name", "", 24, kLeft, {72, 0}, {130, 44}, TextAnchor::MiddleLeft, {0, 0.5f});
    name->SetTermKey(names[i]);
    name->bold = true;
    name->JoinFitGroup(labels);
    UiImage* badge = ui::Image(row, "LvlBadge", homeArt::kBadge, kLeft, {208, 0}, {48, 48},
                               Color::Hex(0xFFC43D), {0, 0.5f});
    Text* lvl = ui::Label(badge->gameObject(), "lblLvl", "0", 22, kCentre, {0, 0}, {40, 36},
                          TextAnchor::MiddleCenter);
    lvl->bold = true;
    lvl->outline = true;
    lvl->effectColor = Color{0.35f, 0.18f, 0, 0.95f};
    item->lblLvl = lvl;
    UiImage* bar =
        ui::Panel(row, "Bar", kPanelLight, kLeft, {264, 0}, {100, 20}, Color{1, 1, 1, 0.16f}, {0, 0.5f});
    // Keeps clear of the badge, which ends at 256, and of the price box, which begins 202 from the
    // right. The bar takes up the difference between orientations: 310 units in a landscape row of
    // 780, 130 in a portrait row of 600.
    ui::StretchX(bar->rectTransform(), 264, 206);
    UiImage* fill =
        ui::Image(bar->gameObject(), "progress", kBar, kCentre, {0, 0}, {100, 14}, Color::Hex(0x6CE37A));
    ui::StretchX(fill->rectTransform(), 3, 3);
    fill->type = UiImage::Type::Filled;
    fill->fillMethod = UiImage::FillMethod::Horizontal;
    // The fill has to cover the stretched bar, so the picture's own proportions are not kept.
    fill->preserveAspect = false;
    item->progress = fill;
    RectTransform* priceBox = ui::Rect(row, "Price", kRight, {-92, 0}, {110, 50}, {1, 0.5f});
    ui::Image(priceBox->gameObject(), "Coin", kHudCoin, kLeft, {0, 0}, {34, 34}, Color::White(), {0, 0.5f});
    Text* price = ui::Label(priceBox->gameObject(), "lblCharge", "0", 22, kLeft, {36, 0}, {74, 40},
                            TextAnchor::MiddleLeft, {0, 0.5f});
    price->bold = true;
    price->color = kGold;
    item->lblCharge = price;
    ThemeBotItem* it = item;
    engine::Button* up =
        ui::Button(row, "BtnUpgrade", kButton, "+", kRight, {-6, 0}, {80, 60}, [it] { it->OnBtnBuy(); });
    // The builder leaves the pivot in the middle, which would push the button 34 units past the
    // row's right edge. With the pivot on its right side it ends 6 units inside.
    RT(up)->pivot = {1, 0.5f};
    theme.bots.emplace_back(item);
  }
}

void BuildBook(SceneObject* p, UITheme& theme, HudFit& fit) {
  UiImage* bookBg =
      ui::Panel(p, "Book", kPanel, kRight, {-30, -40}, kBookWide, Color{1, 1, 1, 0.9f}, {1, 0.5f});
  Fit(fit, bookBg->rectTransform(), {kRight, {-30, -40}, kBookWide, {1, 0.5f}},
      {kBottom, {0, 10}, kBookTall, {0.5f, 0}});
  SceneObject* book = bookBg->gameObject();
  auto* group = book->AddComponent<ToggleGroup>();
  UITheme* t = &theme;
  // Left to right: the colours, the face, the upgrades.
  struct Tab {
    const char* name;
    const char* term;
    Handle<Toggle>* slot;
  } tabs[] = {{"TabColors", "TabColors", &theme.tg2},
              {"TabFace", "TabFace", &theme.tg3},
              {"TabBottles", "TabBottles", &theme.tg1}};
  const Text::FitGroup labels = std::make_shared<std::vector<Text*>>();
  for (int i = 0; i < 3; ++i) {
    UiImage* bg = ui::Panel(book, tabs[i].name, kTabOff, kTop, {0, -8}, {250, 64}, Color::White(), {0.5f, 1});
    // The middle tab is the centre. Landscape tabs span 774 of the book's 800 units, portrait tabs
    // 598 of 620.
    Fit(fit, bg->rectTransform(), {kTop, {(float(i) - 1) * 262, -8}, {250, 64}, {0.5f, 1}},
        {kTop, {(float(i) - 1) * 202, -8}, {194, 64}, {0.5f, 1}});
    bg->raycastTarget = true;
    auto* tab = bg->gameObject()->AddComponent<Toggle>();
    UiImage* on = ui::Panel(bg->gameObject(), "On", kTabOn, kCentre, {0, 0}, {10, 10});
    on->rectTransform()->StretchToParent();
    tab->graphic = on;
    Text* label =
        ui::Label(bg->gameObject(), "Label", "", 26, kCentre, {0, 0}, {10, 10}, TextAnchor::MiddleCenter);
    label->rectTransform()->StretchToParent();
    // Must follow StretchToParent: on a stretched rectangle this is the inset, 10 units at each
    // side and 7 above and below.
    label->rectTransform()->sizeDelta = {-20, -14};
    label->SetTermKey(tabs[i].term);
    label->bold = true;
    label->JoinFitGroup(labels);
    tab->SetGroup(group);
    tabs[i].slot->Reset(tab);
    tab->AddListener([t](bool) { t->OnToggleChange(); });
  }
  // Needs the slots filled by the loop above. The pages do not exist yet, so Build calls
  // OnToggleChange itself once they do.
  theme.tg2->SetIsOn(true, false);

  SceneObject* bottles = Page(book, fit, "page1");
  SceneObject* colours = Page(book, fit, "page2");
  SceneObject* faces = Page(book, fit, "page3");
  theme.page1 = bottles;
  theme.page2 = colours;
  theme.page3 = faces;
  BuildBottles(bottles, theme);
  BuildColours(colours, theme);
  BuildFaces(faces, theme);
}

}  // namespace

// Top bar, preview and book are built while the panel is active. OnToggleChange then runs once
// with the colours tab on, and the panel is hidden last, so the caller has to activate it to show
// the screen.
UITheme* ThemeLayout::Build(SceneObject* canvas, HudFit& fit) {
  RectTransform* panel = ui::Stretch(canvas, "UITheme");
  SceneObject* p = panel->gameObject();
  UITheme* theme = p->AddComponent<UITheme>();
  BuildTopBar(p, *theme, fit);
  BuildPreview(p, *theme, fit);
  BuildBook(p, *theme, fit);
  theme->OnToggleChange();
  p->SetActive(false);
  return theme;
}
