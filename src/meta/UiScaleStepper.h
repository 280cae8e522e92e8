#pragma once
// The UI scale row of the settings: a smaller and a larger button either side of the scale
// in percent. A step stores the scale at once (Preference); every canvas takes it on the
// next frame, as far as its pieces fit the window.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class UiScaleStepper : public engine::Component {
 public:
  engine::Handle<engine::Text> value;  ///< "100 %"
  engine::Handle<engine::Button> smaller, larger;

  /// Shows the stored scale when the row is first drawn and whenever it comes into view
  /// again (the dialog opens).
  void Start() override { Refresh(); }
  void OnEnable() override { Refresh(); }
  /// Stores the scale `steps` steps of Preference::kUiScaleStep away, kept in its range.
  void Step(int steps);
  /// The stored scale in `value`; a button at its end of the range cannot be pressed.
  void Refresh();
};
