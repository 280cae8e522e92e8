/*
 * Builds the profile and rating dialogs as object trees and hands their builders to the arena
 * resources. Both builders start with Sheet, which makes the panel, adds the dialog component, the
 * title and the close button, and fills the caller's DialogRoot. They then hang their own widgets
 * under its content and store pointers to the ones that change in the dialog component. Fixed
 * wording is set by term key, while values start as 0 or empty. Fill only stores a name and a
 * function for each dialog, so calling it creates no objects.
 */
#include "scene/ProfileLayout.h"

#include <string>

#include "app/DialogLayout.h"
#include "app/UIButton.h"
#include "engine/assets/Atlas.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/OwnInfoDlg.h"
#include "meta/RateStarActor.h"
#include "meta/RateUsDlg.h"
#include "player/OwnInfo.h"
#include "scene/HudLayout.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"
#include "scene/art/HomeArt.h"
#include "scene/art/SettingsArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kProfile{620, 600}, kRate{620, 460};
constexpr Vec2 kRecordRow{560, 62};
constexpr float kRecordPitch = 70;
constexpr Color kValue = Color::Hex(0xFFE082);

/// A dialog of kind Dlg on a panel of `size`, with its title and close button.
template <class Dlg>
Dlg* Sheet(SceneObject* parent, const char* name, const char* titleTerm, Vec2 size, DialogRoot& r) {
  // The caller passes `r` in and goes on using its content and root after this returns, so it must
  // be filled before anything else is added.
  r = DialogLayout::Build(parent, name, size);
  auto* dlg = r.root->AddComponent<Dlg>();
  dlg->canceledOnOutside = true;
  r.panel->SetSprite(kPanel);
  r.panel->type = UiImage::Type::Sliced;
  r.panel->color = Color::White();
  SceneObject* content = r.content->gameObject();
  // The title gives up 120 units on each side: on a panel 620 wide it gets 380. That keeps a
  // centred title clear of the close button, whose 64-unit face is centred 54 from the right edge.
  Text* title =
      ui::Label(content, "Title", "", 40, kTop, {0, -48}, {size.x - 240, 56}, TextAnchor::MiddleCenter);
  title->SetTermKey(titleTerm);
  title->bold = true;
  // The hit area is the portrait minimum while the drawn face is only 64 units. The position given
  // here is provisional, as the Place call below anchors the button to the top right corner, which
  // holds for a panel of either size.
  UIButton* close =
      ui::HitButton(content, "BtnClose", {0, 0}, HudFit::kPortraitMinButton, kButtonOrange, {64, 64});
  close->gameObject()->GetComponent<RectTransform>()->Place(
      kTopRight, {-54, -50}, {HudFit::kPortraitMinButton, HudFit::kPortraitMinButton});
  Text* cross = ui::Label(close->gameObject()->Find("Face"), "Label", "\xE2\x9C\x95", 34, kCentre, {0, 3},
                          {56, 56}, TextAnchor::MiddleCenter);
  cross->bold = true;
  close->AddListener([dlg] { dlg->Dismiss(); });
  return dlg;
}

/// A record row: its label of `term` at the left, its value at the right.
Text* Record(SceneObject* content, const char* name, const char* term, int index) {
  // Rows hang from the top of the content at a pitch of 70: index 0 lies at -318 and index 3 at
  // -528. A row is 62 high, so 8 units stay free between neighbours, and a fifth row at -598 would
  // run off the 600-unit panel.
  UiImage* row = ui::Panel(content, name, kRowBg, kTop, {0, -318 - float(index) * kRecordPitch}, kRecordRow);
  // The label is pivoted on its left edge and the value on its right, so each keeps an 18-unit
  // margin to its end of the row whatever the text length. Widths of 330 and 180 in a row of 560
  // cannot overlap.
  Text* label = ui::Label(row->gameObject(), "Label", "", 24, kLeft, {18, 0}, {330, 48},
                          TextAnchor::MiddleLeft, {0, 0.5f});
  label->SetTermKey(term);
  Text* value = ui::Label(row->gameObject(), "Value", "0", 26, kRight, {-18, 0}, {180, 48},
                          TextAnchor::MiddleRight, {1, 0.5f});
  value->bold = true;
  value->color = kValue;
  return value;
}

