#pragma once
// The simulated device's own screens in the desktop window, the ones a phone's SDK puts
// over the game: a full-screen advert (a rewarded video or an interstitial) with its
// countdown, progress bar and close button; the store's purchase sheet with Buy and
// Cancel; the leaderboard; and the toast of a share copied to the clipboard. They sit on a
// canvas above every canvas of the game and, except the toast, take all of the player's
// input while they are up (Input capture: pointers, keys, the back key). They answer
// through the simulator, so the game sees only the callbacks a phone would send. Headless
// runs do not install them and keep the simulator's policies.
//
// Like a test SDK they speak their own English, whatever language the game shows.

#include <functional>
#include <string>
#include <vector>

#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Atlas;
class Button;
class CanvasGroup;
class CanvasScaler;
class SceneObject;
class Text;
class UiImage;
struct InputEvent;
}  // namespace engine

namespace KestrelPlatBridge {

class SimScreens : public engine::Component {
 public:
  struct Options {
    /// Adverts flash up for kForcedShow seconds and end as the simulator's policies say
    /// (--video given), so a scripted run in a window waits for nobody; a "no fill" shows
    /// nothing at all.
    bool forceAdverts = false;
  };

  /// A rewarded video must run this long to earn its reward (real time).
  static constexpr float kVideoSeconds = 5;
  /// An interstitial can be closed after this long.
  static constexpr float kInterstitialSeconds = 3;
  /// How long a forced advert stays up.
  static constexpr float kForcedShow = 0.25f;
  /// How long the share toast stays, fading out over its last half second.
  static constexpr float kToastSeconds = 2.2f;
  /// Above every canvas of the game.
  static constexpr int kSortingOrder = 1000;
  /// The scene object the screens live on.
  static constexpr const char* kObjectName = "KestrelDeviceScreens";

  /// Shows the device's screens for the simulator's requests from now on: paints their
  /// pictures into the main atlas (call it before the atlas is packed), has the simulator
  /// send the catalogue's price list when the SDK starts, copies shared texts with
  /// `clipboard`, reports a window restored from the taskbar as the application back from
  /// the device's home screen, and installs the presenter that opens the screens in the
  /// current scene.
  static void Install(Options options, std::function<void(const std::string&)> clipboard);
  /// Paints the screens' pictures into `atlas`.
  static void AddArt(engine::Atlas& atlas);
  /// The screens of the current scene, made on first use; null without a scene.
  static SimScreens* Ins();

  Options options;

  /// Opens the screen of `request`; `answer` runs once the player (or the forced policy)
  /// has ended an advert or a purchase. A request that comes while a screen is up is
  /// refused as a busy device would: an advert has no fill, a purchase is cancelled.
  void Present(const SimRequest& request, std::function<void(SimAnswer)> answer);
  /// Whether a screen that takes the input is up (the toast does not count).
  bool busy() const { return showing_ != Screen::None; }
  /// Whether a rewarded video has run long enough to earn its reward.
  bool watched() const;
  /// The close button of the advert, or of the leaderboard: a rewarded video closed before
  /// its end earns nothing.
  void OnBtnClose();
  void OnBtnBuy();
  void OnBtnCancel();
  /// The back key while a screen is up: what its close or cancel button does.
  void OnBack();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Screen { None, Advert, Purchase, Board };
  struct BoardRow {
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::UiImage> back;
    engine::Handle<engine::Text> rank, name, score;
  };

  void Build();
  void BuildAdvert(engine::SceneObject* top);
  void BuildPurchase(engine::SceneObject* top);
  void BuildBoard(engine::SceneObject* top);
  void BuildToast(engine::SceneObject* top);
  void ShowAdvert(const SimRequest& request);
  void ShowPurchase(const SimRequest& request);
  void ShowBoard(const SimRequest& request);
  void ShowToast(const std::string& text);
  void Open(Screen screen, engine::SceneObject* root);
  /// Closes the screen up and answers its request with `a`.
  void Finish(SimAnswer a);
  void StepAdvert(float dt);
  bool OnInput(const engine::InputEvent& e);
  /// Short side of the window = 720 units, in either orientation.
  void FitToWindow();

  Screen showing_ = Screen::None;
  SimRequest request_;
  std::function<void(SimAnswer)> answer_;
  float elapsed_ = 0;
  float duration_ = 0;
  bool forced_ = false;
  SimAnswer forcedAnswer_ = SimAnswer::Close;
  float toastLeft_ = 0;
  bool backHeld_ = false;  ///< the back key went down while a screen was up

  engine::Handle<engine::CanvasScaler> scaler_;
  engine::Handle<engine::SceneObject> advert_, purchase_, board_, toast_;
  engine::Handle<engine::Text> adKind_, adTimer_, adClock_;
  engine::Handle<engine::UiImage> adFill_;
  engine::Handle<engine::SceneObject> adClose_;
  engine::Handle<engine::Text> productName_, productPrice_, productNote_;
  engine::Handle<engine::Button> buy_;
  engine::Handle<engine::Text> boardTitle_;
  std::vector<BoardRow> rows_;
  engine::Handle<engine::Text> toastText_;
  engine::Handle<engine::CanvasGroup> toastGroup_;
};

}  // namespace KestrelPlatBridge
