#include "engine/backend/web/WebPlatform.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Screen.h"

// The page glue (library_glowcoil.js).
extern "C" {
void glowcoil_web_install();
int glowcoil_web_take_backs();
void glowcoil_web_wake_lock(int on);
void glowcoil_web_typing(int on);
char* glowcoil_web_take_typed();
void glowcoil_web_set_clipboard(const char* text);
char* glowcoil_web_device_model();
void glowcoil_web_frame_done(int frames);
void glowcoil_web_ended(int code, const char* summary);
void glowcoil_web_show_error(const char* title, const char* text);
void glowcoil_web_canvas_origin(double* left, double* top);
}

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";

/// Keys by the browser's key names (what the key means on the player's layout) and, for
/// letters and modifiers, by the key's place (WASD steers on any layout).
Key MapKey(const EmscriptenKeyboardEvent& e) {
  struct Name {
    std::string_view name;
    Key key;
  };
  static constexpr Name kByKey[] = {
      {"Escape", Key::Escape},    {"Enter", Key::Enter}, {"Backspace", Key::Backspace},
      {"Delete", Key::Delete},    {"Tab", Key::Tab},     {"ArrowLeft", Key::Left},
      {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up},  {"ArrowDown", Key::Down},
      {"Home", Key::Home},        {"End", Key::End},     {"F10", Key::F10},
      {"F11", Key::F11},          {"F12", Key::F12},     {"GoBack", Key::Back},
      {"BrowserBack", Key::Back},
  };
  static constexpr Name kByCode[] = {
      {"Space", Key::Space},
      {"KeyW", Key::W},
      {"KeyA", Key::A},
      {"KeyS", Key::S},
      {"KeyD", Key::D},
      {"KeyC", Key::C},
      {"KeyV", Key::V},
      {"KeyX", Key::X},
      {"ShiftLeft", Key::LeftShift},
      {"ControlLeft", Key::LeftCtrl},
      {"NumpadEnter", Key::Enter},
  };
  for (const Name& n : kByKey)
    if (n.name == e.key) return n.key;
  for (const Name& n : kByCode)
    if (n.name == e.code) return n.key;
  return Key::Unknown;
}

uint8_t MapMods(const EmscriptenKeyboardEvent& e) {
  // The Mac's command key copies and pastes where other keyboards take Ctrl.
  return uint8_t((e.shiftKey ? kModShift : 0) | (e.ctrlKey || e.metaKey ? kModCtrl : 0) |
                 (e.altKey ? kModAlt : 0));
}

/// A key's name is its typed text when it is one code point ("a", "é", "ж"; not "Enter").
bool IsTyped(const char* key) {
  const auto first = static_cast<unsigned char>(key[0]);
  if (first < 0x20 || first == 0x7F) return false;
  size_t n = 1;
  while (key[n] && (static_cast<unsigned char>(key[n]) & 0xC0) == 0x80) ++n;
  return key[n] == '\0';
}

/// The standard pad layout's button numbers, in ControllerButton's order.
constexpr std::array<int, 12> kPadButtons = {0, 1, 2, 3, 8, 9, 4, 5, 12, 13, 14, 15};

}  // namespace

std::unique_ptr<WebPlatform> WebPlatform::Create() {
  std::unique_ptr<WebPlatform> p(new WebPlatform());
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_FALSE;
  attrs.stencil = EM_FALSE;
  attrs.antialias = EM_FALSE;
  attrs.premultipliedAlpha = EM_FALSE;
  p->gl_ = emscripten_webgl_create_context(kCanvas, &attrs);
  if (p->gl_ <= 0) {
    Log::Error("cannot create a WebGL2 context on the page's canvas");
    return nullptr;
  }
  emscripten_webgl_make_context_current(p->gl_);
  p->renderer_ = std::make_unique<WebGlRenderer>(Vec2i{1, 1});
  p->FollowCanvas();
  p->pending_.clear();  // the first size is the window's, not a change of it

  void* self = p.get();
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnKey);
  emscripten_set_mousedown_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnMouse);
  emscripten_set_mousemove_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnMouse);
  emscripten_set_touchstart_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnTouch);
  emscripten_set_touchmove_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnTouch);
  emscripten_set_touchend_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnTouch);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnFocus);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, &WebPlatform::OnFocus);
  emscripten_set_visibilitychange_callback(self, EM_TRUE, &WebPlatform::OnVisibility);
  emscripten_set_webglcontextlost_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnContext);
  emscripten_set_webglcontextrestored_callback(kCanvas, self, EM_TRUE, &WebPlatform::OnContext);
  glowcoil_web_install();
  // The host name a native build falls back on is the toolchain's made-up one here.
  char* model = glowcoil_web_device_model();
  const std::string name = model ? DeviceInfo::CleanModelName(model) : std::string();
  std::free(model);
  DeviceInfo::SetModelName(name.empty() ? DeviceInfo::kFallbackModel : name);
  Log::Info("renderer: WebGL2");
  return p;
}

