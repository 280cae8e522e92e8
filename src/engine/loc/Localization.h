#pragma once
// The localization facility: translation tables per language (assets/lang/<code>.json),
// the current language (remembered in the store by the facility itself), term lookup with
// fallback to English and then to the key, and a change notice so labels re-translate.
// It initialises itself on first use. Main thread only.
//
// A table file: {"language": "German", "code": "de", "enabled": true,
//                "terms": {"WordClaim": "Abholen", ...}}

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// One translation table as loaded from the assets.
struct LanguageSource {
  std::string name;      ///< the asset name ("lang/de")
  std::string language;  ///< the language's name ("German")
  std::string code;      ///< its code ("de")
  bool enabled = true;   ///< disabled languages are listed but never chosen
};

class Localization {
 public:
  /// The store key under which the chosen language's name is remembered.
  static constexpr const char* kStoreKey = "LocLanguage";

  /// Loads every table of the assets' "lang" folder (in file-name order) and chooses the
  /// starting language: the remembered one, else the system's, else English. Runs once;
  /// every other call below runs it first. Installs the translator of UI labels.
  static void Init();
  /// Forgets the tables and the choice (tests; the next call initialises again).
  static void Reset();
  /// The language the system reports ("de_DE.UTF-8", "pt-BR"); read before Init. Without
  /// it the facility reads LC_ALL, LC_MESSAGES and LANG.
  static void SetSystemLanguage(std::string name);

  /// Every table loaded, enabled or not, in file-name order.
  static const std::vector<LanguageSource>& Sources();
  /// The names of the enabled languages, in file-name order.
  static std::vector<std::string> Languages();
  /// The current language's name ("English") and code ("en").
  static const std::string& CurrentLanguage();
  static const std::string& CurrentLanguageCode();
  /// The enabled language that `name` means, matching names and codes without case and,
  /// failing an exact match, without the region part ("en-GB", "English (Canada)"); empty
  /// when none.
  static std::string FindLanguage(const std::string& name);
  /// Makes the language `name` means current, remembers it in the store and tells the
  /// listeners (when it changed). False, with nothing changed, when no enabled language
  /// matches.
  static bool TrySetLanguage(const std::string& name);

  /// The term in the current language, else in English, else the key itself.
  static std::string Translate(const std::string& term);
  /// True, with the text in `out`, when the current language or English has the term.
  static bool TryGetTranslation(const std::string& term, std::string& out);
  /// The terms of one language's table (tests, tools); empty when unknown.
  static std::vector<std::string> Terms(const std::string& language);

  /// Called after the current language changed (labels re-translate themselves already).
  using Listener = std::function<void()>;
  /// Adds a listener; returns its id for RemoveListener.
  static int AddListener(Listener fn);
  static void RemoveListener(int id);
};

}  // namespace engine
