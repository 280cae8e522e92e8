/*
 * Checks how a language is chosen and how text is looked up in it, first against small tables
 * written for each test and then against the tables the program ships. The fixture writes JSON
 * files into a temporary folder, points the assets path there and installs an in-memory store, so
 * the tests see only their own languages and remembered choice. Localization and Prefs are static,
 * so a reset stands in for a new run: it forgets the loaded state while the store keeps the
 * choice. The final test leaves the fixture out and reads the real assets folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/device/Paths.h"
#include "engine/loc/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/Text.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// A small assets folder of our own: English, German, a Brazilian Portuguese table and a
/// disabled Klingon one, so every rule of the facility can be seen in isolation.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Paths::AssetsDir();
    // The test's own name is part of the folder name, so two tests do not write into the same
    // place.
    dir_ = fs::temp_directory_path() /
           ("loc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "lang");
    Write("en", "English", true,
          {{"Hello", "Hello"}, {"OnlyEnglish", "Only in English"}, {"Greet", "Hi {}"}});
    Write("de", "German", true, {{"Hello", "Hallo"}, {"Greet", "Hallo {}"}});
    Write("pt-BR", "Portuguese (Brazil)", true, {{"Hello", "Olá"}});
    Write("tlh", "Klingon", false, {{"Hello", "nuqneH"}});
    // Lies beside the tables but has another shape, an array of name pairs. The loader has to
    // leave it out of its sources.
    std::ofstream(dir_ / "lang" / "languages.json") << R"([["English","English"]])";
    Paths::SetAssetsDir(dir_.string());
    Prefs::Install(std::make_unique<MemoryStore>());
    // Comes after the new path and store are in place, so whatever is loaded next is read from
    // them.
    Localization::Reset();
    Localization::SetSystemLanguage("");
  }
  // Drops the state built from the temporary tables before the old path returns and the folder is
  // deleted.
  void TearDown() override {
    Localization::Reset();
    Paths::SetAssetsDir(saved_);
    fs::remove_all(dir_);
  }
  void Write(const std::string& code, const std::string& name, bool enabled,
             std::map<std::string, std::string> terms) {
    // The shape of one language file. A table with enabled set to false still counts as a source
    // but is not offered as a language.
    nlohmann::json j = {{"language", name}, {"code", code}, {"enabled", enabled}, {"terms", terms}};
    std::ofstream(dir_ / "lang" / (code + ".json")) << j.dump();
  }

  std::string saved_;
  fs::path dir_;
};

}  // namespace

TEST_F(LocalizationTest, StartsInEnglishAndListsEnabledLanguagesInFileOrder) {
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::CurrentLanguageCode(), "en");
  // The order is that of the file names de, en and pt-BR, not of the display names. Klingon has a
  // file too but is disabled, so there are three languages here and four sources below.
  EXPECT_EQ(Localization::Languages(),
            (std::vector<std::string>{"German", "English", "Portuguese (Brazil)"}));
  EXPECT_EQ(Localization::Sources().size(), 4u) << "the language list file is not a table";
  EXPECT_EQ(Localization::Sources()[0].name, "lang/de");
}

TEST_F(LocalizationTest, LooksUpFallsBackToEnglishThenToTheKey) {
  ASSERT_TRUE(Localization::TrySetLanguage("German"));
  EXPECT_EQ(Localization::Translate("Hello"), "Hallo");
  // The German table lacks this term, so the English text is used. A term missing from both comes
  // back as its own key.
  EXPECT_EQ(Localization::Translate("OnlyEnglish"), "Only in English");
  EXPECT_EQ(Localization::Translate("NoSuchTerm"), "NoSuchTerm");
  std::string out = "untouched";
  EXPECT_FALSE(Localization::TryGetTranslation("NoSuchTerm", out));
  // A failed lookup leaves the caller's string as it was, so a default can be put there
  // beforehand.
  EXPECT_EQ(out, "untouched");
}

TEST_F(LocalizationTest, MatchesNamesAndCodesWithoutCaseOrRegion) {
  // A request can be a display name or a code. Region and encoding are dropped when nothing
  // matches exactly: "de_CH.UTF-8" comes down to "de", and "pt-PT" takes the Brazilian table, the
  // only Portuguese one. A disabled language is not found by name or by code.
  struct Case {
    const char* asked;
    const char* found;
  } cases[] = {
      {"German", "German"},
      {"german", "German"},
      {"de", "German"},
      {"de-AT", "German"},
      {"de_CH.UTF-8", "German"},
      {"German (Austria)", "German"},
      {"pt-BR", "Portuguese (Brazil)"},
      {"pt-PT", "Portuguese (Brazil)"},
      {"Portuguese", "Portuguese (Brazil)"},
      {"Klingon", ""},
      {"tlh", ""},
      {"French", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Localization::FindLanguage(c.asked), c.found) << c.asked;
}

TEST_F(LocalizationTest, SetLanguageRemembersNotifiesAndRefusesUnknownOrDisabled) {
  int told = 0;
  int id = Localization::AddListener([&] { ++told; });
  // A refusal has no side effects: the current language, the listener count and the store all stay
  // as they were.
  EXPECT_FALSE(Localization::TrySetLanguage("Klingon"));
  EXPECT_FALSE(Localization::TrySetLanguage("Elvish"));
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(told, 0);
  EXPECT_FALSE(Prefs::HasKey(Localization::kStoreKey));

  EXPECT_TRUE(Localization::TrySetLanguage("de-DE"));
  EXPECT_EQ(Localization::CurrentLanguage(), "German");
  // The store keeps the display name of the language found, not the code that was asked for.
  EXPECT_EQ(Prefs::GetString(Localization::kStoreKey), "German");
  EXPECT_EQ(told, 1);
  // Choosing the language already in use succeeds, but listeners hear only of real changes.
  EXPECT_TRUE(Localization::TrySetLanguage("German"));
  EXPECT_EQ(told, 1) << "no change, no notice";
  Localization::RemoveListener(id);
  Localization::TrySetLanguage("English");
  EXPECT_EQ(told, 1);

  // A new run reads the remembered language back.
  Localization::TrySetLanguage("pt");
  // Forgets the language held in memory but not the store, so the next question has to be answered
  // from the remembered name.
  Localization::Reset();
  EXPECT_EQ(Localization::CurrentLanguage(), "Portuguese (Brazil)");
}

TEST_F(LocalizationTest, FirstRunFollowsTheSystemLanguageUntilOneIsChosen) {
  Localization::SetSystemLanguage("de_DE.UTF-8");
  EXPECT_EQ(Localization::CurrentLanguage(), "German");
  // Following the system is not a choice and is not stored, so a later run can follow a different
  // system language.
  EXPECT_FALSE(Prefs::HasKey(Localization::kStoreKey));

  Localization::Reset();
  Localization::SetSystemLanguage("tlh");
  EXPECT_EQ(Localization::CurrentLanguage(), "English") << "a disabled system language is not taken";

  Localization::Reset();
  // Plants a remembered name that can't be used. The search then goes on to the system language,
  // and would end at English if that failed too.
  Prefs::SetString(Localization::kStoreKey, "Klingon");
  Localization::SetSystemLanguage("de");
  EXPECT_EQ(Localization::CurrentLanguage(), "German")
      << "a remembered language that is now disabled is passed over";
}

TEST_F(LocalizationTest, LabelsWithATermKeyRetranslateOnALanguageChange) {
  Scene scene;
  auto* label = scene.CreateObject("label")->AddComponent<Text>();
  label->SetTermKey("Hello");
  EXPECT_EQ(label->text(), "Hello");
  // Nothing is called on the label itself here. The language change alone has to bring it the new
  // text.
  Localization::TrySetLanguage("German");
  EXPECT_EQ(label->text(), "Hallo");
  auto* written = scene.CreateObject("score")->AddComponent<Text>();
  written->SetText("12,345");
  Localization::TrySetLanguage("pt");
  EXPECT_EQ(label->text(), "Olá");
  EXPECT_EQ(written->text(), "12,345") << "a label the code writes is left alone";
}

/// Every shipped table, against the English one: the same terms, the same placeholders.
TEST(ShippedTranslations, EveryLanguageHasEveryEnglishTermWithTheSamePlaceholders) {
  // An empty store keeps a remembered language from affecting the run. The assets path is the
  // normal one, since the fixture puts it back after each of its tests.
  Prefs::Install(std::make_unique<MemoryStore>());
  Localization::Reset();
  const std::vector<std::string> offered = Localization::Languages();
  // These are the least that must be offered; further languages do not fail the test.
  for (const char* needed : {"English", "Spanish", "French", "German", "Portuguese", "Italian", "Russian",
                             "Turkish", "Polish", "Dutch", "Ukrainian", "Indonesian", "Vietnamese"})
    EXPECT_NE(std::find(offered.begin(), offered.end(), needed), offered.end()) << needed;

  const std::vector<std::string> english = Localization::Terms("English");
  ASSERT_FALSE(english.empty());
  auto load = [](const std::string& asset) {
    std::map<std::string, std::string> terms;
    const auto table = Assets::LoadJson(asset);  // kept alive while its members are read
    for (auto& [k, v] : table->at("terms").items()) terms[k] = v.get<std::string>();
    return terms;
  };
  auto placeholders = [](const std::string& text) {
    // Matches {} as well as numbered forms such as {0}. The matches are sorted afterwards, so a
    // translation may change their order: "{1} of {0}" has the same set as "{0} of {1}".
    static const std::regex re(R"(\{[0-9]*\})");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
      found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
  };
  const auto en = load("lang/en");
  for (const LanguageSource& src : Localization::Sources()) {
    SCOPED_TRACE(src.name);
    const auto terms = load(src.name);
    // Compares the whole list of terms, so a table with an extra term fails as well as one that
    // lacks some.
    EXPECT_EQ(Localization::Terms(src.language), english);
    for (const auto& [key, text] : en) {
      auto it = terms.find(key);
      // Ends the test here, because the next lines read through the iterator.
      ASSERT_NE(it, terms.end()) << key;
      EXPECT_FALSE(it->second.empty()) << key;
      EXPECT_EQ(placeholders(it->second), placeholders(text)) << key;
      // Short words and power-up names may well be the same; a longer English text in
      // another table is a term someone forgot to translate.
      if (src.code != "en" && key.rfind("Bot", 0) != 0) {
        EXPECT_TRUE(it->second != text || text.size() <= 6) << key << " looks untranslated";
      }
    }
  }

  // The language list names exactly the tables, each once, with a display name.
  auto list = Assets::LoadJson("lang/languages");
  ASSERT_TRUE(list && list->is_array());
  std::vector<std::string> listed;
  for (const auto& pair : *list) {
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_FALSE(pair[1].get<std::string>().empty());
    listed.push_back(pair[0].get<std::string>());
  }
  // Sorted copies are compared because the two lists need not share an order. A duplicate, a
  // missing name or an extra one still shows up as a difference.
  std::vector<std::string> sortedOffered = offered;
  std::sort(listed.begin(), listed.end());
  std::sort(sortedOffered.begin(), sortedOffered.end());
  EXPECT_EQ(listed, sortedOffered);
  Localization::Reset();
}
