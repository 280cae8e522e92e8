#pragma once
// Moving between the controls of a panel without a pointer: a game controller's D-pad (or
// the arrow keys) moves a highlight to the nearest control in that direction, A (or Enter)
// presses the highlighted one, B sends the back key. Put it on a dialog's root; the
// controls are the shown, interactable buttons and toggles below it, except a backdrop
// that covers the whole window. When several are active the one enabled last takes the
// input (the dialog on top); it takes only the events it uses.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/device/Input.h"

namespace engine {

class SceneObject;
class UiImage;

class FocusNav : public Component {
 public:
  /// The highlight's colour, laid over the focused control.
  Color highlight{1, 1, 1, 0.28f};

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Keeps the highlight on the focused control; sends a pending back key.
  void Update() override;

  /// The controls in reach now, in the order they are laid out in the tree.
  std::vector<SceneObject*> Controls() const;
  /// The focused control (the first control until a move), or null when there is none.
  SceneObject* Focused() const;
  /// Moves the focus to the nearest control in direction `dir` (window pixels, y down);
  /// stays when there is none that way. The first move shows the highlight on the first
  /// control without moving.
  void Move(Vec2 dir);
  /// Presses the focused control: a button's click, a toggle's switch.
  void Press();
  /// The one that takes the input now, or null.
  static FocusNav* Top() { return stack_.empty() ? nullptr : stack_.back(); }

 private:
  bool OnInput(const InputEvent& e);
  void Leave();
  Handle<SceneObject> focused_;
  Handle<UiImage> mark_;
  Input::SubscriptionId sub_ = 0;
  bool backPending_ = false;
  static inline std::vector<FocusNav*> stack_;
};

}  // namespace engine
