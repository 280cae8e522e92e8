/*
 * Plays a parsed script as a state machine stepped once per game frame. Step feeds the current
 * command to Continue, which checks the scene, queues input or asks for another frame, and stage_
 * counts the frames that command has had. Queued events reach the game through the before-frame
 * hook, which also moves the wall clock, while screenshots are taken in the after-render hook.
 * Commands that need no frame run back to back within one Step. The first failure, a stop signal
 * or the end of the script leads to End, which finishes the loop and settles the result.
 */
#include "headless/UiScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "arena/SnakeObj.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/device/MainLoop.h"
#include "engine/device/Screen.h"
#include "engine/device/StopSignal.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "headless/UiLookup.h"
#include "match/DesktopSteer.h"
#include "match/JoystickPilot.h"
#include "match/RenderBody.h"
#include "match/SnakeGame.h"
#include "match/UIJoystick.h"

using engine::InputEvent;
using engine::SceneObject;

namespace {

// Simulated time is a sum of float steps; a wait of 1 s must not take a frame too many.
constexpr double kTimeEpsilon = 1e-6;

/// A text as a failure message quotes it: line breaks written as \n.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

/// The label a person reads on `o`: its own, else the first shown one below it.
engine::Text* LabelOf(const SceneObject& o) {
  // A Text on the object itself wins without a check that it is active; ExpectText passes in an
  // object already found visible. Only the search below it skips inactive labels.
  if (auto* t = o.GetComponent<engine::Text>()) return t;
  std::vector<engine::Text*> all;
  o.GetComponentsInChildren(all);
  for (engine::Text* t : all)
    if (t->gameObject()->activeInHierarchy()) return t;
  return nullptr;
}

std::string Names(const std::vector<SceneObject*>& objects) {
  std::string s;
  for (SceneObject* o : objects) s += (s.empty() ? "" : ", ") + UiLookup::ShortName(*o, objects);
  return s;
}

// Asked only before a command's first frame, once the game has quit: a script may still check the
// store after a tap that left the game, but may not tap again. A kind not listed here counts as
// needing frames, so a new check that works without them must be added.
bool NeedsFrames(UiCommand::Kind k) {
  using K = UiCommand::Kind;
  switch (k) {
    case K::ExpectVisible:
    case K::ExpectHidden:
    case K::ExpectText:
    case K::ExpectStore:
    case K::ExpectTint:
    case K::ExpectSnake:
    case K::Clock:
    case K::List:
      return false;
    default:
      return true;
  }
}

}  // namespace

UiScriptRunner::UiScriptRunner(engine::MainLoop& loop, engine::Scene& scene, FILE* out, FILE* err)
    : loop_(loop), scene_(scene), out_(out), err_(err) {
  // Both hooks hold a raw this, so the loop may be stepped only while this runner exists at the
  // same address.
  loop_.SetBeforeFrame([this](float dt) { BeforeFrame(dt); });
  loop_.SetAfterRender([this] {
    // An empty path means no shot is wanted. Clearing it after the save limits each request to a
    // single frame.
    if (shotPath_.empty()) return;
    shotSaved_ = loop_.SaveFrame(shotPath_);
    shotPath_.clear();
  });
  // From here on the wall clock follows the simulated time, so a script runs the same on
  // every machine and a headless minute is a minute for the daily features too.
  const long long now = engine::WallClock::NowMillis();
  // The reading is taken before Reset, so the frozen clock starts from the time that was being
  // shown on entry.
  engine::WallClock::Reset();
  engine::WallClock::Freeze(now);
}

int UiScriptRunner::Run(const UiScript& script) {
  Start(script);
  while (Step()) {
  }
  return code_;
}

// Resets only the progress through the script. quit_ and the wall clock totals belong to the
// running game and carry over, so a game that has quit stays quit for a following script.
void UiScriptRunner::Start(const UiScript& script) {
  script_ = &script;
  next_ = 0;
  stage_ = 0;
  started_ = ended_ = failed_ = false;
  code_ = 0;
  summary_.clear();
}

