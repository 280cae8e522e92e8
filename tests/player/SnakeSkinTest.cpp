// The look's JSON form: member order and types when written, forgiving reads, and how the
// stored "Character" text is taken.
#include <gtest/gtest.h>

#include "arena/SnakeConfig.h"
#include "player/SnakeSkin.h"
#include "support/LogCapture.h"

using engine::Log;
using nlohmann::json;

namespace {

// Starts from the default look, so level, nodes and pattern keep their defaults and a test names
// only the members it cares about.
SnakeSkin Look(int eye, int mouth, std::vector<int> colors) {
  SnakeSkin s = SnakeSkin::Default();
  s.eye = eye;
  s.mouth = mouth;
  s.colors = std::move(colors);
  return s;
}

// Compares member by member, so a failure names the member that differs. A new member of the look
// needs a line here, or its default goes unchecked.
void ExpectDefaultLook(const SnakeSkin& s) {
  EXPECT_EQ(s.level, 0);
  EXPECT_EQ(s.eye, 0);
  EXPECT_EQ(s.mouth, 0);
  EXPECT_TRUE(s.colors.empty());
  EXPECT_EQ(s.nodes, SnakeConfig::node1);
  EXPECT_EQ(s.pattern, SnakeSkin::Plain);
}

// The text is compared whole, so a change in member order, spacing or number form fails here even
// if the JSON would still mean the same.
TEST(SnakeSkin, ToJsonWritesTheMembersInOrder) {
  EXPECT_EQ(Look(3, 1, {4, 7}).ToJson(),
            R"({"level":0,"eye":3,"mouth":1,"colors":[4,7],"nodes":["Skin1"],"pattern":0})");
  SnakeSkin dotted = Look(0, 0, {});
  dotted.pattern = SnakeSkin::Dots;
  EXPECT_EQ(dotted.ToJson(), R"({"level":0,"eye":0,"mouth":0,"colors":[],"nodes":["Skin1"],"pattern":2})");
}

TEST(SnakeSkin, TheMarkingIsStoredAndALookStoredBeforeMarkingsReadsPlain) {
  struct Case {
    const char* text;
    int pattern;
    bool logged;
  } cases[] = {
      // What the game stored before looks had markings: every member but the pattern.
      {R"({"level":0,"eye":3,"mouth":1,"colors":[4,7],"nodes":["Skin1"]})", SnakeSkin::Plain, false},
      {R"({"eye":3,"pattern":3})", SnakeSkin::Scales, false},
      {R"({"eye":3,"pattern":"1"})", SnakeSkin::Stripes, false},
      {R"({"eye":3,"pattern":4})", SnakeSkin::Plain, true},  // no such marking
      {R"({"eye":3,"pattern":-1})", SnakeSkin::Plain, true},
      {R"({"eye":3,"pattern":"dots"})", SnakeSkin::Plain, false},  // not a number: 0, as every member
  };
  // The capture is made anew for each case, so a line logged for one text cannot count for the
  // next. The number 4 is read but names no marking, hence the log; "dots" turns into 0, which is
  // a valid marking, so nothing is logged.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    testing_support::LogCapture log;
    const SnakeSkin s = SnakeSkin::FromStored(c.text);
    EXPECT_EQ(s.pattern, c.pattern);
    EXPECT_EQ(s.eye, 3) << "the rest of the look is read as before";
    EXPECT_EQ(log.Has(Log::Level::Error, {"marking"}), c.logged);
  }
  SnakeSkin scaled = Look(2, 1, {5});
  scaled.pattern = SnakeSkin::Scales;
  EXPECT_EQ(SnakeSkin::FromStored(scaled.ToJson()).pattern, SnakeSkin::Scales);
}

// The colour list holds a 0 and a repeated 3 to show that order, zeros and duplicates all survive.
// Writing the result again must give the same text.
TEST(SnakeSkin, RoundTripKeepsTheLook) {
  SnakeSkin in = Look(5, 2, {9, 0, 3, 3});
  in.level = 0;
  SnakeSkin out = SnakeSkin::FromStored(in.ToJson());
  EXPECT_EQ(out.level, in.level);
  EXPECT_EQ(out.eye, 5);
  EXPECT_EQ(out.mouth, 2);
  EXPECT_EQ(out.colors, (std::vector<int>{9, 0, 3, 3}));
  EXPECT_EQ(out.nodes, SnakeConfig::node1);
  EXPECT_EQ(out.ToJson(), in.ToJson());
}

// A member that is not an integer, or does not fit an int, reads 0. A bad colour becomes 0 in its
// place and is not dropped: five entries ending in 8 give 0, 0, 0, 0, 8, so later colours keep
// their positions. Negative numbers pass through unchanged, and a "colors" that is not an array
// gives an empty list.
TEST(SnakeSkin, FromJsonReadsOnlyIntegers) {
  struct Case {
    const char* text;
    int eye;
    std::vector<int> colors;
  } cases[] = {
      {R"({"eye":4})", 4, {}},
      {R"({})", 0, {}},
      {R"({"eye":"6","colors":["2",3]})", 6, {2, 3}},  // integer text counts
      {R"({"eye":2.5,"colors":[1.5,true,null,"x",8]})", 0, {0, 0, 0, 0, 8}},
      {R"({"eye":" 7","colors":["7 "]})", 0, {0}},
      {R"({"eye":99999999999,"colors":[-3,18446744073709551615]})", 0, {-3, 0}},
      {R"({"eye":-1})", -1, {}},
      {R"({"eye":[1],"colors":{"a":1}})", 0, {}},
  };
  for (const Case& c : cases) {
    SnakeSkin s = SnakeSkin::FromJson(json::parse(c.text));
    EXPECT_EQ(s.eye, c.eye) << c.text;
    EXPECT_EQ(s.colors, c.colors) << c.text;
  }
}

// The stored "nodes" member is ignored on reading, whatever it lists.
TEST(SnakeSkin, FromJsonAlwaysGivesTheDefaultNodeList) {
  SnakeSkin s = SnakeSkin::FromJson(json::parse(R"({"eye":1,"nodes":["Skin3","Other"]})"));
  EXPECT_EQ(s.nodes, SnakeConfig::node1);
  ExpectDefaultLook(SnakeSkin::FromJson(json::parse("{}")));
}

// All these texts have at most five characters. "abcde" is not JSON either, yet it is not logged,
// so the length settles the matter before any parse error could.
TEST(SnakeSkin, ShortStoredTextMeansNoLookChosen) {
  testing_support::LogCapture log;
  for (const char* text : {"", "{}", "{ }", "null", "abcde"}) {
    SCOPED_TRACE(text);
    ExpectDefaultLook(SnakeSkin::FromStored(text));
  }
  EXPECT_FALSE(log.Has(Log::Level::Error, {"look"})) << "a short text is not an error";
}

// Valid JSON that is not an object, such as "123456", fails just like broken syntax. The cut-off
// first text shows that nothing is taken in part: its eye of 3 is not kept and the look reads 0.
TEST(SnakeSkin, MalformedStoredTextGivesTheDefaultLookAndIsLogged) {
  for (const char* text : {R"({"eye":3,)", "not json at all", "[1,2,3,4]", "123456", R"("a string")",
                           "\xff\xfe\xfd\xfc\xfb\xfa"}) {
    SCOPED_TRACE(text);
    testing_support::LogCapture log;
    ExpectDefaultLook(SnakeSkin::FromStored(text));
    EXPECT_TRUE(log.Has(Log::Level::Error, {"not a JSON object", "default look"}));
  }
}

}  // namespace
