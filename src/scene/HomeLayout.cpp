/*
 * Builds the home screen on a canvas of its own and returns references to the parts others need.
 * Behind the panel lie the background, a hidden vignette and a layer of rising sparks; the panel
 * holds the snake, title, profile, coins, meta buttons and mode buttons, and the theme view is
 * added after it. Most widgets are placed for landscape first and then registered with one HudFit
 * together with their portrait place, which is applied for the current window at the very end.
 * Taps go to methods of UIHome or to the online chest. The panel stays inactive while it is built,
 * so its components wake with their fields set.
 */
#include "scene/HomeLayout.h"

#include <memory>
#include <string>
#include <vector>

#include "app/UIButton.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticles.h"
#include "engine/ui/UiImage.h"
#include "meta/CharacterHome.h"
#include "meta/GiftConfig.h"
#include "meta/GiftPkgLogic.h"
#include "meta/OnlineChest.h"
#include "meta/UIHome.h"
#include "player/Preference.h"
#include "scene/HudLayout.h"
#include "scene/ThemeLayout.h"
#include "scene/UiBuild.h"
#include "scene/art/ChestArt.h"
#include "scene/art/GameArt.h"
#include "scene/art/HomeArt.h"

using namespace engine;
namespace ui = UiBuild;

namespace {

constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f},
    kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
constexpr Color kGold = Color::Hex(0xFFD54A);
constexpr Color kDimPanel{0.05f, 0.07f, 0.16f, 0.72f};
// Pictures in the snake, head included: 21 body images and one head.
constexpr int kSegments = 22;
constexpr float kMeta = 88;  ///< side of a meta button's badge
/// The badges of a portrait window: a finger's size.
constexpr float kTall = HudFit::kPortraitMinButton;

/// Slowly rising sparks from a few spots along the bottom of the screen.
class HomeSparks : public Component {
 public:
  std::vector<UIParticles*> emitters;
  // Seconds between two sparks over the whole row, not per emitter.
  float interval = 0.22f;
  void Update() override {
    // Unscaled time keeps the sparks rising at their pace when the game's time scale is slowed or
    // stopped.
    wait_ -= Time::unscaledDeltaTime;
    if (wait_ > 0 || emitters.empty()) return;
    // The wait restarts from the full interval and drops any overshoot, so a long frame gives one
    // spark, not a burst to catch up.
    wait_ = interval;
    // Emitters take turns from left to right. With six of them and 0.22 s between sparks, one
    // emitter fires about every 1.3 s.
    emitters[next_++ % emitters.size()]->Emit(1);
  }

 private:
  float wait_ = 0;
  size_t next_ = 0;
};

RectTransform* RT(Button* b) { return b->gameObject()->GetComponent<RectTransform>(); }

// Takes the rectangle's present place as the landscape one, so position, size and pivot must be
// final before this call. Just `anchorMin` is read, so the rectangle has to be anchored at a
// point; a stretched one would lose its second anchor.
RectTransform* Placed(HudFit& fit, RectTransform* rt, HudSpot portrait) {
  const Vec2 anchor = rt->anchorMin;
  fit.Add(rt, {anchor, rt->anchoredPosition(), rt->sizeDelta, rt->pivot}, portrait);
  return rt;
}

/// A caption of up to two lines under a badge; every caption of the screen joins `group`,
/// so they all read at one size.
Text* Caption(SceneObject* parent, const char* term, float width, float y, const Text::FitGroup& group) {
  // Text hangs from the top of its box, so a caption of one line stays close to the badge and a
  // second line grows downwards. `term` may be empty for a text written at run time, but not null.
  Text* t = ui::Label(parent, "Caption", "", 17, kCentre, {0, y}, {width, 42}, TextAnchor::UpperCenter);
  t->wrap = true;
  t->JoinFitGroup(group);
  t->SetTermKey(term);
  t->bold = true;
  t->outline = true;
  t->effectColor = Color{0.02f, 0.02f, 0.08f, 0.9f};
  return t;
}