SceneObject* BuildProfile(SceneObject* parent) {
  DialogRoot r;
  auto* dlg = Sheet<OwnInfoDlg>(parent, "OwnInfoDlg", "TitleProfile", kProfile, r);
  SceneObject* content = r.content->gameObject();

  // The level as the home screen shows it: the number on a gold badge, the bar beside.
  UiImage* badge =
      ui::Image(content, "LvlBadge", homeArt::kBadge, kTop, {-236, -134}, {84, 84}, Color::Hex(0xFFC43D));
  Text* lvl =
      ui::Label(badge->gameObject(), "lblLvl", "0", 34, kCentre, {0, 0}, {70, 56}, TextAnchor::MiddleCenter);
  lvl->bold = true;
  lvl->outline = true;
  lvl->effectColor = Color{0.35f, 0.18f, 0, 0.95f};
  dlg->lblLvl = lvl;
  ui::Panel(content, "LvlBar", kPanelLight, kTop, {44, -168}, {440, 20}, Color{1, 1, 1, 0.16f});
  // The pivot is the left edge, so -175 is where the bar begins, just inside a track that runs
  // from -176 to 264. Being a horizontal fill, it shows progress by its fill amount, not by a
  // change of width.
  UiImage* fill =
      ui::Image(content, "lvlProgress", kBar, kTop, {-175, -168}, {434, 14}, Color::Hex(0x6CE37A), {0, 0.5f});
  fill->type = UiImage::Type::Filled;
  fill->fillMethod = UiImage::FillMethod::Horizontal;
  // The bar sprite must stretch to 434 by 14; keeping its own proportions would leave it short of
  // the track.
  fill->preserveAspect = false;
  dlg->lvlProgress = fill;

  // The name: a field a finger can hit, its text kept to one line however long or odd.
  UiImage* box = ui::Panel(content, "NickField", kPanelLight, kTop, {44, -116}, {440, 60});
  // The panel itself has to take the taps, since the input field sits on the same object.
  box->raycastTarget = true;
  auto* field = box->gameObject()->AddComponent<InputField>();
  field->characterLimit = OwnInfo::kNickMax;
  // The text starts at 16 and is 360 wide, so it ends at 376 of the box's 440. The pencil begins
  // at 392, which keeps a long name from running under it. The placeholder uses the same
  // rectangle, so the hint and the typed name start at the same spot.
  Text* nick = ui::Label(box->gameObject(), "Text", "", 28, kLeft, {16, 0}, {360, 48}, TextAnchor::MiddleLeft,
                         {0, 0.5f});
  nick->bold = true;
  field->textComponent = nick;
  Text* hint = ui::Label(box->gameObject(), "Placeholder", "", 24, kLeft, {16, 0}, {360, 48},
                         TextAnchor::MiddleLeft, {0, 0.5f});
  hint->SetTermKey("ProfileNickHint");
  hint->color = Color{1, 1, 1, 0.45f};
  field->placeholder = hint;
  ui::Image(box->gameObject(), "Pencil", settingsArt::kPencil, kRight, {-30, 0}, {36, 36});
  // The listener drops the text it is given. The dialog holds the field itself in lblNick and can
  // read the name from there.
  field->AddEndEditListener([dlg](const std::string&) { dlg->OnNickEditOk(); });
  dlg->lblNick = field;

  // The best score, large.
  Text* bestLabel =
      ui::Label(content, "BestLabel", "", 24, kTop, {0, -212}, {520, 34}, TextAnchor::MiddleCenter);
  bestLabel->SetTermKey("ProfileBestScore");
  Text* best =
      ui::Label(content, "lblMaxScore", "0", 48, kTop, {0, -256}, {520, 56}, TextAnchor::MiddleCenter);
  best->bold = true;
  best->color = kValue;
  dlg->lblMaxScore = best;

  // Each index is the row's place from the top and must be unique, or two rows would be drawn over
  // each other.
  dlg->lblSurvival = Record(content, "RowSurvival", "ProfileSurvival", 0);
  dlg->lblKill = Record(content, "RowKill", "WordKills", 1);
  dlg->lblPlayTime = Record(content, "RowPlayTime", "ProfilePlayTime", 2);
  dlg->lblPlayNum = Record(content, "RowPlayNum", "ProfileMatches", 3);
  return r.root;
}

SceneObject* BuildRate(SceneObject* parent) {
  DialogRoot r;
  auto* dlg = Sheet<RateUsDlg>(parent, "RateUsDlg", "TitleRateUs", kRate, r);
  SceneObject* content = r.content->gameObject();
  Text* ask = ui::Label(content, "Ask", "", 26, kTop, {0, -128}, {540, 80}, TextAnchor::MiddleCenter);
  ask->wrap = true;
  ask->SetTermKey("TipRateAsk");

  SceneObject* row = ui::Rect(content, "Stars", kTop, {0, -248}, {540, 100})->gameObject();
  auto* stars = row->AddComponent<RateStarActor>();
  // The component keeps pointers into the main atlas, so those entries must stay in place as long
  // as the dialog exists.
  stars->_light = &Atlas::Main().Get(settingsArt::kStarLit);
  stars->dark = &Atlas::Main().Get(settingsArt::kStarDim);
  // Entry i is the handler of star i + 1, which ties this order to the names and positions given
  // in the loop.
  void (RateStarActor::*taps[])() = {&RateStarActor::OnBtn1, &RateStarActor::OnBtn2, &RateStarActor::OnBtn3,
                                     &RateStarActor::OnBtn4, &RateStarActor::OnBtn5};
  for (int i = 0; i < 5; ++i) {
    // Star centres lie at -212, -106, 0, 106 and 212. At 100 units wide they leave gaps of 6 and
    // span 524 of the row's 540.
    UiImage* star = ui::Image(row, "Star" + std::to_string(i + 1), settingsArt::kStarDim, kCentre,
                              {(float(i) - 2) * 106, 0}, {100, 100});
    star->raycastTarget = true;
    // The listener outlives this function, so it must hold its own copy of the method pointer and
    // not refer to the local array.
    auto tap = taps[i];
    star->gameObject()->AddComponent<engine::Button>()->AddListener([stars, tap] { (stars->*tap)(); });
    // Stars are added from left to right, so the index in this list matches the tap handler's
    // number less one.
    stars->stars.emplace_back(star);
  }
  dlg->rate = stars;

  engine::Button* submit = ui::Button(content, "BtnRate", kButton, "", {0.5f, 0}, {0, 74}, {300, 100},
                                      [dlg] { dlg->OnBtnRate(); });
  // The button is made with an empty label, then given a term. This relies on ui::Button naming
  // its text child Label, as the result is used without a null check.
  submit->gameObject()->Find("Label")->GetComponent<Text>()->SetTermKey("WordSubmit");
  return r.root;
}
}  // namespace

// Each template's name matches the name its builder gives to the dialog's root object.
void ProfileLayout::Fill(ResSnake& res) {
  res.layOwnInfo = Template{"OwnInfoDlg", BuildProfile};
  res.layRateUs = Template{"RateUsDlg", BuildRate};
}
