#pragma once
// Every text the game ships: the values of all terms of every language file in the checkout,
// for tests that hold a text measure to another over real labels.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string> ShippedTexts() {
  std::vector<std::string> texts;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(GLOWCOIL_SOURCE_DIR) + "/assets/lang")) {
    std::ifstream in(entry.path());
    nlohmann::json j = nlohmann::json::parse(in);
    if (j.is_object() && j.contains("terms"))
      for (const auto& [key, value] : j["terms"].items()) texts.push_back(value.get<std::string>());
  }
  return texts;
}

}  // namespace testing_support
