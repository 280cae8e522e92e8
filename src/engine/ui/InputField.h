#pragma once
// A one-line text entry. A tap focuses it (one field at a time); typed text is filtered to
// printable characters and cut at `characterLimit` code points; the caret moves with the
// arrow, Home and End keys and blinks while focused; Enter or a tap elsewhere ends the edit.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/device/InputEvent.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Component, public IPointerClickHandler {
 public:
  /// Gives up the focus if it holds it.
  ~InputField() override;
  /// A hidden field ends its edit.
  void OnDisable() override;
  /// Blinks the caret.
  void Update() override;

  /// The label that shows the text (owned by the scene, usually a child).
  Handle<Text> textComponent;
  /// Shown while the text is empty (a hint label or image).
  Handle<Graphic> placeholder;
  /// Most code points accepted; 0 for no limit.
  int characterLimit = 0;
  /// False ignores taps.
  bool interactable = true;

  /// The entered text (UTF-8, printable only).
  const std::string& text() const { return text_; }
  /// Replaces the text (filtered and cut like typed text); listeners hear of a change.
  void SetText(std::string_view utf8);
  /// Called after every change of the text.
  void AddValueChangedListener(std::function<void(const std::string&)> fn) {
    onValueChanged_.push_back(std::move(fn));
  }
  /// Called when an edit ends (Enter, a tap elsewhere, deactivation).
  void AddEndEditListener(std::function<void(const std::string&)> fn) { onEndEdit_.push_back(std::move(fn)); }

  /// The focused field, or null.
  static InputField* focused() { return focused_.get(); }
  /// Whether this field takes the typing now.
  bool isFocused() const { return focused() == this; }
  /// Takes the focus from any other field; the caret goes to the end.
  void Focus();
  /// Ends the edit if focused.
  void Blur();
  /// Byte offset of the caret in the text.
  int caret() const { return caret_; }

  /// A tap focuses the field.
  void OnPointerClick(PointerEventData& e) override;
  /// Typed text for the focused field (from the event system).
  void OnTextInput(std::string_view utf8);
  /// Editing keys for the focused field: Backspace, Delete, Left, Right, Home, End, Enter,
  /// and with Ctrl: V pastes, C copies the whole text, X cuts it.
  void OnKey(Key key, uint8_t mods);

  /// The class-wide clipboard the fields paste from and copy to; the integrator connects
  /// the platform's clipboard. Without it Ctrl+V/C/X do nothing.
  static void SetClipboard(std::function<std::string()> get, std::function<void(const std::string&)> set) {
    clipboardGet_ = std::move(get);
    clipboardSet_ = std::move(set);
  }

  /// Keeps the printable code points of `utf8` (drops control characters and broken
  /// sequences), at most `maxCodePoints` of them (negative: no limit).
  static std::string FilterPrintable(std::string_view utf8, int maxCodePoints);
  /// Code points in well-formed UTF-8.
  static int CountCodePoints(std::string_view utf8);

 private:
  void Changed();
  void Refresh();
  void EndEdit();

  std::string text_;
  int caret_ = 0;
  float blink_ = 0;
  std::vector<std::function<void(const std::string&)>> onValueChanged_, onEndEdit_;
  static inline Handle<InputField> focused_;
  static inline std::function<std::string()> clipboardGet_;
  static inline std::function<void(const std::string&)> clipboardSet_;
};

}  // namespace engine
