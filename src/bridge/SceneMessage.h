#pragma once
// Calls from outside the game into a scene object by the object's name and a method name,
// with one text argument: how the device SDK reports results back to the bridge.

#include <string>
#include <string_view>

namespace KestrelPlatBridge {

/// A component that accepts named method calls with a text argument.
class MessageTarget {
 public:
  virtual ~MessageTarget() = default;
  /// Runs the method named `method` with `arg`; false when it has no such method.
  virtual bool OnMessage(std::string_view method, const std::string& arg) = 0;
};

class SceneMessage {
 public:
  /// Finds the scene object named `objectName` in the running scene (depth first from the
  /// roots) and calls `method` on each of its MessageTarget components. A missing object or
  /// a method no component has is logged; false then.
  static bool Send(const std::string& objectName, std::string_view method, const std::string& arg);
};

}  // namespace KestrelPlatBridge
