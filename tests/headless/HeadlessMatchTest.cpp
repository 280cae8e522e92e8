// Headless runs: the recorded battle fixture replays to its hash, a seed gives the same
// summary twice, a recording made here replays to the same end, the summary's members,
// bad recordings are refused with the line at fault, a replay that ends elsewhere fails,
// and a run without a limit plays one match.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "headless/HeadlessMatch.h"

namespace {
// The process id in the name keeps test processes that run at the same time off each other's
// files. Nothing is created here, and the same name gives the same path again within one process,
// so each test removes what it wrote.
std::string TempPath(const char* name) {
  return (std::filesystem::temp_directory_path() /
          ("glowcoil-match-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

/// What was written to `f` so far.
std::string ReadBack(FILE* f) {
  std::string text;
  // Run leaves the position at the end of what it wrote, and a stream must be repositioned between
  // writing and reading. Starting from the top also lets a test call this twice and get the full
  // text both times.
  std::rewind(f);
  // An int holds EOF apart from every byte value; a char could mistake byte 0xFF for the end.
  for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(char(c));
  return text;
}

// A nonzero result fails the test but doesn't stop it: the summary still goes back to the caller,
// whose own checks run on it.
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
  // Two empty hashes would compare equal below, so the recording must have supplied one first.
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
  // Without this, a run that ignored the seed would pass the check above.
  o.seed = 6;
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
  // Only the paths are set: mode, seed, time step and crowd have to come out of the recording for
  // the hashes to agree.
  HeadlessMatchOptions r;
  r.replay = path;
  std::string again = TempPath("rerecorded.replay");
  r.record = again;
  HeadlessMatchSummary replayed = RunOk(r);
  EXPECT_EQ(replayed.hash, recorded.hash);
  EXPECT_EQ(replayed.recordedHash, recorded.hash);
  // The recorded hash isn't among the JSON members, so a replay and a live run can match as whole
  // strings.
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
  // Kept in alphabetical order because the keys are sorted before the comparison; a new member has
  // to go in at its sorted place.
  std::vector<std::string> expected = {"ai_deaths", "ai_rebirths", "deaths",  "food",    "frames",
                                       "hash",      "kills",       "length",  "matches", "median_ai_score",
                                       "mode",      "pool_peak",   "revives", "score",   "seconds",
                                       "status",    "top_ai_score"};
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(j["status"], "Playing");
  EXPECT_EQ(j["frames"], 120);
  // Sixteen hex digits with leading zeros kept: the battle fixture's hash starts with 0 and would
  // otherwise come out one short.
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
  EXPECT_GE(s.deaths, 2);
  EXPECT_GE(s.revives, 1);  // the video was granted
  EXPECT_GE(s.matches, 2);
  // Nothing but the answer to the video changes, so the missing revives come from that alone.
  o.video = "close";
  HeadlessMatchSummary declined = RunOk(o);
  EXPECT_EQ(declined.revives, 0);
  EXPECT_GT(declined.matches, 1);
}

TEST(HeadlessMatch, BadRecordingsAreRefusedWithTheLine) {
  const std::string head = "glowcoil-replay 1\nseed 1\nmode battle\nframes 10\n";
  const std::string end = "hash 0123456789abcdef\n";
  // The name serves as file name and failure label, and the message is a fragment to be found
  // anywhere in the error output. The text is a std::string because one case holds zero bytes.
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // Several cases sit right at a limit. 18446744073709551616 is 2^64, one more than 64 bits hold.
  // With 10 frames the last input frame is 9, so "v 10 2" is refused. Numbers may be hex floats:
  // 0x1p-6 is 1/64 and gets through, as "no-hash" shows by failing only at the end of the file,
  // while 0x1p+3 is 8 and is refused as a delta.
  const Case cases[] = {
      {"not-a-recording", "hello\n", "is not a recording"},
      {"empty", "", "is not a recording"},
      {"no-frames", "glowcoil-replay 1\nseed 1\nmode battle\n" + end, "has no frame count"},
      {"no-hash", head + "d 0 0x1p-6\n", "has no end hash"},
      {"after-hash", head + end + "s 1 0x1p+0 0x0p+0\n", ":6: nothing may follow the hash"},
      {"bad-hash", head + "hash 0123\n", ":5: bad line: hash 0123"},
      {"bad-mode", "glowcoil-replay 1\nmode chess\nframes 10\n" + end, ":2: bad line: mode chess"},
      {"negative-seed", "glowcoil-replay 1\nseed -1\nframes 10\n" + end, ":2: bad line"},
      {"seed-beyond-64-bits", "glowcoil-replay 1\nseed 18446744073709551616\nframes 10\n" + end,
       ":2: bad line"},
      {"zero-frames", "glowcoil-replay 1\nframes 0\n" + end, ":2: bad line"},
      {"seed-twice", head + "seed 2\n" + end, ":5: seed given twice"},
      {"setting-after-input", head + "d 0 0x1p-6\ncrowd 2\n" + end, ":6: crowd after the inputs"},
      {"input-before-frames", "glowcoil-replay 1\nd 0 0x1p-6\nframes 10\n" + end, ":2: an input before"},
      {"extra-word", head + "v 1 2 3\n" + end, ":5: bad line: v 1 2 3"},
      {"bad-delta", head + "d 0 0x1p+3\n" + end, ":5: bad line"},
      {"nan-steer", head + "s 0 nan 0x1p+0\n" + end, ":5: bad line: s 0 nan"},
      {"infinite-steer", head + "s 0 0x1p+0 inf\n" + end, ":5: bad line"},
      {"overflowing-steer", head + "s 0 1e999 0\n" + end, ":5: bad line"},
      {"steer-with-junk", head + "s 0 0x1p+0 1.5junk\n" + end, ":5: bad line"},
      {"input-after-last-frame", head + "v 10 2\n" + end, ":5: bad line: v 10 2"},
      {"backwards", head + "v 5 2\nv 3 1\n" + end, ":6: inputs out of frame order"},
      {"long-line", head + "s 0 " + std::string(300, '1') + " 0\n" + end, ":5: line longer than 256"},
      {"zeros-without-a-newline", head + std::string(100000, '\0'), ":5: line longer than 256"},
  };
  for (const Case& c : cases) {
    std::string path = TempPath(c.name);
    // Binary mode writes the bytes unchanged, and the temporary stream closes at the end of the
    // statement, so the file is complete before Run opens it.
    std::ofstream(path, std::ios::binary) << c.text;
    HeadlessMatchOptions o;
    o.replay = path;
    HeadlessMatchSummary s;
    FILE* err = std::tmpfile();
    EXPECT_EQ(HeadlessMatch::Run(o, &s, err), 1) << c.name;
    EXPECT_NE(ReadBack(err).find(c.message), std::string::npos) << c.name << ": " << ReadBack(err);
    std::fclose(err);
    std::filesystem::remove(path);
  }
  // /dev/zero never ends and never has a newline, so Run can return only if it gives up on an
  // overlong line instead of reading on. The other path can't be opened at all.
  for (const char* path : {"/dev/zero", "/does/not/exist"}) {
    HeadlessMatchOptions o;
    o.replay = path;
    HeadlessMatchSummary s;
    EXPECT_EQ(HeadlessMatch::Run(o, &s, stderr), 1) << path;
  }
}

TEST(HeadlessMatch, AReplayThatEndsElsewhereIsAFailure) {
  std::ifstream f(std::string(GLOWCOIL_SOURCE_DIR) + "/tests/match/fixtures/battle60.replay");
  std::string text(std::istreambuf_iterator<char>(f), {});
  const size_t at = text.find("hash ");
  ASSERT_NE(at, std::string::npos);
  // Replacing through to the end keeps the hash as the last line. The new one is well formed, so
  // the file is accepted and the mismatch shows up only after the replay has been played.
  text.replace(at, std::string::npos, "hash 0123456789abcdef\n");
  std::string path = TempPath("other-end.replay");
  std::ofstream(path) << text;
  HeadlessMatchOptions o;
  o.replay = path;
  HeadlessMatchSummary s;
  FILE* err = std::tmpfile();
  EXPECT_EQ(HeadlessMatch::Run(o, &s, err), HeadlessMatch::kReplayDiffers);
  // The first hash is where the fixture really ends, so it has to be updated here whenever the
  // fixture is recorded anew.
  EXPECT_NE(ReadBack(err).find("played to a different end than it recorded: hash 0adf42b2d172bca4, recorded "
                               "0123456789abcdef"),
            std::string::npos)
      << ReadBack(err);
  std::fclose(err);
  std::filesystem::remove(path);
}

TEST(HeadlessMatch, WithoutALimitOneMatchIsPlayedToItsEnd) {
  for (PlayMold mode : {PlayMold::Endless, PlayMold::Timing, PlayMold::Battle}) {
    // Neither seconds nor frames is set, so only the end of the match can stop the run.
    HeadlessMatchOptions o;
    o.mode = mode;
    HeadlessMatchSummary s = RunOk(o);  // no autopilot: the snake runs into the wall
    EXPECT_EQ(s.matches, 1) << s.mode;
    EXPECT_EQ(s.status, "GameOver") << s.mode;
    EXPECT_GT(s.frames, 60) << s.mode;
  }
}
