// The real window under Xvfb: the SDL platform draws the test scene, the frame reads back
// with the sprites' colours where the camera puts them, and the program's command line
// (screenshot, headless run, bad options) behaves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/assets/Atlas.h"
#include "engine/backend/headless/HeadlessRenderer.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Scene.h"
#include "engine/device/MainLoop.h"
#include "engine/render/Camera.h"
#include "scene/TestScene.h"
#include "support/ShippedTexts.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Compares red, green and blue separately with a 0xRRGGBB value and ignores alpha. The casts to
// int keep each difference signed, so a pixel slightly darker than the target gives a small
// negative number for abs rather than a huge unsigned one.
bool Near(const uint8_t* px, unsigned rgb, int tol = 6) {
  return std::abs(px[0] - int((rgb >> 16) & 255)) <= tol && std::abs(px[1] - int((rgb >> 8) & 255)) <= tol &&
         std::abs(px[2] - int(rgb & 255)) <= tol;
}

// Finds the game relative to the running test binary, not the working directory: a test at
// /b/tests/t gives /b/src/glowcoil. Moving either binary in the build tree breaks this, and /proc
// makes it Linux only.
std::string ProgramPath() {
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "src" / "glowcoil").string();
}

int RunProgram(const std::string& args) {
  std::string cmd = ProgramPath() + " " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  // system() returns a wait status, not the exit code, so the code has to be unpacked. A run
  // killed by a signal gives -1, which matches neither the 0 nor the 2 the tests expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Window, TestSceneDrawsItsSpritesWhereTheCameraPutsThem) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the window tests run under xvfb-run)";
  auto platform = SdlPlatform::Create();
  ASSERT_NE(platform, nullptr);
  Scene scene;
  BuildTestScene(scene);
  Atlas::Main().Upload(platform->renderer());

  MainLoopOptions opt;
  opt.frames = 5;
  MainLoop loop(*platform, scene, opt);
  Image frame;
  loop.SetAfterRender([&] {
    // The hook runs after each rendered frame, but only the fifth is read back. An ASSERT in here
    // leaves just the lambda, so the test checks again below that the frame was filled.
    if (loop.frameCount() == opt.frames) {
      ASSERT_TRUE(platform->renderer().ReadPixels(&frame));
    }
  });
  EXPECT_EQ(loop.Run(), 0);
  ASSERT_FALSE(frame.empty());
  EXPECT_EQ(frame.w, platform->WindowSize().x);

  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  Vec2i size{frame.w, frame.h};
  // Projects a world point with the size of the frame read back, then returns a pointer into that
  // frame. Nothing is clamped, so the point must lie in the camera's view.
  auto at = [&](Vec2 world) {
    Vec2 p = cam->WorldToScreen(world, size);
    return frame.px(int(p.x), int(p.y));
  };
  EXPECT_TRUE(Near(at({3.5f, 0}), kTestDiscColor));
  EXPECT_TRUE(Near(at({-3.5f, 0}), kTestRoundedColor));
  EXPECT_TRUE(Near(frame.px(2, 2), kTestBackground));
  // The grey disc shows no hue.
  const uint8_t* g = at({3.5f, -3});
  EXPECT_LE(std::abs(g[0] - g[2]), 2);
  // Each sampled pixel is packed into one 24-bit number, so the set's size is the count of
  // distinct colours on a grid of every 7th pixel.
  std::set<uint32_t> colours;
  for (int y = 0; y < frame.h; y += 7)
    for (int x = 0; x < frame.w; x += 7) {
      const uint8_t* p = frame.px(x, y);
      colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
  EXPECT_GT(colours.size(), 20u);  // a glow and anti-aliased edges, not a flat fill
}

TEST(Window, TextIsMeasuredAndRasterisedWithDejaVuSans) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the window tests run under xvfb-run)";
  auto platform = SdlPlatform::Create();
  ASSERT_NE(platform, nullptr);
  Renderer& r = platform->renderer();
  Vec2i small = r.MeasureText("Glowcoil", 20, false);
  Vec2i big = r.MeasureText("Glowcoil", 40, false);
  Vec2i bold = r.MeasureText("Glowcoil", 40, true);
  EXPECT_GT(small.x, 40);
  EXPECT_GT(small.y, 15);
  // Double the point size should give double the width, within 15% of the small width: if small is
  // 80 wide, big may be 148 to 172.
  EXPECT_NEAR(big.x, 2 * small.x, small.x * 0.15);
  EXPECT_GT(bold.x, big.x);  // the bold face is wider
  Vec2i size;
  TextureId t = r.RenderText("Glowcoil \xC3\xA9", 32, true, &size);
  EXPECT_NE(t, 0);
  EXPECT_GT(size.x, 0);
  EXPECT_EQ(r.RenderText("", 32, false, &size), 0);  // nothing to draw, no texture
  EXPECT_GT(size.y, 0);                              // but a line height
  r.DestroyTexture(t);
}

