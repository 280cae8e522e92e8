// The real program on a copy of the assets with one file damaged: it names the file, the line
// and the field, plays on without what it could not read, and stays within a gigabyte of
// address space where the damaged values used to reserve or grow by many gigabytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "ProgramRun.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::TempDir;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

/// The shipped SnakeItems table with the first match of `pattern` replaced.
std::function<void(const fs::path&)> EditItems(const std::string& pattern, const std::string& with) {
  return [=](const fs::path& assets) {
    const fs::path file = assets / "arena" / "SnakeItems.csv";
    Write(file,
          std::regex_replace(Read(file), std::regex(pattern), with, std::regex_constants::format_first_only));
  };
}

struct Case {
  const char* what;
  std::function<void(const fs::path&)> damage;
  const char* says;  // in stderr; null: no error line at all
};

}  // namespace

TEST(DamagedAssets, TheProgramNamesTheFaultAndPlaysOnInLittleMemory) {
  const std::string many(5000 * 4, ' ');
  const Case cases[] = {
      // The second record's nutrition, maxBody, detection range and birth cell.
      {"nutrition", EditItems("\\n(\\d+),\\d+,", "\n$1,2147483647,"),
       "asset arena/SnakeItems line 2, field nutrition: 2147483647 is outside"},
      {"maxBody", EditItems("\\n(\\d+),(\\d+),\\d+,", "\n$1,$2,2147483647,"),
       "line 2, field maxBody: 2147483647 is outside"},
      {"radius", EditItems("\\n(\\d+),(\\d+),(\\d+),[0-9.]+,", "\n$1,$2,$3,1e38,"),
       "line 2, field judgeRadius: 1e38 is outside"},
      {"born", EditItems("\\n((?:[^,]*,){5})\\d+\\*\\d+,", "\n$012147483647*2,"),
       "line 2, field born[0]: 2147483647 is outside"},
      {"LF line ends",
       [](const fs::path& assets) {
         for (const char* t : {"SnakeItems", "SnakeTurnEndless"}) {
           const fs::path file = assets / "arena" / (std::string(t) + ".csv");
           Write(file, std::regex_replace(Read(file), std::regex("\r\n?"), "\n"));
         }
       },
       nullptr},
      {"a wave of 5000 snakes",
       [](const fs::path& assets) {
         std::string wave = "label,snakes\nwave1,";
         const std::string items = Read(assets / "arena" / "SnakeItems.csv");
         const std::string name = items.substr(items.find('\n') + 1, 3);
         for (int i = 0; i < 5000; ++i) wave += (i ? ";" : "") + name;
         Write(assets / "arena" / "SnakeTurnEndless.csv", wave + "\n");
       },
       "asset arena/SnakeTurnEndless line 2, field snakes: "},
      {"a table past the size of any asset",
       [](const fs::path& assets) {
         Write(assets / "arena" / "SnakeTurnEndless.csv", std::string(3 << 20, '1'));
       },
       "asset arena/SnakeTurnEndless is 3145728 bytes, more than the 1048576 a text asset may hold"},
      {"a nickname list of 100000 lines",
       [](const fs::path& assets) {
         std::string list;
         for (int i = 0; i < 100000; ++i) list += "Nick" + std::to_string(i) + "\n";
         Write(assets / "match" / "nicknames.txt", list);
       },
       "asset match/nicknames line 1, field name 1: holds a line break or another control character; "
       "skipped"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const fs::path assets = dir / "assets";
    fs::copy(GLOWCOIL_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
    c.damage(assets);
    ProgramRun run(
        {"--headless", "--mode", "endless", "--autopilot", "--seconds", "30", "--data-dir", dir.path()},
        dir / "err.txt", assets.string(), rlim_t(1) << 30);
    EXPECT_EQ(run.Wait(60), 0) << c.what << "\n" << run.Err();
    const std::string err = run.Err();
    if (c.says) {
      EXPECT_NE(err.find(c.says), std::string::npos) << c.what << "\n" << err.substr(0, 2000);
    } else {
      EXPECT_EQ(err.find("error"), std::string::npos) << c.what << "\n" << err.substr(0, 2000);
    }
  }
}