/// A round meta button: the badge with its icon and, given a term, a caption under it.
template <class B = Button>
B* MetaButton(SceneObject* parent, const std::string& name, const char* icon, const char* term,
              const Text::FitGroup& captions, std::function<void()> onClick) {
  // The component type is a parameter because the gift pack needs a UIButton for its label. The
  // badge is created at the centre with landscape size, and callers move it afterwards. An empty
  // `onClick` adds no listener, and a null `term` no caption; `icon` is required.
  UiImage* badge = ui::Image(parent, name, homeArt::kBadge, kCentre, {0, 0}, {kMeta, kMeta});
  badge->raycastTarget = true;
  auto* b = badge->gameObject()->AddComponent<B>();
  if (onClick) b->AddListener(std::move(onClick));
  ui::Image(badge->gameObject(), "Icon", homeArt::IconName(icon), kCentre, {0, 4},
            {kMeta * 0.62f, kMeta * 0.62f});
  // For a badge of 88 the caption is 148 wide and centred at -72. With a height of 42 its top lies
  // at -51, 7 below the badge's edge at -44.
  if (term) Caption(badge->gameObject(), term, kMeta + 60, -kMeta * 0.5f - 28, captions);
  return b;
}

/// A small red dot at a badge's upper right.
UiImage* Dot(SceneObject* badge, const char* name) {
  // A soft glow with a small bright core. Returning the outer image is enough for hiding both,
  // since the core is its child.
  UiImage* dot =
      ui::Image(badge, name, kGlow, kCentre, {kMeta * 0.34f, kMeta * 0.34f}, {30, 30}, Color::Hex(0xFF3B3B));
  ui::Image(dot->gameObject(), "Core", kMinPoint, kCentre, {0, 0}, {16, 16}, Color::Hex(0xFFE0E0));
  return dot;
}

// The box keeps its 360 by 96 size in both orientations and moves closer to the edge in portrait.
// Just the box and the info button are registered; the other children follow the box.
void BuildProfile(SceneObject* root, UIHome& home, HudFit& fit, const Text::FitGroup& captions) {
  RectTransform* box = ui::Rect(root, "Profile", kTopLeft, {24, -20}, {360, 96}, {0, 1});
  Placed(fit, box, {kTopLeft, {10, -20}, {360, 96}, {0, 1}});
  SceneObject* p = box->gameObject();
  ui::Panel(p, "Back", kPanel, {0, 0.5f}, {40, 0}, {320, 76}, kDimPanel, {0, 0.5f});
  // No caption for this badge, so the group is passed without being joined. The size set by
  // MetaButton is replaced on the next line, before the place is registered.
  Button* info = MetaButton(p, "BtnInfo", "Info", nullptr, captions, [&home] { home.OnBtnInfo(); });
  RT(info)->Place({0, 0.5f}, {0, 0}, {96, 96}, {0, 0.5f});
  Placed(fit, RT(info), {{0, 0.5f}, {0, 0}, {kTall, kTall}, {0, 0.5f}});
  home.lblNick =
      ui::Label(p, "lblNick", "", 24, {0, 0.5f}, {108, 14}, {240, 32}, TextAnchor::MiddleLeft, {0, 0.5f});
  home.lblNick->bold = true;
  // The level: its number on a gold badge, the bar to the next level beside it.
  UiImage* badge = ui::Image(p, "LvlBadge", homeArt::kBadge, {0, 0.5f}, {104, -18}, {46, 46},
                             Color::Hex(0xFFC43D), {0, 0.5f});
  home.lblLvl =
      ui::Label(badge->gameObject(), "lblLvl", "0", 22, kCentre, {0, 0}, {40, 36}, TextAnchor::MiddleCenter);
  home.lblLvl->bold = true;
  home.lblLvl->outline = true;
  home.lblLvl->effectColor = Color{0.35f, 0.18f, 0, 0.95f};
  // The track covers 156 to 352 and the fill 159 to 349, so the fill sits 3 units inside on each
  // side, above and below included. Changing one rectangle means changing the other.
  ui::Panel(p, "LvlBar", kPanelLight, {0, 0.5f}, {156, -18}, {196, 20}, Color{1, 1, 1, 0.16f}, {0, 0.5f});
  UiImage* fill =
      ui::Image(p, "lvlProgress", kBar, {0, 0.5f}, {159, -18}, {190, 14}, Color::Hex(0x6CE37A), {0, 0.5f});
  // Progress is shown by cutting the picture from the side, not by resizing the rectangle, so the
  // fill's width stays 190 at each level.
  fill->type = UiImage::Type::Filled;
  fill->fillMethod = UiImage::FillMethod::Horizontal;
  fill->preserveAspect = false;
  home.lvlProgress = fill;
}

