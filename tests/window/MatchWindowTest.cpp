// The program in a real window under Xvfb, started straight into a match: the screenshot
// shows the arena's dark floor with the HUD over it at the size asked for, in every mode
// and in a portrait window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/Image.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

std::string Program() {
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "src" / "glowcoil").string();
}

int RunGame(const std::string& args) {
  int status = std::system((Program() + " " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Look {
  int dark = 0, bright = 0, total = 0;
};

Look Measure(const Image& img) {
  Look l;
  for (int y = 0; y < img.h; y += 5)
    for (int x = 0; x < img.w; x += 5) {
      const uint8_t* p = img.px(x, y);
      const int lum = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
      l.dark += lum < 60;
      l.bright += lum > 200;
      ++l.total;
    }
  return l;
}

TEST(MatchWindow, EachModeAndAPortraitWindowShowTheArenaAndTheHud) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the window tests run under xvfb-run)";
  struct Case {
    const char* args;
    int w, h;
  } cases[] = {{"--mode endless", 1280, 720},
               {"--mode timing", 1280, 720},
               {"--mode battle", 1280, 720},
               {"--mode endless --window 720x1280", 720, 1280},
               {"--stage crowded", 1280, 720}};
  for (const Case& c : cases) {
    testing_support::TempDir dir;
    const std::string png = dir / "shot.png";
    ASSERT_EQ(
        RunGame(std::string(c.args) + " --seed 3 --screenshot " + png + " --at 1.5 --data-dir " + dir.path()),
        0)
        << c.args;
    Image img = LoadPng(png);
    ASSERT_FALSE(img.empty()) << c.args;
    EXPECT_EQ(img.w, c.w) << c.args;
    EXPECT_EQ(img.h, c.h) << c.args;
    Look l = Measure(img);
    // Mostly the dark floor, with light HUD text and panels, snakes and food on it.
    EXPECT_GT(l.dark, l.total / 3) << c.args;
    EXPECT_GT(l.bright, l.total / 400) << c.args;
  }
}

}  // namespace
