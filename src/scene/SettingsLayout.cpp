/*
 * Builds the two dialogs' object trees on demand: Fill stores a factory in each of two templates,
 * and a factory makes the root, its dialog component and its widgets, then returns the root. Sheet
 * makes the frame both dialogs share, and Fit gives a rectangle its landscape place and registers
 * that and the upright one with the HudFit that runs through all the builders. The dialogs receive
 * their widgets through public fields, while listeners call back into the dialog or row component.
 * The language row has to be made before the other rows, because the language list's position is
 * worked out from the first row's place.
 */
#include "scene/SettingsLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "app/DialogLayout.h"
#include "app/UIButton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/LangSelectDlg.h"
#include "meta/SettingDlg.h"
#include "scene/AccessRows.h"
#include "scene/HudLayout.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"
#include "scene/art/SettingsArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kWide{1000, 620}, kTall{620, 1130};
/// The pages under the tabs.
constexpr float kPageTopWide = 170, kPageTopTall = 205;
// Measured down from the panel's top, both pages stay inside it: in landscape 170 + 426 = 596 of
// 620, upright 205 + 915 = 1120 of 1130. Change a page height together with its top offset.
constexpr Vec2 kPageWide{960, 426}, kPageTall{580, 915};
/// Switch rows: two columns in landscape, one upright (a finger's height).
constexpr Vec2 kRowWide{466, 72}, kRowTall{580, 98};
// The pitch is the row height plus a gap: 12 units in landscape, 4 upright. Five landscape rows
// end at 4 * 84 + 72 = 408 of 426, nine upright ones at 8 * 102 + 98 = 914 of 915, so a larger
// upright pitch would push the ninth row off the page.
constexpr float kRowPitchWide = 84, kRowPitchTall = 102;
constexpr float kBox = 48;
/// The language list lies under the settings' language row (the first row), so the row's
/// name changes in view while the list is open: four rows of four in landscape, seven rows
/// of two finger-sized ones upright.
constexpr Vec2 kListWide{1000, 410}, kListTall{620, 800};
// Derived from the first settings row. In landscape that row ends 310 - 170 - 72 = 68 above the
// centre and the list's top is at -145 + 205 = 60; upright the row ends at 565 - 205 - 98 = 262
// and the list begins at -143 + 400 = 257. Moving the pages or resizing the rows or the list means
// working these out again.
constexpr float kListYWide = -145, kListYTall = -143;
constexpr Vec2 kLangWide{226, 74}, kLangTall{282, 98};
constexpr float kLangPitchWide = 84, kLangPitchTall = 102;
constexpr int kLangRows = 14;
/// The dim behind the list is light: the settings under it stay readable.
constexpr Color kListDim{0, 0, 0, 0.25f};

/// The rectangle `rt` in its two places.
RectTransform* Fit(HudFit& fit, RectTransform* rt, HudSpot wide, HudSpot tall) {
  // The landscape place applies at once, so the rectangle is valid before the HudFit has acted on
  // it.
  rt->Place(wide.anchor, wide.pos, wide.size, wide.pivot);
  fit.Add(rt, wide, tall);
  return rt;
}