bool UiScriptRunner::Step() {
  if (!script_ || ended_) return false;
  if (!started_) {
    // The script starts on the first frame a person would see: started and drawn.
    started_ = true;
    // This frame belongs to no command, so the first command begins on the second Step.
    Frame();
    return true;
  }
  // Goes on until a command wants a frame. For "tap A", "expect-visible B", "wait 1": the second
  // Step queues the tap and runs a frame; the third finds the tap done, checks B at once, sets the
  // wait's end and runs the next frame.
  while (next_ < script_->commands.size()) {
    const UiCommand& c = script_->commands[next_];
    std::string why;
    const Status status = Continue(c, &why);
    if (status == Status::NextFrame) {
      // The result of Frame is not needed here: a quit is kept in quit_, and the next Continue
      // decides what it means for this command. stage_ rises after the frame, so a command sees 0
      // only on its first call.
      Frame();
      ++stage_;
      return true;
    }
    if (status == Status::Failed) {
      if (engine::StopSignal::Raised()) break;  // stopped from outside: not the script's failure
      summary_ = script_->file + ":" + std::to_string(c.line) + ": " + c.source + ": " + why;
      std::fprintf(err_, "%s\n", summary_.c_str());
      failed_ = true;
      break;
    }
    ++next_;
    stage_ = 0;
  }
  End();
  return false;
}

// Finish runs after a failure too, so the store is flushed either way. Its code stands unless a
// command failed, and a stop signal takes precedence over that failure.
void UiScriptRunner::End() {
  ended_ = true;
  code_ = loop_.Finish();
  if (engine::StopSignal::Raised()) {
    summary_ = "stopped by a signal";
    return;
  }
  if (failed_) {
    code_ = kFailed;
    return;
  }
  summary_ = "script " + script_->file + ": " + std::to_string(script_->commands.size()) + " commands passed";
  engine::Log::Info(summary_);
}

bool UiScriptRunner::Frame() {
  // Once the loop has reported its end, it is not stepped again; later calls return false at once.
  if (!quit_ && !loop_.Step()) quit_ = true;
  return !quit_;
}

void UiScriptRunner::BeforeFrame(float dt) {
  std::vector<InputEvent> events;
  // Swapping empties the queue before anything is dispatched, so an event queued by a handler
  // waits for the next frame instead of changing the list being walked.
  events.swap(pending_);
  for (const InputEvent& e : events) engine::Input::Dispatch(e);
  wallSeconds_ += double(dt);
  // Rounds the running total, not each delta, so errors do not pile up. Three frames of 1/60 s
  // give totals of 17, 33 and 50 ms, hence moves of 17, 16 and 17; rounding each delta alone would
  // give 51.
  const long long ms = std::llround(wallSeconds_ * 1000);
  engine::WallClock::Advance(ms - wallMovedMs_);
  wallMovedMs_ = ms;
}

