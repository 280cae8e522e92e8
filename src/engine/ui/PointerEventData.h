#pragma once
// What a pointer handler receives, and the handler interfaces a component implements to
// receive pointer events from the EventSystem.

#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class Canvas;

struct PointerEventData {
  /// 0: the mouse's left button or the first finger; 1: the second finger, the right button
  /// or Space; further fingers count on.
  int pointerId = 0;
  /// Window pixels, origin top-left, y down.
  Vec2 position;
  /// The same point in the units of `canvas` (origin at the window centre, y up).
  Vec2 referencePosition;
  /// Movement since the last event of this pointer, in window pixels.
  Vec2 delta;
  /// Where the pointer went down, in window pixels.
  Vec2 pressPosition;
  /// The root canvas the event was picked on (null for the fallback listener).
  const Canvas* canvas = nullptr;
  /// The object that received the down of this pointer (valid during the call only).
  SceneObject* pointerPress = nullptr;
};

/// A pointer went down on this object (or on a child without its own down handler).
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};

/// The pointer that went down on this object moved.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};

/// The pointer that went down on this object was lifted (wherever it is now).
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};

/// The pointer went down and up again on this object.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};

}  // namespace engine
