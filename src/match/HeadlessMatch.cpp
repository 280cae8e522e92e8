#include "match/HeadlessMatch.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "arena/ArenaStateHash.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeMap.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/tween/Tweens.h"
#include "match/Autopilot.h"
#include "match/MatchRig.h"
#include "match/SnakeGame.h"

namespace {

using KestrelPlatBridge::KestrelDeviceSim;
using KestrelPlatBridge::SimAnswer;

// The bot decides every few frames: often enough to steer well, and a recording stays small.
constexpr int kDecideEvery = 3;

/// One recorded input, applied before the frame `frame` runs.
struct InputRecord {
  int64_t frame;
  enum Kind : char { Steer = 's', Speed = 'v', Delta = 'd' } kind;
  float x = 0, y = 0;  ///< Steer: direction; Delta: x is the new frame delta
  int factor = 1;      ///< Speed
};

std::string HexFloat(float v) {
  char b[48];
  std::snprintf(b, sizeof b, "%a", double(v));
  return b;
}

bool ParseVideo(const std::string& s, SimAnswer* out) {
  if (s == "reward") *out = SimAnswer::Reward;
  else if (s == "close") *out = SimAnswer::Close;
  else if (s == "nofill") *out = SimAnswer::NoFill;
  else return false;
  return true;
}

SimAnswer VideoAnswer(const std::string& s) {
  SimAnswer a = SimAnswer::Close;
  ParseVideo(s, &a);
  return a;
}

/// The recording file: a header of settings, the inputs by frame, the final hash.
struct Recording {
  HeadlessMatchOptions options;
  std::vector<InputRecord> inputs;
  std::string hash;

  bool Write(const std::string& path, int64_t frames) const {
    std::ofstream f(path, std::ios::trunc);
    if (!f) return false;
    f << "glowcoil-replay 1\n"
      << "seed " << options.seed << "\n"
      << "mode " << HeadlessMatch::ModeName(options.mode) << "\n"
      << "crowd " << options.crowd << "\n"
      << "video " << options.video << "\n"
      << "autopilot " << (options.autopilot ? 1 : 0) << "\n"
      << "frames " << frames << "\n";
    for (const InputRecord& r : inputs) {
      f << char(r.kind) << ' ' << r.frame;
      if (r.kind == InputRecord::Steer) f << ' ' << HexFloat(r.x) << ' ' << HexFloat(r.y);
      if (r.kind == InputRecord::Speed) f << ' ' << r.factor;
      if (r.kind == InputRecord::Delta) f << ' ' << HexFloat(r.x);
      f << '\n';
    }
    f << "hash " << hash << "\n";
    return bool(f);
  }

  bool Read(const std::string& path, std::string* why) {
    std::ifstream f(path);
    if (!f) return *why = "cannot open " + path, false;
    std::string line;
    if (!std::getline(f, line) || line != "glowcoil-replay 1") return *why = path + " is not a recording", false;
    int lineNo = 1;
    bool haveFrames = false;
    while (std::getline(f, line)) {
      ++lineNo;
      std::istringstream in(line);
      std::string key;
      in >> key;
      bool ok = true;
      if (key == "seed") ok = bool(in >> options.seed);
      else if (key == "mode") {
        std::string m;
        ok = (in >> m) && HeadlessMatch::ParseMode(m, &options.mode);
      } else if (key == "crowd") ok = (in >> options.crowd) && options.crowd >= 1 && options.crowd <= 100;
      else if (key == "video") {
        SimAnswer a;
        ok = (in >> options.video) && ParseVideo(options.video, &a);
      } else if (key == "autopilot") {
        int a = 0;
        ok = bool(in >> a);
        options.autopilot = a != 0;
      } else if (key == "frames") ok = haveFrames = (in >> options.frames) && options.frames >= 0;
      else if (key == "hash") ok = bool(in >> hash);
      else if (key.size() == 1 && (key[0] == 's' || key[0] == 'v' || key[0] == 'd')) {
        InputRecord r{};
        r.kind = InputRecord::Kind(key[0]);
        std::string a, b;
        ok = bool(in >> r.frame) && r.frame >= 0;
        if (ok && r.kind == InputRecord::Steer) {
          ok = bool(in >> a >> b);
          if (ok) r.x = std::strtof(a.c_str(), nullptr), r.y = std::strtof(b.c_str(), nullptr);
        } else if (ok && r.kind == InputRecord::Speed) {
          ok = (in >> r.factor) && (r.factor == 1 || r.factor == 2);
        } else if (ok) {
          ok = bool(in >> a);
          if (ok) r.x = std::strtof(a.c_str(), nullptr);
          ok = ok && r.x > 0 && r.x <= 1;
        }
        ok = ok && (inputs.empty() || inputs.back().frame <= r.frame);
        if (ok) inputs.push_back(r);
      } else if (!key.empty()) {
        ok = false;
      }
      if (!ok) return *why = path + ":" + std::to_string(lineNo) + ": bad line: " + line, false;
    }
    if (!haveFrames) return *why = path + " has no frame count", false;
    options.seconds = 0;
    return true;
  }
};

}  // namespace

bool HeadlessMatch::ParseMode(const std::string& text, PlayMold* out) {
  if (text == "endless") *out = PlayMold::Endless;
  else if (text == "timing") *out = PlayMold::Timing;
  else if (text == "battle") *out = PlayMold::Battle;
  else return false;
  return true;
}