UiScriptRunner::Status UiScriptRunner::Continue(const UiCommand& c, std::string* why) {
  using K = UiCommand::Kind;
  // Tested only at stage 0. A command already under way judges a quit itself, since for a tap it
  // is success and for a wait it is failure.
  if (stage_ == 0 && quit_ && NeedsFrames(c.kind)) {
    *why = "the game has quit";
    return Status::Failed;
  }
  auto quitDuring = [&] {
    *why = "the game quit during the command";
    return Status::Failed;
  };
  auto passed = [&](bool ok) { return ok ? Status::Done : Status::Failed; };
  switch (c.kind) {
    case K::Tap:
    case K::TapIfVisible:
      // A tap that ends the game (leaving it) has done what it should.
      return stage_ == 0 ? Tap(c, why) : Status::Done;
    case K::Type:
      return Type(c, why);
    case K::KeyBack:
      // The second call comes after the frame that delivered the key. Unlike a tap, a back key
      // that ends the game counts as failed.
      if (stage_ > 0) return quit_ ? quitDuring() : Status::Done;
      pending_.push_back(InputEvent::KeyEvent(InputEvent::Type::KeyDown, engine::Key::Back));
      pending_.push_back(InputEvent::KeyEvent(InputEvent::Type::KeyUp, engine::Key::Back));
      return Status::NextFrame;
    case K::Wait:
      // The end is fixed on the first call, and later calls only compare against it. If the steps
      // of a 1 s wait sum to 0.9999999, the epsilon carries them past the end and no extra frame
      // runs. "wait 0" passes without a frame.
      if (stage_ == 0) until_ = loop_.simulatedSeconds() + c.number;
      if (quit_) return quitDuring();
      return loop_.simulatedSeconds() + kTimeEpsilon < until_ ? Status::NextFrame : Status::Done;
    case K::WaitFor:
      return WaitFor(c, why);
    case K::Steer:
    case K::Sprint:
    case K::Autopilot:
      return passed(Steer(c, why));
    case K::ExpectVisible: {
      bool visible = false;
      if (!AnyVisible(c.name, &visible, why)) return Status::Failed;
      if (!visible) {
        // AnyVisible returned true, so at least one object matches and front() is valid. With
        // several hidden matches, only the first one's reason is given.
        const std::vector<SceneObject*> all = UiLookup::Find(scene_, c.name);
        *why = "not visible: " + UiLookup::WhyHidden(*all.front());
      }
      return passed(visible);
    }
    case K::ExpectHidden: {
      bool visible = false;
      // A name that matches nothing fails here as well, so a misspelt name cannot pass as hidden.
      if (!AnyVisible(c.name, &visible, why)) return Status::Failed;
      if (visible) *why = "visible";
      return passed(!visible);
    }
    case K::ExpectText:
      return passed(ExpectText(c, why));
    case K::ExpectStore: {
      std::string found;
      if (c.store.Matches(engine::Prefs::Store().Read(c.name), &found)) return Status::Done;
      *why = "the store holds " + found;
      return Status::Failed;
    }
    case K::ExpectTint:
    case K::ExpectSnake:
      return passed(ExpectTint(c, why));
    case K::Clock:
      // 1.5 hours become 5,400,000 ms, and negative hours move the clock back. The shift is not
      // entered in wallMovedMs_, so BeforeFrame keeps adding its deltas on top and never undoes
      // it.
      engine::WallClock::Advance(std::llround(c.number * 3600 * 1000));
      return Status::Done;
    case K::Shot:
      // Only arms the after-render hook, which saves the picture during the coming frame.
      // shotSaved_ is cleared first so that an earlier shot's success cannot be taken for this
      // one's.
      if (stage_ == 0) {
        shotPath_ = c.name;
        shotSaved_ = false;
        return Status::NextFrame;
      }
      // A quit in that same frame does no harm if the picture was already saved.
      if (quit_ && !shotSaved_) return quitDuring();
      if (!shotSaved_) *why = "cannot save the frame to " + c.name + " (see the log)";
      return passed(shotSaved_);
    case K::List:
      List();
      return Status::Done;
  }
  // Every kind has its case above; this satisfies the return type.
  return Status::Failed;
}

// Takes two frames: stage 0 taps the field to focus it, stage 1 queues all the keys for one frame,
// and stage 2 reports success.
UiScriptRunner::Status UiScriptRunner::Type(const UiCommand& c, std::string* why) {
  if (stage_ == 0) return Tap(c, why);
  if (quit_) {
    *why = "the game quit during the command";
    return Status::Failed;
  }
  if (stage_ > 1) return Status::Done;
  // Takes whichever field has the focus after the tap; it is not compared with the object tapped.
  engine::InputField* field = engine::InputField::focused();
  if (!field) {
    *why = c.name + " is not a text field";
    return Status::Failed;
  }
  // As a player does it: the old text erased, the new one typed, Enter.
  auto key = [&](engine::Key k) {
    pending_.push_back(InputEvent::KeyEvent(InputEvent::Type::KeyDown, k));
    pending_.push_back(InputEvent::KeyEvent(InputEvent::Type::KeyUp, k));
  };
  // One Backspace per character, not per byte: an "é" stored as two UTF-8 bytes needs one press.
  for (int n = engine::InputField::CountCodePoints(field->text()); n > 0; --n) key(engine::Key::Backspace);
  for (size_t at = 0; at < c.text.size();) {
    const InputEvent e = InputEvent::Text(c.text.c_str() + at);
    pending_.push_back(e);
    // Advances by the bytes the event really carried, so a text too long for one event continues
    // in the next.
    at += std::strlen(e.text);
  }
  key(engine::Key::Enter);
  return Status::NextFrame;
}