void BuildCoins(SceneObject* root, UIHome& home, HudFit& fit) {
  // Centred at the top in landscape, in the right corner and narrower in portrait (256 instead of
  // 300). The contents made by FillCoinBox() adapt to that width.
  RectTransform* box = ui::Rect(root, "Coins", kTop, {0, -30}, {300, 60}, {0.5f, 1});
  Placed(fit, box, {kTopRight, {-10, -38}, {256, 60}, {1, 1}});
  home.lblCoin = FillCoinBox(box->gameObject(), [&home] { home.OnBtnCoin(); });
}

/// The gift pack's countdown on a light badge over the lower edge of its button: the
/// label turns red in the last day, so the badge is light.
void GiftPkgTimer(UIButton* gift) {
  // Centred 31.68 below the badge's middle and 30 high, it reaches from about -17 to -47 and so
  // straddles the badge's lower edge at -44.
  UiImage* badge = ui::Panel(gift->gameObject(), "TimerBadge", kPanelLight, kCentre, {0, -kMeta * 0.36f},
                             {kMeta + 16, 30}, Color::Hex(0xFFF3D6));
  Text* timer = ui::Label(badge->gameObject(), "lblTimer", "", 19, kCentre, {0, 0}, {kMeta + 8, 26},
                          TextAnchor::MiddleCenter);
  timer->bold = true;
  timer->shadow = false;
  gift->label.Reset(timer);
}

/// The online chest: its countdown under the badge, or once ready a mark and "Open".
void BuildChest(SceneObject* root, HudFit& fit, const Text::FitGroup& captions) {
  // Made without a callback because its target, the OnlineChest component, can be added only once
  // the button object exists. The icon named here is replaced by the closed chest on the next
  // line.
  Button* b = MetaButton(root, "btnChest", "GiftPkg", nullptr, captions, nullptr);
  b->gameObject()->Find("Icon")->GetComponent<UiImage>()->SetSprite(chestArt::kClosed);
  RT(b)->Place(kTopRight, {-300, -190}, {kMeta, kMeta});
  Placed(fit, RT(b), {kTopRight, {-526, -170}, {kTall, kTall}});
  auto* chest = b->gameObject()->AddComponent<OnlineChest>();
  b->AddListener([chest] { chest->OnBtnChest(); });
  chest->button.Reset(b);
  // Countdown and "Open" caption share the same place under the badge, so they must not be visible
  // together.
  Text* timer = Caption(b->gameObject(), "", kMeta + 60, -kMeta * 0.5f - 28, captions);
  timer->gameObject()->SetName("lblTimer");
  chest->lblTimer.Reset(timer);
  // An empty rectangle groups the mark and the caption, so switching this one object shows or
  // hides both.
  SceneObject* ready = ui::Rect(b->gameObject(), "reward", kCentre, {0, 0}, {kMeta, kMeta})->gameObject();
  Dot(ready, "Mark");
  Caption(ready, "WordOpen", kMeta + 60, -kMeta * 0.5f - 28, captions)->color = kGold;
  chest->reward.Reset(ready);
}

