/*
 * Listens for input while the component is enabled and turns two keys and a controller button into
 * a screenshot or the settings dialog. A screenshot gets its file name from the local time through
 * ShotPath, and MainLoop reports back through a callback that shows the toast. The input handler
 * holds this, so the subscription must end in OnDisable.
 */
#include "meta/DesktopKeys.h"

#include <ctime>
#include <filesystem>

#include "app/GameApp.h"
#include "app/Toast.h"
#include "engine/core/SceneObject.h"
#include "engine/device/MainLoop.h"
#include "engine/device/Paths.h"
#include "engine/loc/Localization.h"
#include "meta/SettingDlg.h"
#include "meta/UIHome.h"

using engine::InputEvent;

void DesktopKeys::OnEnable() {
  sub_ = engine::Input::Subscribe([this](const InputEvent& e) {
    // Key repeats are skipped, so holding F12 asks for one picture.
    if (e.type == InputEvent::Type::KeyDown && !e.repeat) {
      if (e.key == engine::Key::F12) TakeScreenshot();
      if (e.key == engine::Key::F10) OpenSettings();
    }
    if (e.type == InputEvent::Type::ControllerButtonDown && e.button == engine::ControllerButton::Start)
      OpenSettings();
    return false;
  });
}

void DesktopKeys::OnDisable() {
  engine::Input::Unsubscribe(sub_);
  sub_ = 0;
}

std::string DesktopKeys::ShotPath(long long localTime) {
  const std::time_t t = std::time_t(localTime);
  std::tm tm{};
  // The zone offset is already part of localTime, so the conversion must be the UTC one;
  // localtime_r would add the offset twice.
  gmtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  const std::filesystem::path dir = engine::Paths::DataDir();
  std::filesystem::path p = dir / ("screenshot-" + std::string(stamp) + ".png");
  std::error_code ec;
  // With the plain name and "-2" both taken, the result ends in "-3". When exists fails it returns
  // false, which ends the loop with the current name.
  for (int n = 2; std::filesystem::exists(p, ec); ++n)
    p = dir / ("screenshot-" + std::string(stamp) + "-" + std::to_string(n) + ".png");
  return p.string();
}

void DesktopKeys::TakeScreenshot() {
  engine::Paths::EnsureDataDir();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // In a zone two hours ahead tm_gmtoff is 7200, so a picture taken at 12:00 UTC is named 140000.
  const std::string path = ShotPath(static_cast<long long>(now) + local.tm_gmtoff);
  engine::MainLoop::RequestScreenshot(path, [path](bool saved) {
    if (saved)
      ToastUtil::Show(GameApp::GetLangText(engine::Localization::Translate("ToastScreenshot"),
                                           std::filesystem::path(path).filename().string()));
    else
      ToastUtil::Show(engine::Localization::Translate("ToastScreenshotFailed"));
  });
}

void DesktopKeys::OpenSettings() {
  if (!home || !home->gameObject()->activeInHierarchy() || SettingDlg::Showing()) return;
  SettingDlg::ShowDlg();
}