/// The dialog root, its panel placed for each orientation, its title and close button.
template <class Dlg>
Dlg* Sheet(HudFit& fit, SceneObject* parent, const char* name, const char* titleTerm, HudSpot wide,
           HudSpot tall, Color dim, DialogRoot& r) {
  // `r` is an output: the callers go on to use its content as the parent of their widgets and
  // return its root.
  r = DialogLayout::Build(parent, name, wide.size, dim);
  auto* dlg = r.root->AddComponent<Dlg>();
  dlg->canceledOnOutside = true;
  r.panel->SetSprite(kPanel);
  r.panel->type = UiImage::Type::Sliced;
  r.panel->color = Color::White();
  // The content rectangle changes size with the orientation, so children that keep one place for
  // both must be anchored to an edge or stretched, as the title and close button below are.
  Fit(fit, r.content, wide, tall);
  SceneObject* content = r.content->gameObject();
  // Only the landscape height decides, and the result serves both orientations: the 410-high
  // language list gets -36, the 620-high settings get -50.
  const float titleY = wide.size.y < 500 ? -36 : -50;
  Text* title = ui::Label(content, "Title", "", 40, kTop, {0, titleY}, {600, 56}, TextAnchor::MiddleCenter);
  // The margin of 120 on both sides keeps the title centred and off the close button at either
  // panel width.
  ui::StretchX(title->rectTransform(), 120, 120);
  title->SetTermKey(titleTerm);
  title->bold = true;
  UIButton* close =
      ui::HitButton(content, "BtnClose", {0, 0}, HudFit::kPortraitMinButton, kButtonOrange, {64, 64});
  RectTransform* hit = close->gameObject()->GetComponent<RectTransform>();
  // Anchors the button to the top right corner in place of the position it was made with, so it
  // follows the corner when the panel changes width. The hit area is the upright minimum in both
  // orientations, though the face is 64 units.
  hit->Place(kTopRight, {-54, titleY - 2}, {HudFit::kPortraitMinButton, HudFit::kPortraitMinButton});
  Text* cross = ui::Label(close->gameObject()->Find("Face"), "Label", "\xE2\x9C\x95", 34, kCentre, {0, 3},
                          {56, 56}, TextAnchor::MiddleCenter);
  cross->bold = true;
  close->AddListener([dlg] { dlg->Dismiss(); });
  return dlg;
}

/// A check box of `size` under `parent` whose mark is `toggle`'s graphic.
UiImage* CheckBox(SceneObject* parent, Toggle* toggle, Vec2 anchor, Vec2 pos, float size) {
  UiImage* box = ui::Panel(parent, "Box", kPanelLight, anchor, pos, {size, size});
  // The mark is 0.8 of the box, so a 48-unit box holds a 38.4-unit mark.
  UiImage* mark = ui::Image(box->gameObject(), "Mark", kCheck, kCentre, {0, 0}, {size * 0.8f, size * 0.8f});
  toggle->graphic = mark;
  return box;
}

/// The three tabs across the top of the pages, one group.
void Tabs(HudFit& fit, SceneObject* content, SettingDlg& dlg) {
  // This object only carries the group. The tabs themselves are children of the content, because
  // their places are measured from the panel's top.
  SceneObject* row = ui::Rect(content, "Tabs", kTop, {0, 0}, {10, 10})->gameObject();
  auto* group = row->AddComponent<ToggleGroup>();
  const char* terms[] = {"WordGeneral", "WordBackground", "WordFood"};
  // Same order as `terms`: entry i receives the tab labelled with term i, so the two arrays must
  // be changed together.
  Handle<Toggle>* slots[] = {&dlg.tg1, &dlg.tg2, &dlg.tg3};
  const Text::FitGroup labels = std::make_shared<std::vector<Text*>>();
  for (int i = 0; i < 3; ++i) {
    UiImage* bg = ui::Panel(content, "Tab" + std::to_string(i + 1), kTabOff, kTop, {0, 0}, {10, 10});
    bg->raycastTarget = true;
    // The middle tab is centred and its neighbours lie one pitch away: 250 against a width of 236
    // in landscape, leaving 14 between tabs, and 196 against 186 upright, leaving 10.
    Fit(fit, bg->rectTransform(), {kTop, {(float(i) - 1) * 250, -118}, {236, 64}},
        {kTop, {(float(i) - 1) * 196, -145}, {186, HudFit::kPortraitMinButton}});
    auto* tab = bg->gameObject()->AddComponent<Toggle>();
    tab->SetGroup(group);
    Text* label =
        ui::Label(bg->gameObject(), "Label", "", 26, kCentre, {0, 0}, {10, 10}, TextAnchor::MiddleCenter);
    label->rectTransform()->StretchToParent();
    label->rectTransform()->sizeDelta = {-24, -16};
    label->SetTermKey(terms[i]);
    label->bold = true;
    label->JoinFitGroup(labels);
    slots[i]->Reset(tab);
    // The listener passes on the new state but not which tab it came from, so the dialog has to
    // look at tg1 to tg3 for that.
    tab->AddListener([&dlg](bool on) { dlg.OnToggleChange(on); });
  }
  // Done after the loop, when the three tabs have joined the group and the dialog holds them.
  dlg.tg1->SetIsOn(true, false);
}

