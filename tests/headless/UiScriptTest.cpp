// The UI script language as a text: what each line reads as, the lines it refuses (with the
// line number and the line), the store comparisons, and the clock's start times.
#include <gtest/gtest.h>

#include <ctime>

#include "headless/UiScript.h"

namespace {

using K = UiCommand::Kind;

// Feeds text to the script parser, the store comparisons and the clock-time reader, and checks the
// answers, mostly against tables; no script is played and no app is needed. ParseOne takes a line
// that must parse to exactly one command and hands that command back for a check field by field;
// if there is none it records the failure and returns a blank command. The tests of line numbers
// and error texts call UiScript::Parse themselves, since they need the whole script or the
// message.
UiCommand ParseOne(const std::string& line) {
  UiScript s;
  std::string error;
  EXPECT_TRUE(UiScript::Parse(line, "t.gcs", &s, &error)) << line << ": " << error;
  EXPECT_EQ(s.commands.size(), 1u) << line;
  return s.commands.empty() ? UiCommand{} : s.commands.front();
}

TEST(UiScriptParse, EveryCommandReadsItsArguments) {
  struct Case {
    std::string line;
    K kind;
    // A command leaves the fields it does not use at blank values, so each row also checks that
    // nothing else was filled in.
    std::string name, text;
    double number;
    bool on;
  };
  // Keywords ignore case, and blanks, tabs and a carriage return around the parts are dropped.
  // Quotes keep outer blanks and let the text be empty. A C++ literal halves the backslashes: in
  // the Path row the script holds two backslashes and an n, which read as one backslash and the
  // letter n, not as a line break.
  const Case cases[] = {
      {"tap BtnBack", K::Tap, "BtnBack", "", 0, false},
      {"tap ExitAsk/BtnStay", K::Tap, "ExitAsk/BtnStay", "", 0, false},
      {"tap? SignInDlg/BtnClose", K::TapIfVisible, "SignInDlg/BtnClose", "", 0, false},
      {"key back", K::KeyBack, "", "", 0, false},
      {"KEY Back", K::KeyBack, "", "", 0, false},
      {"wait 2.5", K::Wait, "", "", 2.5, false},
      {"wait 0", K::Wait, "", "", 0, false},
      {"wait-for Revive 120", K::WaitFor, "Revive", "", 120, false},
      {"steer -45", K::Steer, "", "", -45, false},
      {"sprint on", K::Sprint, "", "", 0, true},
      {"sprint OFF", K::Sprint, "", "", 0, false},
      {"autopilot on", K::Autopilot, "", "", 0, true},
      {"expect-visible GameOver", K::ExpectVisible, "GameOver", "", 0, false},
      {"expect-hidden Revive", K::ExpectHidden, "Revive", "", 0, false},
      // The text is the rest of the line, inner blanks kept.
      {"expect-text Title  Leave the  game?  ", K::ExpectText, "Title", "Leave the  game?", 0, false},
      {"expect-text Result Score: 3\\nKills: 0", K::ExpectText, "Result", "Score: 3\nKills: 0", 0, false},
      {"expect-text Nick \" padded \"", K::ExpectText, "Nick", " padded ", 0, false},
      {"expect-text Nick \"\"", K::ExpectText, "Nick", "", 0, false},
      {"expect-text Path a\\\\n", K::ExpectText, "Path", "a\\n", 0, false},
      {"clock +24", K::Clock, "", "", 24, false},
      {"clock -0.5", K::Clock, "", "", -0.5, false},
      {"shot out/home.png", K::Shot, "out/home.png", "", 0, false},
      {"list", K::List, "", "", 0, false},
      {"  \ttap   BtnBack\r", K::Tap, "BtnBack", "", 0, false},
  };
  for (const Case& c : cases) {
    const UiCommand got = ParseOne(c.line);
    EXPECT_EQ(got.kind, c.kind) << c.line;
    EXPECT_EQ(got.name, c.name) << c.line;
    EXPECT_EQ(got.text, c.text) << c.line;
    EXPECT_DOUBLE_EQ(got.number, c.number) << c.line;
    EXPECT_EQ(got.on, c.on) << c.line;
  }
}

TEST(UiScriptParse, CommentsAndBlankLinesKeepTheLineNumbers) {
  UiScript s;
  std::string error;
  ASSERT_TRUE(
      UiScript::Parse("# a flow\n\ntap BtnBack\r\n   # indented comment\nwait 1\nlist", "f.gcs", &s, &error))
      << error;
  ASSERT_EQ(s.commands.size(), 3u);
  EXPECT_EQ(s.commands[0].line, 3);
  EXPECT_EQ(s.commands[0].source, "tap BtnBack");
  EXPECT_EQ(s.commands[1].line, 5);
  EXPECT_EQ(s.commands[2].line, 6);
  EXPECT_EQ(s.file, "f.gcs");
}

TEST(UiScriptParse, BadLinesNameTheFileTheLineAndWhatIsWrong) {
  struct Case {
    // A std::string and not a char pointer because of the row with a zero byte: its length 7
    // counts t, a, p, the blank, A, the zero and B. A pointer would end at the zero and leave tap
    // A, a valid line.
    std::string script;
    std::string message;  ///< the whole error
  };
  // A message holds the file, the line number, the reason and the line as written. What is not a
  // finite number gets the expected form, as for wait nan; a number out of range gets the range,
  // as for wait 1e9. In clock +-3 the plus serves as the required sign and -3 as the number, so it
  // fails on the range.
  const Case cases[] = {
      {"wait 1\ntapp BtnBack",
       "f.gcs:2: unknown command \"tapp\" (the commands: tap, tap?, type, key, wait, wait-for, "
       "steer, sprint, autopilot, expect-visible, expect-hidden, expect-text, "
       "expect-store, expect-tint, expect-snake, clock, shot, list): tapp BtnBack"},
      {"tap", "f.gcs:1: expected tap NAME: tap"},
      {"tap A B", "f.gcs:1: expected tap NAME: tap A B"},
      {"tap A//B", "f.gcs:1: expected tap NAME: tap A//B"},
      {"tap /B", "f.gcs:1: expected tap NAME: tap /B"},
      {"type NickField", "f.gcs:1: expected type NAME TEXT: type NickField"},
      {"key escape", "f.gcs:1: expected key back: key escape"},
      {"wait", "f.gcs:1: expected wait SECONDS: wait"},
      {"wait soon", "f.gcs:1: expected wait SECONDS: wait soon"},
      {"wait -1", "f.gcs:1: seconds from 0 to 86400: wait -1"},
      {"wait 1e9", "f.gcs:1: seconds from 0 to 86400: wait 1e9"},
      {"wait nan", "f.gcs:1: expected wait SECONDS: wait nan"},
      {"wait-for Revive", "f.gcs:1: expected wait-for NAME SECONDS: wait-for Revive"},
      {"steer left", "f.gcs:1: expected steer DEGREES: steer left"},
      {"steer inf", "f.gcs:1: expected steer DEGREES: steer inf"},
      {"sprint yes", "f.gcs:1: expected sprint on|off: sprint yes"},
      {"autopilot on off", "f.gcs:1: expected autopilot on|off: autopilot on off"},
      {"expect-text Title", "f.gcs:1: expected expect-text NAME TEXT: expect-text Title"},
      {"expect-store Coin", "f.gcs:1: expected expect-store KEY VALUE: expect-store Coin"},
      {"expect-store Coin >= many",
       "f.gcs:1: a comparison with >, >=, < or <= needs a number, not \"many\": expect-store Coin >= many"},
      {"expect-store Coin !=", "f.gcs:1: expected a value after the operator: expect-store Coin !="},
      {"expect-tint Head", "f.gcs:1: expected expect-tint NAME RRGGBB: expect-tint Head"},
      {"expect-tint Head #FF0000", "f.gcs:1: expected expect-tint NAME RRGGBB: expect-tint Head #FF0000"},
      {"expect-tint Head FF00G0", "f.gcs:1: expected expect-tint NAME RRGGBB: expect-tint Head FF00G0"},
      {"expect-snake head FF0000", "f.gcs:1: expected expect-snake SEGMENT RRGGBB: expect-snake head FF0000"},
      {"expect-snake 1.5 FF0000", "f.gcs:1: expected expect-snake SEGMENT RRGGBB: expect-snake 1.5 FF0000"},
      {"expect-snake 2 FF0000 x", "f.gcs:1: expected expect-snake SEGMENT RRGGBB: expect-snake 2 FF0000 x"},
      {"clock 24", "f.gcs:1: expected clock +HOURS or clock -HOURS: clock 24"},
      {"clock +-3", "f.gcs:1: hours up to 87840: clock +-3"},
      {"clock +1d", "f.gcs:1: expected clock +HOURS or clock -HOURS: clock +1d"},
      {"shot", "f.gcs:1: expected shot FILE: shot"},
      {"list all", "f.gcs:1: expected list: list all"},
      {std::string("tap A\0B", 7), "f.gcs:1: the line holds a zero byte: " + std::string("tap A\0B", 7)},
  };
  for (const Case& c : cases) {
    UiScript s;
    std::string error;
    // One bad line refuses the whole script: in the first row wait 1 is valid, yet Parse returns
    // false.
    EXPECT_FALSE(UiScript::Parse(c.script, "f.gcs", &s, &error)) << c.script;
    EXPECT_EQ(error, c.message) << c.script;
  }
}

TEST(UiScriptParse, AScriptThatCannotBeReadSaysSo) {
  UiScript s;
  std::string error;
  EXPECT_FALSE(UiScript::Load("/nonexistent/flow.gcs", &s, &error));
  // No line was read, so unlike a parse error this message carries no line number.
  EXPECT_EQ(error, "cannot read the script /nonexistent/flow.gcs");
}

TEST(StoreExpectation, ComparesIntsFloatsAndStrings) {
  using V = std::optional<engine::StoreValue>;
  struct Case {
    std::string written;
    V stored;
    bool passes;
    std::string found;
  };
  // 100.0 equals the int 100 and 100.5 does not, so the written number is not cut to an int. 0.1f
  // widened to double is about 0.1000000015; compared with the double 0.1 it would fail both 0.1
  // and <=0.1, hence the rounding to float for a stored float.
  const Case cases[] = {
      {"100", 100, true, "the int 100"},
      {"100", 99, false, "the int 99"},
      {"100.0", 100, true, "the int 100"},
      {"100.5", 100, false, "the int 100"},
      {"!=100", 99, true, "the int 99"},
      {"!= 100", 100, false, "the int 100"},
      {">99", 100, true, "the int 100"},
      {">100", 100, false, "the int 100"},
      {">=100", 100, true, "the int 100"},
      {"<100", 100, false, "the int 100"},
      {"<=100", 100, true, "the int 100"},
      {"< -1", -2, true, "the int -2"},
      {">=2.5", 3, true, "the int 3"},
      // A float is equal to the float nearest what the script wrote.
      {"0.1", 0.1f, true, "the float 0.1"},
      {"0.1", 0.2f, false, "the float 0.2"},
      {">0.15", 0.2f, true, "the float 0.2"},
      {"<=0.1", 0.1f, true, "the float 0.1"},
      // Strings compare only as equal or not, whatever they look like.
      {"Player One", std::string("Player One"), true, "the string \"Player One\""},
      {"player one", std::string("Player One"), false, "the string \"Player One\""},
      {"!=Player", std::string("Player One"), true, "the string \"Player One\""},
      {"5", std::string("5"), true, "the string \"5\""},
      {">4", std::string("5"), false, "the string \"5\""},
      {"\"\"", std::string(""), true, "the string \"\""},
      {"5", std::string("x"), false, "the string \"x\""},
      {"x", 5, false, "the int 5"},
      // A key with no value fails every comparison but !=.
      {"0", std::nullopt, false, "no value"},
      {">=0", std::nullopt, false, "no value"},
      {"!=0", std::nullopt, true, "no value"},
  };
  for (const Case& c : cases) {
    StoreExpectation e;
    std::string why;
    ASSERT_TRUE(StoreExpectation::Parse(c.written, &e, &why)) << c.written << ": " << why;
    std::string found;
    EXPECT_EQ(e.Matches(c.stored, &found), c.passes) << c.written;
    EXPECT_EQ(found, c.found) << c.written;
  }
}

TEST(IsoTime, ReadsUtcAndZonedTimesAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool ok;
    int64_t ms;
  };
  // A zone offset is subtracted to get UTC: 09:30+02:00 is 07:30Z, and 00:30-01:30 is 02:00Z. 29
  // February 2024 lies one day, 86,400,000 ms, before 1 March; the same date in 2023 is refused
  // and not rolled over into March.
  const Case cases[] = {
      {"2024-03-01T00:00:00Z", true, 1709251200000},
      {"2024-03-01T09:30Z", true, 1709251200000 + (9 * 60 + 30) * 60000LL},
      {"2024-03-01T09:30:15Z", true, 1709251200000 + ((9 * 60 + 30) * 60 + 15) * 1000LL},
      {"2024-03-01T09:30:00+02:00", true, 1709251200000 + (7 * 60 + 30) * 60000LL},
      {"2024-03-01T00:30:00-01:30", true, 1709251200000 + 2 * 3600000LL},
      {"2024-02-29T00:00:00Z", true, 1709164800000},
      {"2023-02-29T00:00:00Z", false, 0},  // not a leap year
      {"2024-04-31T00:00:00Z", false, 0},
      {"2024-13-01", false, 0},
      {"2024-03-01T24:00Z", false, 0},
      {"2024-03-01T09:60Z", false, 0},
      {"2024-03-01 09:30", false, 0},
      {"2024-3-1", false, 0},
      {"2024-03-01T09:30:00+2", false, 0},
      {"2024-03-01T09:30:00+15:00", false, 0},
      {"2024-03-01T09:30:00Zjunk", false, 0},
      {"1970-01-01T00:00:00Z", false, 0},  // the clock cannot start at its own origin
      {"1969-12-31T00:00:00Z", false, 0},
      {"", false, 0},
      {"today", false, 0},
  };
  for (const Case& c : cases) {
    // No row expects -1, so a true answer that leaves ms unwritten is caught. For a refused text
    // ms is not looked at, and the 0 in those rows is a filler.
    int64_t ms = -1;
    EXPECT_EQ(ParseIsoTime(c.text, &ms), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(ms, c.ms) << c.text;
    }
  }
}

