/*
 * Checks how ResLang reads the list of language names, how damaged lists and tables are reported,
 * and how LocalizationSources indexes the tables. InitLang fills data from the JSON asset named by
 * langJson and sets the static currentLang to the name listed for the current language.
 * Preferences, localization, the assets directory and the log sink are shared by the process, so
 * set-up resets most of this state before a test adds a component. Tests with lists or tables of
 * their own write them to a temporary folder and match the collected error lines for place and
 * reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/LocalizationSources.h"
#include "app/ResLang.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Paths.h"
#include "engine/loc/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
class ResLangTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Prefs::Install(std::make_unique<MemoryStore>());
    Localization::Reset();
    Localization::SetSystemLanguage("");
    ResLang::currentLang = "Language";
    LocalizationSources::Ins = nullptr;
    // The folder carries the test's name, so tests of this fixture running side by side in
    // separate processes do not overwrite each other's files.
    dir_ = fs::temp_directory_path() /
           ("reslang_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
    Log::SetSink([this](Log::Level l, std::string_view line) {
      if (l == Log::Level::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before the fixture does.
    Log::SetSink({});
    Localization::Reset();
    fs::remove_all(dir_);
  }
  /// A list asset of our own, outside the shipped assets, by absolute path below assets/.
  std::string List(const std::string& body) {
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // caller reads it.
    std::ofstream(dir_ / "list.json") << body;
    // The .json ending is left off and the path is relative to the assets directory, which is the
    // form langJson takes.
    return fs::relative(dir_ / "list", Paths::AssetsDir()).string();
  }
  Scene scene;
  fs::path dir_;
  std::vector<std::string> errors;
};
}  // namespace

TEST_F(ResLangTest, StartReadsTheShippedListAndShowsTheCurrentLanguagesName) {
  // The language is set before ResLang is added, because adding the component already reads the
  // list: data and currentLang are checked below without a frame in between.
  Localization::TrySetLanguage("German");
  SceneObject* o = scene.CreateObject("ResLang");
  auto* sources = o->AddComponent<LocalizationSources>();
  EXPECT_EQ(LocalizationSources::Ins, sources);
  auto* res = o->AddComponent<ResLang>();
  EXPECT_EQ(ResLang::Instance, res);
  ASSERT_GE(res->data.size(), 8u);
  EXPECT_EQ(res->data[0].lang, "English");
  EXPECT_EQ(ResLang::currentLang, "Deutsch");
  // Each listed language must also be one that Localization can find, or a player could pick a
  // name with no table behind it.
  for (const LangData& d : res->data) EXPECT_FALSE(Localization::FindLanguage(d.lang).empty()) << d.lang;
}

TEST_F(ResLangTest, ShortEntriesReadAsEmptyAndAnUnlistedLanguageLeavesTheName) {
  auto* res = scene.CreateObject("r")->AddComponent<ResLang>();
  // A missing field becomes an empty text and a third field is ignored. The shipped list was read
  // when the component was added, so InitLang is called again to read this one.
  res->langJson = List(R"([["English"], [], ["German", "Deutsch", "extra"]])");
  res->InitLang();
  ASSERT_EQ(res->data.size(), 3u);
  EXPECT_EQ(res->data[0].text, "");
  EXPECT_EQ(res->data[1].lang, "");
  EXPECT_EQ(res->data[2].text, "Deutsch");
  EXPECT_EQ(ResLang::currentLang, "") << "English is current and listed with an empty name";
  res->langJson = List(R"([["Russian", "Русский"]])");
  res->InitLang();
  EXPECT_EQ(ResLang::currentLang, "") << "English is not in this list: the name stays";
}

// A damaged list never stops the start: what cannot be read is left out with a line that
// says where, and a list that is not a list at all leaves the languages read before.
TEST_F(ResLangTest, ADamagedListIsReportedAndNeverThrows) {
  auto* res = scene.CreateObject("r")->AddComponent<ResLang>();
  const size_t shipped = res->data.size();
  // One byte over the limit of 64 that the last case reports.
  const std::string longName(65, 'x');
  struct Case {
    std::string body;
    size_t entries;  // shipped: the old data stays
    const char* says;
  } cases[] = {
      {R"({"English": "English"})", shipped, "line 1: needs a list of [language, name] pairs"},
      {"not json", shipped, "is not valid JSON"},
      {"[[\"English\", \"English\"],\n \"German\"]", 1, "line 2, field 1: is a text, needs a pair"},
      {"[\n [1, 2]\n]", 0, "line 2, field 0/0: is a number, needs a text"},
      {"[[\"English\", \"English\"],\n [\"German\", {\"de\": 1}]]", 1,
       "line 2, field 1/1: is an object, needs a text"},
      {"[[\"" + longName + "\", \"x\"]]", 0, "line 1, field 0/0: is 65 bytes, more than 64"},
  };
  for (const auto& c : cases) {
    errors.clear();
    // Each case starts from the same number of old entries. A body that is no list at all leaves
    // them in place; a list with bad entries replaces them with those that could be read, even
    // when that is none.
    res->data.assign(shipped, LangData("Old", "Old"));
    res->langJson = List(c.body);
    EXPECT_NO_THROW(res->InitLang()) << c.body;
    EXPECT_EQ(res->data.size(), c.entries) << c.body;
    ASSERT_EQ(errors.size(), 1u) << c.body;
    EXPECT_NE(errors[0].find(res->langJson), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
  }
  std::string many = "[";
  // A hundred equal entries: fields 0 to 63 are kept, duplicates included, and the other 36 share
  // a single error line that names field 64, the first one left out.
  for (int i = 0; i < 100; ++i) many += std::string(i ? "," : "") + "[\"L\", \"l\"]";
  errors.clear();
  res->langJson = List(many + "]");
  res->InitLang();
  EXPECT_EQ(res->data.size(), 64u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("field 64: and the entries after it are past the 64 languages"), std::string::npos)
      << errors[0];
}

// A translation table whose header fields have the wrong type is left out at start, with a
// line naming the file, the line and the field; the window starts in the other languages.
TEST_F(ResLangTest, ATableWithAWrongTypedHeaderIsLeftOut) {
  const std::string saved = Paths::AssetsDir();
  fs::create_directories(dir_ / "lang");
  std::ofstream(dir_ / "lang" / "en.json")
      << R"({"language": "English", "code": "en", "terms": {"Hi": "Hi"}})";
  // German stays in the list of names throughout. It must still be missing from Languages(), since
  // a language needs a readable table and not just a listed name.
  std::ofstream(dir_ / "lang" / "languages.json") << R"([["English", "English"], ["German", "Deutsch"]])";
  struct Case {
    const char* german;
    const char* says;
  } cases[] = {
      {"{\"language\": 7,\n \"code\": \"de\", \"terms\": {}}",
       "asset lang/de line 1, field language: is a number, needs a text"},
      {"{\"language\": \"German\",\n \"code\": [\"de\"], \"terms\": {}}",
       "asset lang/de line 2, field code: is a list, needs a text"},
      {"{\"language\": \"German\", \"code\": \"de\",\n\n \"enabled\": \"yes\", \"terms\": {}}",
       "asset lang/de line 3, field enabled: is a text, needs true or false"},
      {"{\"language\": \"German\", \"code\": \"de\",\n \"terms\": [\"Hallo\"]}",
       "asset lang/de line 2, field terms: is a list, needs an object"},
  };
  Paths::SetAssetsDir(dir_.string());
  for (const auto& c : cases) {
    std::ofstream(dir_ / "lang" / "de.json") << c.german;
    // Reset follows the writing of de.json and comes before the component is added, so that this
    // case reads its own table and not what the case before had loaded.
    Localization::Reset();
    errors.clear();
    // A scene for each case gives every table a full start and is destroyed at the end of the
    // round.
    Scene start;
    ResLang* res = nullptr;
    EXPECT_NO_THROW(res = start.CreateObject("ResLang")->AddComponent<ResLang>()) << c.german;
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English"})) << c.german;
    EXPECT_EQ(ResLang::currentLang, "English");
    ASSERT_EQ(errors.size(), 1u) << c.german;
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("the language is left out"), std::string::npos) << errors[0];
  }
  Paths::SetAssetsDir(saved);
}

TEST_F(ResLangTest, SourcesRegistryIndexesByNameOnce) {
  auto* reg = scene.CreateObject("loc")->AddComponent<LocalizationSources>();
  reg->sources = Localization::Sources();
  reg->Init();
  EXPECT_EQ(reg->Data.size(), reg->sources.size());
  // The key is the asset name, not the language.
  EXPECT_EQ(reg->Data.at("lang/de").language, "German");
  // With sources emptied, an Init that built the index again would lose its entries; the unchanged
  // size shows that the second call keeps the first result.
  reg->sources.clear();
  reg->Init();
  EXPECT_EQ(reg->Data.size(), Localization::Sources().size()) << "filled once";
}