WebPlatform::~WebPlatform() {
  audio_.Close();
  emscripten_html5_remove_all_event_listeners();
  renderer_.reset();
  if (gl_ > 0) emscripten_webgl_destroy_context(gl_);
}

double WebPlatform::NowSeconds() const { return emscripten_get_now() / 1000.0; }

void WebPlatform::SetClipboard(const std::string& utf8) {
  clipboard_ = utf8;
  glowcoil_web_set_clipboard(utf8.c_str());
}

void WebPlatform::SetNeverSleep(bool on) { neverSleep_ = on; }

void WebPlatform::FollowPlay() {
  const bool lock = neverSleep_ && Screen::playing;
  if (lock == wakeLock_) return;
  wakeLock_ = lock;
  glowcoil_web_wake_lock(lock ? 1 : 0);
}

void WebPlatform::ShowError(const std::string& title, const std::string& text) {
  Platform::ShowError(title, text);
  glowcoil_web_show_error(title.c_str(), text.c_str());
}

void WebPlatform::Ended(int exitCode, const std::string& summary) {
  glowcoil_web_ended(exitCode, summary.c_str());
}

void WebPlatform::RunFrames(const std::function<bool()>& frame) {
  frame_ = frame;
  // 0: at the display's rate (animation frames); 1: main does not go on past this call,
  // and its objects stay alive for the frames.
  emscripten_set_main_loop_arg(&WebPlatform::Tick, this, 0, 1);
}

void WebPlatform::Tick(void* self) {
  auto* p = static_cast<WebPlatform*>(self);
  p->FollowCanvas();
  p->PollGamepads();
  for (int n = glowcoil_web_take_backs(); n > 0; --n) {
    p->pending_.push_back(InputEvent::KeyEvent(InputEvent::Type::KeyDown, Key::Back));
    p->pending_.push_back(InputEvent::KeyEvent(InputEvent::Type::KeyUp, Key::Back));
  }
  p->TakeTyped();
  const bool more = p->frame_();
  if (Screen::typing != p->typing_) glowcoil_web_typing((p->typing_ = Screen::typing) ? 1 : 0);
  // A run that is over keeps the screen on no longer.
  if (!more) p->neverSleep_ = false;
  p->FollowPlay();
  // After the frame, so the blocks carry what this frame started.
  p->audio_.Pump();
  glowcoil_web_frame_done(++p->frames_);
  if (!more) emscripten_cancel_main_loop();
}

void WebPlatform::TakeTyped() {
  if (char* typed = glowcoil_web_take_typed()) {
    QueueTyped(typed);
    std::free(typed);
  }
}

void WebPlatform::QueueTyped(std::string_view typed) {
  using T = InputEvent::Type;
  while (!typed.empty()) {
    if (typed.front() == '\b') {
      pending_.push_back(InputEvent::KeyEvent(T::KeyDown, Key::Backspace));
      pending_.push_back(InputEvent::KeyEvent(T::KeyUp, Key::Backspace));
      typed.remove_prefix(1);
      continue;
    }
    // A run of text in pieces that fit an event, cut between code points.
    size_t n = std::min(typed.find('\b'), typed.size());
    n = std::min(n, sizeof(InputEvent::text) - 1);
    while (n < typed.size() && n > 0 && (static_cast<unsigned char>(typed[n]) & 0xC0) == 0x80) --n;
    pending_.push_back(InputEvent::Text(std::string(typed.substr(0, n)).c_str()));
    typed.remove_prefix(n);
  }
}

