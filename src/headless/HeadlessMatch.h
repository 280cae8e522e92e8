#pragma once
// Whole matches without a window: the match driver on a virtual clock with a seed, a bot
// (or a recorded input stream) steering the player's snake, and a summary at the end. When
// a match ends the next one starts in the same mode, as the game-over dialog's replay
// would, until the simulated time is up. The revive offer goes to the SDK simulator's
// rewarded video, so it is taken only when the simulator's policy grants the video.
//
// A run is a function of its seed, its input stream and its frame deltas: `record` writes
// them (with the final arena hash) to a file, `replay` plays such a file back and checks
// that it ends at the recorded hash.

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "arena/ArenaTypes.h"
#include "bridge/sim/KestrelDeviceSim.h"

/// How a headless run goes.
struct HeadlessMatchOptions {
  PlayMold mode = PlayMold::Endless;
  uint64_t seed = 1;
  /// Simulated seconds to run and frames to run; the run stops at the first limit reached.
  /// With neither (both 0) it plays one match to its end (the mode's clock, the battle's
  /// last snake, or the player's snake dying for good).
  double seconds = 0;
  int64_t frames = 0;
  float dt = 1.0f / 60.0f;  ///< frame delta, seconds
  bool autopilot = false;   ///< the bot steers (otherwise the snake keeps its heading)
  int crowd = 1;            ///< every AI wave is built this many times over
  /// The simulator's rewarded-video answer: "reward", "close" (default) or "nofill".
  std::string video = "close";
  std::string record;  ///< write seed, inputs, deltas and the final hash here
  std::string replay;  ///< play this recording back (its settings replace the above)
};

/// What a run prints with --stats.
struct HeadlessMatchSummary {
  int matches = 0;
  std::string mode;
  double seconds = 0;
  int64_t frames = 0;
  std::string status;
  int score = 0, length = 0, kills = 0;  ///< the last match's record
  /// The highest and the median score of the AI snakes alive at the end: the spread of the
  /// leaderboard, which the AI tables are tuned against.
  int topAiScore = 0, medianAiScore = 0;
  int deaths = 0, revives = 0, aiDeaths = 0, aiRebirths = 0;
  int food = 0;  ///< food pieces in the arena at the end
  std::map<std::string, int64_t> poolPeak;
  std::string hash;          ///< arena state hash at the end
  std::string recordedHash;  ///< the hash stored in a replayed recording

  /// The JSON object with the members "matches", "mode", "seconds", "frames", "status",
  /// "score", "length", "kills", "top_ai_score", "median_ai_score", "deaths", "revives",
  /// "ai_deaths", "ai_rebirths", "food", "pool_peak" and "hash".
  std::string ToJson() const;
};

class HeadlessMatch {
 public:
  /// "endless", "timing", "battle" to a mode; false for anything else.
  static bool ParseMode(const std::string& text, PlayMold* out);
  static const char* ModeName(PlayMold mode);
  /// "reward", "close", "nofill" to the simulator's answer; false for anything else.
  static bool ParseVideo(const std::string& text, KestrelPlatBridge::SimAnswer* out);

  /// The exit code of a replay that played to another end than its recording's.
  static constexpr int kReplayDiffers = 3;

  /// Runs the whole thing. Returns the exit code: 0; 1 when a recording could not be read
  /// or written; kReplayDiffers when a replay did not end at its recorded hash. The reason
  /// goes to `err`.
  static int Run(const HeadlessMatchOptions& options, HeadlessMatchSummary* summary, FILE* err);
};