UiScriptRunner::Status UiScriptRunner::Tap(const UiCommand& c, std::string* why) {
  const std::vector<SceneObject*> all = UiLookup::Find(scene_, c.name);
  // Only tappable matches are counted, so a button and a plain label sharing a name are not
  // ambiguous. The wider lists serve just to explain why nothing could be tapped.
  std::vector<SceneObject*> targets;
  for (SceneObject* o : all)
    if (UiLookup::IsTappable(*o)) targets.push_back(o);
  if (targets.empty()) {
    std::vector<SceneObject*> visible;
    for (SceneObject* o : all)
      if (UiLookup::IsVisible(*o)) visible.push_back(o);
    // Optional taps are for what may not have opened; something open that cannot be
    // tapped is still a fault of the script or the screen.
    if (visible.empty() && c.kind == UiCommand::Kind::TapIfVisible) return Status::Done;
    if (all.empty())
      *why = "no object is named " + c.name;
    else if (visible.empty())
      *why = "not visible: " + UiLookup::WhyHidden(*all.front());
    else if (std::none_of(visible.begin(), visible.end(),
                          [](SceneObject* o) { return UiLookup::IsTapTarget(*o); }))
      *why = c.name + " is not a button or toggle";
    else
      *why = c.name + " is not interactable";
    return Status::Failed;
  }
  if (targets.size() > 1) {
    *why = "names " + std::to_string(targets.size()) + " visible buttons: " + Names(targets) +
           " (name one as DIALOG/NAME)";
    return Status::Failed;
  }
  SceneObject* target = targets.front();
  auto* rt = target->GetComponent<engine::RectTransform>();
  engine::EventSystem* events = engine::EventSystem::current();
  if (!rt || !events) {
    *why = rt ? "the scene has no event system" : c.name + " is not a UI object";
    return Status::Failed;
  }
  const engine::Vec2 at = rt->ScreenCenter();
  char where[64];
  std::snprintf(where, sizeof where, " at (%.0f, %.0f)", double(at.x), double(at.y));
  // The far edges are outside: on a screen 1280 wide, x = 1279 passes and 1280 fails.
  if (at.x < 0 || at.y < 0 || at.x >= float(engine::Screen::width) || at.y >= float(engine::Screen::height)) {
    *why = "off the screen" + std::string(where);
    return Status::Failed;
  }
  // Asks the event system who would receive a click at that point before queuing anything, so a
  // covered button fails with the name of what covers it instead of pressing the wrong object.
  if (events->ClickTargetAt(at) != target) {
    SceneObject* over = events->Raycast(at);
    *why = over ? "covered by " + UiLookup::PathOf(*over) + where : "does not take taps" + std::string(where);
    return Status::Failed;
  }
  pending_.push_back(InputEvent::Pointer(InputEvent::Type::PointerDown, engine::kPointerPrimary, at.x, at.y));
  pending_.push_back(InputEvent::Pointer(InputEvent::Type::PointerUp, engine::kPointerPrimary, at.x, at.y));
  return Status::NextFrame;
}

UiScriptRunner::Status UiScriptRunner::WaitFor(const UiCommand& c, std::string* why) {
  if (stage_ == 0) until_ = loop_.simulatedSeconds() + c.number;
  if (quit_) {
    *why = "the game quit during the command";
    return Status::Failed;
  }
  // Visibility is tested before the deadline, so an object that appears on the very last frame
  // still passes. With 0 seconds, there is one look and no frame.
  bool visible = false;
  std::string none;  // a dialog made on its first showing has no object yet: wait for it
  AnyVisible(c.name, &visible, &none);
  if (visible) return Status::Done;
  if (loop_.simulatedSeconds() + kTimeEpsilon >= until_) {
    char s[96];
    std::snprintf(s, sizeof s, "not visible after %g s", c.number);
    *why = s;
    const std::vector<SceneObject*> all = UiLookup::Find(scene_, c.name);
    *why += all.empty() ? ": no object is named " + c.name : ": " + UiLookup::WhyHidden(*all.front());
    return Status::Failed;
  }
  return Status::NextFrame;
}

bool UiScriptRunner::ExpectText(const UiCommand& c, std::string* why) {
  SceneObject* o = OneVisible(c.name, why);
  if (!o) return false;
  engine::Text* label = LabelOf(*o);
  if (!label) {
    *why = c.name + " shows no text";
    return false;
  }
  // The match is exact, including case and line breaks, unlike the matching of object names.
  if (label->text() == c.text) return true;
  *why = "found " + Quoted(label->text());
  return false;
}