// Layout tests run headless and trust the headless measure to say what fits on screen: it
// must agree with the window's rasteriser on every text the game ships, in every language.
TEST(Window, HeadlessTextMeasureMatchesTheWindowsOnEveryShippedText) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the window tests run under xvfb-run)";
  auto platform = SdlPlatform::Create();
  ASSERT_NE(platform, nullptr);
  Renderer& window = platform->renderer();
  HeadlessRenderer headless;
  // The last literal is split because a hex escape swallows every hex digit after it, so the 10
  // would otherwise become part of \x97.
  std::vector<std::string> texts = {"",
                                    " ",
                                    "0",
                                    "108080",
                                    "21.Linux x86_64",
                                    "AVA Wo",
                                    "\xC3\x97"
                                    "10"};
  for (std::string& t : testing_support::ShippedTexts()) texts.push_back(std::move(t));
  // Guards against a nearly empty list, with which the comparison below would pass while proving
  // little.
  ASSERT_GT(texts.size(), 500u);
  int compared = 0, worst = 0;
  std::string worstText;
  for (const std::string& t : texts)
    for (int px : {11, 14, 19, 24, 30, 40})
      for (bool bold : {false, true}) {
        Vec2i w = window.MeasureText(t, px, bold), h = headless.MeasureText(t, px, bold);
        EXPECT_EQ(h.y, w.y) << t << " at " << px << (bold ? " bold" : "");
        const int off = std::abs(h.x - w.x);
        // Only the widest miss is kept, so one message names the worst text instead of thousands
        // of failures. On a tie the first one stays.
        if (off > worst) worst = off, worstText = t + " at " + std::to_string(px) + (bold ? " bold" : "");
        // Counts comparisons, not texts: six sizes in two weights make 12 for each text.
        ++compared;
      }
  EXPECT_EQ(worst, 0) << "widest difference: " << worstText << " over " << compared << " texts";
}

TEST(Program, ScreenshotInAWindowWritesAPng) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the window tests run under xvfb-run)";
  testing_support::TempDir dir;
  // The / binds tighter than +, so dir / "out.png" is joined into a path before the strings around
  // it are appended.
  ASSERT_EQ(RunProgram("--test-scene --screenshot " + dir / "out.png" + " --at 1 --data-dir " + dir.path()),
            0);
  Image img = LoadPng(dir / "out.png");
  ASSERT_FALSE(img.empty());
  EXPECT_EQ(img.w, 1280);
  EXPECT_EQ(img.h, 720);
  // The disc sits 3.5 units right of the centre at 72 px per unit.
  EXPECT_TRUE(Near(img.px(640 + 252, 360), kTestDiscColor));
  EXPECT_TRUE(Near(img.px(5, 5), kTestBackground));
}

// Needs no display, so it has no skip. Exit code 2 marks a rejected command line: an unknown
// option, a missing value, a word for a number, or a negative duration.
TEST(Program, HeadlessRunsAndCommandLineErrors) {
  testing_support::TempDir dir;
  EXPECT_EQ(RunProgram("--headless --frames 600 --seed 1 --data-dir " + dir.path()), 0);
  EXPECT_EQ(RunProgram("--headless --seconds 2"), 0);
  EXPECT_EQ(RunProgram("--help"), 0);
  EXPECT_EQ(RunProgram("--no-such-option"), 2);
  EXPECT_EQ(RunProgram("--headless --frames"), 2);
  EXPECT_EQ(RunProgram("--headless --frames many"), 2);
  EXPECT_EQ(RunProgram("--headless --seconds -3"), 2);
}

}  // namespace
