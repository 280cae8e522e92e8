#pragma once
// The coin fly effect through which every coin reward a dialog grants is credited and shown:
// the coins are stored first, then a few coins pop up around the starting point and fly to
// a coin label, each arrival chimes, and the label counts up to the new balance. Positions
// are the UI's world positions: canvas units with the origin at the window centre, y up
// (RectTransform::canvasPosition). Main thread only.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class UIParticle {
 public:
  /// At most this many coins fly for one reward.
  static constexpr int kMaxCoins = 8;
  /// The label starts counting this long after the reward (seconds of game time) and counts
  /// for kCountTime seconds.
  static constexpr float kCountDelay = 0.7f;
  static constexpr float kCountTime = 0.8f;
  /// The coins start scattered this far (canvas units) around the starting point, on each axis.
  static constexpr float kScatter = 44;

  /// The layer the coins fly in, over every dialog (set by the scene). Without it, or once
  /// it is gone, only the label counts.
  static inline engine::Handle<engine::SceneObject> flyLayer;

  /// Credits `coinAdd` coins to the store at once, then flies them from `startPos` to
  /// `animLbl` (may be null or go away meanwhile) in coins of `unit`.
  static void OnVideoReward(int coinAdd, engine::Vec3 startPos, engine::Text* animLbl, int unit);
  /// Shows coins already stored: the profile's coins take the stored balance, `animLbl`
  /// counts up to it from what it showed, and coins / unit coins (at most kMaxCoins) fly
  /// from `startPos` to `endPos`.
  static void InstanceFxCoins(engine::Vec3 startPos, engine::Vec3 endPos, int coins, engine::Text* animLbl,
                              int unit);
  /// How many coins fly for `coins` in coins of `unit`: none for a unit of 0.
  static int FlyCount(int coins, int unit);
  /// Where `label` is, as a fly target; the window centre without a label.
  static engine::Vec3 WorldPos(const engine::Text* label);
};
