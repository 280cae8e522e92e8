#pragma once
// The desktop stand-in for the device SDK. It registers under the device-side class name
// the bridge looks up, so the bridge reaches it exactly as it would reach the phone's
// class, and it answers through the same named callbacks on the bridge's scene object.
// It records every call; analytics go to analytics.jsonl in the data directory; each
// leaderboard is a record "lb.<board>" in the store; adverts and purchases are answered by
// a policy that tests set, or in a window by the player on the device's own screens
// (SimScreens, through the presenter), and the answers arrive on the main thread at the
// end of a later frame (never inside the call that asked).

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "bridge/DeviceClass.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
}

namespace KestrelPlatBridge {

/// How the simulated device ends a request.
enum class SimAnswer {
  Reward,   ///< rewarded video watched to the end: OnAdvertRewardOk, then OnAdvertRewardClose
  Close,    ///< advert closed: rewarded video OnAdvertRewardClose; interstitial OnAdvertInterstitialOk
  NoFill,   ///< nothing to show: rewarded video OnAdvertRewardNoFill; interstitial sends nothing
  Success,  ///< purchase paid: OnPaySuccess with {"productId": sku, ...}
  Cancel,   ///< purchase cancelled: nothing is sent (the bridge has no failure callback)
};

/// One request the device shows a screen for. Adverts and purchases need an answer;
/// leaderboards and shares end without one.
struct SimRequest {
  enum class Kind { RewardVideo, Interstitial, Purchase, Leaderboard, Share };
  Kind kind = Kind::RewardVideo;
  std::string portal;     ///< ScenePortal of an advert
  std::string subPortal;  ///< SubPortal of a rewarded video
  std::string sku;        ///< SKU of a purchase
  std::string board;      ///< the leaderboard opened
  std::string text;       ///< the text shared
};

/// One recorded device call.
struct SimCall {
  std::string method;
  std::vector<DeviceArg> args;
};

class KestrelDeviceSim : public DeviceClass {
 public:
  /// The one simulator of the run (lives until the process ends).
  static KestrelDeviceSim& Ins();
  /// Registers the simulator under the configured device-side class name. The desktop and
  /// headless programs call it before the SDK is started; tests call it in their set-up.
  static void Install();

  DeviceValue CallStatic(const std::string& method, const std::vector<DeviceArg>& args) override;

  // Policies (defaults: Reward, Close, Success).
  void SetVideoPolicy(SimAnswer a);         ///< Reward, Close or NoFill
  void SetInterstitialPolicy(SimAnswer a);  ///< Close or NoFill
  void SetPurchasePolicy(SimAnswer a);      ///< Success or Cancel
  /// What the policy answers a request of `kind` (Close for kinds that need no answer).
  SimAnswer PolicyFor(SimRequest::Kind kind) const;

  /// Decides a request and calls `answer` with the outcome, now or later (an overlay that
  /// waits for the player). The default decides by the policy at once and shows nothing.
  using Presenter = std::function<void(const SimRequest&, std::function<void(SimAnswer)> answer)>;
  /// Replaces the presenter; an empty one restores the policy presenter.
  void SetPresenter(Presenter presenter);

  /// The price list text sent through OnPaySkuInfo after InitSdk; empty sends none.
  void SetPriceList(std::string json) { priceList_ = std::move(json); }
  /// Where shared text goes (the desktop clipboard).
  void SetClipboardHook(std::function<void(const std::string&)> hook) { clipboard_ = std::move(hook); }
  /// What leaving the application does; by default it asks the main loop to quit.
  void SetExitHook(std::function<void()> hook) { exit_ = std::move(hook); }

  /// The device reports that the application came back from the home screen.
  void SimulateResumeFromHome();

  /// Delivers the answers due, in order, to the bridge's scene object. Run at the end of
  /// every frame by the simulator's own scene object.
  void Pump();
  /// Answers decided but not yet delivered.
  size_t pendingAnswers() const { return pending_.size(); }

  /// The recorded calls, oldest first. Long runs keep only the latest ones: when the
  /// record reaches kCallLog calls its older half is dropped, so a soak stays flat.
  const std::vector<SimCall>& Calls() const { return calls_; }
  static constexpr size_t kCallLog = 4096;
  /// How many calls of `method` were recorded.
  int CallCount(const std::string& method) const;
  void ClearCalls() { calls_.clear(); }
  bool sdkStarted() const { return sdkStarted_; }
  bool bannerShown() const { return bannerShown_; }

  /// The scores of a leaderboard, best first (at most kBoardSize).
  static std::vector<int> Leaderboard(const std::string& board);
  static constexpr size_t kBoardSize = 20;
  /// The file analytics events are appended to.
  static std::string AnalyticsPath();

  /// Back to a fresh device: default policies, presenter and exit, no calls, no pending
  /// answers, no clipboard hook, no price list.
  void Reset();

 private:
  KestrelDeviceSim();
  struct Pending {
    std::string method;
    std::string arg;
    int frame;  ///< the frame it was decided in; delivered in a later one
  };
  void Present(const SimRequest& request);
  void Answer(const SimRequest& request, SimAnswer answer);
  void Send(std::string method, std::string arg = "");
  void WriteAnalytics(const std::string& category, const std::string& parameters);
  static void StoreScore(const std::string& board, int score);

  SimAnswer video_ = SimAnswer::Reward;
  SimAnswer interstitial_ = SimAnswer::Close;
  SimAnswer purchase_ = SimAnswer::Success;
  Presenter presenter_;
  std::string priceList_;
  std::function<void(const std::string&)> clipboard_;
  std::function<void()> exit_;
  std::vector<SimCall> calls_;
  std::deque<Pending> pending_;
  engine::Handle<engine::SceneObject> pump_;
  bool sdkStarted_ = false;
  bool bannerShown_ = false;
};

}  // namespace KestrelPlatBridge
