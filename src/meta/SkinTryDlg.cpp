/*
 * Decides from the number of finished matches whether a trial look is due, shows it on the
 * dialog's snake and then starts the match the player asked for. The table is parsed on first use
 * into rows that each hold a turn in a repeating cycle, and ShowDlg looks for the row whose turn
 * is the coming match. The static skin carries the outcome: it stays set once the video is
 * watched, and is cleared when the offer is closed, is not due or cannot open.
 */
#include "meta/SkinTryDlg.h"

#include <exception>
#include <iterator>

#include "bridge/KestrelBridge.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Csv.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "match/ResSnake.h"
#include "match/SnakePalette.h"
#include "meta/CharacterTheme.h"
#include "meta/OverSnake.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "player/OwnInfo.h"
#include "player/SnakeSkin.h"

namespace {
constexpr size_t kMaxLines = 1000;
/// The longest pattern a look holds, as in the look editor.
constexpr size_t kMaxColors = 20;
/// Limits of the table's 1-based numbers: the colour table, eyes and mouths.
constexpr int kColours = int(std::size(SnakePalette::kColors));
constexpr int kEyes = CharacterTheme::kEyeChoices, kMouths = CharacterTheme::kMouthChoices;
/// The matches one offer may wait.
constexpr int kMaxInterval = 1000;

// The index in kNames becomes the stored pattern number ("dots" gives 2), so the names must stay
// in the order of SnakeSkin's patterns.
int ReadPattern(const engine::CsvField& f, std::string_view text) {
  static const char* const kNames[] = {"plain", "stripes", "dots", "scales"};
  const std::string_view t = engine::Csv::Trim(text);
  for (int p = 0; p < SnakeSkin::kPatternCount; ++p)
    if (t == kNames[p]) return p;
  f.Fail("is not a marking (plain, stripes, dots or scales)");
}
}  // namespace

bool SkinTryDlg::ReadConfig(std::string_view asset, std::string_view text) {
  list.clear();
  LoopMax = 0;
  loaded = true;
  bool ok = true;
  try {
    const engine::Csv::Rows rows = engine::Csv::Split(asset, text, kMaxLines);
    for (size_t r = 1; r < rows.size(); ++r) {
      if (rows[r].empty()) continue;
      const engine::CsvRow row(asset, r + 1, rows[r]);
      TrySkinItem it;
      it.id = row.Cell(0, "id").Int(0, 1'000'000);
      it.interval = row.Cell(1, "interval").Int(0, kMaxInterval);
      for (const engine::CsvField& c : row.Cell(2, "colors").Parts('*', 1, kMaxColors))
        it.colors.push_back(c.Int(1, kColours) - 1);
      it.eye = row.Cell(3, "eye").Int(1, kEyes) - 1;
      it.mouth = row.Cell(4, "mouth").Int(1, kMouths) - 1;
      if (rows[r].size() > 5) it.pattern = ReadPattern(row.Cell(5, "pattern"), rows[r][5]);
      // Reached only once the whole row has parsed, so a bad row leaves the cycle matching the
      // list. Intervals 2 and 3 give turns 3 and 7, and a final LoopMax of 8.
      LoopMax += it.interval + 1;
      it.turn = LoopMax;
      list.push_back(std::move(it));
    }
  } catch (const engine::AssetError& e) {
    engine::Log::Error(e.what());
    ok = false;
  }
  // The cycle ends with the match after the last offer.
  if (!list.empty()) LoopMax += 1;
  return ok;
}

void SkinTryDlg::EnsureRead() {
  if (loaded) return;
  if (auto text = engine::Assets::LoadText(kAsset)) ReadConfig(kAsset, *text);
}

const SkinTryDlg::TrySkinItem* SkinTryDlg::Due(int playNum) {
  if (LoopMax <= 0) return nullptr;
  // In a cycle of 8, two finished matches give 3, the third match. Seven give 0, which no row
  // holds because turns start at 1. The 64-bit sum keeps the largest playNum from overflowing.
  const int k = int((int64_t(playNum) + 1) % LoopMax);
  for (const TrySkinItem& it : list)
    if (it.turn == k) return &it;
  return nullptr;
}

bool SkinTryDlg::ShowDlg(PlayMold mold, bool isReplay) {
  try {
    EnsureRead();
    const TrySkinItem* row = Due(OwnInfo::Ins().playNum);
    if (!row || !ResSnake::Ins()) {
      skin.reset();
      return false;
    }
    auto look = std::make_shared<SnakeSkin>(SnakeSkin::Default());
    look->eye = row->eye;
    look->mouth = row->mouth;
    look->colors = row->colors;
    look->pattern = row->pattern;
    // Stored before Open because OnShown dresses the dialog's snake from it.
    skin = look;
    if (Open(ResSnake::Ins()->laySkinTry, SnakeAct::Ins, [&](SkinTryDlg& d) {
          d.mold = mold;
          d.isReplay = isReplay;
        }))
      return true;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("no look offered to try: ") + e.what());
  }
  skin.reset();
  return false;
}

void SkinTryDlg::OnShown() {
  if (engine::SceneObject* o = objSnake.get())
    if (auto* snake = o->GetComponent<OverSnake>()) snake->SetSkin(skin.get());
}

bool SkinTryDlg::OnBackPressed() {
  OnBtnClose();
  return true;
}

void SkinTryDlg::OnBtnTry() {
  KestrelBridge::AnalysisLog(kEventTry);
  engine::Handle<SkinTryDlg> self(this);
  KestrelBridge::AdvertRewardShow("Home", "SkinTry", [self] {
    SkinTryDlg* d = self.get();
    // The video may end after the dialog has gone or closed; starting here then would begin a
    // second match.
    if (!d || !d->IsShowing()) return;
    d->Dismiss();
    d->StartMatch();
  });
}

void SkinTryDlg::OnBtnClose() {
  Dismiss();
  skin.reset();
  StartMatch();
  KestrelBridge::AnalysisLog(kEventClose);
}

void SkinTryDlg::StartMatch() {
  SnakeAct* act = SnakeAct::Ins;
  if (!act) return;
  if (isReplay)
    act->ReplayFromGame();
  else if (act->home)
    act->home->PlayGame(mold);
}