// The four badges are placed by slot number, not by creation order. The row is four slots of 112
// wide and moves below the profile and coins in portrait.
void BuildTopRight(SceneObject* root, UIHome& home, GiftPkgLogic& giftPkg, HudFit& fit,
                   const Text::FitGroup& captions) {
  // Right to left, so the gift pack, shown only once its offer opens, leaves no gap.
  RectTransform* row = ui::Rect(root, "TopRight", kTopRight, {-24, -20}, {4 * 112, 120}, {1, 1});
  Placed(fit, row, {kTopRight, {-22, -118}, {4 * 112, 120}, {1, 1}});
  SceneObject* p = row->gameObject();
  // Slots count from the right edge: slot 0 is centred 56 inside it, slot 3 at 56 + 336 = 392, in
  // a row 448 wide. Landscape place comes first, since Placed() reads it back.
  auto place = [&fit](Button* b, int slot) {
    RT(b)->Place({1, 1}, {-56 - 112.f * slot, -48}, {kMeta, kMeta});
    Placed(fit, RT(b), {{1, 1}, {-56 - 112.f * slot, -52}, {kTall, kTall}});
  };
  UIButton* gift = MetaButton<UIButton>(p, "btnGiftPkg", "GiftPkg", "WordGiftPack", captions,
                                        [&home] { home.OnBtnGiftPkg(); });
  place(gift, 3);
  GiftPkgTimer(gift);
  giftPkg.btnGiftPkg.Reset(gift);
  // Hidden until the gift pack logic, which has just been given the button, shows it.
  gift->gameObject()->SetActive(false);
  Button* noAd =
      MetaButton(p, "btnNoAd", "Remove", "WordRemoveAds", captions, [&home] { home.OnBtnRemove(); });
  place(noAd, 2);
  home.btnNoAd = noAd->gameObject();
  place(MetaButton(p, "BtnRank", "Rank", "WordRank", captions, [&home] { home.OnBtnRank(); }), 1);
  place(MetaButton(p, "BtnSet", "Set", "WordSettings", captions, [&home] { home.OnBtnSet(); }), 0);
}

// Landscape sets the three buttons side by side, portrait stacks them with wider, taller ones.
void BuildModes(SceneObject* root, UIHome& home, HudFit& fit) {
  struct Mode {
    const char* name;
    const char* icon;
    const char* term;
    const char* sprite;
    void (UIHome::*handler)();
  };
  const Mode modes[] = {{"BtnEndless", "Endless", "ModeEndless", kButton, &UIHome::OnBtnEndless},
                        {"BtnTiming", "Timing", "ModeTiming", kButtonBlue, &UIHome::OnBtnTiming},
                        {"BtnBattle", "Battle", "ModeBattle", kButtonOrange, &UIHome::OnBtnBattle}};
  const Vec2 size{340, 96}, portrait{560, 104};
  // The three labels read as a set: all at the size the longest fits at.
  auto labels = std::make_shared<std::vector<Text*>>();
  for (int i = 0; i < 3; ++i) {
    const Mode& m = modes[i];
    // The callback outlives `modes` and `m`, which are locals, so it copies the home pointer and
    // the member function pointer and does not refer to the table.
    UIHome* h = &home;
    auto handler = m.handler;
    // Centres at -360, 0 and 360 with a width of 340 leave gaps of 20.
    Button* b = ui::Button(root, m.name, m.sprite, "", kBottom, {(i - 1) * 360.f, 34}, size,
                           [h, handler] { (h->*handler)(); });
    RectTransform* rt = RT(b);
    rt->pivot = {0.5f, 0};
    // The first mode goes on top: i = 0 gives y = 274, then 152 and 30. Heights of 104 leave 18
    // between the buttons. The pivot is set before this call because Placed() records it.
    Placed(fit, rt, {kBottom, {0, 30 + (2 - i) * 122.f}, portrait, {0.5f, 0}});
    Text* label = b->gameObject()->Find("Label")->GetComponent<Text>();
    label->SetTermKey(m.term);
    label->JoinFitGroup(labels);
    label->fontSize = 36;
    label->minFontSize = ui::MinFontSize(36);
    label->outline = true;
    label->effectColor = Color{0, 0, 0, 0.45f};
    RectTransform* lrt = label->rectTransform();
    // Insets of a stretched label: 120 narrower and moved 30 to the right leaves 90 free at the
    // left and 30 at the right. The icon ends at 86. As these are insets, they hold for the 560
    // wide portrait button too.
    lrt->sizeDelta = {-120, -20};
    lrt->SetAnchoredPosition({30, 0});
    ui::Image(b->gameObject(), "Icon", homeArt::IconName(m.icon), {0, 0.5f}, {22, 2}, {64, 64},
              Color::White(), {0, 0.5f});
  }
}

