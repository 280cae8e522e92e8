/*
 * Ties the application object to its surroundings: waking installs the base's action queue,
 * publishes the instance and subscribes to input, and starting sizes the tween storage and brings
 * up the device SDK. The text and destroy helpers are static and need no instance.
 */
#include "app/GameApp.h"

#include "app/Toast.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // An empty search text is found at every position, so the loop would not end.
  if (what.empty()) return;
  // The search resumes behind the inserted text, so a value that itself contains the placeholder
  // is not expanded again.
  for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
    text.replace(pos, what.size(), with);
}
}  // namespace

void GameApp::Awake() {
  GameAppBase::Awake();
  instance_ = this;
  Screen::sleepTimeout = Screen::NeverSleep;
  // The handler captures this object, so the subscription must not outlive it; OnDestroy ends it
  // with the id kept here.
  focusSubscription_ = Input::Subscribe([this](const InputEvent& e) {
    if (e.type == InputEvent::Type::FocusGained || e.type == InputEvent::Type::FocusLost)
      OnApplicationFocus(e.type == InputEvent::Type::FocusGained);
    return false;
  });
}

void GameApp::OnDestroy() { Input::Unsubscribe(focusSubscription_); }

void GameApp::OnStart() {
  GameAppBase::OnStart();
  Tweens::SetCapacity(1000, 200);
  KestrelBridge::InitSdk();
}

void GameApp::ExitGame() {
  ToastUtil::Cancel();
  KestrelBridge::AppGameExit();
}

std::string GameApp::GetLangText(const std::string& text, const std::string& value1) {
  std::string out = text;
  ReplaceAll(out, "{}", value1);
  return out;
}

std::string GameApp::GetLangText(const std::string& text, const std::string& value1,
                                 const std::string& value2) {
  std::string out = text;
  ReplaceAll(out, "{1}", value1);
  // Works on the result of the first pass, so a "{2}" that came in with value1 is replaced as
  // well.
  ReplaceAll(out, "{2}", value2);
  return out;
}

std::string GameApp::GetLangText(const std::string& text, const std::string& value1,
                                 const std::string& value2, const std::string& value3) {
  std::string out = GetLangText(text, value1, value2);
  ReplaceAll(out, "{3}", value3);
  return out;
}

void GameApp::SetLanguage(const std::string& language) { Localization::TrySetLanguage(language); }

void GameApp::Destroy(SceneObject* obj) {
  // The scene's destroy leaves the parent's child list at once, which code that counts
  // children in the same frame relies on.
  if (obj) obj->scene()->Destroy(obj);
}

void GameApp::Destroy(Component* component) {
  if (component) Destroy(component->gameObject());
}

void GameApp::OnApplicationFocus(bool focus) {
  Log::Info("OnApplicationFocus " + std::string(focus ? "True" : "False"));
}
