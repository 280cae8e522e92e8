/*
 * Loads one term table per language file, picks a current language and turns term keys into text.
 * The queries call Init themselves, so the first one loads the tables. All state sits in one
 * static State, whose current and english members are indices into the table list. A lookup tries
 * the current table, then the English one, and Translate finally falls back to the key itself.
 * Changing the language stores the choice, retranslates the texts and then runs the listeners.
 */
#include "engine/loc/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "engine/assets/JsonAsset.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

struct Table {
  LanguageSource source;
  std::unordered_map<std::string, std::string> terms;
};

// An index of -1 means no such table. `sources` repeats each table's source in the same order, so
// that Sources can return it by reference.
struct State {
  bool ready = false;
  std::vector<Table> tables;
  std::vector<LanguageSource> sources;
  int current = -1;
  int english = -1;
  std::string systemLanguage;
  bool systemSet = false;
  std::vector<std::pair<int, Localization::Listener>> listeners;
  int nextListener = 1;
};

State& S() {
  static State s;
  return s;
}

const std::string& Empty() {
  static const std::string empty;
  return empty;
}

std::string Lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for the negative values that plain
  // char can give for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

/// The name without its region or encoding: "en-GB" -> "en", "pt_BR.UTF-8" -> "pt",
/// "English (Canada)" -> "english".
std::string Base(const std::string& name) {
  std::string s = Lower(name);
  size_t cut = s.find_first_of("-_.(");
  // Cutting "english (canada)" at the bracket leaves "english " with a space, hence the trim that
  // follows.
  if (cut != std::string::npos) s.resize(cut);
  while (!s.empty() && std::isspace((unsigned char)s.back())) s.pop_back();
  return s;
}

// Returns the index of an enabled table, or -1. Exact names and codes are tried over all tables
// before base names, so "pt-BR" picks a pt-BR table even when a plain pt table comes earlier.
// Within a pass the lowest index wins.
int Find(const std::string& name) {
  State& s = S();
  const std::string want = Lower(name);
  auto enabledWhere = [&](auto pred) {
    for (size_t i = 0; i < s.tables.size(); ++i)
      if (s.tables[i].source.enabled && pred(s.tables[i].source)) return int(i);
    return -1;
  };
  if (want.empty()) return -1;
  int exact = enabledWhere(
      [&](const LanguageSource& l) { return Lower(l.language) == want || Lower(l.code) == want; });
  if (exact >= 0) return exact;
  const std::string base = Base(name);
  // A name such as "(x)" has an empty base, which must not match a table whose own base is empty.
  if (base.empty()) return -1;
  return enabledWhere(
      [&](const LanguageSource& l) { return Base(l.language) == base || Base(l.code) == base; });
}

// A language's name or code is a menu entry, not a paragraph.
constexpr size_t kMaxName = 64;

void LoadTables() {
  namespace fs = std::filesystem;
  State& s = S();
  std::vector<std::string> stems;
  std::error_code ec;
  // With an error code the iterator does not throw on a missing folder; it equals the end, so the
  // loop is skipped and the error is logged below.
  for (const auto& entry : fs::directory_iterator(Paths::AssetsDir() + "/lang", ec))
    if (entry.path().extension() == ".json") stems.push_back(entry.path().stem().string());
  if (ec) Log::Error("localization: no language folder in " + Paths::AssetsDir() + ": " + ec.message());
  // Directory order is unspecified. Sorting fixes the table indices, and with them which table
  // wins a tie or serves as the last fallback.
  std::sort(stems.begin(), stems.end());
  for (const std::string& stem : stems) {
    const std::string asset = "lang/" + stem;
    auto json = JsonAsset::Load(asset);
    // The folder also holds the language list, an array: only objects with terms are tables.
    if (!json || !json->doc.is_object() || !json->doc.contains("terms")) continue;
    Table t;
    try {
      using P = JsonAsset::Pointer;
      t.source.name = asset;
      t.source.language = json->String(P("/language"), stem, kMaxName);
      t.source.code = json->String(P("/code"), stem, kMaxName);
      t.source.enabled = json->Bool(P("/enabled"), true);
      const nlohmann::json& terms = json->doc["terms"];
      // Thrown to reach the handler below, so that a wrong type here drops the language just as a
      // bad field does.
      if (!terms.is_object())
        throw json->Bad(P("/terms"), "is " + JsonAsset::Kind(terms) + ", needs an object");
    } catch (const AssetError& e) {
      Log::Error(std::string(e.what()) + "; the language is left out");
      continue;
    }
    for (const auto& [key, value] : json->doc["terms"].items()) {
      if (!value.is_string()) {
        Log::Error(
            json->Bad(JsonAsset::Pointer("/terms") / key, "is not a text; the term is left out").what());
        continue;
      }
      t.terms.emplace(key, value.get<std::string>());
    }
    // The source must be copied before the table is moved from on the next line.
    s.sources.push_back(t.source);
    s.tables.push_back(std::move(t));
  }
  for (size_t i = 0; i < s.tables.size(); ++i)
    if (Lower(s.tables[i].source.code) == "en") s.english = int(i);
}