void BuildSnake(SceneObject* root, UIHome& home) {
  (void)home;
  // The leader is a sibling of the snake and not its child, so the snake's children are its
  // pictures and nothing else.
  SceneObject* leader = ui::Rect(root, "SnakeLeader", kCentre, {0, 0}, {8, 8})->gameObject();
  SceneObject* snake = ui::Rect(root, "CharacterHome", kCentre, {0, 0}, {10, 10})->gameObject();
  const std::string body = SkinSpriteName("Skin1"), headSprite = SkinSpriteName("Skin1Head");
  // The last child is the head; the first ones the tail.
  for (int k = kSegments - 1; k >= 1; --k)
    ui::Image(snake, "Body" + std::to_string(k), body, kCentre, {0, 0}, {64, 64}, Color::Hex(0x7CF2A0));
  UiImage* head = ui::Image(snake, "Head", headSprite, kCentre, {0, 0}, {64, 64}, Color::Hex(0x7CF2A0));
  ui::Image(head->gameObject(), "Eye", EyeSpriteName(0), kCentre, {0, 0}, {64, 64});
  ui::Image(head->gameObject(), "Mouth", MouthSpriteName(0), kCentre, {0, 0}, {64, 64});
  // Added after the pictures and while the panel is inactive, so the segments and `leader` are in
  // place when it wakes.
  auto* ch = snake->AddComponent<CharacterHome>();
  ch->leader = leader;
}

// The spots spread over the width by anchor, at 1/12, 3/12 and so on up to 11/12, so they keep
// their spacing at any window width. They sit 10 units below the edge, so sparks enter from
// outside the screen.
void BuildSparks(SceneObject* layer) {
  auto* sparks = layer->AddComponent<HomeSparks>();
  for (int i = 0; i < 6; ++i) {
    RectTransform* at =
        ui::Rect(layer, "Spark" + std::to_string(i), {(float(i) + 0.5f) / 6.f, 0}, {0, -10}, {10, 10});
    auto* p = at->gameObject()->AddComponent<UIParticles>();
    p->SetSprite(homeArt::kSpark);
    // Enough for the longest life: one spark about every 1.3 s living up to 7 s means at most six
    // at once per emitter.
    p->SetCapacity(8);
    p->lifetimeMin = 4;
    p->lifetimeMax = 7;
    p->speedMin = 50;
    p->speedMax = 110;
    // The range spreads 15 degrees to either side of 90, straight up.
    p->angleMin = 75;
    p->angleMax = 105;
    p->gravity = {0, 4};
    p->startSize = 18;
    p->endSize = 4;
    p->color = Color::Hex(0x9FD8FF, 0.55f);
    sparks->emitters.push_back(p);
  }
}

}  // namespace

