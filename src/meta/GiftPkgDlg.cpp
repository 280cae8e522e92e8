/*
 * Shows one gift pack and passes its purchase to the device bridge. ShowDlg copies the pack and
 * its remaining seconds into the dialog, OnShown fills the widgets from that copy, and Update
 * counts the copy down without touching the end time GiftPkgLogic stores. The configured prices
 * are written first; UpdatePrice may then replace them with the device's price and a worked-out
 * price before the discount.
 */
#include "meta/GiftPkgDlg.h"

#include <cmath>
#include <cstdio>

#include "app/UIButton.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/Compat.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "match/ResSnake.h"
#include "meta/ChargeData.h"
#include "meta/GiftPkgLogic.h"
#include "meta/SnakeAct.h"
#include "player/StorageSnake.h"

namespace {

/// `text` with its blanks at both ends removed.
std::string Trim(std::string text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\xA0'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  size_t from = 0;
  while (from < text.size() && blank(text[from])) ++from;
  return text.substr(from);
}

/// The whole of `text` read as a number.
template <class T>
bool ReadNumber(const std::string& text, T* out) {
  const std::string t = Trim(text);
  if (t.empty()) return false;
  const char* end = t.data() + t.size();
  const auto r = engine::FromChars(t.data(), end, *out);
  // Both tests are needed: 12x reads as 12 without an error but stops before the x, and is refused
  // because the text was not used up.
  return r.ec == std::errc() && r.ptr == end;
}

void SetShown(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void GiftPkgDlg::ShowDlg(const GiftCfgItem& item, int timeLast) {
  if (!ResSnake::Ins()) {
    engine::Log::Error("GiftPkgDlg: no resources to make the dialog from");
    return;
  }
  Open(ResSnake::Ins()->layGPkg, SnakeAct::Ins, [&](GiftPkgDlg& d) {
    // Being a copy, the pack shown stays the pack bought even if GiftPkgLogic moves on to the next
    // one meanwhile.
    d.item = item;
    d.timeLast = float(timeLast);
  });
}

void GiftPkgDlg::OnShown() {
  const bool timed = item.type == 1;
  SetShown(lblTimer.get(), timed);
  shownSecond_ = int(timeLast);
  if (UIAtlas* t = lblTimer.get(); t && timed) GiftPkgLogic::SetUITimer(shownSecond_, t->label.get());
  // All slots are hidden first, as the last pack shown may have filled kinds that this one lacks.
  for (auto& slot : items) SetShown(slot.get(), false);
  if (off) off->SetText(item.off);
  if (prePrice) prePrice->SetText(item.prePrice);
  if (price) price->SetText(item.price);
  const bool noAd = StorageSnake::GetNoAd();
  for (const engine::Vec2i& r : item.rewards) {
    const int kind = r.x;
    // Kind k uses slot k - 1; a kind with no slot in the layout is passed over.
    if (kind < 1 || size_t(kind) > items.size()) continue;
    UIAtlas* slot = items[size_t(kind - 1)].get();
    if (!slot) continue;
    // Adverts already gone: the pack's removal of adverts is paid out as coins instead.
    if (GiftKind(kind) == GiftKind::NoAd) {
      SetShown(slot, !noAd);
      continue;
    }
    const int amount = GiftKind(kind) == GiftKind::Coins && noAd ? r.y + SnakeAct::kNoAdOwnedCoins : r.y;
    slot->SetText("X " + std::to_string(amount));
    SetShown(slot, true);
  }
  if (!ChargeData::SkuPrice.empty()) UpdatePrice();
}

void GiftPkgDlg::Update() {
  if (!IsShowing() || item.type != 1) return;
  // A frame can overshoot to, say, -0.01, which still truncates to 0 on the label; the next frame
  // sets it to exactly 0.
  if (timeLast <= 0)
    timeLast = 0;
  else
    timeLast -= engine::Time::deltaTime;
  const int whole = int(timeLast);
  if (whole == shownSecond_) return;
  shownSecond_ = whole;
  if (UIAtlas* t = lblTimer.get()) GiftPkgLogic::SetUITimer(whole, t->label.get());
}

void GiftPkgDlg::UpdatePrice() {
  const std::string& code = ChargeData::CurrencyCode;
  if (code == "US$") return;
  const auto p = ChargeData::SkuPrice.find(item.skuAnd);
  // A product the device gave no price for keeps the configured prices.
  if (p == ChargeData::SkuPrice.end()) return;
  std::string before;
  if (!PriceBefore(p->second, code, item.off, &before)) return;
  if (prePrice) prePrice->SetText(before);
  if (price) price->SetText(p->second);
}

bool GiftPkgDlg::PriceBefore(const std::string& price, const std::string& currency, const std::string& off,
                             std::string* before) {
  std::string number = price;
  // An empty code has to be skipped: find would match it at position 0 for ever and erase nothing.
  if (!currency.empty())
    for (size_t at = number.find(currency); at != std::string::npos; at = number.find(currency))
      number.erase(at, currency.size());
  double a = 0;
  if (!ReadNumber(number, &a) || !std::isfinite(a) || a < 0) return false;
  std::string percent = off;
  if (const size_t sign = percent.find('%'); sign != std::string::npos) percent.erase(sign);
  int d = 0;
  // A discount of 100 % or more has no price before it.
  if (!ReadNumber(percent, &d) || d <= -100) return false;
  // Undoes the discount: with off at -50%, d is -50 and the divisor 0.5, so 4.99 gives 9.98. Its
  // fraction is above 0.8, so 9.99 is printed, while 4.20 gives 8.40 and stays as it is.
  const double b = a / ((d + 100) / 100.0);
  const double c = std::trunc(b);
  char out[64];
  // Less than a hundredth past a whole number counts as whole, and the result then drops its
  // fraction: 5 at -30% gives 7.14 and prints 7.
  if (a - std::floor(a) < 0.01)
    std::snprintf(out, sizeof out, "%.0f", c);
  else
    std::snprintf(out, sizeof out, "%.2f", b - c > 0.8 ? c + 0.99 : b);
  *before = currency + out;
  return true;
}

void GiftPkgDlg::OnBtnBuy() {
  // item is still read after the dialog closes, so Dismiss must leave this object alive.
  Dismiss();
  KestrelBridge::PayBuyItem(item.skuAnd);
}
