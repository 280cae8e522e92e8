// The glowcoil program's command line, run as a user runs it: each bad command line or
// recording ends with its exit code and a message that names what is wrong, and the
// limits that were easy to get wrong (a tiny --dt, a run without a limit, a screenshot
// after the last frame) end the run as they should.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

namespace {

struct Outcome {
  int code = -1;
  std::string out, err;
};

std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

/// Runs the program with `args` (a shell word list), within a time limit.
Outcome RunProgram(const testing_support::TempDir& dir, const std::string& args) {
  const std::string out = dir / "stdout", err = dir / "stderr";
  const std::string cmd = "timeout 60 " + std::string(GLOWCOIL_PROGRAM) + " --data-dir " + dir.path() + " " +
                          args + " >" + out + " 2>" + err + " </dev/null";
  const int status = std::system(cmd.c_str());
  Outcome o;
  o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.out = Slurp(out);
  o.err = Slurp(err);
  return o;
}

const std::string kFixture = std::string(GLOWCOIL_SOURCE_DIR) + "/tests/match/fixtures/battle60.replay";

TEST(CommandLine, BadCommandLinesAreRefusedWithAMessage) {
  testing_support::TempDir dir;
  struct Case {
    std::string args;
    int code;
    const char* message;  ///< a part of the error line
  };
  const Case cases[] = {
      {"--no-such-option", 2, "unknown option --no-such-option"},
      {"--headless --frames", 2, "--frames needs a value"},
      {"--headless --frames 5x", 2, "bad value for --frames: 5x"},
      {"--headless --frames ' 5'", 2, "bad value for --frames"},
      {"--headless --seconds -3", 2, "bad value for --seconds"},
      // A delta that rounds to 0 as a float would never let the simulated clock reach 1 s.
      {"--headless --mode endless --dt 1e-300 --seconds 1", 2, "bad value for --dt: 1e-300"},
      {"--headless --mode endless --dt 0.0001 --seconds 1", 2, "from 0.001 to 0.1"},
      {"--headless --mode endless --dt nan --seconds 1", 2, "bad value for --dt"},
      {"--headless --seed -1", 2, "bad value for --seed: -1"},
      {"--headless --seed 18446744073709551616", 2, "bad value for --seed: 18446744073709551616"},
      {"--headless --seed 0x10", 2, "bad value for --seed"},
      {"--window 1280x720x3", 2, "bad value for --window: 1280x720x3"},
      {"--window 1280x", 2, "bad value for --window"},
      {"--window ' 1280x720'", 2, "bad value for --window"},
      {"--window 32x720", 2, "bad value for --window"},
      {"--video maybe --headless --mode battle", 2, "bad value for --video"},
      // A window plays videos too; only runs without the game refuse the option.
      {"--video close --headless --frames 10", 2, "--video applies only to the game"},
      {"--video reward --test-scene --frames 10", 2, "--video applies only to the game"},
      {"--replay " + kFixture + " --frames 10", 2, "--frames cannot be used with --replay"},
      {"--replay " + kFixture + " --seconds 5", 2, "--seconds cannot be used with --replay"},
      {"--replay " + kFixture + " --seed 4", 2, "--seed cannot be used with --replay"},
      {"--headless --mode battle --screenshot shot.png", 2,
       "--screenshot cannot be used with headless matches"},
      {"--crowd 3", 2, "--crowd applies only to headless matches"},
      {"--headless --stats --frames 10", 2, "--stats applies only to headless matches"},
      {"--headless --test-scene --screenshot " + dir / "late.png" + " --frames 10 --at 2", 1,
       "before the screenshot at 2"},
      {"--replay /dev/zero", 1, "/dev/zero is not a recording"},
      {"--replay " + dir / "missing.replay", 1, "cannot open"},
  };
  for (const Case& c : cases) {
    Outcome o = RunProgram(dir, c.args);
    EXPECT_EQ(o.code, c.code) << c.args << "\n" << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << c.args << "\n" << o.err;
    EXPECT_EQ(o.out, "") << c.args;  // stdout carries only what was asked for
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "late.png"));
}

TEST(CommandLine, EdgeValuesThatAreFine) {
  testing_support::TempDir dir;
  EXPECT_EQ(RunProgram(dir, "--headless --seed 18446744073709551615 --frames 3").code, 0);
  EXPECT_EQ(RunProgram(dir, "--headless --mode battle --dt 0.001 --frames 3").code, 0);
  Outcome shot =
      RunProgram(dir, "--headless --test-scene --screenshot " + dir / "shot.png" + " --frames 120 --at 1");
  EXPECT_EQ(shot.code, 0) << shot.err;
  EXPECT_TRUE(std::filesystem::exists(dir / "shot.png"));
}

TEST(CommandLine, StartupTimeReportsTheFirstFrameOfTheHomeScreenAndEnds) {
  testing_support::TempDir dir;
  Outcome o = RunProgram(dir, "--headless --startup-time");
  ASSERT_EQ(o.code, 0) << o.err;
  double ms = -1;
  ASSERT_EQ(std::sscanf(o.out.c_str(), "{\"first_frame_ms\": %lf}", &ms), 1) << o.out;
  EXPECT_GT(ms, 0);
  EXPECT_LT(ms, 60000);
  // The home screen was built: its store holds the first start's values.
  EXPECT_TRUE(std::filesystem::exists(dir / "store.sqlite"))
      << "a run that reached the home screen opened the store";
  EXPECT_EQ(RunProgram(dir, "--startup-time --script x.gcs").code, 2);
}

TEST(CommandLine, AHeadlessMatchWithoutALimitPlaysOneMatchToItsEnd) {
  testing_support::TempDir dir;
  // Timing with the bot: the countdown ends the match, not a death.
  Outcome o = RunProgram(dir, "--headless --mode timing --autopilot --stats");
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_NE(o.out.find("\"matches\":1,"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\"status\":\"GameOver\""), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("\"deaths\":0,"), std::string::npos) << o.out;
}

TEST(CommandLine, AReplayThatEndsElsewhereSaysSo) {
  testing_support::TempDir dir;
  ASSERT_EQ(RunProgram(dir, "--replay " + kFixture).code, 0);
  // Turn the player's snake round halfway through the match: mirror the steering line of
  // frame 1800 along y.
  std::string text = Slurp(kFixture);
  const size_t at = text.find("\ns 1800 ");
  ASSERT_NE(at, std::string::npos);
  const size_t y = text.rfind(' ', text.find('\n', at + 1)) + 1;
  if (text[y] == '-')
    text.erase(y, 1);
  else
    text.insert(text.begin() + std::ptrdiff_t(y), '-');
  std::ofstream(dir / "steered.replay") << text;
  Outcome o = RunProgram(dir, "--replay " + dir / "steered.replay");
  EXPECT_EQ(o.code, 3) << o.err;
  EXPECT_NE(o.err.find("played to a different end than it recorded"), std::string::npos) << o.err;
}

}  // namespace