// Fills a box of any width, and leaves placing the box to the caller. The returned label shows "0"
// until its owner writes the balance; `onAdd` runs on a tap of the plus.
Text* FillCoinBox(SceneObject* box, std::function<void()> onAdd) {
  // The back and the figure follow the box's width, which differs per orientation.
  RectTransform* back =
      ui::Panel(box, "Back", kPanel, kCentre, {0, 0}, {300, 56}, kDimPanel)->rectTransform();
  // Stretching replaces the fixed size given above. From here `sizeDelta` is a difference to the
  // box: -4 makes the back 56 high in a box of 60.
  back->StretchToParent();
  back->sizeDelta = {0, -4};
  ui::Image(box, "Coin", kHudCoin, {0, 0.5f}, {6, 0}, {46, 46}, Color::White(), {0, 0.5f});
  Text* label = ui::Label(box, "lblCoin", "0", 28, kCentre, {0, 0}, {130, 44}, TextAnchor::MiddleCenter);
  RectTransform* figure = label->rectTransform();
  figure->StretchToParent();
  // Keeps 56 free for the coin at the left and 50 for the plus at the right: the total of 106
  // would be split evenly, and the shift by 3 makes it 56 and 50. A box of 300 leaves 194 for the
  // figure, one of 256 leaves 150.
  figure->sizeDelta = {-(56 + 50), -16};
  figure->SetAnchoredPosition({3, 0});
  label->bold = true;
  label->color = kGold;
  // A finger's size to tap, a small "+" to see.
  UIButton* add = ui::HitButton(box, "BtnCoin", {0, 0}, HudFit::kPortraitMinButton, kButton, {42, 42});
  add->AddListener(std::move(onAdd));
  RectTransform* hit = add->gameObject()->GetComponent<RectTransform>();
  // Both anchors on the right edge keep the plus 27 units inside it when the box changes width;
  // HitButton had placed it from the centre.
  hit->anchorMin = hit->anchorMax = {1, 0.5f};
  hit->SetAnchoredPosition({-27, 0});
  ui::Label(add->gameObject(), "Plus", "+", 30, kCentre, {0, 2}, {40, 40}, TextAnchor::MiddleCenter)->bold =
      true;
  return label;
}