TEST(IsoTime, WithoutAZoneIsTheLocalTime) {
  int64_t ms = 0;
  // The instant depends on the machine's zone, so no fixed number can be expected. Turning it back
  // with localtime_r in the same zone has to give the written fields.
  ASSERT_TRUE(ParseIsoTime("2024-07-15T13:45:10", &ms));
  const std::time_t t = std::time_t(ms / 1000);
  std::tm local{};
  ASSERT_TRUE(localtime_r(&t, &local));
  // tm_year counts from 1900 and tm_mon from 0, so 2024 is stored as 124 and July as 6.
  EXPECT_EQ(local.tm_year + 1900, 2024);
  EXPECT_EQ(local.tm_mon + 1, 7);
  EXPECT_EQ(local.tm_mday, 15);
  EXPECT_EQ(local.tm_hour, 13);
  EXPECT_EQ(local.tm_min, 45);
  EXPECT_EQ(local.tm_sec, 10);
  // A date alone, without time or zone, means midnight at the start of that local day.
  ASSERT_TRUE(ParseIsoTime("2024-07-15", &ms));
  const std::time_t midnight = std::time_t(ms / 1000);
  ASSERT_TRUE(localtime_r(&midnight, &local));
  EXPECT_EQ(local.tm_hour, 0);
  EXPECT_EQ(local.tm_mday, 15);
}

}  // namespace
