#pragma once
// The language registry: the languages the game offers (the language list asset) with the
// names shown to the player, and the display name of the current one for the settings.

#include <string>
#include <vector>

#include "engine/core/Component.h"

class LocalizationSources;

/// One offered language: its name as the localization facility knows it, and the name
/// shown to the player.
struct LangData {
  std::string lang;
  std::string text;
  LangData(std::string l, std::string t) : lang(std::move(l)), text(std::move(t)) {}
};

class ResLang : public engine::Component {
 public:
  /// The registry, set when it is created.
  static inline ResLang* Instance = nullptr;
  /// The current language's display name for the settings dialog; "Language" until a
  /// listed language is current.
  static inline std::string currentLang = "Language";

  /// The translation sources of the scene (LocalizationSources::Ins when left null).
  LocalizationSources* localization = nullptr;
  /// The language list asset: a JSON array of [lang, text] pairs.
  std::string langJson = "lang/languages";
  /// The offered languages in file order.
  std::vector<LangData> data;

  /// Sets Instance, lets the sources register, then InitLang.
  void Awake() override;
  void OnDestroy() override;
  /// Rebuilds `data` from the list asset, then OnLangClose. A missing asset or a list that
  /// is not an array is logged and leaves `data` as it was; an entry that is not an array of
  /// texts (of at most 64 bytes), and every entry past the 64th, is left out with an error
  /// line naming the asset, the line and the entry.
  void InitLang();
  /// Sets currentLang to the display name of the facility's current language, when listed.
  void OnLangClose();
};
