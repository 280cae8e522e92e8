// Headless runs: the recorded battle fixture replays to its hash, a seed gives the same
// summary twice, a recording made here replays to the same end, the summary's members,
// and bad recordings are refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "match/HeadlessMatch.h"

namespace {
// The process id in the name keeps test processes that run at the same time off each other's
// files. Within one process the callers must pass different names.
std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("glowcoil-match-" + std::to_string(::getpid()) + "-" + name)).string();
}

// A nonzero return is recorded as a failure but does not stop the test, so the caller still gets
// the summary and its own checks run on it.
HeadlessMatchSummary RunOk(const HeadlessMatchOptions& o) {
  HeadlessMatchSummary s;
  EXPECT_EQ(HeadlessMatch::Run(o, &s, stderr), 0);
  return s;
}
}  // namespace

TEST(HeadlessMatch, RecordedBattleReplaysToItsHash) {
  HeadlessMatchOptions o;
  o.replay = std::string(GLOWCOIL_SOURCE_DIR) + "/tests/match/fixtures/battle60.replay";
  HeadlessMatchSummary s = RunOk(o);
  // Stops here if the recording carried no hash. Two empty strings would compare equal below and
  // the test would pass without checking the replay.
  ASSERT_FALSE(s.recordedHash.empty());
  EXPECT_EQ(s.hash, s.recordedHash);
  EXPECT_EQ(s.mode, "battle");
  EXPECT_EQ(s.frames, 3600);
}

TEST(HeadlessMatch, SameSeedSameSummary) {
  HeadlessMatchOptions o;
  o.mode = PlayMold::Timing;
  o.seed = 5;
  o.seconds = 20;
  o.autopilot = true;
  std::string first = RunOk(o).ToJson();
  EXPECT_EQ(RunOk(o).ToJson(), first);
  o.seed = 6;
  // Without this, a run that ignored the seed would pass the equality check above.
  EXPECT_NE(RunOk(o).ToJson(), first);
}

TEST(HeadlessMatch, RecordingReplaysToTheSameEnd) {
  std::string path = TempPath("roundtrip.replay");
  HeadlessMatchOptions o;
  o.mode = PlayMold::Endless;
  o.seed = 9;
  o.seconds = 15;
  o.dt = 1.0f / 30;
  o.autopilot = true;
  o.crowd = 2;
  o.record = path;
  HeadlessMatchSummary recorded = RunOk(o);
  // Only the paths are set here. Mode, seed, length, step and crowd stay at their defaults, so an
  // equal summary shows that the replay takes them from the recording.
  HeadlessMatchOptions r;
  r.replay = path;
  std::string again = TempPath("rerecorded.replay");
  r.record = again;
  HeadlessMatchSummary replayed = RunOk(r);
  EXPECT_EQ(replayed.hash, recorded.hash);
  EXPECT_EQ(replayed.recordedHash, recorded.hash);
  // The summary text has no member for recordedHash (the key list in the next test would reject
  // one), so that field cannot make the two texts differ.
  EXPECT_EQ(replayed.ToJson(), recorded.ToJson());
  auto slurp = [](const std::string& p) {
    std::ifstream f(p);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  EXPECT_EQ(slurp(again), slurp(path));  // recording a replay writes the same file
  std::filesystem::remove(path);
  std::filesystem::remove(again);
}

TEST(HeadlessMatch, SummaryHasExactlyTheAgreedMembers) {
  HeadlessMatchOptions o;
  o.mode = PlayMold::Battle;
  o.frames = 120;
  auto j = nlohmann::json::parse(RunOk(o).ToJson());
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  std::vector<std::string> expected = {"ai_deaths", "ai_rebirths", "deaths", "food",   "frames", "hash",
                                       "kills",     "length",      "matches", "mode",  "pool_peak", "revives",
                                       "score",     "seconds",     "status"};
  // Sorting makes the check independent of the order of the members. The expected list must
  // therefore stay in alphabetical order when a member is added.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(j["status"], "Playing");
  EXPECT_EQ(j["frames"], 120);
  EXPECT_EQ(j["hash"].get<std::string>().size(), 16u);
  EXPECT_TRUE(j["pool_peak"].contains("food"));
  EXPECT_TRUE(j["pool_peak"].contains("snake"));
}

TEST(HeadlessMatch, MatchesFollowEachOtherUntilTheTimeIsUp) {
  HeadlessMatchOptions o;
  o.mode = PlayMold::Endless;
  o.seconds = 40;
  o.video = "reward";
  HeadlessMatchSummary s = RunOk(o);  // no autopilot: the snake runs into the wall
  // With the video granted, a match takes two deaths to end: the first is revived, the second is
  // final.
  EXPECT_GE(s.deaths, 2);
  EXPECT_GE(s.revives, 1);            // the video was granted
  EXPECT_GE(s.matches, 2);
  // Only the video's answer changes between the two runs, so the missing revives come from it. A
  // death now ends its match at once, and several matches still fit in the time.
  o.video = "close";
  HeadlessMatchSummary declined = RunOk(o);
  EXPECT_EQ(declined.revives, 0);
  EXPECT_GT(declined.matches, 1);
}

TEST(HeadlessMatch, BadRecordingsAreRefused) {
  struct Case {
    const char* name;
    const char* text;
  };
  // Each text breaks one thing: the header line, the missing frame count, an unknown mode, a delta
  // of 8 (0x1p+3 is 1 times 2 to the power 3), and an entry for frame 3 after one for frame 5.
  const Case cases[] = {
      {"not-a-recording", "hello\n"},
      {"no-frames", "glowcoil-replay 1\nseed 1\nmode battle\n"},
      {"bad-mode", "glowcoil-replay 1\nmode chess\nframes 10\n"},
      {"bad-delta", "glowcoil-replay 1\nframes 10\nd 0 0x1p+3\n"},
      {"backwards", "glowcoil-replay 1\nframes 10\nv 5 2\nv 3 1\n"},
  };
  for (const Case& c : cases) {
    std::string path = TempPath(c.name);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Run opens it.
    std::ofstream(path) << c.text;
    HeadlessMatchOptions o;
    o.replay = path;
    HeadlessMatchSummary s;
    EXPECT_EQ(HeadlessMatch::Run(o, &s, stderr), 1) << c.name;
    std::filesystem::remove(path);
  }
  // A file that cannot be opened must give the same return value as a malformed one.
  HeadlessMatchOptions missing;
  missing.replay = TempPath("does-not-exist");
  HeadlessMatchSummary s;
  EXPECT_EQ(HeadlessMatch::Run(missing, &s, stderr), 1);
}
