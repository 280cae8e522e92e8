// Where the program looks for its assets: GLOWCOIL_ASSETS, else share/glowcoil beside the
// program's folder (an installation, or a build folder's link to the checkout), and the
// error that says where it looked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/device/Paths.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::Paths;

namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Paths::AssetsDir();
    if (const char* env = std::getenv("GLOWCOIL_ASSETS")) savedEnv_ = env;
    ASSERT_FALSE(dir_.path().empty());
  }
  void TearDown() override {
    if (savedEnv_.empty())
      unsetenv("GLOWCOIL_ASSETS");
    else
      setenv("GLOWCOIL_ASSETS", savedEnv_.c_str(), 1);
    Paths::SetAssetsDir(saved_);
  }
  /// Forgets the folder found before, so the next AssetsDir looks again.
  static std::string Lookup() {
    Paths::SetAssetsDir("");
    return Paths::AssetsDir();
  }
  std::string saved_, savedEnv_;
  // Each test has its own folder: ctest runs the tests of this file side by side.
  testing_support::TempDir dir_;
  fs::path tmp_{dir_.path()};
};

TEST_F(PathsTest, WithoutTheVariableTheAssetsAreBesideTheProgramsFolder) {
  unsetenv("GLOWCOIL_ASSETS");
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(Lookup(), (exe.parent_path().parent_path() / "share" / "glowcoil").lexically_normal().string());
  // The build folder links that place to the checkout's assets.
  std::string why;
  EXPECT_TRUE(Paths::CheckAssetsDir(&why)) << why;
  EXPECT_TRUE(fs::exists(Paths::AssetsDir() + "/lang/en.json"));
}

TEST_F(PathsTest, TheVariableWinsAndEveryBadFolderSaysWhereItLooked) {
  const fs::path empty = tmp_ / "empty", missing = tmp_ / "missing", full = tmp_ / "full";
  fs::create_directories(empty);
  fs::create_directories(full / "lang");
  const struct {
    fs::path dir;
    bool ok;
    std::string says;
  } cases[] = {
      {full, true, ""},
      {missing, false, "no asset folder at " + missing.string() + " (from GLOWCOIL_ASSETS)"},
      {empty, false, "the asset folder " + empty.string() + " (from GLOWCOIL_ASSETS) is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir.string());
    setenv("GLOWCOIL_ASSETS", c.dir.c_str(), 1);
    EXPECT_EQ(Lookup(), c.dir.string());
    std::string why;
    EXPECT_EQ(Paths::CheckAssetsDir(&why), c.ok);
    EXPECT_EQ(why, c.says);
  }
  // A plain file where the folder should be is no folder either.
  const fs::path file = tmp_ / "file";
  std::FILE* f = std::fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  setenv("GLOWCOIL_ASSETS", file.c_str(), 1);
  Lookup();
  std::string why;
  EXPECT_FALSE(Paths::CheckAssetsDir(&why));
  EXPECT_NE(why.find("no asset folder at " + file.string()), std::string::npos) << why;
}

}  // namespace
