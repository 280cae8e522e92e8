// The glowcoil program: reads the command line, picks the backend and runs the loop.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppPause.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "bridge/sim/SimScreens.h"
#include "engine/assets/Atlas.h"
#include "engine/audio/AudioOutput.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TextNumber.h"
#include "engine/core/Time.h"
#include "engine/device/CrashReport.h"
#include "engine/device/MainLoop.h"
#include "engine/device/Paths.h"
#include "engine/device/StopSignal.h"
#include "engine/device/WindowPlatform.h"
#include "engine/store/SessionLock.h"
#include "engine/store/SqliteStore.h"
#include "engine/ui/EventSystem.h"
#include "headless/HeadlessMatch.h"
#include "headless/UiScript.h"
#include "headless/UiScriptRunner.h"
#include "scene/GameScene.h"
#include "scene/TestScene.h"
#include "scene/art/GameArt.h"
#include "scene/audio/GameSounds.h"

namespace {

/// Everything the command line sets.
struct Args {
  bool headless = false;
  uint64_t seed = 1;
  engine::MainLoopOptions loop;
  std::string dumpAtlas;            ///< write the sprite atlas to this PNG and exit
  HeadlessMatchOptions match;       ///< headless matches (--mode, --autopilot, --record ...)
  bool matchRun = false;            ///< --mode or --replay given: a match, headless or in a window
  bool stats = false;               ///< print the match summary as JSON
  engine::Vec2i window{1280, 720};  ///< the window's size in pixels
  bool perf = false;                ///< print the frame rate and draw calls at the end
  bool startupTime = false;         ///< print the time from the start to the first frame, then exit
  bool testScene = false;           ///< the window shows the engine's test scene, not a match
  GameSceneOptions game;            ///< the match a window starts into
  std::string script;               ///< play this UI script against the game, then exit
  int64_t clock = 0;                ///< --clock: the wall clock's start, UTC milliseconds
  std::set<std::string> given;      ///< the options on the command line
};

/// One command-line option: its name, the name of its value (null for a flag), its help
/// line, what values it accepts (for the error) and what it does with the value (false:
/// the value is not acceptable).
struct Option {
  const char* name;
  const char* value;
  const char* help;
  const char* accepts;
  std::function<bool(Args&, const char*)> apply;
};

bool ParseSeconds(const char* s, double* out) {
  char* end = nullptr;
  double v = std::strtod(s, &end);
  if (end == s || *end || !(v >= 0) || v > 1e7) return false;
  *out = v;
  return true;
}

/// "WxH" with both sides from 64 to 16384 pixels.
bool ParseWindow(std::string_view s, engine::Vec2i* out) {
  const size_t x = s.find('x');
  int w = 0, h = 0;
  if (x == std::string_view::npos || !engine::ParseWhole(s.substr(0, x), 64, 16384, &w) ||
      !engine::ParseWhole(s.substr(x + 1), 64, 16384, &h))
    return false;
  *out = {w, h};
  return true;
}

const std::vector<Option>& Options() {
  static const std::vector<Option> options = {
      {"--headless", nullptr, "run without a window on a virtual clock", nullptr,
       [](Args& a, const char*) { return a.headless = true; }},
      {"--seed", "N", "seed of the random generator (default 1)",
       "a whole number from 0 to 18446744073709551615",
       [](Args& a, const char* v) { return engine::ParseWhole<uint64_t>(v, 0, UINT64_MAX, &a.seed); }},
      {"--frames", "N", "stop after N frames (headless matches without a limit play one match)",
       "a whole number from 1 to 1000000000",
       [](Args& a, const char* v) { return engine::ParseWhole(v, 1, 1'000'000'000, &a.loop.frames); }},
      {"--seconds", "S", "stop after S seconds of simulated time", "seconds above 0, at most 1e7",
       [](Args& a, const char* v) { return ParseSeconds(v, &a.loop.seconds) && a.loop.seconds > 0; }},
      {"--screenshot", "FILE", "save the frame at --at seconds as a PNG and exit", "a file name",
       [](Args& a, const char* v) { return (a.loop.screenshot = v, !a.loop.screenshot.empty()); }},
      {"--at", "S", "simulated second of the screenshot (default 1)", "seconds from 0 to 1e7",
       [](Args& a, const char* v) { return ParseSeconds(v, &a.loop.screenshotAt); }},
      {"--data-dir", "DIR", "where the store, the log and the simulator's files live", "a folder name",
       [](Args&, const char* v) { return *v ? (engine::Paths::SetDataDir(v), true) : false; }},
      {"--mode", "MODE", "the match to play: endless (default), timing or battle",
       "endless, timing or battle",
       [](Args& a, const char* v) {
         return a.matchRun = HeadlessMatch::ParseMode(v, &a.match.mode) && (a.game.mode = a.match.mode, true);
       }},
      {"--perf", nullptr, "print the frames per second and draw calls per frame at the end", nullptr,
       [](Args& a, const char*) { return a.perf = true; }},
      {"--startup-time", nullptr, "print the milliseconds from the start to the first frame and exit",
       nullptr,
       [](Args& a, const char*) {
         a.loop.frames = 1;
         return a.startupTime = true;
       }},
      {"--max-fps", "N", "frame cap of a window (default 60)", "a whole number from 1 to 100000",
       [](Args& a, const char* v) {
         int n = 0;
         return engine::ParseWhole(v, 1, 100000, &n) && (a.loop.maxFps = double(n), true);
       }},
      {"--window", "WxH", "size of the window in pixels (default 1280x720)",
       "WIDTHxHEIGHT, each from 64 to 16384",
       [](Args& a, const char* v) { return ParseWindow(v, &a.window); }},
      {"--test-scene", nullptr, "show the engine's test scene instead of a match", nullptr,
       [](Args& a, const char*) { return a.testScene = true; }},
      {"--stage", "VIEW",
       "stage a view at the match start: crowded, revive, gameover, ready or gift (screenshots)",
       "crowded, revive, gameover, ready or gift",
       [](Args& a, const char* v) {
         const std::string s = v;
         a.game.crowded = s == "crowded";
         a.game.defeat = s == "revive" || s == "gameover";
         a.game.skipRevive = s == "gameover";
         a.game.ready = s == "ready";
         a.game.gift = s == "gift";
         return a.game.crowded || a.game.defeat || a.game.ready || a.game.gift;
       }},
      {"--autopilot", nullptr, "a bot steers the player's snake", nullptr,
       [](Args& a, const char*) { return a.match.autopilot = true; }},
      {"--stats", nullptr, "print a JSON summary of the headless matches", nullptr,
       [](Args& a, const char*) { return a.stats = true; }},
      {"--dt", "S", "frame delta of headless matches in seconds (default 1/60)", "seconds from 0.001 to 0.1",
       [](Args& a, const char* v) {
         // Checked as the float the match steps with: a tiny double rounds to 0 there.
         double d;
         const float f = ParseSeconds(v, &d) ? float(d) : 0.f;
         return f >= 0.001f && f <= 0.1f && (a.match.dt = f, true);
       }},
      {"--crowd", "K", "build every AI wave K times over (soak runs)", "a whole number from 1 to 100",
       [](Args& a, const char* v) { return engine::ParseWhole(v, 1, 100, &a.match.crowd); }},
      {"--video", "ANSWER",
       "how the simulated device's rewarded videos end: reward, close or nofill (headless matches: close; "
       "a window without it lets the player watch or close)",
       "reward, close or nofill",
       [](Args& a, const char* v) {
         KestrelPlatBridge::SimAnswer answer;
         return HeadlessMatch::ParseVideo(v, &answer) && (a.match.video = v, true);
       }},
      {"--record", "FILE", "write the match's seed, inputs and frame deltas to FILE", "a file name",
       [](Args& a, const char* v) { return (a.match.record = v, !a.match.record.empty()); }},
      {"--replay", "FILE", "play a recorded match back headless and check that it ends as recorded",
       "a file name",
       [](Args& a, const char* v) { return (a.match.replay = v, a.matchRun = !a.match.replay.empty()); }},
      {"--script", "FILE", "play a UI script against the game (in the window or --headless) and exit",
       "a file name", [](Args& a, const char* v) { return (a.script = v, !a.script.empty()); }},
      {"--clock", "ISO-TIME", "the wall clock's start for --script (default: now)",
       "a time like 2024-03-01T09:30:00, in local time or ending in Z or +HH:MM",
       [](Args& a, const char* v) { return ParseIsoTime(v, &a.clock); }},
      {"--dump-atlas", "FILE", "draw every sprite, write the atlas page as a PNG and exit", "a file name",
       [](Args& a, const char* v) { return (a.dumpAtlas = v, !a.dumpAtlas.empty()); }},
  };
  return options;
}

void Usage(FILE* to) {
  std::fprintf(to, "usage: glowcoil [options]\n  (no options: the game in a window, on the home screen)\n");
  for (const Option& o : Options()) {
    std::string left = std::string(o.name) + (o.value ? std::string(" ") + o.value : "");
    std::fprintf(to, "  %-20s %s\n", left.c_str(), o.help);
  }
  std::fprintf(to, "  %-20s %s\n", "--help", "show this help");
}

/// Options that the run would otherwise ignore; returns -1 to go on, else the exit code.
int Refuse(const Args& a) {
  auto refuse = [&](const char* option, const char* why) {
    if (!a.given.count(option)) return false;
    std::fprintf(stderr, "glowcoil: %s %s\n", option, why);
    return true;
  };
  const bool replay = !a.match.replay.empty();
  const bool scripted = !a.script.empty();
  // A script decides what runs and for how long; its own shot command takes screenshots.
  for (const char* o : {"--replay", "--record", "--stats", "--dt", "--crowd", "--frames", "--seconds",
                        "--screenshot", "--at", "--perf", "--test-scene", "--startup-time"})
    if (scripted && refuse(o, "cannot be used with --script")) return 2;
  if (!scripted && refuse("--clock", "applies only with --script")) return 2;
  // A replay is its recording's seed, settings and frames; anything else would end elsewhere.
  for (const char* o :
       {"--frames", "--seconds", "--mode", "--seed", "--dt", "--crowd", "--video", "--autopilot"})
    if (replay && refuse(o, "cannot be used with --replay: the recording gives the settings and frames"))
      return 2;
  const bool headlessMatch = a.matchRun && (a.headless || replay);
  for (const char* o : {"--dt", "--crowd", "--record", "--stats"})
    if (!headlessMatch && refuse(o, "applies only to headless matches (--headless with --mode, or --replay)"))
      return 2;
  // The game runs in a window, in a script or in a headless match; elsewhere there is no
  // game to watch a video.
  const bool game = !a.testScene && (!a.headless || scripted || headlessMatch);
  if (!game && refuse("--video", "applies only to the game: a window, a script or a headless match"))
    return 2;
  if (headlessMatch && refuse("--screenshot", "cannot be used with headless matches: they draw no frames"))
    return 2;
  return -1;
}

/// Fills `args`; returns -1 to go on, else the exit code.
int Parse(int argc, char** argv, Args& args) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      Usage(stdout);
      return 0;
    }
    const Option* opt = nullptr;
    for (const Option& o : Options())
      if (a == o.name) opt = &o;
    if (!opt) {
      std::fprintf(stderr, "glowcoil: unknown option %s\n", a.c_str());
      Usage(stderr);
      return 2;
    }
    const char* value = nullptr;
    if (opt->value) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "glowcoil: %s needs a value (%s)\n", opt->name, opt->value);
        Usage(stderr);
        return 2;
      }
      value = argv[++i];
    }
    if (!opt->apply(args, value)) {
      std::fprintf(stderr, "glowcoil: bad value for %s: %s (expected %s)\n", opt->name, value ? value : "",
                   opt->accepts);
      return 2;
    }
    args.given.insert(opt->name);
  }
  return Refuse(args);
}

}  // namespace