SceneObject* Page(HudFit& fit, SceneObject* content, const char* name) {
  // The pages share one rectangle and lie on top of each other; nothing here hides any of them.
  RectTransform* rt = ui::Rect(content, name, kTop, {0, 0}, {10, 10}, {0.5f, 1});
  Fit(fit, rt, {kTop, {0, -kPageTopWide}, kPageWide, {0.5f, 1}},
      {kTop, {0, -kPageTopTall}, kPageTall, {0.5f, 1}});
  return rt->gameObject();
}

/// A picture choice: the toggle on a light card with the picture area, and over it the
/// frame of the chosen one (the toggle's graphic) with the check mark as its first child.
Toggle* Choice(HudFit& fit, SceneObject* page, const std::string& name, ToggleGroup* group, HudSpot wide,
               HudSpot tall) {
  UiImage* card = ui::Panel(page, name, kPanelLight, kCentre, {0, 0}, {10, 10});
  card->raycastTarget = true;
  Fit(fit, card->rectTransform(), wide, tall);
  auto* toggle = card->gameObject()->AddComponent<Toggle>();
  UiImage* frame =
      ui::Panel(card->gameObject(), "Frame", settingsArt::kChoiceFrame, kCentre, {0, 0}, {10, 10});
  frame->rectTransform()->StretchToParent();
  // After the stretch this is a difference from the card's size: the frame is 10 units larger each
  // way, so it stands out 5 units on each side.
  frame->rectTransform()->sizeDelta = {10, 10};
  UiImage* check = ui::Image(frame->gameObject(), "Check", kCheck, kTopRight, {-26, -26}, {44, 44});
  // The check starts hidden on its own, apart from the frame, so showing the frame is not enough
  // to show it.
  check->gameObject()->SetActive(false);
  toggle->graphic = frame;
  toggle->SetGroup(group);
  return toggle;
}

void FloorsPage(HudFit& fit, SceneObject* page, SettingDlg& dlg) {
  auto* group = page->AddComponent<ToggleGroup>();
  for (int i = 0; i < kFloorCount; ++i) {
    // Centred for four cards: x runs -348, -116, 116, 348, with 20 units between cards. Upright
    // they form two by two, with i < 2 on top. A fifth card would need a new arrangement, since i
    // = 4 upright gives (-142, -150), the place of i = 2.
    const float wideX = (float(i) - 1.5f) * 232;
    const Vec2 tallPos{i % 2 == 0 ? -142.f : 142.f, i < 2 ? 150.f : -150.f};
    Toggle* t = Choice(fit, page, "Bg" + std::to_string(i), group, {kCentre, {wideX, 0}, {212, 212}},
                       {kCentre, tallPos, {268, 268}});
    // The floor tile fills the card, under the frame.
    UiImage* floor = ui::Image(t->gameObject(), "Floor", FloorSpriteName(i), kCentre, {0, 0}, {10, 10});
    floor->rectTransform()->StretchToParent();
    floor->rectTransform()->sizeDelta = {-16, -16};
    floor->preserveAspect = false;
    // Siblings are drawn in order, so the picture has to go before the frame made by Choice. That
    // makes the frame the second child; reach it through the toggle's graphic, not by index.
    floor->gameObject()->SetSiblingIndex(0);
    // The position in `bgs` is the floor's index, so the order of this loop matters: the listener
    // hands over no index.
    dlg.bgs.emplace_back(t);
    t->AddListener([&dlg](bool on) { dlg.OnToggleBG(on); });
  }
}

