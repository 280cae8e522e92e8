#pragma once
// Easing curves for tweens. The facility's default is OutQuad.

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
};

/// The eased value of t in 0..1 (back and elastic curves overshoot outside 0..1).
float Evaluate(Ease ease, float t);

}  // namespace engine
