/*
 * Build makes the panel, the stage with the snake's pieces, the tip and the two buttons, and hands
 * the snake's holder to the dialog component on the root. The buttons call back into that
 * component, and the template runs Build for the parent it is given. The sizes are fixed, with no
 * second set for the other orientation.
 */
#include "scene/SkinTryLayout.h"

#include <string>

#include "app/DialogLayout.h"
#include "app/UIButton.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/OverSnake.h"
#include "meta/SkinTryDlg.h"
#include "player/SnakeSkin.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"
#include "scene/art/HomeArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
/// Narrow enough for a phone held upright (640 units across), short enough for landscape.
constexpr Vec2 kContent{600, 520};
constexpr Vec2 kStage{540, 200};
// The head plus 17 body pieces.
constexpr int kSegments = 18;

SceneObject* Build(SceneObject* parent) {
  DialogRoot r = DialogLayout::Build(parent, "SkinTryDlg", kContent);
  auto* dlg = r.root->AddComponent<SkinTryDlg>();
  dlg->canceledOnOutside = false;  // closing starts the match: only the buttons do it
  r.panel->SetSprite(kPanel);
  r.panel->type = UiImage::Type::Sliced;
  r.panel->color = Color::White();
  SceneObject* content = r.content->gameObject();

  // Clear of the close button at the upper right.
  Text* title =
      ui::Label(content, "Title", "", 40, {0.5f, 1}, {-34, -52}, {420, 60}, TextAnchor::MiddleCenter);
  title->SetTermKey("TitleSkinTry");
  title->bold = true;

  // Measured from the panel's centre: (246, 208). The 100-unit hit area begins at x = 196, and the
  // title, moved 34 to the left, ends at 176.
  UIButton* close = ui::HitButton(content, "BtnClose", {kContent.x / 2 - 54, kContent.y / 2 - 52}, 100,
                                  kButtonOrange, {64, 64});
  Text* cross = ui::Label(close->gameObject()->Find("Face"), "Label", "\xE2\x9C\x95", 34, kCentre, {0, 3},
                          {56, 56}, TextAnchor::MiddleCenter);
  cross->bold = true;
  close->AddListener([dlg] { dlg->OnBtnClose(); });

  // The stage: the snake lies across it, head to the left, its tail to the right.
  UiImage* stage =
      ui::Panel(content, "Stage", kPanelLight, kCentre, {0, 44}, kStage, Color{0.1f, 0.13f, 0.24f, 1});
  SceneObject* holder = ui::Rect(stage->gameObject(), "objSnake", kCentre, {-40, 0}, {10, 10})->gameObject();
  const std::string body = MarkSpriteName(SnakeSkin::Plain), headSprite = SkinSpriteName("Skin1Head");
  // Built from the tail forward because later siblings are drawn on top: Body1 covers Body2, and
  // the head, made last, covers them all. Reversing the loop would stack the snake the wrong way
  // round.
  for (int k = kSegments - 1; k >= 1; --k)
    ui::Image(holder, "Body" + std::to_string(k), body, kCentre, {0, 0}, {64, 64});
  UiImage* head = ui::Image(holder, "Head", headSprite, kCentre, {0, 0}, {64, 64});
  // Eye and mouth are children of the head, so they move and turn with it.
  ui::Image(head->gameObject(), "Eye", EyeSpriteName(0), kCentre, {0, 0}, {64, 64});
  ui::Image(head->gameObject(), "Mouth", MouthSpriteName(0), kCentre, {0, 0}, {64, 64});
  // The pieces all start at the holder's middle, and nothing here spreads them out. The component
  // is added once the whole snake exists.
  holder->AddComponent<OverSnake>();
  dlg->objSnake = holder;

  Text* tip = ui::Label(content, "Tip", "", 24, kCentre, {0, -100}, {520, 64}, TextAnchor::MiddleCenter);
  tip->SetTermKey("SkinTryTip");
  tip->wrap = true;
  tip->color = Color::Hex(0xBFE6FF);

  engine::Button* tryIt =
      ui::Button(content, "BtnTry", kButton, "", {0.5f, 0}, {0, 70}, {380, 100}, [dlg] { dlg->OnBtnTry(); });
  // The button is made with an empty text, and its label is then fetched by name to get a term
  // key.
  Text* label = tryIt->gameObject()->Find("Label")->GetComponent<Text>();
  label->SetTermKey("WordTry");
  label->rectTransform()->SetAnchoredPosition({36, 0});
  // Leaves 256 of the 380 units for the text. Shifted by 36, it begins 98 units from the left
  // edge, 8 past the video mark, which covers 26 to 90.
  label->rectTransform()->sizeDelta = {-124, -20};
  ui::Image(tryIt->gameObject(), "Video", homeArt::IconName("Video"), {0, 0.5f}, {26, 2}, {64, 64},
            Color::White(), {0, 0.5f});
  return r.root;
}
}  // namespace

// The return type needs its namespace: inside SkinTryLayout, plain Template names this very
// function.
engine::Template SkinTryLayout::Template() { return engine::Template{"SkinTryDlg", Build}; }
