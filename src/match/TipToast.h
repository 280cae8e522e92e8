#pragma once
// The in-match toast: an icon and a line of text that pops in and stays 2 s. A new toast
// replaces the one on screen at once.

#include <string>

#include "engine/core/Component.h"

namespace engine {
struct Sprite;
class Text;
class UiImage;
}  // namespace engine

class TipToast : public engine::Component {
 public:
  engine::UiImage* icon = nullptr;
  engine::Text* text = nullptr;
  static constexpr float kPopTime = 0.5f;  ///< seconds of the pop-in
  static constexpr float kStayTime = 2;    ///< seconds on screen

  /// Shows `msg` with `ico`, replacing any toast on screen.
  void Show(const engine::Sprite* ico, const std::string& msg);
};
