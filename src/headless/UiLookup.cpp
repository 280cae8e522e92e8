/*
 * Finds scene objects by name and judges whether they can be seen and tapped. Lookups walk the
 * scene depth first and test each live object against the parts of a path, from the last part up
 * through the ancestors. Visibility combines the active flags with the canvas groups from the
 * object up to its root, and the tap test builds on it. The naming functions go the other way and
 * turn an object into text that the same matching finds again.
 */
#include "headless/UiLookup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

using engine::SceneObject;

namespace UiLookup {

namespace {

// Below this a group's opacity shows nothing a person would notice.
constexpr float kSeenAlpha = 0.01f;

// Folds ASCII letters only; other bytes, such as those of UTF-8 text, have to match exactly.
char Fold(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Fold(x) == Fold(y); });
}

// The loop runs one step past the end so that the last part is stored too. "A/B" gives "A" and
// "B", and an empty path gives one empty part. The parts are views into `path`.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/') {
      parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

/// `o` is named by the last part and the parts before it name ancestors, in order.
bool Matches(const SceneObject& o, const std::vector<std::string_view>& parts) {
  if (parts.empty() || !SameName(o.name(), parts.back())) return false;
  // `want` counts the ancestor parts still to be found. Other objects may lie between them: "A/C"
  // names C in Root/A/B/C. Taking the nearest fitting ancestor is enough, as it leaves the most
  // ancestors for the remaining parts.
  size_t want = parts.size() - 1;
  for (const SceneObject* a = o.parent(); a && want > 0; a = a->parent())
    if (SameName(a->name(), parts[want - 1])) --want;
  return want == 0;
}

template <class F>
void Walk(SceneObject* o, F& visit) {
  // A destroyed object hides its whole subtree from the walk, while an inactive one is still
  // visited, so Find returns inactive objects as well.
  if (o->destroyed()) return;
  visit(o);
  for (int i = 0; i < o->childCount(); ++i) Walk(o->GetChild(i), visit);
}

template <class F>
void WalkScene(const engine::Scene& scene, F&& visit) {
  for (int i = 0; i < scene.rootCount(); ++i) Walk(scene.GetRoot(i), visit);
}

}  // namespace

std::vector<SceneObject*> Find(const engine::Scene& scene, std::string_view path) {
  const std::vector<std::string_view> parts = Split(path);
  std::vector<SceneObject*> found;
  WalkScene(scene, [&](SceneObject* o) {
    if (Matches(*o, parts)) found.push_back(o);
  });
  return found;
}

bool NameIs(const SceneObject& o, std::string_view name) { return SameName(o.name(), name); }

bool IsVisible(const SceneObject& o) {
  if (o.destroyed() || !o.activeInHierarchy()) return false;
  // Opacities multiply up the tree: groups of 0.1 and 0.05 give 0.005, which is under the limit
  // although neither is by itself. A disabled group has no say.
  float alpha = 1;
  for (const SceneObject* a = &o; a; a = a->parent())
    for (auto& c : a->components())
      if (auto* g = dynamic_cast<engine::CanvasGroup*>(c.get()); g && g->enabled()) {
        if (!g->interactable) return false;
        alpha *= g->alpha;
      }
  return alpha >= kSeenAlpha;
}

std::string WhyHidden(const SceneObject& o) {
  // The tests below follow the order of IsVisible, so the reason given is one that made it false.
  if (IsVisible(o)) return "";
  if (o.destroyed()) return o.name() + " is destroyed";
  // The topmost object that is off hides everything below it.
  const SceneObject* off = nullptr;
  for (const SceneObject* a = &o; a; a = a->parent())
    if (!a->activeSelf()) off = a;
  if (off) return off == &o ? o.name() + " is inactive" : off->name() + " above it is inactive";
  for (const SceneObject* a = &o; a; a = a->parent())
    for (auto& c : a->components())
      if (auto* g = dynamic_cast<engine::CanvasGroup*>(c.get()); g && g->enabled()) {
        if (!g->interactable) return "the canvas group on " + a->name() + " is not interactable";
        if (g->alpha < kSeenAlpha) return "the canvas group on " + a->name() + " is transparent";
      }
  // Reached when no single group is under the limit but their product is, as with 0.1 and 0.05.
  return "the canvas groups above it are nearly transparent";
}

// Looks at the component flags alone: a hidden button, or one that refuses interaction, still
// counts as a target.
bool IsTapTarget(const SceneObject& o) {
  auto* b = o.GetComponent<engine::Button>();
  auto* t = o.GetComponent<engine::Toggle>();
  return (b && b->enabled()) || (t && t->enabled());
}

bool IsTappable(const SceneObject& o) {
  // This already rules out a canvas group that refuses interaction, which matters for the input
  // field, where just its own flag is read below.
  if (!IsVisible(o)) return false;
  auto* b = o.GetComponent<engine::Button>();
  auto* t = o.GetComponent<engine::Toggle>();
  auto* f = o.GetComponent<engine::InputField>();
  return (b && b->isActiveAndEnabled() && b->IsInteractable()) ||
         (t && t->isActiveAndEnabled() && t->IsInteractable()) ||
         (f && f->isActiveAndEnabled() && f->interactable);
}

std::vector<SceneObject*> Tappables(const engine::Scene& scene) {
  std::vector<SceneObject*> found;
  WalkScene(scene, [&](SceneObject* o) {
    if (IsTappable(*o)) found.push_back(o);
  });
  return found;
}

std::string ShortName(const SceneObject& o, const std::vector<SceneObject*>& among) {
  // Counts matches without checking which object matched, so `o` has to be in `among` for the name
  // to mean it.
  auto unique = [&](const std::vector<std::string_view>& parts) {
    return std::count_if(among.begin(), among.end(), [&](SceneObject* x) { return Matches(*x, parts); }) == 1;
  };
  // For Root/Shop/Panel/Close and Root/Exit/Panel/Close, "Close" and "Panel/Close" both match
  // twice, so the first becomes "Shop/Close".
  if (unique({o.name()})) return o.name();
  for (const SceneObject* a = o.parent(); a; a = a->parent())
    if (unique({a->name(), o.name()})) return a->name() + "/" + o.name();
  return PathOf(o);
}

std::string PathOf(const SceneObject& o) {
  // Ancestors are collected from the bottom up and then joined in reverse, so the root comes
  // first.
  std::vector<const SceneObject*> above;
  for (const SceneObject* a = o.parent(); a; a = a->parent()) above.push_back(a);
  std::string path;
  for (auto a = above.rbegin(); a != above.rend(); ++a) (path += (*a)->name()) += '/';
  return path += o.name();
}

}  // namespace UiLookup
