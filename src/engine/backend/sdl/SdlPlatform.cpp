/*
 * Opens the SDL window and renderer and feeds the engine's event queue. PollEvent pulls SDL events
 * through Translate, which may append none, one or two InputEvents to pending_, and hands them out
 * from the front one at a time. The mouse's right button and Space share one pointer, so their two
 * flags together decide when it goes down and up. Minimising and going to the background likewise
 * share one paused state. The destructor takes things down in the reverse order of their
 * dependence, audio first.
 */
#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/device/WindowPlatform.h"

// The leak checker of sanitizer builds reports a few blocks that the X11 and OpenGL driver
// stack allocates when the window opens; their stacks cannot be unwound past the sanitizer
// runtime, so they are matched by that frame. Ordinary builds never call this.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the leak sanitizer looks for
extern "C" const char* __lsan_default_suppressions() { return "leak:libasan.so\nleak:libubsan.so\n"; }

namespace engine {

namespace {

// Works on keycodes, which follow the user's keyboard layout, not on physical key positions. A key
// outside the table becomes Key::Unknown and is still queued by Translate, unlike unmapped
// controller buttons and axes, which are dropped.
Key MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_w:
      return Key::W;
    case SDLK_a:
      return Key::A;
    case SDLK_s:
      return Key::S;
    case SDLK_d:
      return Key::D;
    case SDLK_c:
      return Key::C;
    case SDLK_v:
      return Key::V;
    case SDLK_x:
      return Key::X;
    case SDLK_F10:
      return Key::F10;
    case SDLK_F11:
      return Key::F11;
    case SDLK_F12:
      return Key::F12;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_LCTRL:
      return Key::LeftCtrl;
    default:
      return Key::Unknown;
  }
}

// SDL's KMOD_SHIFT, KMOD_CTRL and KMOD_ALT each cover the left and the right key, so either side
// sets the flag.
uint8_t MapMods(Uint16 m) {
  return uint8_t(((m & KMOD_SHIFT) ? kModShift : 0) | ((m & KMOD_CTRL) ? kModCtrl : 0) |
                 ((m & KMOD_ALT) ? kModAlt : 0));
}

// On false, `out` is left untouched and Translate drops the event.
bool MapButton(Uint8 b, ControllerButton* out) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
      *out = ControllerButton::A;
      return true;
    case SDL_CONTROLLER_BUTTON_B:
      *out = ControllerButton::B;
      return true;
    case SDL_CONTROLLER_BUTTON_X:
      *out = ControllerButton::X;
      return true;
    case SDL_CONTROLLER_BUTTON_Y:
      *out = ControllerButton::Y;
      return true;
    case SDL_CONTROLLER_BUTTON_BACK:
      *out = ControllerButton::Back;
      return true;
    case SDL_CONTROLLER_BUTTON_START:
      *out = ControllerButton::Start;
      return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      *out = ControllerButton::LeftShoulder;
      return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      *out = ControllerButton::RightShoulder;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      *out = ControllerButton::DpadUp;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      *out = ControllerButton::DpadDown;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      *out = ControllerButton::DpadLeft;
      return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      *out = ControllerButton::DpadRight;
      return true;
    default:
      return false;
  }
}

