/*
 * Makes the view templates the match pools copy from: a template pairs a pool's name with a
 * function that builds a new object tree under a given parent and returns its root. The view
 * component goes on the root, its pictures on child objects, and the function fills the
 * component's pointers to them before returning. The helpers differ by kind: world views are made
 * of sprite renderers, while pop-ups, rings and map marks are rect transforms with UI images or
 * text. Nothing is built while the list is put together; the objects come into being when a
 * template's function runs.
 */
#include "scene/GameTemplates.h"

#include <string>

#include "engine/assets/Atlas.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/BotProgress.h"
#include "match/MinMap.h"
#include "match/MonoPoolSnake.h"
#include "match/RadarPoint.h"
#include "match/RenderDieBreath.h"
#include "match/RenderDieBurst.h"
#include "match/RenderFood.h"
#include "match/RenderHead.h"
#include "match/RenderOutline.h"
#include "match/RenderShield.h"
#include "scene/UiBuild.h"
#include "scene/art/GameArt.h"

using namespace engine;

namespace {

// Without a parent the object becomes a root of the current scene, so a scene must be current
// whenever a template runs with a null parent.
SceneObject* NewObject(SceneObject* parent, const char* name) {
  Scene* s = parent ? parent->scene() : Scene::Current();
  return s->CreateObject(name, parent);
}

/// A UI root: pools may instantiate a template with no parent.
RectTransform* UiRoot(SceneObject* parent, const char* name) {
  // Both branches end with a rect transform on the new object. The second adds it by hand, since a
  // plain scene object is created there.
  if (parent) return RectTransform::Create(parent, name);
  return Scene::Current()->CreateObject(name)->AddComponent<RectTransform>();
}

// A null `sprite` leaves the renderer without a picture while the object and its material are
// still set up. The eye, the mouth and the food picture start that way.
SpriteRenderer* SpriteChild(SceneObject* parent, const char* name, const char* sprite,
                            Material m = Material::Default) {
  SceneObject* o = NewObject(parent, name);
  auto* sr = o->AddComponent<SpriteRenderer>();
  if (sprite) sr->sprite = &Atlas::Main().Get(sprite);
  sr->material = m;
  return sr;
}

/// Segment views: the picture, with a glow under it on the same transform.
template <class View>
View* Segment(SceneObject* root, const std::string& picture) {
  // Glow and rim are children of the picture, not of the root, so moving, turning or scaling the
  // picture carries them along. The root holds the view and the outline component.
  auto* v = root->AddComponent<View>();
  v->render = SpriteChild(root, "Sprite", picture.c_str());
  v->glow = SpriteChild(v->render->gameObject(), "Glow", kGlow, Material::Additive);
  v->outline = root->AddComponent<RenderOutline>();
  v->outline->disc = SpriteChild(v->render->gameObject(), "Rim", kSnakeRim);
  return v;
}

// The name serves as pool name, as root name and, for heads, as key of the picture. The closure
// holds its own copy of the string because it runs long after this function has returned.
Template SegmentTemplate(int node, bool head) {
  const std::string name = std::string(kSkinNodes[node]) + (head ? "Head" : "");
  return {name, [node, head, name](SceneObject* parent) {
            SceneObject* root = NewObject(parent, name.c_str());
            if (!head) {
              Segment<RenderBody>(root, SkinSpriteName(kSkinNodes[node]));
              return root;
            }
            // `name` already ends in "Head" here, so the head gets its own picture; the body
            // branch passes the bare node name.
            auto* v = Segment<RenderHead>(root, SkinSpriteName(name));
            v->eye = SpriteChild(v->render->gameObject(), "Eye", nullptr);
            v->mouth = SpriteChild(v->render->gameObject(), "Mouth", nullptr);
            v->isMoveBreath = GameTemplates::SkinPulses(node);
            return root;
          }};
}

// The closure copies the pointer `name`, not its characters, so the string must outlive the
// template. The pool name constants passed in All() meet this.
Template FoodTemplate(const char* name, bool bottle) {
  return {name, [name, bottle](SceneObject* parent) {
            SceneObject* root = NewObject(parent, name);
            auto* v = root->AddComponent<RenderFood>();
            // Candy gets neither part, so `bottle` and `frame` stay as RenderFood initialises
            // them. A bottle's glass and frame are created before the food picture.
            if (bottle) v->bottle = SpriteChild(root, "Glass", kBottleGlass);
            if (bottle) v->frame = SpriteChild(root, "Frame", kBottleFrame);
            v->sprite = SpriteChild(root, "Sprite", nullptr);
            return root;
          }};
}

/// Score pop-ups: a label in a fading group.
Template ScoreTemplate(const char* name, uint32_t color, float size, const char* text) {
  // `[=]` copies `name` and `text` as pointers, so both strings must stay valid as long as the
  // template can still be run.
  return {name, [=](SceneObject* parent) {
            RectTransform* rt = UiRoot(parent, name);
            rt->sizeDelta = {240, 60};
            // The pop-up ignores the pointer as a whole group, so one floating over a control does
            // not take its taps.
            rt->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
            Text* t = UiBuild::Label(rt->gameObject(), "Text", text, size, {0.5f, 0.5f}, {0, 0}, {240, 60},
                                     TextAnchor::MiddleCenter);
            t->color = Color::Hex(color);
            t->bold = true;
            // A dark rim keeps the number readable on the floor, the glow and other food.
            t->outline = true;
            t->effectColor = Color{0.02f, 0.02f, 0.06f, 0.9f};
            return rt->gameObject();
          }};
}

// `isPoint` picks the component: a MinPoint is given its image, a RadarPoint is added without one.
// The picture and the 5 by 5 size are set up alike.
Template UiPointTemplate(const char* name, const char* sprite, bool isPoint) {
  return {name, [=](SceneObject* parent) {
            RectTransform* rt = UiRoot(parent, name);
            rt->sizeDelta = {5, 5};
            auto* img = rt->gameObject()->AddComponent<UiImage>();
            img->SetSprite(sprite);
            img->raycastTarget = false;
            if (isPoint)
              rt->gameObject()->AddComponent<MinPoint>()->image = img;
            else
              rt->gameObject()->AddComponent<RadarPoint>();
            return rt->gameObject();
          }};
}

}  // namespace

