#pragma once
// Finding what a UI script names in the scene, as a person looking at the screen would:
// objects by name without regard to case ("A/B" is an object B with an object A somewhere
// above it, for two dialogs that share a button name), whether they can be seen, and which
// buttons and toggles can be tapped.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace UiLookup {

/// Every live object of `scene` that `path` names, in scene order (roots first, parents
/// before children).
std::vector<engine::SceneObject*> Find(const engine::Scene& scene, std::string_view path);

/// Whether `name` names `o` alone, ignoring case.
bool NameIs(const engine::SceneObject& o, std::string_view name);

/// Seen on screen: active in the hierarchy, and no canvas group on it or above it is
/// transparent or refuses interaction (a dialog fading in or out).
bool IsVisible(const engine::SceneObject& o);
/// Why `o` is not visible ("Panel is inactive", "the group on Dim has opacity 0"), for
/// failure messages; empty when it is visible.
std::string WhyHidden(const engine::SceneObject& o);

/// Carries an enabled button or toggle.
bool IsTapTarget(const engine::SceneObject& o);
/// A visible button or toggle that accepts a tap now (its own flag and its groups allow it).
bool IsTappable(const engine::SceneObject& o);

/// The visible tappable objects of `scene`, in scene order.
std::vector<engine::SceneObject*> Tappables(const engine::Scene& scene);

/// The shortest way to name `o` that finds only it among `among`: its own name, else
/// "ANCESTOR/NAME" with the nearest ancestor that tells it apart, else its whole path.
std::string ShortName(const engine::SceneObject& o, const std::vector<engine::SceneObject*>& among);

/// The path of `o` from its root, "Root/Panel/Name".
std::string PathOf(const engine::SceneObject& o);

}  // namespace UiLookup