// Follows the same contract as MapButton; the right stick is among the axes that give false.
bool MapAxis(Uint8 a, ControllerAxis* out) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      *out = ControllerAxis::LeftX;
      return true;
    case SDL_CONTROLLER_AXIS_LEFTY:
      *out = ControllerAxis::LeftY;
      return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      *out = ControllerAxis::TriggerLeft;
      return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      *out = ControllerAxis::TriggerRight;
      return true;
    default:
      return false;
  }
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(Vec2i size) {
  // Touches are handled as fingers; SDL must not also turn them into mouse clicks or the
  // mouse into touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SDL reads this hint when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // SIGTERM and SIGINT are the engine's (StopSignal): SDL's own handlers would only queue a
  // quit event, which nobody reads while a load holds the loop up.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Error(std::string("cannot start SDL: ") + SDL_GetError());
    return nullptr;
  }
  // From here on an early return destroys the half-built platform, and the destructor copes with
  // whichever members are still null. The constructor is private, which rules out
  // std::make_unique.
  std::unique_ptr<SdlPlatform> p(new SdlPlatform());
  p->window_ = SDL_CreateWindow("Glowcoil", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_RESIZABLE);
  if (!p->window_) {
    Log::Error(std::string("cannot open the window: ") + SDL_GetError());
    return nullptr;
  }
  p->sdlRenderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!p->sdlRenderer_) {
    Log::Warn(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    p->sdlRenderer_ = SDL_CreateRenderer(p->window_, -1, SDL_RENDERER_SOFTWARE);
    p->software_ = true;
  }
  if (!p->sdlRenderer_) {
    Log::Error(std::string("cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(p->sdlRenderer_, &info) == 0) Log::Info(std::string("renderer: ") + info.name);
  p->renderer_ = std::make_unique<SdlRenderer>(p->sdlRenderer_);
  return p;
}

SdlPlatform::~SdlPlatform() {
  audio_.Close();  // before SDL goes away under the callback
  // The wrapper was built on sdlRenderer_, so it must go before that renderer is destroyed; the
  // window follows its renderer for the same reason.
  renderer_.reset();
  for (auto* c : controllers_) SDL_GameControllerClose(c);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

// Dividing the counter by its frequency gives seconds from an arbitrary start, so differences
// between two readings are what carry meaning.
double SdlPlatform::NowSeconds() const {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

void SdlPlatform::ToggleFullscreen() {
  // The current state is read from SDL instead of being kept in a flag here, so it cannot drift
  // from the window's real state.
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::string SdlPlatform::GetClipboard() {
  char* t = SDL_GetClipboardText();
  std::string s = t ? t : "";
  // SDL allocates the text and the caller must release it, after the copy into `s` has been made.
  SDL_free(t);
  return s;
}

void SdlPlatform::SetClipboard(const std::string& utf8) { SDL_SetClipboardText(utf8.c_str()); }

void SdlPlatform::SetNeverSleep(bool on) {
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlPlatform::ShowError(const std::string& title, const std::string& text) {
  // The base class reports first because the message box blocks until the user dismisses it.
  Platform::ShowError(title, text);
  ShowErrorBox(title, text, window_);
}

bool SdlPlatform::ShowErrorBox(const std::string& title, const std::string& text, SDL_Window* parent) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), parent) == 0) return true;
  Log::Error(std::string("cannot show a message box: ") + SDL_GetError());
  return false;
}

void SdlPlatform::Pause(bool on) {
  // Swallows repeats: an app that is minimised and then sent to the background queues one Paused,
  // and the first of the two return events queues the one Resumed.
  if (paused_ == on) return;
  paused_ = on;
  pending_.push_back(InputEvent::Of(on ? InputEvent::Type::Paused : InputEvent::Type::Resumed));
}

bool SdlPlatform::PollEvent(InputEvent* out) {
  // SDL is asked for more once earlier results are used up, and the loop goes on past events that
  // translate to nothing. False therefore means that both queues are empty.
  SDL_Event ev;
  while (pending_.empty() && SDL_PollEvent(&ev)) Translate(ev);
  if (pending_.empty()) return false;
  *out = pending_.front();
  pending_.pop_front();
  return true;
}

void SdlPlatform::Translate(const SDL_Event& ev) {
  using T = InputEvent::Type;
  switch (ev.type) {
    case SDL_QUIT:
      // A default-constructed InputEvent is what stands for quit here.
      pending_.push_back(InputEvent{});
      break;
    case SDL_WINDOWEVENT:
      // SIZE_CHANGED also fires when the program itself changes the size, as a fullscreen toggle
      // does. The size queued is the renderer's output size, not the one carried by the event.
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Vec2i s = renderer_->OutputSize();
        pending_.push_back(InputEvent::Resized(s.x, s.y));
      }
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) pending_.push_back(InputEvent::Of(T::FocusGained));
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pending_.push_back(InputEvent::Of(T::FocusLost));
      if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) Pause(true);
      if (ev.window.event == SDL_WINDOWEVENT_RESTORED) Pause(false);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Pause(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Pause(false);
      break;
    case SDL_MOUSEMOTION:
      // Drops mouse events that SDL makes from touches; the finger cases below already report
      // those.
      if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = {float(ev.motion.x), float(ev.motion.y)};
      pending_.push_back(InputEvent::Pointer(T::PointerMove, kPointerPrimary, mouse_.x, mouse_.y));
      // While the secondary pointer is held, by either the button or Space, it moves along with
      // the primary one.
      if (rightDown_ || spaceDown_)
        pending_.push_back(InputEvent::Pointer(T::PointerMove, kPointerSecondary, mouse_.x, mouse_.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (ev.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = ev.type == SDL_MOUSEBUTTONDOWN;
      mouse_ = {float(ev.button.x), float(ev.button.y)};
      int id = -1;
      if (ev.button.button == SDL_BUTTON_LEFT) id = kPointerPrimary;
      if (ev.button.button == SDL_BUTTON_RIGHT) {
        // Recorded even when no event is sent, because the release of Space looks at it. Example:
        // Space down sends the pointer down, right down sends nothing, Space up sends nothing as
        // the button still holds, and right up sends the pointer up.
        rightDown_ = down;
        // Space already holds pointer 1 down; the button only adds to it.
        if (!spaceDown_) id = kPointerSecondary;
      }
      // Other mouse buttons leave `id` at -1 and queue nothing, though the mouse position above is
      // still updated.
      if (id >= 0)
        pending_.push_back(InputEvent::Pointer(down ? T::PointerDown : T::PointerUp, id, mouse_.x, mouse_.y));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The second argument is true just for a finger going down. A negative slot means the finger
      // has no pointer id, and its event is dropped.
      int slot = fingers_.Slot(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
      if (slot < 0) break;
      Vec2i px = renderer_->OutputSize();
      // Finger positions are 0..1 of the window; pointers are in drawable pixels.
      float x = ev.tfinger.x * float(px.x), y = ev.tfinger.y * float(px.y);
      T t = ev.type == SDL_FINGERDOWN ? T::PointerDown
            : ev.type == SDL_FINGERUP ? T::PointerUp
                                      : T::PointerMove;
      // The slot is freed for the next finger, while this event still carries its number.
      if (t == T::PointerUp) fingers_.Release(slot);
      pending_.push_back(InputEvent::Pointer(t, slot, x, y));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = ev.type == SDL_KEYDOWN;
      Key k = MapKey(ev.key.keysym.sym);
      // Repeats are ignored, or holding F11 would flip the window back and forth. The key event
      // itself is still queued below.
      if (down && k == Key::F11 && !ev.key.repeat) ToggleFullscreen();
      // Acts on a real change of Space alone, and sends a pointer event if the right button is not
      // already holding that pointer. It uses the last known mouse position, since key events
      // carry none.
      if (k == Key::Space && !ev.key.repeat && spaceDown_ != down) {
        spaceDown_ = down;
        if (!rightDown_)
          pending_.push_back(InputEvent::Pointer(down ? T::PointerDown : T::PointerUp, kPointerSecondary,
                                                 mouse_.x, mouse_.y));
      }
      // Every key event is passed on, Space and repeats included, with the repeat flag set so that
      // the receiver can tell them apart.
      pending_.push_back(InputEvent::KeyEvent(down ? T::KeyDown : T::KeyUp, k, MapMods(ev.key.keysym.mod),
                                              ev.key.repeat != 0));
      break;
    }
    case SDL_TEXTINPUT:
      pending_.push_back(InputEvent::Text(ev.text.text));
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // In this event `which` is a device index, good for opening the controller; in the removal
      // event it is an instance id. SDL also sends this event for controllers that were plugged in
      // before the start.
      if (SDL_GameController* c = SDL_GameControllerOpen(ev.cdevice.which)) {
        controllers_.push_back(c);
        Log::Info(std::string("game controller: ") +
                  (SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "?"));
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      for (auto it = controllers_.begin(); it != controllers_.end(); ++it) {
        // Compares instance ids, which stay with a controller while it is connected, whereas
        // device indices shift as others come and go.
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == ev.cdevice.which) {
          SDL_GameControllerClose(*it);
          controllers_.erase(it);
          // The erase invalidates the iterator, so the loop must end here.
          break;
        }
      }
      break;
    case SDL_CONTROLLERAXISMOTION: {
      InputEvent e;
      e.type = T::ControllerAxisMotion;
      if (!MapAxis(ev.caxis.axis, &e.axis)) break;
      // SDL's range is -32768 to 32767, so full negative travel divides to just below -1 and the
      // clamp brings it back. A raw 16384 gives about 0.5.
      e.value = Mathf::Clamp(float(ev.caxis.value) / 32767.f, -1.f, 1.f);
      pending_.push_back(e);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      InputEvent e;
      e.type = ev.type == SDL_CONTROLLERBUTTONDOWN ? T::ControllerButtonDown : T::ControllerButtonUp;
      // Buttons without an engine counterpart queue nothing.
      if (!MapButton(ev.cbutton.button, &e.button)) break;
      pending_.push_back(e);
      break;
    }
    default:
      break;
  }
}

std::unique_ptr<Platform> CreateWindowPlatform(Vec2i size) { return SdlPlatform::Create(size); }

// Passes no parent window, so it can be called before a platform exists or after Create has
// failed.
bool ShowErrorBox(const std::string& title, const std::string& text) {
  return SdlPlatform::ShowErrorBox(title, text);
}

}  // namespace engine
