#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/LocalizationSources.h"
#include "app/ResLang.h"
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
    dir_ = fs::temp_directory_path() /
           ("reslang_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    Localization::Reset();
    fs::remove_all(dir_);
  }
  /// A list asset of our own, outside the shipped assets, by absolute path below assets/.
  std::string List(const std::string& body) {
    std::ofstream(dir_ / "list.json") << body;
    return fs::relative(dir_ / "list", Paths::AssetsDir()).string();
  }
  Scene scene;
  fs::path dir_;
};
}  // namespace

TEST_F(ResLangTest, StartReadsTheShippedListAndShowsTheCurrentLanguagesName) {
  Localization::TrySetLanguage("German");
  SceneObject* o = scene.CreateObject("ResLang");
  auto* sources = o->AddComponent<LocalizationSources>();
  EXPECT_EQ(LocalizationSources::Ins, sources);
  auto* res = o->AddComponent<ResLang>();
  EXPECT_EQ(ResLang::Instance, res);
  ASSERT_GE(res->data.size(), 8u);
  EXPECT_EQ(res->data[0].lang, "English");
  EXPECT_EQ(ResLang::currentLang, "Deutsch");
  for (const LangData& d : res->data) EXPECT_FALSE(Localization::FindLanguage(d.lang).empty()) << d.lang;
}

TEST_F(ResLangTest, ShortEntriesReadAsEmptyAndAnUnlistedLanguageLeavesTheName) {
  auto* res = scene.CreateObject("r")->AddComponent<ResLang>();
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

TEST_F(ResLangTest, AMalformedListFailsAndKeepsTheOldData) {
  auto* res = scene.CreateObject("r")->AddComponent<ResLang>();
  const size_t before = res->data.size();
  for (const char* body :
       {R"({"English": "English"})", R"([["English", "English"], "German"])", R"([[1, 2]])", "not json"}) {
    res->langJson = List(body);
    EXPECT_THROW(res->InitLang(), std::runtime_error) << body;
    EXPECT_EQ(res->data.size(), before) << body;
  }
}

TEST_F(ResLangTest, SourcesRegistryIndexesByNameOnce) {
  auto* reg = scene.CreateObject("loc")->AddComponent<LocalizationSources>();
  reg->sources = Localization::Sources();
  reg->Init();
  EXPECT_EQ(reg->Data.size(), reg->sources.size());
  EXPECT_EQ(reg->Data.at("lang/de").language, "German");
  reg->sources.clear();
  reg->Init();
  EXPECT_EQ(reg->Data.size(), Localization::Sources().size()) << "filled once";
}