// Nodes count from 0, so the second and the fourth skin pulse. In this code the head template asks
// for it; body segments are built without the flag.
bool GameTemplates::SkinPulses(int node) { return node == 1 || node == 3; }

// The list holds 21 templates, and the loop gives the first eight: body then head for nodes 0 to
// 3. A new pool needs its entry here, under the same name the pool uses.
std::vector<Template> GameTemplates::All() {
  std::vector<Template> out;
  for (int n = 0; n < 4; ++n) {
    out.push_back(SegmentTemplate(n, false));
    out.push_back(SegmentTemplate(n, true));
  }
  out.push_back(FoodTemplate(MonoPoolSnake::kFoodCandy, false));
  out.push_back(FoodTemplate(MonoPoolSnake::kFoodBot, true));
  out.push_back({MonoPoolSnake::kDieBreath, [](SceneObject* parent) {
                   SceneObject* root = NewObject(parent, MonoPoolSnake::kDieBreath);
                   auto* v = root->AddComponent<RenderDieBreath>();
                   v->render = SpriteChild(root, "Glow", kGlow, Material::Additive);
                   // The scale sits on the glow's own transform, leaving the root at its own
                   // scale.
                   v->render->transform().localScale = {0.6f, 0.6f, 1};
                   return root;
                 }});
  out.push_back({MonoPoolSnake::kDieBurst, [](SceneObject* parent) {
                   SceneObject* root = NewObject(parent, MonoPoolSnake::kDieBurst);
                   auto* v = root->AddComponent<RenderDieBurst>();
                   // Looping by reference stores a renderer in each slot of `sparks`, so the
                   // number of sparks follows the size of that array.
                   for (auto& spark : v->sparks)
                     spark = SpriteChild(root, "Spark", kGlow, Material::Additive);
                   return root;
                 }});
  out.push_back({MonoPoolSnake::kShield, [](SceneObject* parent) {
                   SceneObject* root = NewObject(parent, MonoPoolSnake::kShield);
                   auto* v = root->AddComponent<RenderShield>();
                   v->render = SpriteChild(root, "Sprite", kShield);
                   return root;
                 }});
  out.push_back(ScoreTemplate(MonoPoolSnake::kScoreY, 0xFFD54F, 40, ""));
  out.push_back(ScoreTemplate(MonoPoolSnake::kScoreB, 0xE3F2FD, 30, ""));
  out.push_back(ScoreTemplate(MonoPoolSnake::kScoreD, 0xFF8AD8, 38, ""));
  // This pop-up carries fixed text; the three score templates above start empty.
  out.push_back(ScoreTemplate(MonoPoolSnake::kScoreSub, 0xFF5252, 36, "-\xE2\x98\xA0"));
  out.push_back(
      {MonoPoolSnake::kBottleMin, [](SceneObject* parent) {
         RectTransform* rt = UiRoot(parent, MonoPoolSnake::kBottleMin);
         rt->sizeDelta = {84, 84};
         auto* ring = rt->gameObject()->AddComponent<BotProgress>();
         UiBuild::Image(rt->gameObject(), "Back", kBotRingBack, {0.5f, 0.5f}, {0, 0}, {84, 84});
         ring->progress = UiBuild::Image(rt->gameObject(), "Ring", kBotRing, {0.5f, 0.5f}, {0, 0}, {84, 84});
         // A radial fill starting at the top shows part of the ring: a fill amount of 0.25 draws a
         // quarter of the circle.
         ring->progress->type = UiImage::Type::Filled;
         ring->progress->fillMethod = UiImage::FillMethod::Radial360;
         ring->progress->fillOrigin = UiImage::kOriginTop;
         ring->ico = UiBuild::Image(rt->gameObject(), "Ico", "", {0.5f, 0.5f}, {0, 0}, {50, 50});
         // Icons of different shapes keep their proportions inside the 50 by 50 square.
         ring->ico->preserveAspect = true;
         return rt->gameObject();
       }});
  out.push_back({MonoPoolSnake::kFxItemCoins, [](SceneObject* parent) {
                   RectTransform* rt = UiRoot(parent, MonoPoolSnake::kFxItemCoins);
                   rt->sizeDelta = {40, 40};
                   auto* img = rt->gameObject()->AddComponent<UiImage>();
                   img->SetSprite(kHudCoin);
                   img->raycastTarget = false;
                   return rt->gameObject();
                 }});
  out.push_back(UiPointTemplate(MonoPoolSnake::kMinPoint, kMinPoint, true));
  out.push_back(UiPointTemplate(MonoPoolSnake::kRadarPoint, kRadarPoint, false));
  return out;
}
