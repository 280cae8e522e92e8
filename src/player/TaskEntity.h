#pragma once
// One daily task: its goal from the task table and today's progress. The progress is kept
// per task in the store as a small JSON record, {"current":N,"reward":R}.

#include <string>

class TaskEntity {
 public:
  /// Identifier; also names the stored record ("TaskItem_<taskId>").
  int taskId = 0;
  /// Task family: 1 = score in one match, 2 = kills.
  int mold = 0;
  /// True for the two day-long kill counts.
  bool isGrand = false;
  /// Steps needed to finish (1 for one-shot goals).
  int total = 0;
  /// Steps done today.
  int current = 0;
  /// The goal value: the score to reach, or the number of kills.
  int comp = 0;
  /// Always 0; kept with the record's fields for the display.
  int progress = 0;
  /// Time limit in seconds of the timed kill goals, else 0.
  int time = 300;
  /// 0 = in progress, 1 = finished and claimable, 2 = claimed.
  int reward = 0;
  /// Coins paid on claim.
  int coin = 0;

  /// Writes today's record of this task to the store.
  void Save() const;
  /// The record text: exactly the members "current" and "reward".
  std::string ToJson() const;
  /// Reads `current` and `reward` from a record; a member that is missing or not an integer
  /// reads as 0, other members are ignored. A text that is not a JSON object changes
  /// nothing and gives false.
  bool FromJson(const std::string& text);
  /// One step of progress (the kill hooks): only while in progress; finishes the task when
  /// `current` reaches `total`, and saves.
  void CountStep();
};
