#pragma once
// UI shortcuts: the animated coin counter and layout size helpers.

#include <string>

namespace engine {
class Component;
class Text;
class Tween;
}  // namespace engine

class ExtendUI {
 public:
  /// Counts the label from `start` to `last` over `duration` seconds of real time, showing
  /// coin formatting; a running count on the same label is stopped first.
  static engine::Tween* AnimScore(engine::Text* lbl, int start, int last, float duration);
  static void SetText(engine::Text* ui, const std::string& text);
  /// Turns the light behind a reward (level up, collected coins) by -180 degrees every
  /// 7.25 s, linearly and for ever, each turn going on from where the last ended. The tween
  /// is tagged with the light; a turn already running on it is killed first.
  static void TurnLight(engine::Component* light);
  /// Height of the component's layout rectangle (0 without one).
  static float GetHeight(const engine::Component* c);
  /// Sets the layout width, keeping the current height.
  static void SetWidth(engine::Component* c, float x);
};
