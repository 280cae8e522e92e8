/*
 * Plays matches frame by frame on a fixed delta and reports how they ended. Run takes its settings
 * from the caller or from a recording, then loops: inputs for the frame go in first, the rig
 * steps, and dialogs are answered. Inputs come from the recording when replaying, otherwise from
 * the bot if it is on. Afterwards the summary is filled from the game's state, the recording is
 * written if one was asked for, and a replay's final hash is compared with the stored one.
 */
#include "headless/HeadlessMatch.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "arena/ArenaStateHash.h"
#include "arena/SnakeFood.h"
#include "arena/SnakeMap.h"
#include "arena/SnakeObj.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/device/StopSignal.h"
#include "engine/tween/Tweens.h"
#include "headless/MatchRecording.h"
#include "headless/MatchRig.h"
#include "match/Autopilot.h"
#include "match/SnakeGame.h"
#include "meta/GameOverDlg.h"

namespace {

using KestrelPlatBridge::KestrelDeviceSim;
using KestrelPlatBridge::SimAnswer;

// The bot decides every few frames: often enough to steer well, and a recording stays small.
constexpr int kDecideEvery = 3;

SimAnswer VideoAnswer(const std::string& s) {
  // ParseVideo writes only when it knows the word, so any other text leaves Close in place.
  SimAnswer a = SimAnswer::Close;
  HeadlessMatch::ParseVideo(s, &a);
  return a;
}

bool ReadRecording(const std::string& path, MatchRecording* into, FILE* err) {
  std::ifstream f(path, std::ios::binary);
  std::string why;
  if (!f)
    why = "cannot open " + path;
  else if (into->Read(f, path, &why))
    return true;
  std::fprintf(err, "glowcoil: %s\n", why.c_str());
  return false;
}

bool WriteRecording(const std::string& path, const MatchRecording& recording, FILE* err) {
  // Checked before the file is opened, because opening with trunc would already have emptied an
  // existing recording.
  if (!recording.Fits()) {
    std::fprintf(err,
                 "glowcoil: the run is too long to record (%lld frames, %zu inputs); %s was not written\n",
                 static_cast<long long>(recording.options.frames), recording.inputs.size(), path.c_str());
    return false;
  }
  std::ofstream f(path, std::ios::trunc);
  // The stream is closed before the last check because buffered data may reach the disk only then,
  // and a full disk would otherwise go unnoticed.
  if (f && recording.Write(f) && (f.close(), !f.fail())) return true;
  std::fprintf(err, "glowcoil: cannot write the recording %s\n", path.c_str());
  return false;
}

}  // namespace

bool HeadlessMatch::ParseMode(const std::string& text, PlayMold* out) {
  if (text == "endless")
    *out = PlayMold::Endless;
  else if (text == "timing")
    *out = PlayMold::Timing;
  else if (text == "battle")
    *out = PlayMold::Battle;
  else
    return false;
  return true;
}

bool HeadlessMatch::ParseVideo(const std::string& s, SimAnswer* out) {
  if (s == "reward")
    *out = SimAnswer::Reward;
  else if (s == "close")
    *out = SimAnswer::Close;
  else if (s == "nofill")
    *out = SimAnswer::NoFill;
  else
    return false;
  return true;
}

const char* HeadlessMatch::ModeName(PlayMold mode) {
  switch (mode) {
    case PlayMold::Timing:
      return "timing";
    case PlayMold::Battle:
      return "battle";
    // Any value other than the two above is reported as endless.
    default:
      return "endless";
  }
}