void FacesPage(HudFit& fit, SceneObject* page, SettingDlg& dlg) {
  auto* group = page->AddComponent<ToggleGroup>();
  constexpr int kShown = 6;  // food kinds a card shows, three by two
  for (int k = 0; k < kFoodFaceCount; ++k) {
    // Three cards side by side in landscape (x -312, 0, 312) and one below the other upright (y
    // 284, 0, -284, a gap of 22). Both centre on k = 1.
    Toggle* t =
        Choice(fit, page, "Face" + std::to_string(k), group, {kCentre, {(float(k) - 1) * 312, 0}, {292, 300}},
               {kCentre, {0, (1 - float(k)) * 284}, {560, 262}});
    // A fixed size that fits both card shapes, 292 x 300 and 560 x 262, so the foods need no
    // second place in the HudFit.
    SceneObject* foods = ui::Rect(t->gameObject(), "Foods", kCentre, {0, 0}, {264, 176})->gameObject();
    foods->SetSiblingIndex(0);
    // Column f % 3, first three on top: f = 4 lands at (0, -44). The outer pictures reach 90 + 39
    // = 129 units sideways, just inside half of the 264-unit holder.
    for (int f = 0; f < kShown; ++f)
      ui::Image(foods, "Food" + std::to_string(f), FoodListSpriteName(FoodListOfFace(k), f), kCentre,
                {(float(f % 3) - 1) * 90, f < 3 ? 44.f : -44.f}, {78, 78})
          ->preserveAspect = true;
    dlg.faces.emplace_back(t);
    t->AddListener([&dlg](bool on) { dlg.OnToggleFace(on); });
  }
}

/// The language row: its label, and the current language's name at the right.
void LanguageRow(SettingsLayout::SettingRows& rows, SettingDlg& dlg) {
  SceneObject* row = rows.Row("BtnLang", "WordLanguage", 220);
  // Row turns taps off for its picture; this row is a button over its full width, so they go on
  // again.
  row->GetComponent<UiImage>()->raycastTarget = true;
  row->AddComponent<engine::Button>()->AddListener([&dlg] { dlg.OnBtnLang(); });
  // Has no term key, unlike the row's own label: its text is left to the dialog, which gets it as
  // `lang`. It ends 44 units from the right edge, clear of the mark that begins at 36.
  Text* current =
      ui::Label(row, "lang", "", 24, {1, 0.5f}, {-44, 0}, {190, 48}, TextAnchor::MiddleRight, {1, 0.5f});
  current->color = Color::Hex(0xBFE6FF);
  ui::Label(row, "More", "\xE2\x80\xBA", 36, {1, 0.5f}, {-22, 2}, {28, 48}, TextAnchor::MiddleCenter)->bold =
      true;
  dlg.lang = current;
}