std::string SystemLanguage() {
  State& s = S();
  // Once set, the override is used even if empty, and the environment is not consulted.
  if (s.systemSet) return s.systemLanguage;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return v;
  return {};
}

void Notify() {
  // Texts are retranslated first, so listeners run after them. A listener removed during the walk
  // still gets this call, and one added waits for the next change.
  Text::RetranslateAll();
  // A listener may add or remove listeners; walk a copy.
  auto listeners = S().listeners;
  for (auto& [id, fn] : listeners) fn();
}

}  // namespace

void Localization::Init() {
  State& s = S();
  if (s.ready) return;
  // Set before the work because Translate calls Init again; a nested call then returns at once
  // instead of loading twice.
  s.ready = true;
  LoadTables();
  int choice = Find(Prefs::GetString(kStoreKey));
  // With LANG=pt_BR.UTF-8 and only a "pt" table, the base name matches. LANG=C.UTF-8 reduces to
  // "c", which normally finds nothing and leaves the choice to English.
  if (choice < 0) choice = Find(SystemLanguage());
  if (choice < 0 && s.english >= 0 && s.tables[size_t(s.english)].source.enabled) choice = s.english;
  if (choice < 0) choice = Find(s.tables.empty() ? std::string() : s.tables[0].source.language);
  s.current = choice;
  if (s.tables.empty()) Log::Error("localization: no translation tables found");
  Text::SetTranslator([](const std::string& key) { return Translate(key); });
  Text::RetranslateAll();
}

// The next query loads everything afresh. Listeners and the system language override stay, while
// references returned earlier by Sources or the current-language getters become invalid.
void Localization::Reset() {
  State& s = S();
  s.ready = false;
  s.tables.clear();
  s.sources.clear();
  s.current = s.english = -1;
}

void Localization::SetSystemLanguage(std::string name) {
  S().systemLanguage = std::move(name);
  S().systemSet = true;
}

const std::vector<LanguageSource>& Localization::Sources() {
  Init();
  return S().sources;
}

std::vector<std::string> Localization::Languages() {
  Init();
  std::vector<std::string> names;
  for (const Table& t : S().tables)
    if (t.source.enabled) names.push_back(t.source.language);
  return names;
}

const std::string& Localization::CurrentLanguage() {
  Init();
  const State& s = S();
  return s.current >= 0 ? s.tables[size_t(s.current)].source.language : Empty();
}

const std::string& Localization::CurrentLanguageCode() {
  Init();
  const State& s = S();
  return s.current >= 0 ? s.tables[size_t(s.current)].source.code : Empty();
}

std::string Localization::FindLanguage(const std::string& name) {
  Init();
  int i = Find(name);
  return i >= 0 ? S().tables[size_t(i)].source.language : std::string();
}

bool Localization::TrySetLanguage(const std::string& name) {
  Init();
  State& s = S();
  int i = Find(name);
  if (i < 0) return false;
  // Stores the table's own language name, not the argument, and does so even when the language is
  // already current, so an automatic pick becomes a saved choice.
  Prefs::SetString(kStoreKey, s.tables[size_t(i)].source.language);
  if (i == s.current) return true;
  s.current = i;
  Notify();
  return true;
}

bool Localization::TryGetTranslation(const std::string& term, std::string& out) {
  Init();
  const State& s = S();
  // The English table serves as fallback even when it is disabled as a choice. On a miss in both,
  // `out` is left untouched.
  for (int i : {s.current, s.english}) {
    if (i < 0) continue;
    const auto& terms = s.tables[size_t(i)].terms;
    if (auto it = terms.find(term); it != terms.end()) {
      out = it->second;
      return true;
    }
  }
  return false;
}

std::string Localization::Translate(const std::string& term) {
  std::string text;
  return TryGetTranslation(term, text) ? text : term;
}

std::vector<std::string> Localization::Terms(const std::string& language) {
  Init();
  std::vector<std::string> keys;
  // Matches the exact language name, including disabled tables. Keys are sorted because the hash
  // map has no useful order.
  for (const Table& t : S().tables)
    if (t.source.language == language) {
      for (const auto& [k, v] : t.terms) keys.push_back(k);
      std::sort(keys.begin(), keys.end());
    }
  return keys;
}

int Localization::AddListener(Listener fn) {
  State& s = S();
  // Ids start at 1 and are not reused, so a stale id cannot remove a newer listener.
  int id = s.nextListener++;
  s.listeners.emplace_back(id, std::move(fn));
  return id;
}

void Localization::RemoveListener(int id) {
  auto& l = S().listeners;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
}

}  // namespace engine