bool UiScriptRunner::ExpectTint(const UiCommand& c, std::string* why) {
  engine::Color found;
  if (c.kind == UiCommand::Kind::ExpectSnake) {
    // The player's segment as the arena draws it (0 is the head).
    SnakeGame* game = SnakeGame::Ins();
    SnakeObj* self = game ? game->character : nullptr;
    const size_t i = size_t(c.number);
    auto* view =
        self && i < self->bodies.size() ? dynamic_cast<RenderBody*>(self->bodies[i].render) : nullptr;
    // One test covers no running game, no snake, an index past the tail and a segment without a
    // drawn body.
    if (!view || !view->render) {
      *why = "the player's snake has no segment " + std::to_string(i) + " in view";
      return false;
    }
    found = view->render->color;
  } else {
    SceneObject* o = OneVisible(c.name, why);
    if (!o) return false;
    // Looks only at the object itself, not below it as LabelOf does, and prefers the UI image over
    // a sprite.
    if (auto* img = o->GetComponent<engine::UiImage>())
      found = img->color;
    else if (auto* sprite = o->GetComponent<engine::SpriteRenderer>())
      found = sprite->color;
    else {
      *why = c.name + " shows no picture";
      return false;
    }
  }
  const engine::Color want = engine::Color::Hex(c.rgb);
  // Allows one step of an 8-bit channel for rounding: against a wanted 128, 129 passes and 130
  // fails. Alpha is not compared.
  auto near = [](float a, float b) { return std::fabs(a - b) < 1.5f / 255; };
  if (near(found.r, want.r) && near(found.g, want.g) && near(found.b, want.b)) return true;
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X", int(std::lround(found.r * 255)),
                int(std::lround(found.g * 255)), int(std::lround(found.b * 255)));
  *why = std::string("found ") + hex;
  return false;
}

// Runs no frame itself, so a script needs a command such as wait afterwards for the game to move
// on with the new setting.
bool UiScriptRunner::Steer(const UiCommand& c, std::string* why) {
  SnakeGame* game = SnakeGame::Ins();
  UIJoystick* joystick = game ? game->joystick : nullptr;
  if (!joystick) {
    *why = "there is no match to steer";
    return false;
  }
  if (auto* desktop = game->gameObject()->GetComponent<DesktopSteer>()) desktop->ReleaseMouse();
  switch (c.kind) {
    case UiCommand::Kind::Steer: {
      // Heading a points along (sin a, -cos a): 0 down the screen, 90 right, 180 up.
      if (joystick->JoystickExecuted) joystick->JoystickExecuted(engine::Mathf::HeadingDir(float(c.number)));
      return true;
    }
    case UiCommand::Kind::Sprint:
      if (joystick->pilot) joystick->pilot->ChangeSpeed(c.on ? 2 : 1);
      return true;
    default:
      // Continue sends only three kinds here, so what remains is autopilot.
      if (!autopilot) {
        *why = "this game has no autopilot";
        return false;
      }
      autopilot(c.on);
      return true;
  }
}

void UiScriptRunner::List() {
  const std::vector<SceneObject*> tappable = UiLookup::Tappables(scene_);
  for (SceneObject* o : tappable) std::fprintf(out_, "%s\n", UiLookup::ShortName(*o, tappable).c_str());
  std::fflush(out_);
}

// Returns whether the name exists, not whether it is visible. *why is written only when nothing
// matches; for hidden objects the caller words the reason.
bool UiScriptRunner::AnyVisible(const std::string& name, bool* visible, std::string* why) {
  const std::vector<SceneObject*> all = UiLookup::Find(scene_, name);
  *visible = std::any_of(all.begin(), all.end(), [](SceneObject* o) { return UiLookup::IsVisible(*o); });
  if (all.empty()) *why = "no object is named " + name;
  return !all.empty();
}

SceneObject* UiScriptRunner::OneVisible(const std::string& name, std::string* why) {
  const std::vector<SceneObject*> all = UiLookup::Find(scene_, name);
  std::vector<SceneObject*> visible;
  for (SceneObject* o : all)
    if (UiLookup::IsVisible(*o)) visible.push_back(o);
  // Hidden namesakes do not count: one shown object among three matches is accepted, while two
  // shown ones are refused as ambiguous.
  if (visible.size() == 1) return visible.front();
  if (all.empty())
    *why = "no object is named " + name;
  else if (visible.empty())
    *why = "not visible: " + UiLookup::WhyHidden(*all.front());
  else
    *why = "names " + std::to_string(visible.size()) + " visible objects: " + Names(visible) +
           " (name one as DIALOG/NAME)";
  return nullptr;
}
