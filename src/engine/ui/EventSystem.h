#pragma once
// Routes input to the UI. A pointer's down goes to the topmost raycast target under it
// (later siblings and later canvases on top; inactive objects and groups that do not block
// raycasts are passed through), bubbling up to the first object with a down handler. Its
// drags and its up go to the objects resolved at the down, whatever is under the pointer
// then; a click needs the up over the same click handler that got the down. Each pointer id
// is tracked on its own, so two fingers press two buttons independently. Pointers that go
// down over no UI target belong to the fallback listener until they are lifted (steering).
// Escape and the back key raise the class-wide back event.

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Scene;
class SceneObject;
class Canvas;
struct InputEvent;

class EventSystem {
 public:
  /// What happened to a pointer handed to the fallback.
  enum class Phase { Down, Move, Up };
  /// Receives pointers that did not go down over the UI.
  using Fallback = std::function<void(Phase, PointerEventData&)>;

  /// Works on the canvases of `scene`; becomes `current()` and subscribes to Input at the
  /// front, so taps on the UI are taken before the steering sees them.
  explicit EventSystem(Scene& scene);
  /// Unsubscribes from Input.
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  /// The event system made last (null when none lives).
  static EventSystem* current() { return current_; }

  /// Takes one input event: pointers, Escape/Back, text and editing keys for the focused
  /// input field. Called for every event Input dispatches (the input phase of the frame).
  /// True when the UI consumed it: pointers the UI owns, the back key, keys and text for a
  /// focused field. Pointers off the UI go to the fallback and stay unconsumed.
  bool Feed(const InputEvent& e);
  /// Each returns whether the pointer belongs to the UI (false: the fallback took it).
  bool PointerDown(int pointerId, Vec2 pixel);
  bool PointerMove(int pointerId, Vec2 pixel);
  bool PointerUp(int pointerId, Vec2 pixel);
  /// Raises the back event.
  void Back();

  /// The object of the topmost raycast target under a window pixel, or null.
  SceneObject* Raycast(Vec2 pixel);
  /// The object whose click handler a tap at this pixel reaches (the raycast hit or the
  /// nearest object above it with one), or null.
  SceneObject* ClickTargetAt(Vec2 pixel);
  /// Whether this pointer is down and was taken by the UI (not the fallback).
  bool IsPointerOverUi(int pointerId) const;
  /// Installs the one listener of pointers off the UI (the steering); empty removes it.
  void SetFallback(Fallback fn) { fallback_ = std::move(fn); }

  /// Subscribes to the back key; returns an id for RemoveBackListener. Class-wide: the
  /// screen code subscribes once, whichever event system is feeding.
  static int AddBackListener(std::function<void()> fn);
  /// Ends a subscription made with AddBackListener.
  static void RemoveBackListener(int id);

 private:
  struct Pointer {
    int id = -1;  ///< -1: slot free
    Vec2 position, pressPosition;
    bool fallback = false;
    Handle<SceneObject> press, drag, click;
  };
  Pointer* Find(int pointerId);
  Pointer* Acquire(int pointerId);
  PointerEventData MakeData(const Pointer& p, Vec2 delta, const Canvas* canvas) const;
  const Canvas* Pick(Vec2 pixel, SceneObject** hit);

  Scene& scene_;
  int inputSubscription_ = 0;
  std::array<Pointer, 10> pointers_{};
  Fallback fallback_;
  std::vector<Canvas*> canvases_;  ///< reused between picks

  struct BackListener {
    int id;
    std::function<void()> fn;
  };
  static inline std::vector<BackListener> backListeners_;
  static inline int nextBackId_ = 1;
  static inline EventSystem* current_ = nullptr;
};

}  // namespace engine
