#include "app/ResLang.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/LocalizationSources.h"
#include "engine/assets/Assets.h"
#include "engine/loc/Localization.h"

void ResLang::Awake() {
  Instance = this;
  LocalizationSources* sources = localization ? localization : LocalizationSources::Ins;
  if (sources) sources->Init();
  InitLang();
}

void ResLang::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ResLang::InitLang() {
  auto fail = [&](const std::string& why) {
    throw std::runtime_error("language list " + langJson + ": " + why);
  };
  auto text = engine::Assets::LoadText(langJson);
  if (!text) fail("missing");
  nlohmann::json list;
  try {
    list = nlohmann::json::parse(*text);
  } catch (const std::exception& e) {
    fail(e.what());
  }
  if (!list.is_array()) fail("not a JSON array");
  std::vector<LangData> read;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& entry = list[i];
    if (!entry.is_array()) fail("entry " + std::to_string(i) + " is not an array");
    auto field = [&](size_t k) {
      if (k >= entry.size()) return std::string();
      if (!entry[k].is_string()) fail("entry " + std::to_string(i) + " holds a value that is not a text");
      return entry[k].get<std::string>();
    };
    read.emplace_back(field(0), field(1));
  }
  data = std::move(read);
  OnLangClose();
}

void ResLang::OnLangClose() {
  const std::string& current = engine::Localization::CurrentLanguage();
  for (const LangData& d : data)
    if (d.lang == current) {
      currentLang = d.text;
      return;
    }
}
