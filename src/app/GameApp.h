#pragma once
// The application object: the one component that lives for the whole run. It keeps the
// device awake, starts the device SDK, and offers the shell operations every screen uses:
// exiting, placeholder replacement in translated texts, switching the language and
// destroying scene objects.

#include <string>

#include "app/GameAppBase.h"

namespace engine {
class SceneObject;
}

class GameApp : public GameAppBase {
 public:
  /// The one application object, set when it is created; nothing clears it.
  static GameApp* Instance() { return instance_; }

  /// Also listens to the input for the application's focus changes.
  void Awake() override;
  void OnDestroy() override;

  /// Cancels the toast on screen, then asks the device SDK to leave the application.
  void ExitGame();
  /// Replaces every "{}" in `text` with `value1`.
  static std::string GetLangText(const std::string& text, const std::string& value1);
  /// Replaces every "{1}" with `value1`, then every "{2}" with `value2`.
  static std::string GetLangText(const std::string& text, const std::string& value1,
                                 const std::string& value2);
  /// Replaces "{1}", "{2}" and "{3}" in that order.
  static std::string GetLangText(const std::string& text, const std::string& value1,
                                 const std::string& value2, const std::string& value3);
  /// Makes `language` current if the localization facility knows it (ignoring the region
  /// part, skipping disabled languages); otherwise nothing changes.
  void SetLanguage(const std::string& language);
  /// Detaches the object from its parent, then destroys it.
  static void Destroy(engine::SceneObject* obj);
  /// Detaches the component's object from its parent, then destroys that object.
  static void Destroy(engine::Component* component);
  /// The window gained or lost the focus; only logged here (the screens react themselves).
  void OnApplicationFocus(bool focus);

 protected:
  void OnStart() override;

 private:
  static inline GameApp* instance_ = nullptr;
  int focusSubscription_ = 0;
};