std::string HeadlessMatchSummary::ToJson() const {
  // The ordered variant keeps members in the order they are assigned, so moving a line here
  // changes the printed text.
  nlohmann::ordered_json j;
  j["matches"] = matches;
  j["mode"] = mode;
  j["seconds"] = seconds;
  j["frames"] = frames;
  j["status"] = status;
  j["score"] = score;
  j["length"] = length;
  j["kills"] = kills;
  j["top_ai_score"] = topAiScore;
  j["median_ai_score"] = medianAiScore;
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

// When the replay cannot be read, the summary is left untouched. Past that point it is filled
// before the later error returns, so a failed write or a differing hash still leaves the caller
// the figures.
int HeadlessMatch::Run(const HeadlessMatchOptions& given, HeadlessMatchSummary* summary, FILE* err) {
  MatchRecording replay;
  const bool replaying = !given.replay.empty();
  if (replaying && !ReadRecording(given.replay, &replay, err)) return 1;
  // A replay takes mode, seed, limits and delta from the recording, while the output path in
  // `given.record` still counts and wins over the recorded one.
  const HeadlessMatchOptions& o = replaying ? replay.options : given;
  // Inputs are kept only for a recording to write: a soak run of hours would otherwise
  // hold every steering decision it made.
  const bool recording = !o.record.empty() || !given.record.empty();
  MatchRecording record;
  record.options = o;
  if (replaying && recording) record.inputs = replay.inputs;  // re-recording a replay keeps its inputs

  MatchRig rig(o.seed, o.crowd, VideoAnswer(o.video));
  SnakeGame& game = rig.game();
  game.GameStart(o.mode);

  float dt = o.dt;
  // The starting delta is stored as an input of frame 0, so a replay sets it before its first
  // step.
  if (!replaying && recording) record.inputs.push_back({0, InputRecord::Delta, dt, 0, 1});
  size_t next = 0;
  int64_t frame = 0;
  double simSeconds = 0;
  bool sprinting = false;
  const SnakeObj* steered = nullptr;
  int64_t snakePeak = 0, tweenPeak = 0;
  const bool oneMatch = o.frames <= 0 && o.seconds <= 0;
  auto done = [&] {
    if (o.frames > 0 && frame >= o.frames) return true;
    // The small tolerance keeps a clock that rounding left just under the limit from running one
    // more frame.
    if (o.seconds > 0 && simSeconds >= o.seconds - 1e-9) return true;
    return oneMatch && GameOverDlg::Showing();
  };
  while (!done() && !engine::StopSignal::Raised()) {
    if (replaying) {
      // Several inputs may share a frame, and all of them are applied before it is stepped.
      // Records must be in frame order: `next` waits at the first one that does not match, so one
      // with an earlier frame would hold back everything after it.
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
      // Decisions fall on frames 0, 3, 6 and so on. The frame test comes first, so Decide is not
      // called in between.
      if (frame % kDecideEvery == 0 && Autopilot::Decide(game, &d)) {
        if (d.steer.SqrLength() > 0) {
          game.JoystickExecuted(d.steer);
          if (recording) record.inputs.push_back({frame, InputRecord::Steer, d.steer.x, d.steer.y, 1});
        }
        // Speed is sent and recorded only when it changes, which is why `sprinting` has to be
        // reset for a new snake above.
        if (d.sprint != sprinting) {
          sprinting = d.sprint;
          game.ChangeSpeed(sprinting ? 2 : 1);
          if (recording) record.inputs.push_back({frame, InputRecord::Speed, 0, 0, sprinting ? 2 : 1});
        }
      }
    }
    rig.Frame(dt);
    simSeconds = rig.seconds();
    // Counted after the step, so an input carries the number of the frame it acted on, and the
    // replay branch applies it before that same step.
    ++frame;
    // Playing one match, its game-over dialog is the end: nobody presses replay.
    if (!(oneMatch && GameOverDlg::Showing())) rig.AnswerDialogs();
    // Snakes waiting to be reborn count towards the peak along with those in the arena.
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
  std::vector<int> aiScores;
  for (const SnakeObj* snake : game.snakes)
    if (!snake->isCharacter) aiScores.push_back(snake->score);
  std::sort(aiScores.begin(), aiScores.end(), std::greater<>());
  s.topAiScore = aiScores.empty() ? 0 : aiScores.front();
  // The scores run from high to low, so an even count gives the lower of the middle two: 90, 70,
  // 50, 10 picks index 2, which is 50.
  s.medianAiScore = aiScores.empty() ? 0 : aiScores[aiScores.size() / 2];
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
    // The frames really run replace the limit asked for, since the clock, the end of the match or
    // a stop signal can end the loop first.
    record.options.frames = frame;
    const std::string& path = given.record.empty() ? o.record : given.record;
    if (!WriteRecording(path, record, err)) return 1;
  }
  // A run stopped by a signal keeps what it recorded but did not finish: its end is no replay's.
  if (engine::StopSignal::Raised()) return engine::StopSignal::ExitCode();
  if (replaying && s.hash != replay.hash) {
    std::fprintf(err, "glowcoil: %s played to a different end than it recorded: hash %s, recorded %s\n",
                 given.replay.c_str(), s.hash.c_str(), replay.hash.c_str());
    return kReplayDiffers;
  }
  return 0;
}
