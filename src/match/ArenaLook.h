#pragma once
// How the arena is drawn for the player's eyes. The colour-blind-safe look tells the pieces
// apart by outline, shape and lightness as well as by colour: a white rim round the
// player's snake, a near-black one round every other snake (whose colours are lifted toward
// white to stand off it), a white frame round power-up
// bottles (the battle zone is hatched and its next edge dashed in every look). Views read
// the flag when they are dressed; the store is read only when it is refreshed, at match
// start and when the settings change it.

#include "engine/core/Math.h"

class ArenaLook {
 public:
  /// Whether the colour-blind-safe look is on (as last refreshed).
  static bool ColorSafe() { return colorSafe_; }
  /// Reads the stored option again.
  static void Refresh();

  /// The rim round the player's snake and round the others: a disc this much larger than
  /// each segment, drawn under all of its snake's segments.
  static constexpr engine::Color kSelfRim{1, 1, 1, 1};
  static constexpr engine::Color kOtherRim{0.03f, 0.03f, 0.06f, 0.95f};
  static constexpr float kSelfRimScale = 1.3f;
  static constexpr float kOtherRimScale = 1.18f;
  /// How far the colours of the other snakes are lifted toward white, so the dark reds of a
  /// look do not sink into their rim and the floor for a protanope.
  static constexpr float kOtherBodyLift = 0.35f;
  /// The frame round a power-up bottle.
  static constexpr engine::Color kBottleFrame{1, 1, 1, 1};

 private:
  static inline bool colorSafe_ = false;
};
