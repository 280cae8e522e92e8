/*
 * Plays the device SDK on desktop: it records each call, decides how adverts and purchases end,
 * and sends the answers back to the bridge object. CallStatic checks the arguments and hands a
 * request to Present, which lets a presenter or the set policy choose the outcome; Answer turns
 * that into messages, and Send queues them. A SimPump component in the current scene calls Pump,
 * which delivers them in a later frame through SceneMessage. Install must run before the game's
 * device calls can arrive here. Scores and the order number live in the preferences, so Reset does
 * not clear them.
 */
#include "bridge/sim/KestrelDeviceSim.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bridge/BridgeSettings.h"
#include "bridge/SceneMessage.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/MainLoop.h"
#include "engine/device/Paths.h"
#include "engine/store/KeyValueStore.h"

namespace KestrelPlatBridge {

namespace {

/// Delivers the simulator's answers after every component's update of a frame, the way a
/// phone's SDK posts its results to the game's main thread.
class SimPump : public engine::Component {
 public:
  void LateUpdate() override { KestrelDeviceSim::Ins().Pump(); }
};

// Null when the argument is missing or has another type. The pointer leads into args, so requests
// that outlive the call copy the text.
const std::string* TextArg(const std::vector<DeviceArg>& args, size_t i) {
  return i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
}
const int* IntArg(const std::vector<DeviceArg>& args, size_t i) {
  return i < args.size() ? std::get_if<int>(&args[i]) : nullptr;
}
const std::vector<std::string>* ListArg(const std::vector<DeviceArg>& args, size_t i) {
  return i < args.size() ? std::get_if<std::vector<std::string>>(&args[i]) : nullptr;
}

std::string BoardKey(const std::string& board) { return "lb." + board; }
/// The last order number: stored, so order ids stay unique across runs, as a store's are.
constexpr const char* kOrderKey = "sim.orders";

/// Compact JSON text; texts from outside that are not UTF-8 are written with replacement
/// characters instead of failing.
std::string Dump(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

KestrelDeviceSim& KestrelDeviceSim::Ins() {
  static KestrelDeviceSim sim;
  return sim;
}

KestrelDeviceSim::KestrelDeviceSim() { Reset(); }

// Registers the static instance, which meets the registry's demand that a class live for the rest
// of the run.
void KestrelDeviceSim::Install() { DeviceClassRegistry::Register(BridgeSettings::Get().deviceClass, &Ins()); }

// Also serves as the constructor's body, so a fresh simulator and a reset one have the same
// policies. Answers still queued are discarded, but the pump object stays in its scene and finds
// nothing to deliver.
void KestrelDeviceSim::Reset() {
  video_ = SimAnswer::Reward;
  interstitial_ = SimAnswer::Close;
  purchase_ = SimAnswer::Success;
  presenter_ = nullptr;
  priceList_.clear();
  clipboard_ = nullptr;
  exit_ = [] { engine::MainLoop::RequestQuit(); };
  calls_.clear();
  pending_.clear();
  sdkStarted_ = false;
  bannerShown_ = false;
}

// A refused value leaves the current policy in place.
void KestrelDeviceSim::SetVideoPolicy(SimAnswer a) {
  if (a == SimAnswer::Reward || a == SimAnswer::Close || a == SimAnswer::NoFill)
    video_ = a;
  else
    engine::Log::Error("KestrelDeviceSim: a rewarded video cannot end in a purchase answer");
}

void KestrelDeviceSim::SetInterstitialPolicy(SimAnswer a) {
  if (a == SimAnswer::Close || a == SimAnswer::NoFill)
    interstitial_ = a;
  else
    engine::Log::Error("KestrelDeviceSim: an interstitial ends only in Close or NoFill");
}

void KestrelDeviceSim::SetPurchasePolicy(SimAnswer a) {
  if (a == SimAnswer::Success || a == SimAnswer::Cancel)
    purchase_ = a;
  else
    engine::Log::Error("KestrelDeviceSim: a purchase ends only in Success or Cancel");
}

void KestrelDeviceSim::SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

SimAnswer KestrelDeviceSim::PolicyFor(SimRequest::Kind kind) const {
  switch (kind) {
    case SimRequest::Kind::RewardVideo:
      return video_;
    case SimRequest::Kind::Interstitial:
      return interstitial_;
    case SimRequest::Kind::Purchase:
      return purchase_;
    case SimRequest::Kind::Leaderboard:
    case SimRequest::Kind::Share:
      break;
  }
  // Leaderboard and share requests have no policy; Answer ignores the value for them.
  return SimAnswer::Close;
}

// Counts only calls still in the log, so after trimming the figure can be lower than the number
// really made.
int KestrelDeviceSim::CallCount(const std::string& method) const {
  return int(
      std::count_if(calls_.begin(), calls_.end(), [&](const SimCall& c) { return c.method == method; }));
}

DeviceValue KestrelDeviceSim::CallStatic(const std::string& method, const std::vector<DeviceArg>& args) {
  // Drops the older half in one go when the log is full, so the erase does not happen on every
  // further call.
  if (calls_.size() >= kCallLog) calls_.erase(calls_.begin(), calls_.begin() + kCallLog / 2);
  calls_.push_back({method, args});
  // Gives nothing rather than false, so for a method with a bool result KestrelPlatAndroid logs
  // the missing bool as well.
  auto bad = [&]() -> DeviceValue {
    engine::Log::Error("KestrelDeviceSim: bad arguments for " + method);
    return {};
  };

  if (method == "InitSdk") {
    sdkStarted_ = true;
    // Queued like any other answer, so the prices reach the bridge in a later frame, not during
    // InitSdk. An empty price list sends nothing.
    if (!priceList_.empty()) Send("OnPaySkuInfo", priceList_);
    return {};
  }
  if (method == "AdvertBannerShow") {
    bannerShown_ = true;
    return {};
  }
  if (method == "AdvertBannerHide") {
    bannerShown_ = false;
    return {};
  }
  if (method == "AdvertInterstitialShow") {
    const std::string* portal = TextArg(args, 0);
    if (!portal) return bad();
    SimRequest r;
    r.kind = SimRequest::Kind::Interstitial;
    r.portal = *portal;
    Present(r);
    return {};
  }
  // Readiness follows the policy alone; a presenter may still end the advert differently.
  if (method == "AdvertInterstitialIsReady") return interstitial_ != SimAnswer::NoFill;
  if (method == "AdvertRewardShow") {
    const std::string* portal = TextArg(args, 0);
    const std::string* sub = TextArg(args, 1);
    if (!portal || !sub) return bad();
    SimRequest r;
    r.kind = SimRequest::Kind::RewardVideo;
    r.portal = *portal;
    r.subPortal = *sub;
    Present(r);
    return {};
  }
  if (method == "AdvertRewardIsReady") return video_ != SimAnswer::NoFill;
  if (method == "AdvertRewardBadgeCheck") return TextArg(args, 0) && ListArg(args, 1) ? DeviceValue{} : bad();
  if (method == "AppGameExit") {
    if (exit_) exit_();
    return {};
  }
  if (method == "AppSplashClose" || method == "AppStar") return {};
  if (method == "AppShare") {
    const std::string* title = TextArg(args, 0);
    const std::string* msg = TextArg(args, 1);
    if (!title || !msg) return bad();
    if (clipboard_) clipboard_(*msg);
    engine::Log::Info("KestrelDeviceSim: shared \"" + *title + "\": " + *msg);
    SimRequest r;
    r.kind = SimRequest::Kind::Share;
    r.text = *msg;
    Present(r);
    return {};
  }
  // The literal 0 selects the int alternative, which CallInt requires.
  if (method == "AppOSVersion") return 0;  // no device OS level on desktop
  if (method == "AnalysisLog") {
    const std::string* category = TextArg(args, 0);
    const std::string* params = TextArg(args, 1);
    if (!category || !params) return bad();
    WriteAnalytics(*category, *params);
    return {};
  }
  if (method == "SocialRankUpload") {
    const std::string* board = TextArg(args, 0);
    const int* score = IntArg(args, 1);
    if (!board || !score) return bad();
    StoreScore(*board, *score);
    return {};
  }
  if (method == "SocialRankOpen") {
    const std::string* board = TextArg(args, 0);
    if (!board) return bad();
    SimRequest r;
    r.kind = SimRequest::Kind::Leaderboard;
    r.board = *board;
    Present(r);
    return true;
  }
  if (method == "PayBuyItem") {
    const std::string* sku = TextArg(args, 0);
    if (!sku) return bad();
    SimRequest r;
    r.kind = SimRequest::Kind::Purchase;
    r.sku = *sku;
    Present(r);
    // True says only that the purchase was started; a cancelled one returns true as well.
    return true;
  }
  engine::Log::Error("KestrelDeviceSim: no method " + method);
  return {};
}

// The callback holds its own copy of the request, so a presenter may keep it and answer many
// frames later.
void KestrelDeviceSim::Present(const SimRequest& request) {
  // The answer point: an overlay presenter shows the advert or the confirm sheet and
  // answers when the player is done; the policy presenter answers at once.
  auto answer = [this, request](SimAnswer a) { Answer(request, a); };
  if (presenter_)
    presenter_(request, answer);
  else
    answer(PolicyFor(request.kind));
}

void KestrelDeviceSim::Answer(const SimRequest& request, SimAnswer answer) {
  switch (request.kind) {
    case SimRequest::Kind::RewardVideo:
      if (answer == SimAnswer::Reward) {
        Send("OnAdvertRewardOk");
        // The reward goes first, and the queue keeps that order, so the reward action runs before
        // the close action.
        Send("OnAdvertRewardClose");
      } else if (answer == SimAnswer::Close) {
        Send("OnAdvertRewardClose");
      } else {
        // Any answer other than Reward or Close lands here, including the purchase answers.
        Send("OnAdvertRewardNoFill");
      }
      break;
    case SimRequest::Kind::Interstitial:
      // With NoFill nothing is sent, so the bridge's stored action does not run for this request.
      if (answer == SimAnswer::Close) Send("OnAdvertInterstitialOk");
      break;
    case SimRequest::Kind::Purchase:
      if (answer == SimAnswer::Success) {
        // The order number is raised only for a successful purchase, so a cancelled one uses up no
        // id.
        nlohmann::json msg = {{"productId", request.sku},
                              {"orderId", "SIM." + std::to_string(engine::Prefs::AddInt(kOrderKey, 1))},
                              {"purchaseTime", engine::WallClock::NowMillis()}};
        Send("OnPaySuccess", Dump(msg));
      }
      break;
    case SimRequest::Kind::Leaderboard:
    case SimRequest::Kind::Share:
      break;  // the device reports nothing back for these
  }
}

void KestrelDeviceSim::SimulateResumeFromHome() { Send("OnAppResumeFromHome"); }

// Stamps the answer with the current frame and makes sure the current scene has a pump. After a
// scene change the old pump belongs to another scene, so a new one is made. Without a scene the
// answer waits in the queue.
void KestrelDeviceSim::Send(std::string method, std::string arg) {
  pending_.push_back({std::move(method), std::move(arg), engine::Time::frameCount});
  engine::Scene* scene = engine::Scene::Current();
  engine::SceneObject* pump = pump_.get();
  if (scene && (!pump || pump->scene() != scene)) {
    pump = scene->CreateObject("KestrelDeviceSim");
    pump->AddComponent<SimPump>();
    pump_.Reset(pump);
  }
}

// A video rewarded in frame 50 queues Ok and Close with stamp 50. The pump of frame 50 skips them,
// as 50 < 50 is false; in frame 51 both go out. An advert answered during that delivery is stamped
// 51 and waits for frame 52.
void KestrelDeviceSim::Pump() {
  // Only answers queued in an earlier frame are due; the ones an answer's action causes
  // wait for the next frame.
  const int frame = engine::Time::frameCount;
  const std::string& target = BridgeSettings::Get().bridgeObject;
  // Entries are added in frame order, so the first one not yet due ends the loop.
  while (!pending_.empty() && pending_.front().frame < frame) {
    Pending p = std::move(pending_.front());
    // Removed before delivery, because the action that runs may add answers or reset the
    // simulator; p is a separate object and stays valid.
    pending_.pop_front();
    SceneMessage::Send(target, p.method, p.arg);
  }
}

std::string KestrelDeviceSim::AnalyticsPath() { return engine::Paths::DataDir() + "/analytics.jsonl"; }

// Appends one JSON object per line. The params member is null for empty parameters, an object when
// they parse as one, and otherwise the raw text, so a malformed event is still recorded.
void KestrelDeviceSim::WriteAnalytics(const std::string& category, const std::string& parameters) {
  nlohmann::json line = {{"time", engine::WallClock::NowMillis()}, {"event", category}, {"params", nullptr}};
  if (!parameters.empty()) {
    nlohmann::json params = nlohmann::json::parse(parameters, nullptr, /*allow_exceptions=*/false);
    if (params.is_object()) {
      line["params"] = std::move(params);
    } else {
      engine::Log::Error("KestrelDeviceSim: parameters of " + category + " are not a JSON object");
      line["params"] = parameters;
    }
  }
  // Without a data directory the event is dropped.
  if (!engine::Paths::EnsureDataDir()) return;
  std::ofstream out(AnalyticsPath(), std::ios::app);
  out << Dump(line) << '\n';
  // A failed open leaves the stream in a failed state, so this check covers it too.
  if (!out) engine::Log::Error("KestrelDeviceSim: cannot write " + AnalyticsPath());
}

// Returns the stored scores from highest to lowest, at most kBoardSize of them. A board without a
// record gives an empty list silently, a malformed record gives one with an error line.
std::vector<int> KestrelDeviceSim::Leaderboard(const std::string& board) {
  std::vector<int> scores;
  std::string text = engine::Prefs::GetString(BoardKey(board), "");
  if (text.empty()) return scores;
  nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Text that does not parse is not an object either, so it meets the same test as a missing
  // "scores" member.
  auto it = json.is_object() ? json.find("scores") : json.end();
  if (it == json.end() || !it->is_array()) {
    engine::Log::Error("KestrelDeviceSim: leaderboard record " + BoardKey(board) +
                       " is corrupt, starting afresh");
    return scores;
  }
  for (auto& s : *it)
    if (s.is_number_integer()) scores.push_back(s.get<int>());
  // Sorted on reading because StoreScore's upper_bound needs descending order, whatever order the
  // record holds.
  std::sort(scores.begin(), scores.end(), std::greater<>());
  if (scores.size() > kBoardSize) scores.resize(kBoardSize);
  return scores;
}

void KestrelDeviceSim::StoreScore(const std::string& board, int score) {
  std::vector<int> scores = Leaderboard(board);
  // With the greater-than order, upper_bound finds the first lower score, so equals keep their
  // place: 70 put into 90, 70, 50 goes before the 50, giving 90, 70, 70, 50.
  scores.insert(std::upper_bound(scores.begin(), scores.end(), score, std::greater<>()), score);
  // Cutting after the insert drops the lowest score, which is the new one when it does not make
  // the board.
  if (scores.size() > kBoardSize) scores.resize(kBoardSize);
  engine::Prefs::SetString(BoardKey(board), nlohmann::json{{"scores", scores}}.dump());
}

}  // namespace KestrelPlatBridge
