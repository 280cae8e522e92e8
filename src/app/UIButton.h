#pragma once
// The game's button: a click sound on press, and the state colour cross-faded into its child
// graphics (icon and label tint with the button, not only its background).

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace engine {
class AudioClip;
class Text;
class SceneObject;
class UiImage;
struct Sprite;
}  // namespace engine

class UIButton : public engine::Button {
 public:
  bool isSound = true;
  bool colorChild = true;
  /// The graphics tinted with the state; empty: every active graphic of the button.
  std::vector<engine::Handle<engine::Graphic>> items;
  engine::Handle<engine::SceneObject> icon;
  engine::Handle<engine::Text> label;
  /// The click sound; null plays the shell's menu sound.
  const engine::AudioClip* clip = nullptr;

  /// Writes the text into `label` when there is one.
  void SetText(const std::string& text);
  void OnPointerDown(engine::PointerEventData& e) override;

 protected:
  void OnStateChanged(State s, bool instant) override;
};

/// A two-sprite image (on/off).
class ToggleImage : public engine::Component {
 public:
  const engine::Sprite* open = nullptr;
  const engine::Sprite* close = nullptr;
  engine::Handle<engine::UiImage> img;
  /// Shows `open` when true, `close` when false (finds its own image on first use).
  void SetOpen(bool isOpen);
};

/// A label with an optional background and icon.
class UIAtlas : public engine::Component {
 public:
  engine::Handle<engine::UiImage> bg;
  engine::Handle<engine::Text> label;
  engine::Handle<engine::UiImage> icon;
  /// Without a label, takes the first text found in its children.
  void Awake() override;
  void SetText(const std::string& text);
};