const char* HeadlessMatch::ModeName(PlayMold mode) {
  switch (mode) {
    case PlayMold::Timing: return "timing";
    case PlayMold::Battle: return "battle";
    default: return "endless";
  }
}

std::string HeadlessMatchSummary::ToJson() const {
  nlohmann::ordered_json j;
  j["matches"] = matches;
  j["mode"] = mode;
  j["seconds"] = seconds;
  j["frames"] = frames;
  j["status"] = status;
  j["score"] = score;
  j["length"] = length;
  j["kills"] = kills;
  j["deaths"] = deaths;
  j["revives"] = revives;
  j["ai_deaths"] = aiDeaths;
  j["ai_rebirths"] = aiRebirths;
  j["food"] = food;
  j["pool_peak"] = nlohmann::ordered_json::object();
  for (const auto& [name, peak] : poolPeak) j["pool_peak"][name] = peak;
  j["hash"] = hash;
  return j.dump();
}

int HeadlessMatch::Run(const HeadlessMatchOptions& given, HeadlessMatchSummary* summary, FILE* err) {
  Recording replay;
  bool replaying = !given.replay.empty();
  if (replaying) {
    std::string why;
    if (!replay.Read(given.replay, &why)) {
      std::fprintf(err, "glowcoil: %s\n", why.c_str());
      return 1;
    }
  }
  const HeadlessMatchOptions& o = replaying ? replay.options : given;
  // Inputs are kept only for a recording to write: a soak run of hours would otherwise
  // hold every steering decision it made.
  const bool recording = !o.record.empty() || !given.record.empty();
  Recording record;
  record.options = o;
  if (replaying && recording) record.inputs = replay.inputs;  // re-recording a replay keeps its inputs

  MatchRig rig(o.seed, o.crowd, VideoAnswer(o.video));
  SnakeGame& game = rig.game();
  game.GameStart(o.mode);

  float dt = o.dt;
  if (!replaying && recording) record.inputs.push_back({0, InputRecord::Delta, dt, 0, 1});
  size_t next = 0;
  int64_t frame = 0;
  double simSeconds = 0;
  bool sprinting = false;
  const SnakeObj* steered = nullptr;
  int64_t snakePeak = 0, tweenPeak = 0;
  auto done = [&] {
    if (o.frames > 0 && frame >= o.frames) return true;
    if (o.seconds > 0 && simSeconds >= o.seconds - 1e-9) return true;
    return o.frames <= 0 && o.seconds <= 0;
  };
  while (!done()) {
    if (replaying) {
      for (; next < replay.inputs.size() && replay.inputs[next].frame == frame; ++next) {
        const InputRecord& r = replay.inputs[next];
        if (r.kind == InputRecord::Delta) dt = r.x;
        if (r.kind == InputRecord::Steer) game.JoystickExecuted(engine::Vec2{r.x, r.y});
        if (r.kind == InputRecord::Speed) game.ChangeSpeed(r.factor);
      }
    } else if (o.autopilot) {
      // A new snake (revive, next match) starts at normal speed.
      if (game.character != steered) {
        steered = game.character;
        sprinting = false;
      }
      Autopilot::Decision d;
      if (frame % kDecideEvery == 0 && Autopilot::Decide(game, &d)) {
        if (d.steer.SqrLength() > 0) {
          game.JoystickExecuted(d.steer);
          if (recording) record.inputs.push_back({frame, InputRecord::Steer, d.steer.x, d.steer.y, 1});
        }
        if (d.sprint != sprinting) {
          sprinting = d.sprint;
          game.ChangeSpeed(sprinting ? 2 : 1);
          if (recording) record.inputs.push_back({frame, InputRecord::Speed, 0, 0, sprinting ? 2 : 1});
        }
      }
    }
    rig.Frame(dt);
    simSeconds = rig.seconds();
    ++frame;
    rig.AnswerDialogs(o.mode);
    snakePeak = std::max<int64_t>(snakePeak, int64_t(game.snakes.size()) + game.PendingRebirths());
    tweenPeak = std::max<int64_t>(tweenPeak, engine::Tweens::ActiveCount());
  }

  HeadlessMatchSummary& s = *summary;
  s.matches = game.counters.matches;
  s.mode = ModeName(o.mode);
  s.seconds = simSeconds;
  s.frames = frame;
  s.status = GameStatusName(game.status);
  s.score = SnakeData::Ins().score;
  s.length = SnakeData::Ins().weight;
  s.kills = SnakeData::Ins().kills;
  s.deaths = game.counters.deaths;
  s.revives = game.counters.revives;
  s.aiDeaths = game.counters.aiDeaths;
  s.aiRebirths = game.counters.aiRebirths;
  s.food = int(SnakeMap::Ins().mapFood.size());
  s.poolPeak["food"] = int64_t(SnakeFood::Pool().created());
  s.poolPeak["snake"] = snakePeak;
  s.poolPeak["tween"] = tweenPeak;
  s.hash = ArenaStateHashHex(game.snakes, game.matchIdBase);
  s.recordedHash = replay.hash;

  if (recording) {
    record.hash = s.hash;
    const std::string& path = given.record.empty() ? o.record : given.record;
    if (!record.Write(path, frame)) {
      std::fprintf(err, "glowcoil: cannot write the recording %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