int main(int argc, char** argv) {
  const auto launched = std::chrono::steady_clock::now();
  engine::StopSignal::Install();
  Args args;
  if (int code = Parse(argc, argv, args); code >= 0) return code;
  if (std::string why; !engine::Paths::CheckAssetsDir(&why)) {
    // A game started from the desktop has no terminal: a window run says it in a box too.
    std::fprintf(stderr, "glowcoil: %s\n", why.c_str());
    if (!args.headless) engine::ShowErrorBox("Glowcoil", "The game cannot start: " + why);
    return 1;
  }
  engine::CrashReport::Install(engine::Paths::DataDir(), GLOWCOIL_VERSION);
  if (!args.dumpAtlas.empty()) return DumpAtlas(args.dumpAtlas) ? 0 : 1;
  UiScript script;
  const bool scripted = !args.script.empty();
  if (std::string why; scripted && !UiScript::Load(args.script, &script, &why)) {
    std::fprintf(stderr, "glowcoil: %s\n", why.c_str());
    return 2;
  }
  if (args.given.count("--clock")) engine::WallClock::Freeze(args.clock);
  if (args.matchRun && !scripted && (args.headless || !args.match.replay.empty())) {
    args.match.seed = args.seed;
    args.match.seconds = args.loop.seconds;
    args.match.frames = args.loop.frames;
    HeadlessMatchSummary summary;
    int code = HeadlessMatch::Run(args.match, &summary, stderr);
    if (code == 0 && args.stats) std::printf("%s\n", summary.ToJson().c_str());
    return code;
  }
  std::unique_ptr<engine::Platform> platform;
  if (args.headless) {
    platform = std::make_unique<engine::HeadlessPlatform>();
  } else {
    platform = engine::CreateWindowPlatform(args.window);
    if (!platform) {
      std::fprintf(stderr, "glowcoil: cannot open a window (try --headless)\n");
      return 1;
    }
  }
  // One game per data folder, held to the end: a second one would overwrite its progress.
  engine::SessionLock session(engine::Paths::DataDir());
  if (session.taken()) {
    platform->ShowError("Glowcoil", session.TakenMessage());
    return 1;
  }
  engine::Prefs::Install(engine::OpenDefaultStore());  // after --data-dir is known
  if (const std::string report = engine::CrashReport::TakeLast(engine::Paths::DataDir()); !report.empty())
    engine::Log::Warn("the game crashed last time; its report is in " + report);

  engine::Random::InitState(args.seed);
  engine::Scene scene;
  // A window opens on the game, and so does a script, in a window or not; other headless
  // runs without a mode, and --test-scene, show the engine's test scene.
  const bool match = !args.testScene && (!args.headless || scripted || args.startupTime);
  std::unique_ptr<engine::EventSystem> events;
  if (match) {
    KestrelPlatBridge::SimAnswer video = KestrelPlatBridge::SimAnswer::Close;
    const bool forced = args.given.count("--video") && HeadlessMatch::ParseVideo(args.match.video, &video);
    // A window shows the device's own screens; with --video its adverts end as told.
    if (!args.headless)
      KestrelPlatBridge::SimScreens::Install(
          {.forceAdverts = forced}, [&platform](const std::string& text) { platform->SetClipboard(text); });
    args.game.autopilot = args.match.autopilot;
    AppPause::SetEnabled(!scripted && !args.match.autopilot);
    // A mode, or a staged view of a match, starts that match; otherwise the home screen.
    args.game.home = !args.given.count("--mode") && !args.given.count("--stage");
    BuildGameScene(scene, args.game);
    if (forced) KestrelPlatBridge::KestrelDeviceSim::Ins().SetVideoPolicy(video);
    GameSounds::Prepare();
    events = std::make_unique<engine::EventSystem>(scene);
    engine::AudioOutput::Start(*platform, scene);
  } else {
    BuildTestScene(scene);
  }
  engine::Atlas::Main().Upload(platform->renderer());

  engine::MainLoop loop(*platform, scene, args.loop);
  // --perf: frames per second of wall time and the mean draw calls, after a second of
  // warm-up (the atlas upload and the first frames are not what a player sees).
  double perfStart = -1;
  int perfFrames = 0;
  long long perfCalls = 0;
  double firstFrameMs = -1;
  if (args.perf || args.startupTime)
    loop.SetAfterRender([&] {
      if (firstFrameMs < 0)
        firstFrameMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
      if (!args.perf || loop.simulatedSeconds() < 1) return;
      if (perfStart < 0) perfStart = platform->NowSeconds();
      perfFrames += 1;
      perfCalls += platform->renderer().stats().drawCalls;
    });
  std::unique_ptr<UiScriptRunner> runner;  // it takes the loop's hooks and the wall clock
  if (scripted) {
    runner = std::make_unique<UiScriptRunner>(loop, scene, stdout, stderr);
    runner->autopilot = [](bool on) {
      if (GameScene* game = GameScene::Ins()) game->SetAutopilot(on);
    };
    runner->Start(script);
  }
  // The end of the run is the last frame's work: in the browser the frames come from the
  // page and nothing after RunFrames runs.
  int code = 0;
  platform->RunFrames([&] {
    if (runner ? runner->Step() : loop.Step()) return true;
    code = runner ? runner->code() : loop.Finish();
    if (args.perf && perfFrames > 1) {
      const double wall = platform->NowSeconds() - perfStart;
      std::printf("{\"frames\": %d, \"fps\": %.1f, \"draw_calls_per_frame\": %.1f}\n", perfFrames,
                  double(perfFrames - 1) / wall, double(perfCalls) / perfFrames);
    }
    if (args.startupTime) {
      // Said at once: the exit may still wait for sounds being made on workers.
      std::printf("{\"first_frame_ms\": %.1f}\n", firstFrameMs);
      std::fflush(stdout);
    }
    if (match) engine::AudioOutput::Stop(*platform);
    platform->Ended(code, runner ? runner->summary() : std::string());
    return false;
  });
  return code;
}
