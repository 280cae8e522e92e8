#pragma once
// The frame-rate guard. Snakes off screen advance only every FrameInterval-th frame; when
// the machine falls below 50 frames per second the guard widens that stride so the frame
// fits again. It only ever widens it: the stride returns to a preset only through the
// battle presets below (or a match start, which puts it back to 8).

#include "engine/core/Component.h"

class IntervalJudge : public engine::Component {
 public:
  /// Frames counted since the last judgement.
  int number = 0;
  /// Seconds counted since the last judgement.
  float time = 0;

  /// The stride is not widened once it has reached this (15 by default).
  static inline int InterComp = 15;
  /// The stride the widening scales from (8 by default).
  static inline int InterOrin = 8;

  /// Counts the frame; every 121 frames judges the rate and starts counting again.
  void Update() override;

  /// Counts one frame of `dt` seconds (what Update does with the frame time).
  void Count(float dt);
  /// The judgement over `frames` frames that took `seconds`: widens
  /// SnakeGame::FrameInterval to 50 / fps x InterOrin while it is below InterComp.
  static void Judge(int frames, float seconds);

  /// Battle presets: stride 5 at the start, 6 - index while stage `index` shrinks, and
  /// the defaults (8, 8, 15) when the battle is over.
  static void OnBattleStart();
  static void OnBattleShrink(int index);
  static void OnBattleOver();

 private:
  static void Preset(int interval, int orin, int comp);
};
