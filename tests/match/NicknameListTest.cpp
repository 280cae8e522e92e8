// The nickname list as the match reads it: names that cannot stand over a snake are skipped
// with a line that says where, and a runaway list is cut to what a match can use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "match/SnakeGame.h"

namespace {
struct Case {
  std::string text;
  std::vector<std::string> names;
  const char* says;  // in one of the error lines; null: none
};
}  // namespace

TEST(NicknameList, DamagedNamesAreSkippedWithTheirLine) {
  std::string thousands;
  for (int i = 0; i < 6000; ++i) ((thousands += 'N') += std::to_string(i)) += ',';
  std::string lines;
  for (int i = 0; i < 100000; ++i) lines += "Nick\n";
  const Case cases[] = {
      {"Ann, Bo,,Cy\n", {"Ann", " Bo", "Cy"}, nullptr},
      {"Ann,\nBo,Cy",
       {"Ann", "Cy"},
       "asset nicks line 1, field name 2: holds a line break or another control character; skipped"},
      {"Ann,Bo\n,Cy,Dan\tDan", {"Ann", "Cy"}, "asset nicks line 2, field name 4: holds a line break"},
      {"Ann,Bo\n,Cy,Dan\tDan", {"Ann", "Cy"}, "asset nicks line 1, field name 2: holds a line break"},
      {"Ann,ABCDEFGHIJKLMNOPQRSTUVWXY", {"Ann"}, "field name 2: is longer than 24 characters"},
      {"Тимофей Александрович", {"Тимофей Александрович"}, nullptr},  // 21 letters in 40 bytes
      {lines, {}, "asset nicks line 1, field name 1: holds a line break"},
  };
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::Log::Level l, std::string_view line) {
    if (l == engine::Log::Level::Error) errors.emplace_back(line);
  });
  for (const Case& c : cases) {
    errors.clear();
    EXPECT_EQ(MatchContent::ReadNicks("nicks", c.text), c.names) << c.text.substr(0, 40);
    if (c.says) {
      bool found = false;
      for (const std::string& e : errors) found = found || e.find(c.says) != std::string::npos;
      EXPECT_TRUE(found) << c.says;
    } else {
      EXPECT_TRUE(errors.empty()) << errors[0];
    }
  }
  errors.clear();
  const std::vector<std::string> kept = MatchContent::ReadNicks("nicks", thousands);
  EXPECT_EQ(kept.size(), 5000u);
  EXPECT_EQ(kept.back(), "N4999");
  ASSERT_EQ(errors.size(), 11u) << "ten names and a count, not a thousand lines";
  EXPECT_NE(errors[0].find("field name 5001: is past the 5000 names a list may hold"), std::string::npos)
      << errors[0];
  EXPECT_NE(errors[10].find("1000 names skipped in all"), std::string::npos) << errors[10];
  engine::Log::SetSink({});
}
