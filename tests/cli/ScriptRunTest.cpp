// UI scripts through the real program, headless: a script that fails on purpose ends the run
// non-zero with its line and command in the message, a script that cannot be read or parsed
// stops before the game starts, and the options that go with --script are checked.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "cli/ProgramRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::ProgramRun;
using testing_support::TempDir;

TEST(ScriptRun, FailuresExitNonZeroWithTheLineAndTheCommand) {
  struct Case {
    const char* script;  ///< written to flow.gcs; empty: no file at all
    std::vector<std::string> options;
    int code;
    std::string message;  ///< a part of stderr
  };
  const Case cases[] = {
      // Passes: the options that go with a script are taken.
      {"# fine\nexpect-visible BtnBack\nwait 0.5\nexpect-hidden ExitAsk\n",
       {"--video", "reward", "--mode", "endless"},
       0,
       ""},
      {"expect-visible BtnBack\n", {"--clock", "2024-03-01T09:30:00Z", "--mode", "battle"}, 0, ""},
      {"wait 0.2\n\nexpect-store PlayNum >=3\n",
       {},
       1,
       "flow.gcs:3: expect-store PlayNum >=3: the store holds no value"},
      {"# a typo\nwait 0.1\ntap BtnBakc\nwait 1\n",
       {},
       1,
       "flow.gcs:3: tap BtnBakc: no object is named BtnBakc"},
      {"tap BtnBack\nexpect-hidden ExitAsk\n",
       {"--mode", "endless"},
       1,
       "flow.gcs:2: expect-hidden ExitAsk: visible"},
      {"tap BtnStay\n",
       {"--mode", "endless"},
       1,
       "flow.gcs:1: tap BtnStay: not visible: ExitAsk above it is inactive"},
      // The back key on the home screen ends the program, which a script does not expect.
      {"expect-visible UIHome\nkey back\nwait 1\n",
       {},
       1,
       "flow.gcs:2: key back: the game quit during the command"},
      // Read before the game starts: nothing runs.
      {"wait 1\njump\n", {}, 2, "flow.gcs:2: unknown command \"jump\""},
      {"wait-for Revive\n", {}, 2, "flow.gcs:1: expected wait-for NAME SECONDS: wait-for Revive"},
      {"", {}, 2, "cannot read the script"},
      {"list\n", {"--clock", "yesterday"}, 2, "bad value for --clock: yesterday (expected a time like"},
      {"list\n", {"--frames", "10"}, 2, "--frames cannot be used with --script"},
      {"list\n", {"--screenshot", "x.png"}, 2, "--screenshot cannot be used with --script"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string script = dir / "flow.gcs";
    if (*c.script) std::ofstream(script) << c.script;
    std::vector<std::string> args{"--headless", "--data-dir", dir / "data", "--script", script};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ProgramRun run(args, dir / "stderr");
    EXPECT_EQ(run.Wait(60), c.code) << c.script << run.Err();
    EXPECT_NE(run.Err().find(c.message), std::string::npos) << c.script << run.Err();
  }
}

TEST(ScriptRun, TheClockOptionNeedsAScript) {
  TempDir dir;
  ProgramRun run({"--headless", "--data-dir", dir / "data", "--clock", "2024-03-01"}, dir / "stderr");
  EXPECT_EQ(run.Wait(60), 2);
  EXPECT_NE(run.Err().find("--clock applies only with --script"), std::string::npos) << run.Err();
}

}  // namespace
