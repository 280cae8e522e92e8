/*
 * Gives each bridge test a clean world of its own. SetUp clears the shared state and installs the
 * simulator before it builds the scene and the bridge, and TearDown drops the scene first and then
 * clears the same state again. The action slots, the simulator and the log sink outlive a single
 * test, which is why both ends reset them. A test's requests pass through the bridge to sim(), and
 * the answers arrive while Frames() advances the scene.
 */
#pragma once
// A scene with the bridge on its named object and the SDK simulator installed as the
// device class, over a fresh memory store and a fresh data directory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridge/KestrelBridge.h"
#include "bridge/sim/KestrelDeviceSim.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Paths.h"
#include "engine/store/MemoryStore.h"

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
    // The process id and test name keep test processes running side by side out of each other's
    // files.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("glowcoil-bridge-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
    engine::Paths::SetDataDir(dataDir_.string());
    engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
      if (level == engine::Log::Level::Error) errors.emplace_back(line);
    });
    ResetActions();
    KestrelPlatBridge::KestrelDeviceSim::Install();
    sim().Reset();
    scene_ = std::make_unique<engine::Scene>();
    bridge = KestrelBridge::Create(*scene_);
  }

  void TearDown() override {
    scene_.reset();
    sim().Reset();
    ResetActions();
    // The sink captures this fixture, so it must go before the fixture is destroyed.
    engine::Log::SetSink({});
    std::filesystem::remove_all(dataDir_);
  }

  // Tests store lambdas that refer to their own locals; one left in a static slot would dangle in
  // the next test.
  static void ResetActions() {
    KestrelBridge::HomeResumeCB = nullptr;
    KestrelBridge::AdvertRewardNoFill = nullptr;
    KestrelBridge::AdvertRewardOkCB = nullptr;
    KestrelBridge::AdvertRewardCloseCB = nullptr;
    KestrelBridge::AdvertInterstitialOkCB = nullptr;
    KestrelBridge::PaySuccessCB = nullptr;
    KestrelBridge::PaySkuInfoCB = nullptr;
  }

  static KestrelPlatBridge::KestrelDeviceSim& sim() { return KestrelPlatBridge::KestrelDeviceSim::Ins(); }

  /// Runs `n` frames of 1/60 s.
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) scene_->Frame(1.0f / 60);
  }

  engine::Scene& scene() { return *scene_; }

  KestrelBridge* bridge = nullptr;
  std::vector<std::string> errors;

 private:
  std::unique_ptr<engine::Scene> scene_;
  std::filesystem::path dataDir_;
};
