/*
 * Edits one UTF-8 string through a caret kept as a byte offset. Text enters through
 * FilterPrintable, so the string stays well formed and the caret code can find characters by their
 * continuation bytes alone. Edits end in Changed, which refreshes the label before calling the
 * listeners; plain caret moves only refresh. A static handle names the one focused field, and
 * Screen::typing is switched along with it.
 */
#include "engine/ui/InputField.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
constexpr float kBlinkPeriod = 1.0f;  // seconds for one on/off cycle

// Length of the UTF-8 sequence that starts with `lead`, or 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
  // The gaps are deliberate: 0x80 to 0xBF continue a sequence, 0xC0 and 0xC1 could only start
  // overlong forms, and leads above 0xF4 exceed U+10FFFF.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes one well-formed sequence at `s[i]`; returns its length (0 when broken).
int Decode(std::string_view s, size_t i, uint32_t* cp) {
  int len = SequenceLength((unsigned char)s[i]);
  // A sequence cut off by the end of the string counts as broken.
  if (len == 0 || i + size_t(len) > s.size()) return 0;
  // The mask strips the length bits of the lead. For E2 82 AC it is 0x0F, leaving 0x2; the next
  // bytes make 0x82 and then 0x20AC.
  uint32_t c = len == 1 ? (unsigned char)s[i] : (unsigned char)s[i] & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char b = (unsigned char)s[i + size_t(k)];
    if ((b & 0xC0) != 0x80) return 0;
    c = (c << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not text.
  static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMin[len] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  *cp = c;
  return len;
}

// Rejects both control ranges and DEL. Tab and newline fall under this, which keeps the text on
// one line.
bool Printable(uint32_t cp) { return cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0); }
}  // namespace

std::string InputField::FilterPrintable(std::string_view s, int maxCodePoints) {
  std::string out;
  int count = 0;
  for (size_t i = 0; i < s.size();) {
    uint32_t cp = 0;
    int len = Decode(s, i, &cp);
    if (len == 0) {
      ++i;  // skip a broken byte
      continue;
    }
    if (Printable(cp)) {
      // Checked only for printable characters, so dropped ones do not use up the limit.
      if (maxCodePoints >= 0 && count >= maxCodePoints) break;
      out.append(s.substr(i, size_t(len)));
      ++count;
    }
    i += size_t(len);
  }
  return out;
}

int InputField::CountCodePoints(std::string_view s) {
  // Counts the bytes that start a character and skips continuation bytes.
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

InputField::~InputField() {
  // Does not go through Blur, so no end-edit listener runs during destruction.
  if (focused_.get() != this) return;
  focused_ = nullptr;
  Screen::typing = false;
}

void InputField::OnDisable() { Blur(); }

void InputField::SetText(std::string_view utf8) {
  // No limit must be passed as -1, because FilterPrintable would keep nothing at 0.
  std::string t = FilterPrintable(utf8, characterLimit > 0 ? characterLimit : -1);
  if (t == text_) return;
  text_ = std::move(t);
  caret_ = int(text_.size());
  Changed();
}

void InputField::Focus() {
  if (isFocused()) return;
  // The other field's end-edit listeners run here, before this field holds the focus.
  if (InputField* other = focused()) other->Blur();
  focused_ = this;
  Screen::typing = true;
  caret_ = int(text_.size());
  blink_ = 0;
  Refresh();
}

void InputField::Blur() {
  if (!isFocused()) return;
  // Cleared first, so Refresh hides the caret and a listener may focus another field.
  focused_ = nullptr;
  Screen::typing = false;
  Refresh();
  EndEdit();
}

void InputField::EndEdit() {
  size_t n = onEndEdit_.size();
  for (size_t i = 0; i < n && i < onEndEdit_.size(); ++i) {
    // A copy, because a listener that adds another may make the vector move its elements.
    auto fn = onEndEdit_[i];
    fn(text_);
  }
}

void InputField::OnPointerClick(PointerEventData&) {
  if (interactable && CanvasGroup::AllowsInteraction(gameObject())) Focus();
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!isFocused()) return;
  int room = characterLimit > 0 ? characterLimit - CountCodePoints(text_) : -1;
  if (room == 0) return;
  std::string add = FilterPrintable(utf8, room);
  if (add.empty()) return;
  // The caret sits between whole characters, so the insertion cannot split one.
  text_.insert(size_t(caret_), add);
  caret_ += int(add.size());
  Changed();
}

void InputField::OnKey(Key key, uint8_t mods) {
  if (!isFocused()) return;
  if (mods & kModCtrl) {
    // Pasted text goes through the same filter and limit as typed text.
    if (key == Key::V && clipboardGet_) OnTextInput(clipboardGet_());
    // A cut must copy before the text is cleared below.
    if ((key == Key::C || key == Key::X) && clipboardSet_) clipboardSet_(text_);
    if (key == Key::X && !text_.empty()) {
      text_.clear();
      caret_ = 0;
      Changed();
    }
    return;
  }
  // Needs `i` above 0. In "aé", three bytes long, it goes from 3 past the continuation byte at 2
  // and stops at 1.
  auto prevBoundary = [&](int i) {
    do --i;
    while (i > 0 && ((unsigned char)text_[size_t(i)] & 0xC0) == 0x80);
    return i;
  };
  auto nextBoundary = [&](int i) {
    do ++i;
    while (i < int(text_.size()) && ((unsigned char)text_[size_t(i)] & 0xC0) == 0x80);
    return i;
  };
  // Restarts the cycle, so the caret is visible right after a key.
  blink_ = 0;
  switch (key) {
    case Key::Backspace:
      if (caret_ > 0) {
        int from = prevBoundary(caret_);
        text_.erase(size_t(from), size_t(caret_ - from));
        caret_ = from;
        Changed();
      }
      return;
    case Key::Delete:
      if (caret_ < int(text_.size())) {
        int to = nextBoundary(caret_);
        text_.erase(size_t(caret_), size_t(to - caret_));
        Changed();
      }
      return;
    // Caret moves break out to the Refresh at the end; the edits above return because Changed
    // already refreshed.
    case Key::Left:
      if (caret_ > 0) caret_ = prevBoundary(caret_);
      break;
    case Key::Right:
      if (caret_ < int(text_.size())) caret_ = nextBoundary(caret_);
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = int(text_.size());
      break;
    case Key::Enter:
      Blur();
      return;
    default:
      return;
  }
  Refresh();
}

void InputField::Update() {
  if (!isFocused()) return;
  blink_ += Time::unscaledDeltaTime;
  // Subtracting keeps the remainder: 1.02 becomes 0.02, so the rhythm does not drift.
  if (blink_ >= kBlinkPeriod) blink_ -= kBlinkPeriod;
  if (Text* t = textComponent.get()) t->SetCaret(blink_ < kBlinkPeriod * 0.5f ? caret_ : -1);
}

void InputField::Changed() {
  Refresh();
  size_t n = onValueChanged_.size();
  for (size_t i = 0; i < n && i < onValueChanged_.size(); ++i) {
    auto fn = onValueChanged_[i];
    fn(text_);
  }
}

void InputField::Refresh() {
  if (Text* t = textComponent.get()) {
    // Caret moves come through here too; the test spares the label a needless text update.
    if (t->text() != text_) t->SetText(text_);
    t->SetCaret(isFocused() ? caret_ : -1);
  }
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