// Creation order sets what covers what, and `order` sorts the whole canvas against others. The
// returned pointers refer to objects of the scene; the caller does not own them.
HomeRefs BuildHome(Scene& scene, int order) {
  HomeRefs out;
  out.canvas = Canvas::Create(scene, "HomeCanvas", order);
  SceneObject* canvas = out.canvas->gameObject();
  auto* fit = canvas->AddComponent<HudFit>();
  // The fit works on this canvas's scaler as well as on the registered rectangles, so it needs the
  // scaler before Fit() runs.
  fit->scalers.push_back(canvas->GetComponent<CanvasScaler>());

  // The 10 by 10 size is a dummy that stretching overrides. The picture may be distorted, which
  // lets it cover a window of any shape without bare strips.
  out.uiBG = ui::Image(canvas, "UIBG", homeArt::kBackground, kCentre, {0, 0}, {10, 10})->gameObject();
  out.uiBG->GetComponent<RectTransform>()->StretchToParent();
  out.uiBG->GetComponent<UiImage>()->preserveAspect = false;
  UiImage* shadow = ui::Image(canvas, "UIShadow", homeArt::kVignette, kCentre, {0, 0}, {10, 10});
  shadow->rectTransform()->StretchToParent();
  shadow->preserveAspect = false;
  out.uiShadow = shadow->gameObject();
  // Lies over the background and under the sparks; it starts hidden, and whoever holds the
  // returned reference switches it.
  out.uiShadow->SetActive(false);
  out.uiParticle = ui::Stretch(canvas, "UIParticle")->gameObject();
  BuildSparks(out.uiParticle);

  SceneObject* root = ui::Stretch(canvas, "UIHome")->gameObject();
  // The gift pack logic and the home panel wake with the panel: their fields come first.
  root->SetActive(false);
  auto* gift = root->AddComponent<GiftPkgLogic>();
  // Loaded while the panel is still inactive, so the logic finds its configuration when it wakes.
  gift->config.Load();
  out.giftPkg = gift;
  UIHome& home = *root->AddComponent<UIHome>();
  out.home = &home;
  // Built before the other parts of the panel, so the snake passes behind title and buttons.
  BuildSnake(root, home);
  Text* title =
      ui::Label(root, "Title", "GLOWCOIL", 84, kTop, {0, -190}, {640, 100}, TextAnchor::MiddleCenter);
  Placed(*fit, title->rectTransform(), {kTop, {0, -325}, {600, 100}});
  title->bold = true;
  title->color = Color::Hex(0x8CFFB0);
  title->outline = true;
  title->effectColor = Color{0.05f, 0.2f, 0.1f, 0.9f};
  // Shared by the top row, the chest and both columns: the caption that needs the smallest size
  // sets it for the whole screen.
  const Text::FitGroup captions = std::make_shared<std::vector<Text*>>();
  BuildProfile(root, home, *fit, captions);
  BuildCoins(root, home, *fit);
  BuildTopRight(root, home, *gift, *fit, captions);
  BuildChest(root, *fit, captions);

  // The meta buttons: a column each side in landscape, two rows of icons in portrait.
  struct Meta {
    const char* name;
    const char* icon;
    const char* term;
    void (UIHome::*handler)();
  };
  // The order matters beyond the layout: the code after the columns picks these buttons by index
  // for the sign-in dot, the task dot and the wheel.
  const Meta left[] = {{"BtnSignIn", "SignIn", "TitleSignIn", &UIHome::OnBtnSignIn},
                       {"BtnTask", "Task", "TitleTasks", &UIHome::OnBtnTask},
                       {"btnWheel", "Wheel", "TitleWheel", &UIHome::OnBtnWheel}};
  const Meta right[] = {{"BtnMarket", "Market", "TitleMarket", &UIHome::OnBtnMarket},
                        {"BtnVideo", "Video", "WordWatchVideo", &UIHome::OnBtnVideo},
                        {"BtnTheme", "Theme", "TitleThemes", &UIHome::OnBtnTheme}};
  // Builds one side from its table and returns the buttons in table order. With three entries the
  // column is 130 by 384 in landscape and becomes a row of 450 by 128 under the title in portrait.
  auto column = [&](const char* name, const auto& list, Vec2 anchor, float x, float portraitY) {
    const int n = int(std::size(list));
    RectTransform* col = ui::Rect(root, name, anchor, {x, -20}, {130, 128.f * n});
    Placed(*fit, col, {kTop, {0, portraitY}, {150.f * n, 128}, {0.5f, 1}});
    std::vector<Button*> made;
    for (int i = 0; i < n; ++i) {
      UIHome* h = &home;
      auto handler = list[i].handler;
      Button* b = MetaButton(col->gameObject(), list[i].name, list[i].icon, list[i].term, captions,
                             [h, handler] { (h->*handler)(); });
      made.push_back(b);
    }
    // Stacked in landscape, side by side in portrait: the column's own fit places them.
    for (int i = 0; i < n; ++i) {
      // Cells are 128 high, so the centres lie 52, 180 and 308 below the column's top. In portrait
      // the cells are 150 wide, with centres at 75, 225 and 375 from the left; a caption of 148
      // just fits one.
      const float fromTop = 128.f * float(i) + 52;
      RT(made[size_t(i)])->Place({0.5f, 1}, {0, -fromTop}, {kMeta, kMeta});
      Placed(*fit, RT(made[size_t(i)]), {{0, 1}, {75 + 150.f * float(i), -52}, {kTall, kTall}});
    }
    return made;
  };
  // The portrait rows start at -420 and -560, so a row 128 high leaves 12 units before the next.
  auto leftMade = column("LeftColumn", left, kLeft, 90, -420);
  column("RightColumn", right, kRight, -90, -560);
  home.tipSignIn = Dot(leftMade[0]->gameObject(), "tipSignIn");
  home.taskRedP = Dot(leftMade[1]->gameObject(), "taskRedP");
  home.btnWheel = leftMade[2]->gameObject();
  BuildModes(root, home, *fit);

  // Takes the same fit, so it must be built before Fit() below for its rectangles to be placed
  // along with the rest.
  out.theme = ThemeLayout::Build(canvas, *fit);
  // Wakes the panel's components, so it has to follow the wiring of every field they use.
  root->SetActive(true);
  // Runs last, when the rectangles are registered, so the first frame already has the layout for
  // the window's shape and the player's UI scale.
  fit->Fit(Screen::size(), Preference::UiScale());
  return out;
}