bool WebPlatform::PollEvent(InputEvent* out) {
  if (pending_.empty()) return false;
  *out = pending_.front();
  pending_.pop_front();
  return true;
}

void WebPlatform::FollowCanvas() {
  double w = 0, h = 0;
  if (emscripten_get_element_css_size(kCanvas, &w, &h) != EMSCRIPTEN_RESULT_SUCCESS) return;
  const double ratio = std::max(0.25, emscripten_get_device_pixel_ratio());
  const Vec2i pixels{std::max(1, int(std::lround(w * ratio))), std::max(1, int(std::lround(h * ratio)))};
  cssSize_ = {float(w), float(h)};
  pixelRatio_ = ratio;
  if (pixels.x == renderer_->OutputSize().x && pixels.y == renderer_->OutputSize().y) return;
  emscripten_set_canvas_element_size(kCanvas, pixels.x, pixels.y);
  renderer_->SetOutputSize(pixels);
  pending_.push_back(InputEvent::Resized(pixels.x, pixels.y));
}

Vec2 WebPlatform::ToPixels(double cssX, double cssY) const {
  const Vec2i px = renderer_->OutputSize();
  const float sx = cssSize_.x > 0 ? float(px.x) / cssSize_.x : float(pixelRatio_);
  const float sy = cssSize_.y > 0 ? float(px.y) / cssSize_.y : float(pixelRatio_);
  return {float(cssX) * sx, float(cssY) * sy};
}

void WebPlatform::Pause(bool on) {
  if (paused_ == on) return;
  paused_ = on;
  pending_.push_back(InputEvent::Of(on ? InputEvent::Type::Paused : InputEvent::Type::Resumed));
}

EM_BOOL WebPlatform::OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
  auto* p = static_cast<WebPlatform*>(self);
  using T = InputEvent::Type;
  // What the phone's keyboard typed before this key comes first: an Enter right after a
  // word must not end the edit before the word is in.
  p->TakeTyped();
  const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
  const Key k = MapKey(*e);
  if (k == Key::Space && !e->repeat && p->spaceDown_ != down) {
    p->spaceDown_ = down;
    if (!p->rightDown_)
      p->pending_.push_back(InputEvent::Pointer(down ? T::PointerDown : T::PointerUp, kPointerSecondary,
                                                p->mouse_.x, p->mouse_.y));
  }
  p->pending_.push_back(InputEvent::KeyEvent(down ? T::KeyDown : T::KeyUp, k, MapMods(*e), e->repeat != 0));
  const bool typed = down && !e->ctrlKey && !e->metaKey && !e->altKey && IsTyped(e->key);
  if (typed) p->pending_.push_back(InputEvent::Text(e->key));
  // The browser keeps its own full screen and developer keys, and the shortcuts the game
  // does not know; what the game takes does not also scroll the page or move the focus.
  return (k != Key::Unknown && k != Key::F11 && k != Key::F12) || typed;
}

EM_BOOL WebPlatform::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto* p = static_cast<WebPlatform*>(self);
  using T = InputEvent::Type;
  if (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button != 0 && e->button != 2) return EM_FALSE;
  // Up is heard on the whole window (a drag may end off the canvas); its position is the
  // canvas's all the same.
  double x = e->targetX, y = e->targetY;
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
    double left = 0, top = 0;
    glowcoil_web_canvas_origin(&left, &top);
    x = double(e->clientX) - left;
    y = double(e->clientY) - top;
  }
  p->mouse_ = p->ToPixels(x, y);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    p->pending_.push_back(InputEvent::Pointer(T::PointerMove, kPointerPrimary, p->mouse_.x, p->mouse_.y));
    if (p->rightDown_ || p->spaceDown_)
      p->pending_.push_back(InputEvent::Pointer(T::PointerMove, kPointerSecondary, p->mouse_.x, p->mouse_.y));
    return EM_FALSE;
  }
  const bool down = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  int id = -1;
  if (e->button == 0) id = kPointerPrimary;
  if (e->button == 2) {
    p->rightDown_ = down;
    // Space already holds pointer 1 down; the button only adds to it.
    if (!p->spaceDown_) id = kPointerSecondary;
  }
  if (id >= 0)
    p->pending_.push_back(
        InputEvent::Pointer(down ? T::PointerDown : T::PointerUp, id, p->mouse_.x, p->mouse_.y));
  return down ? EM_TRUE : EM_FALSE;  // no text selection or focus move under a press
}

