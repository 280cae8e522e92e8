#pragma once
// The base of every dialog. A dialog joins its screen's dialog layer once, shows itself on
// top, closes through its exit animation (it stays visible until the animation ends) and
// closes on a tap on its background where the layout allows it.
//
// The dialog component sits on the root of the dialog's layout, which carries the
// animation state machine with the "AnimEnter" and "AnimExit" triggers (the enter
// animation is its default state; the exit animation ends with the event "OnAnimExit" of
// value 1) and, as its child named kBackground, the button covering the screen behind the
// content. DialogLayout builds such a root.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Animator.h"

class Activity;

class UIDialog : public engine::Component {
 public:
  /// The name of the root's child that holds the background button.
  static constexpr std::string_view kBackground = "BG";
  /// The animation event the exit animation ends with.
  static constexpr std::string_view kAnimExitEvent = "OnAnimExit";

  /// A tap on the background closes the dialog. Set by the layout.
  bool canceledOnOutside = false;
  /// The root's animation state machine, found when the dialog is created.
  engine::Handle<engine::Animator> animator;
  /// Hashes of the animation triggers.
  const int AnimEnter = engine::Animator::StringToHash("AnimEnter");
  const int AnimExit = engine::Animator::StringToHash("AnimExit");

  /// The screen that owns the dialog (null before OnCreate, or once the screen is gone).
  Activity* Context() const { return context_.get(); }
  /// True from Show until Dismiss.
  bool IsShowing() const { return showing_; }

  /// Called once, right after the dialog is made: keeps the screen, hooks the background
  /// button and the exit animation's end, and joins the screen's dialog layer.
  virtual void OnCreate(Activity* context);
  /// Shows the dialog on top of its layer, then OnShown.
  void Show();
  /// Fills the content; each show runs it. Empty here.
  virtual void OnShown() {}
  /// Starts closing: not showing any more, the exit animation plays.
  virtual void Dismiss();
  /// The back key reached this dialog: true takes it. The base closes the dialog.
  virtual bool OnBackPressed();
  /// The exit animation's end: with `complete` 1 the dialog hides. A dialog that acts once
  /// it is gone overrides this and calls the base first.
  virtual void OnAnimExit(int complete);
  /// The background was tapped: closes the dialog where the layout allows it.
  void OnBGClick();

 private:
  engine::Handle<Activity> context_;
  bool showing_ = false;
};
