#pragma once
// Each player-data test starts from an empty memory store, as on a fresh install, with a
// known device model name.

#include <gtest/gtest.h>

#include <memory>

#include "engine/device/DeviceInfo.h"
#include "engine/store/MemoryStore.h"

class FreshStore : public ::testing::Test {
 public:
  static constexpr const char* kModel = "Test Phone 7";

 protected:
  void SetUp() override {
    engine::Prefs::Install(std::make_unique<engine::MemoryStore>());
    engine::DeviceInfo::SetModelName(kModel);
  }
  void TearDown() override { engine::Prefs::Install(nullptr); }
};
