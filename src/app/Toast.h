#pragma once
// Toasts: a short message that fades in over everything, stays a moment and fades out.
// Each toast is a copy of the shell's toast template placed under the toast layer; a new
// toast does not remove an older one, they overlap in the same place.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

/// The layer that holds the toasts; set when created.
class ToastMgr : public engine::Component {
 public:
  static inline ToastMgr* Instance = nullptr;
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

/// The component on the toast template.
class UIToast : public engine::Component {
 public:
  engine::Handle<engine::Text> label;
  engine::Handle<engine::CanvasGroup> canvas;
  /// The running fade.
  engine::Handle<engine::Tween> tween;

  void SetLabel(const std::string& text);
  /// Fades in over 0.3 s, waits 1.5 s, fades out over 0.3 s and destroys itself, on real
  /// time.
  void Start() override;
};

class ToastUtil {
 public:
  /// Shows a toast; nothing for an empty text or without a toast layer.
  static void Show(const std::string& msg);
  /// Removes the latest toast if it still exists, without completing its fade.
  static void Cancel();
  /// The latest toast shown.
  static inline engine::Handle<UIToast> current;
};
