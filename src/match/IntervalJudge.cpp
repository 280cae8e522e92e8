#include "match/IntervalJudge.h"

#include "engine/core/Time.h"
#include "match/SnakeGame.h"

void IntervalJudge::Update() { Count(engine::Time::deltaTime); }

void IntervalJudge::Count(float dt) {
  number += 1;
  time += dt;
  if (number > 120) {
    Judge(number, time);
    number = 0;
    time = 0;
  }
}

void IntervalJudge::Judge(int frames, float seconds) {
  if (frames <= 0 || seconds <= 0) return;
  double fps = 1.0 / (double(seconds) / double(frames));
  if (fps < 50 && SnakeGame::FrameInterval < InterComp) {
    // The frame time is summed in single precision, so a steady 40 fps reads as 39.99999;
    // the small allowance keeps it at the stride of 10 it stands for.
    SnakeGame::FrameInterval = int(50.0 / fps * double(InterOrin) + 1e-3);
  }
}

void IntervalJudge::Preset(int interval, int orin, int comp) {
  SnakeGame::FrameInterval = interval;
  InterOrin = orin;
  InterComp = comp;
}

void IntervalJudge::OnBattleStart() { Preset(5, 5, 9); }

void IntervalJudge::OnBattleShrink(int index) { Preset(6 - index, 6 - index, 2 * (6 - index) - 1); }

void IntervalJudge::OnBattleOver() { Preset(8, 8, 15); }
