#pragma once
// The full-screen fade between views (home, theme screen, match): the curtain fades in,
// the old view is swapped for the new one while the screen is covered, and the curtain
// fades out again. It runs on real time, whatever the time scale.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UiImage;
}

class UITransition : public engine::Component {
 public:
  /// The full-screen curtain.
  engine::Handle<engine::UiImage> image;

  /// The share of each fade's time kept with the player's reduced-motion option on.
  static constexpr float kReducedMotionShare = 0.4f;

  /// Shows the transition and fades the curtain in over `duration` seconds; after a further
  /// third of `duration` calls `onHide`, then `onShow`; fades out over `duration`, hides the
  /// transition and calls `onOver` (when given). With reduced motion every step takes
  /// kReducedMotionShare of its time.
  void Show(std::function<void()> onHide, std::function<void()> onShow, std::function<void()> onOver,
            float duration);
};