EM_BOOL WebPlatform::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto* p = static_cast<WebPlatform*>(self);
  using T = InputEvent::Type;
  const T t = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? T::PointerDown
              : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? T::PointerMove
                                                   : T::PointerUp;
  for (int i = 0; i < std::min(e->numTouches, 32); ++i) {
    const EmscriptenTouchPoint& touch = e->touches[i];
    if (!touch.isChanged) continue;
    const int slot = p->touches_.Slot(touch.identifier, t == T::PointerDown);
    if (slot < 0) continue;
    if (t == T::PointerUp) p->touches_.Release(slot);
    const Vec2 at = p->ToPixels(double(touch.targetX), double(touch.targetY));
    p->pending_.push_back(InputEvent::Pointer(t, slot, at.x, at.y));
  }
  // Taken: no scrolling or zooming of the page, and no mouse events made up from the touch
  // (a made-up hover would hand the steering to the mouse).
  return EM_TRUE;
}

EM_BOOL WebPlatform::OnFocus(int type, const EmscriptenFocusEvent* e, void* self) {
  // The window hears its elements' focus changes too (the hidden input that raises a phone's
  // keyboard takes the focus from the canvas); only the window's own are the game's.
  if (std::string_view(e->nodeName) != "#window") return EM_FALSE;
  auto* p = static_cast<WebPlatform*>(self);
  p->pending_.push_back(InputEvent::Of(type == EMSCRIPTEN_EVENT_BLUR ? InputEvent::Type::FocusLost
                                                                     : InputEvent::Type::FocusGained));
  return EM_FALSE;
}

EM_BOOL WebPlatform::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  static_cast<WebPlatform*>(self)->Pause(e->hidden != 0);
  return EM_FALSE;
}

EM_BOOL WebPlatform::OnContext(int type, const void*, void* self) {
  auto* p = static_cast<WebPlatform*>(self);
  if (type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST) {
    Log::Warn("webgl: the context was lost; drawing waits for it to come back");
    p->renderer_->ContextLost();
    return EM_TRUE;  // asks the browser to give it back
  }
  emscripten_webgl_make_context_current(p->gl_);
  p->renderer_->ContextRestored();
  return EM_TRUE;
}

void WebPlatform::PollGamepads() {
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  using T = InputEvent::Type;
  const int count = std::min(emscripten_get_num_gamepads(), int(pads_.size()));
  for (int i = 0; i < int(pads_.size()); ++i) {
    Pad& pad = pads_[size_t(i)];
    EmscriptenGamepadEvent g{};
    const bool connected =
        i < count && emscripten_get_gamepad_status(i, &g) == EMSCRIPTEN_RESULT_SUCCESS && g.connected;
    if (connected && !pad.connected) Log::Info(std::string("game controller: ") + g.id);
    pad.connected = connected;
    for (size_t b = 0; b < kPadButtons.size(); ++b) {
      const int n = kPadButtons[b];
      const bool down = connected && n < g.numButtons && g.digitalButton[n];
      if (down == pad.buttons[b]) continue;
      pad.buttons[b] = down;
      InputEvent e;
      e.type = down ? T::ControllerButtonDown : T::ControllerButtonUp;
      e.button = ControllerButton(b);
      pending_.push_back(e);
    }
    const std::array<float, 4> axes = {
        connected && g.numAxes > 0 ? float(g.axis[0]) : 0.f,
        connected && g.numAxes > 1 ? float(g.axis[1]) : 0.f,
        connected && g.numButtons > 6 ? float(g.analogButton[6]) : 0.f,
        connected && g.numButtons > 7 ? float(g.analogButton[7]) : 0.f,
    };
    for (size_t a = 0; a < axes.size(); ++a) {
      const float v = Mathf::Clamp(axes[a], a < 2 ? -1.f : 0.f, 1.f);
      if (std::fabs(v - pad.axes[a]) < 0.01f && !(v == 0 && pad.axes[a] != 0)) continue;
      pad.axes[a] = v;
      InputEvent e;
      e.type = T::ControllerAxisMotion;
      e.axis = ControllerAxis(a);
      e.value = v;
      pending_.push_back(e);
    }
  }
}

}  // namespace engine
