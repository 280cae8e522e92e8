#pragma once
// The shell's part of the scene: the shared assets (the toast template and the menu click),
// the language registry, and the top canvas with the toast layer and, over everything, the
// fade curtain.

namespace engine {
class Canvas;
class Scene;
class SceneObject;
}  // namespace engine
class ResAssets;
class ResLang;
class UITransition;

/// What the scene wires after building the shell.
struct ShellRefs {
  ResAssets* assets = nullptr;
  ResLang* lang = nullptr;
  engine::Canvas* canvas = nullptr;  ///< the top canvas
  UITransition* transition = nullptr;
};

/// Builds the shell in `scene`; the top canvas draws at sorting order `order`.
ShellRefs BuildShell(engine::Scene& scene, int order = 20);