SceneObject* BuildSettings(HudFit& fit, SceneObject* parent) {
  DialogRoot r;
  auto* dlg = Sheet<SettingDlg>(fit, parent, "SettingDlg", "WordSettings", {kCentre, {0, 0}, kWide},
                                {kCentre, {0, 0}, kTall}, DialogLayout::kDim, r);
  dlg->tgOpenBg = kTabOn;
  dlg->tgCloseBg = kTabOff;
  SceneObject* content = r.content->gameObject();
  Tabs(fit, content, *dlg);
  dlg->page1 = Page(fit, content, "page1");
  dlg->page2 = Page(fit, content, "page2");
  dlg->page3 = Page(fit, content, "page3");

  // Only needed while building: it counts the rows handed out so far, so the same object must go
  // through all the calls that add rows to this page.
  SettingsLayout::SettingRows rows(fit, dlg->page1.get());
  LanguageRow(rows, *dlg);
  // Ties a row's name and term to the dialog field that receives its toggle, so one loop can build
  // and wire the switches. A new switch takes one entry and one field.
  struct SwitchRow {
    const char* name;
    const char* term;
    Handle<Toggle> SettingDlg::*slot;
  };
  const SwitchRow switches[] = {{"setMusic", "WordMusic", &SettingDlg::setMusic},
                                {"setSound", "WordSound", &SettingDlg::setSound},
                                {"setInterface", "OptInterface", &SettingDlg::setInterface},
                                {"setOverlay", "OptOverlay", &SettingDlg::setOverlay},
                                {"setJoystick", "OptJoystick", &SettingDlg::setJoystick}};
  for (const SwitchRow& s : switches) {
    Toggle* t = rows.Switch(s.name, s.term);
    (dlg->*s.slot).Reset(t);
    t->AddListener([dlg](bool on) { dlg->OnToggleSet(on); });
  }
  // Six rows are already placed here, so these start at index 6. Upright there is room for three
  // more before kMaxRows is reached.
  AddAccessRows(fit, rows, *dlg);
  FloorsPage(fit, dlg->page2.get(), *dlg);
  FacesPage(fit, dlg->page3.get(), *dlg);
  return r.root;
}

SceneObject* BuildLanguages(HudFit& fit, SceneObject* parent) {
  DialogRoot r;
  auto* dlg = Sheet<LangSelectDlg>(fit, parent, "LangSelectDlg", "TitleLanguage",
                                   {kCentre, {0, kListYWide}, kListWide},
                                   {kCentre, {0, kListYTall}, kListTall}, kListDim, r);
  // The panel picture is a little see-through; a second layer of it keeps the settings'
  // rows from showing through the list.
  UiImage* backing = ui::Panel(r.content->gameObject(), "Backing", kPanel, kCentre, {0, 0}, {10, 10});
  backing->rectTransform()->StretchToParent();
  // First in sibling order, so the layer lies under the title, the close button and the grid,
  // which were or will be added to the same parent.
  backing->gameObject()->SetSiblingIndex(0);
  SceneObject* grid =
      ui::Rect(r.content->gameObject(), "gridList", kTop, {0, 0}, {10, 10}, {0.5f, 1})->gameObject();
  Fit(fit, grid->GetComponent<RectTransform>(), {kTop, {0, -72}, {960, 330}, {0.5f, 1}},
      {kTop, {0, -90}, {580, 700}, {0.5f, 1}});
  // The dialog gets the grid, not a list of rows, and no row is tied to a language here.
  dlg->gridList = grid;
  for (int i = 0; i < kLangRows; ++i) {
    // Cells hang from the grid's top by their middles, hence the half height. For i = 5 this gives
    // column 1, row 1, so (-120, -37 - 84 = -121); the upright formula below gives the right
    // column, row 2, so (146, -49 - 204 = -253).
    const Vec2 wide{(float(i % 4) - 1.5f) * 240, -kLangWide.y / 2 - float(i / 4) * kLangPitchWide};
    const Vec2 tall{i % 2 == 0 ? -146.f : 146.f, -kLangTall.y / 2 - float(i / 2) * kLangPitchTall};
    UiImage* bg = ui::Panel(grid, "LangRow" + std::to_string(i), kRowBg, kTop, {0, 0}, {10, 10});
    bg->raycastTarget = true;
    Fit(fit, bg->rectTransform(), {kTop, wide, kLangWide}, {kTop, tall, kLangTall});
    SceneObject* row = bg->gameObject();
    auto* item = row->AddComponent<LangSelectItem>();
    row->AddComponent<engine::Button>()->AddListener([item] { item->OnItemClick(); });
    Text* label = ui::Label(row, "Label", "", 26, {0, 0.5f}, {0, 0}, {10, 48}, TextAnchor::MiddleLeft);
    // The right margin of 60 ends the name before the check, which takes up 14 to 58 units from
    // the right edge.
    ui::StretchX(label->rectTransform(), 14, 60);
    // A language's own name may be long ("Bahasa Indonesia"): it may shrink further than
    // most labels, still well above the readable floor.
    label->minFontSize = 14;
    label->bold = true;
    item->label = label;
    SceneObject* checkObj = ui::Rect(row, "Check", {1, 0.5f}, {-36, 0}, {44, 44})->gameObject();
    auto* check = checkObj->AddComponent<Toggle>();
    check->interactable = false;  // the row takes the tap
    CheckBox(checkObj, check, kCentre, {0, 0}, 44);
    item->check = check;
  }
  return r.root;
}
}  // namespace

