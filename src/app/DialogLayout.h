#pragma once
// The root every dialog layout starts from: a full-screen object that fades as a whole,
// its background button (a dim full-screen image behind the content), the content panel
// that pops in and out, and the animation state machine that plays the enter animation
// when the dialog becomes visible and the exit animation on "AnimExit", which ends with
// OnAnimExit(1). Both animations run on real time; with the player's reduced-motion option
// the content does not pop, and the fades are shorter.
//
//   DialogRoot r = DialogLayout::Build(parent, "GameOverDlg", {720, 480});
//   auto* dlg = r.root->AddComponent<GameOverDlg>();
//   ... widgets under r.content ...
//   return r.root;

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/ScaleFadeClip.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class RectTransform;
class SceneObject;
class UiImage;
}  // namespace engine

/// What DialogLayout::Build made.
struct DialogRoot {
  /// The dialog's own object (stretched over its parent): the dialog component goes here.
  engine::SceneObject* root = nullptr;
  /// The panel in the middle, sized as asked: the dialog's widgets go under it.
  engine::RectTransform* content = nullptr;
  /// The content's picture (a plain panel until the layout gives it a sprite). It takes
  /// the taps on the content, so they never reach the background.
  engine::UiImage* panel = nullptr;
  /// The full-screen button behind the content.
  engine::Button* background = nullptr;
  engine::Animator* animator = nullptr;
  /// The opacity of the whole dialog (the animations fade it).
  engine::CanvasGroup* group = nullptr;
};

class DialogLayout {
 public:
  /// The dim of the screen behind a dialog.
  static constexpr engine::Color kDim{0, 0, 0, 0.6f};
  /// The plain panel colour.
  static constexpr engine::Color kPanel{0.13f, 0.15f, 0.22f, 1.f};
  /// The content pops up from 80 % while the dialog fades in.
  static constexpr engine::ScaleFade kEnter{
      0.8f, 1.f, 0.f, 1.f, 0.25f, engine::Ease::OutBack, engine::Ease::Linear};
  /// The content shrinks back while the dialog fades out.
  static constexpr engine::ScaleFade kExit{
      1.f, 0.8f, 1.f, 0.f, 0.18f, engine::Ease::InQuad, engine::Ease::Linear};

  /// Builds a dialog root named `name` under `parent` (null: a root of the current scene)
  /// with a content panel of `contentSize` reference units.
  static DialogRoot Build(engine::SceneObject* parent, std::string name, engine::Vec2 contentSize,
                          engine::Color dim = kDim);

  /// The content panels of the dialogs that exist, so the fit of the screen can keep every
  /// dialog on it whatever the UI scale. Gone dialogs are dropped at the next Build.
  static const std::vector<engine::Handle<engine::RectTransform>>& Contents() { return contents_; }
  /// Dialogs built since the program started (a fit notices a new one by it).
  static int BuiltCount() { return built_; }

 private:
  static inline std::vector<engine::Handle<engine::RectTransform>> contents_;
  static inline int built_ = 0;
};
