/*
 * Awake has the translation sources indexed, reads the language list into a fresh vector, swaps it
 * in and then looks up the current language's display name. Problems in the list are logged and do
 * not leave this class as exceptions.
 */
#include "app/ResLang.h"

#include "app/LocalizationSources.h"
#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"
#include "engine/loc/Localization.h"

void ResLang::Awake() {
  Instance = this;
  LocalizationSources* sources = localization ? localization : LocalizationSources::Ins;
  // Init is called directly because the sources component may not have woken yet; a repeated call
  // leaves a filled index alone.
  if (sources) sources->Init();
  InitLang();
}

void ResLang::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ResLang::InitLang() {
  // The settings list shows every entry as a row: a few dozen short names at most.
  constexpr size_t kMaxEntries = 64;
  constexpr size_t kMaxName = 64;
  using P = engine::JsonAsset::Pointer;
  auto list = engine::JsonAsset::Load(langJson);
  if (!list) return;  // logged; the languages read before stay
  if (!list->doc.is_array()) {
    engine::Log::Error(list->Bad(P(), "needs a list of [language, name] pairs; the list is not read").what());
    return;
  }
  // Collected apart from data, so the early returns above leave the old list whole.
  std::vector<LangData> read;
  for (size_t i = 0; i < list->doc.size(); ++i) {
    const P at = P() / i;
    // Counts accepted entries, so those left out as faulty do not use up the limit.
    if (read.size() == kMaxEntries) {
      engine::Log::Error(list->Bad(at,
                                   "and the entries after it are past the 64 languages the list may hold; "
                                   "they are left out")
                             .what());
      break;
    }
    // The try sits inside the loop so that a bad entry costs only itself.
    try {
      const nlohmann::json& entry = list->doc[i];
      if (!entry.is_array()) throw list->Bad(at, "is " + engine::JsonAsset::Kind(entry) + ", needs a pair");
      // A short entry reads its missing texts as empty.
      std::string lang = list->String(at / 0, "", kMaxName);
      std::string text = list->String(at / 1, "", kMaxName);
      read.emplace_back(std::move(lang), std::move(text));
    } catch (const engine::AssetError& e) {
      engine::Log::Error(std::string(e.what()) + "; the entry is left out");
    }
  }
  data = std::move(read);
  OnLangClose();
}

void ResLang::OnLangClose() {
  const std::string& current = engine::Localization::CurrentLanguage();
  // The names must match exactly; without a match the previous display name stays.
  for (const LangData& d : data)
    if (d.lang == current) {
      currentLang = d.text;
      return;
    }
}