namespace SettingsLayout {

RectTransform* SettingRows::Next(const char* name) {
  // Takes the next index for good. The sixth row, i = 5, starts the right column in landscape at
  // (247, 0) and lies at y = -510 upright. Callers must stay within kMaxRows: i = 9 upright would
  // begin at 918, below the 915-unit page, and i = 10 in landscape would cover i = 5.
  const int i = count_++;
  const float wideX = i < kPerColumn ? -(kPageWide.x - kRowWide.x) / 2 : (kPageWide.x - kRowWide.x) / 2;
  const float wideY = -float(i % kPerColumn) * kRowPitchWide;
  RectTransform* rt = ui::Rect(page_, name, kTop, {0, 0}, {10, 10}, {0.5f, 1});
  return Fit(fit_, rt, {kTop, {wideX, wideY}, kRowWide, {0.5f, 1}},
             {kTop, {0, -float(i) * kRowPitchTall}, kRowTall, {0.5f, 1}});
}

SceneObject* SettingRows::Row(const char* name, const char* term, float rightWidth, Text** label) {
  RectTransform* rt = Next(name);
  SceneObject* row = rt->gameObject();
  UiImage* bg = row->AddComponent<UiImage>();
  bg->SetSprite(kRowBg);
  bg->type = UiImage::Type::Sliced;
  // A plain row lets taps through to the widget placed in it; callers that use the whole row as a
  // control turn this on again.
  bg->raycastTarget = false;
  // The box sits in the first child's place, so every row's label is its second child.
  ui::Rect(row, "Right", {1, 0.5f}, {-rightWidth / 2, 0}, {rightWidth, 10});
  Text* t = ui::Label(row, "Label", "", 26, {0, 0.5f}, {0, 0}, {10, 56}, TextAnchor::MiddleLeft);
  // The label stops 8 units short of the right part, so a wider `rightWidth` leaves less room for
  // the text.
  ui::StretchX(t->rectTransform(), 20, rightWidth + 8);
  t->SetTermKey(term);
  t->bold = true;
  if (label) *label = t;
  return row;
}

Toggle* SettingRows::Switch(const char* name, const char* term) {
  // The 48-unit box gets 20 units of space on each side, making the right part 88 wide.
  SceneObject* row = Row(name, term, kBox + 40);
  row->GetComponent<UiImage>()->raycastTarget = true;
  auto* toggle = row->AddComponent<Toggle>();
  // Finds the holder by the name Row gave it, so the two must agree.
  CheckBox(row->Find("Right"), toggle, kCentre, {0, 0}, kBox);
  return toggle;
}

void Fill(HudFit& fit, ResSnake& res) {
  // The factories run later and keep this pointer, so the HudFit has to outlive both templates.
  HudFit* f = &fit;
  res.laySetting = Template{"SettingDlg", [f](SceneObject* parent) { return BuildSettings(*f, parent); }};
  res.layLang = Template{"LangSelectDlg", [f](SceneObject* parent) { return BuildLanguages(*f, parent); }};
}

}  // namespace SettingsLayout
