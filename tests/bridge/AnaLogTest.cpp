// Every analytics event leaves through the bridge with its exact name and parameters, and
// the simulator appends it to analytics.jsonl.

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "BridgeTestSupport.h"
#include "player/AnaLog.h"

using KestrelPlatBridge::DeviceArg;
using KestrelPlatBridge::KestrelDeviceSim;

namespace {
// One row per event: the call that sends it, and the name and parameter text the device must
// receive. Empty params mean an event without parameters, which the log stores as null.
struct EventCase {
  std::function<void()> send;
  const char* name;
  const char* params;
};

// Both table-driven tests walk these rows, so a new event needs only a row here. Where a call
// takes a string, it is appended to a fixed prefix as it stands: "HomeSiteEndless" becomes
// "ZHomeSiteHomeSiteEndless", and the doubled part is expected.
const EventCase kEvents[] = {
    {[] { AnaLog::HomeBtnCoinAdd(); }, "ZHomeBtnCoinAdd", ""},
    {[] { AnaLog::HomeBtnTheme(); }, "ZHomeBtnTheme", ""},
    {[] { AnaLog::HomeBtnRemoveAds(); }, "ZHomeBtnRemoveAds", ""},
    {[] { AnaLog::HomeBtnVideoCoins(); }, "ZHomeBtnVideoCoins", ""},
    {[] { AnaLog::HomeBtnInfo(); }, "ZHomeBtnInfo", ""},
    {[] { AnaLog::HomeBtnSetting(); }, "ZHomeBtnSetting", ""},
    {[] { AnaLog::HomeBtnMarket(); }, "ZHomeBtnMarket", ""},
    {[] { AnaLog::HomeBtnOnlineChest(); }, "ZHomeBtnOnlineChest", ""},
    {[] { AnaLog::HomeBtnSignIn(); }, "ZHomeBtnSignIn", ""},
    {[] { AnaLog::HomeBtnTask(); }, "ZHomeBtnTask", ""},
    {[] { AnaLog::HomeBtnRank(); }, "ZHomeBtnRank", ""},
    {[] { AnaLog::HomeBtnSite("HomeSiteEndless"); }, "ZHomeSiteHomeSiteEndless", ""},
    {[] { AnaLog::HomeBtnSite("HomeSiteBattle"); }, "ZHomeSiteHomeSiteBattle", ""},
    {[] { AnaLog::HomeBtnSite("HomeSiteTiming"); }, "ZHomeSiteHomeSiteTiming", ""},
    {[] { AnaLog::ShareBtnShare("GameOver"); }, "ZShareFromGameOver", ""},
    {[] { AnaLog::ShareBtnShare("LvlUp"); }, "ZShareFromLvlUp", ""},
    {[] { AnaLog::ThemeBtnCoinAdd(); }, "ZThemeBtnCoinAdd", ""},
    {[] { AnaLog::ThemeBtnBuy(); }, "ZThemeBtnBuy", ""},
    {[] { AnaLog::ThemeBtnRevoke(); }, "ZThemeBtnRevoke", ""},
    {[] { AnaLog::VideoCoinConfirm(); }, "ZVideoCoinConfirm", ""},
    {[] { AnaLog::MarketBtnBuy("coins_4"); }, "ZMarketBtnBuycoins_4", ""},
    {[] { AnaLog::OnlineChestOpen(); }, "ZOnlineChestOpen", ""},
    {[] { AnaLog::OnlineChestMul2(); }, "ZOnlineChestMul2", ""},
    {[] { AnaLog::SignInConfirm(); }, "ZSignInConfirm", ""},
    {[] { AnaLog::SignInConfirmMul2(); }, "ZSignInConfirmMul2", ""},
    {[] { AnaLog::GameStart(); }, "GameStart", ""},
    {[] { AnaLog::GameOver(42); }, "GameOver", R"({"time":42})"},
    {[] { AnaLog::GameOver(0); }, "GameOver", R"({"time":0})"},
    {[] { AnaLog::GameOverBody("Level_End_Endless", 1); }, "Level_End_Endless", R"({"bodies":1})"},
    {[] { AnaLog::GameOverBody("Level_End_Timing", 10); }, "Level_End_Timing", R"({"bodies":10})"},
    {[] { AnaLog::GameOverBody("Level_End_Battle", 2); }, "Level_End_Battle", R"({"bodies":2})"},
    {[] { AnaLog::GameReviveConfirm("C"); }, "ZGameReviveConfirmC", ""},
    {[] { AnaLog::GameReviveConfirm("V"); }, "ZGameReviveConfirmV", ""},
    {[] { AnaLog::GameReviveSkip(); }, "ZGameReviveSkip", ""},
    {[] { AnaLog::GameReviveClose(); }, "ZGameReviveClose", ""},
    {[] { AnaLog::GameOverReplay(); }, "ZGameOverReplay", ""},
    {[] { AnaLog::GameOverShare(); }, "ZGameOverShare", ""},
    {[] { AnaLog::GameOverClose(); }, "ZGameOverClose", ""},
    {[] { AnaLog::AppRate(5); }, "AppRate", R"({"star":5})"},
};

std::vector<nlohmann::json> ReadLines(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  // A malformed line makes parse throw and so fails the test. A file that cannot be opened gives
  // an empty list, which is why callers assert the size before they index.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}
}  // namespace

using AnaLogTest = BridgeTest;

TEST_F(AnaLogTest, EveryEventGoesOutOnceWithItsExactNameAndParameters) {
  for (const auto& e : kEvents) {
    SCOPED_TRACE(e.name);
    // Drops the previous row's call, so the size check proves that this event went out exactly
    // once.
    sim().ClearCalls();
    e.send();
    ASSERT_EQ(sim().Calls().size(), 1u);
    EXPECT_EQ(sim().Calls()[0].method, "AnalysisLog");
    // Two arguments are expected even without parameters: the second is then an empty string
    // rather than left out.
    EXPECT_EQ(sim().Calls()[0].args, (std::vector<DeviceArg>{std::string(e.name), std::string(e.params)}));
  }
}

TEST_F(AnaLogTest, EachEventBecomesOneJsonLineInTheDataDirectory) {
  for (const auto& e : kEvents) e.send();
  auto lines = ReadLines(KestrelDeviceSim::AnalyticsPath());
  // Holds only because the fixture starts with an empty data directory; it also makes the indexing
  // below valid, since line i must belong to row i.
  ASSERT_EQ(lines.size(), std::size(kEvents));
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(kEvents[i].name);
    EXPECT_EQ(lines[i]["event"], kEvents[i].name);
    // The clock runs freely here, so only the type of the stamp can be checked; the frozen-clock
    // test checks the values.
    EXPECT_TRUE(lines[i]["time"].is_number_integer());
    // Looks at the first character, so the empty string takes the null branch. Other rows are
    // compared as parsed JSON, where spacing does not matter.
    if (*kEvents[i].params)
      EXPECT_EQ(lines[i]["params"], nlohmann::json::parse(kEvents[i].params));
    else
      EXPECT_TRUE(lines[i]["params"].is_null());
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(AnaLogTest, LinesAreAppendedAcrossRunsAndStampedWithTheWallClock) {
  engine::WallClock::Freeze(1'700'000'000'000);
  AnaLog::GameStart();
  engine::WallClock::Advance(5000);
  AnaLog::GameOver(5);
  // Put back before the assertions, because a failing ASSERT leaves the test at once and would
  // hand a frozen clock to the tests after it.
  engine::WallClock::Reset();
  auto lines = ReadLines(KestrelDeviceSim::AnalyticsPath());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["time"], 1'700'000'000'000);
  EXPECT_EQ(lines[1]["time"], 1'700'000'005'000);
}

TEST_F(AnaLogTest, ParametersThatAreNotAnObjectAreKeptAsTextAndLogged) {
  // "time=3" is not valid JSON. The event still gets its line, with the text kept as a string, and
  // exactly one error is logged.
  KestrelBridge::AnalysisLog("ZOdd", "time=3");
  auto lines = ReadLines(KestrelDeviceSim::AnalyticsPath());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["params"], "time=3");
  EXPECT_EQ(errors.size(), 1u);
}
