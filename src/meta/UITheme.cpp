/*
 * Connects the look editor's toggles and buttons to the preview, which holds the pending look and
 * its price. Show loads the stored look into skin, marks the matching choices and hands the
 * preview a copy; from then on the toggle handlers pass changes to the preview. The undo button
 * uses skin to mark the stored choices again. Buying pays the preview's charge, stores the look
 * and leaves by the same path as the back button.
 */
#include "meta/UITheme.h"

#include <memory>

#include "app/CoinEnglish.h"
#include "app/Toast.h"
#include "bridge/KestrelBridge.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/CharacterTheme.h"
#include "meta/CollectDlg.h"
#include "meta/SnakeAct.h"
#include "meta/VideoCoinDlg.h"
#include "player/AnaLog.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

namespace {

void SetShown(const engine::Handle<engine::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}

bool Shown(const engine::Handle<engine::SceneObject>& o) { return o && o->activeSelf(); }

bool On(const engine::Handle<engine::Toggle>& t) { return t && t->isOn(); }

/// Switches choice `index` of `list` on, if there is one.
void SwitchOn(const std::vector<engine::Handle<engine::Toggle>>& list, int index) {
  // The sign is tested before the cast, since a negative index would become a huge size_t.
  if (index >= 0 && size_t(index) < list.size())
    if (engine::Toggle* t = list[size_t(index)].get()) t->SetIsOn(true);
}

}  // namespace

void UITheme::Show() {
  gameObject()->SetActive(true);
  InfoUpdate();
  SetShown(layModel, true);
  // The choices are marked while the preview holds no look, so marking them charges nothing.
  if (character) character->SetSkin(nullptr);
  skin = SnakeSkin::FromStored(StorageSnake::GetCharacter());
  MarkLook();
  // The preview gets its own copy, so edits to the pending look leave skin as it was loaded, which
  // OnBtnRevoke depends on.
  if (character) character->SetSkin(std::make_shared<SnakeSkin>(skin));
  OnToggleChange();
}

bool UITheme::IsShowing() const { return gameObject()->activeSelf(); }

void UITheme::Hide() { gameObject()->SetActive(false); }

void UITheme::InfoUpdate() {
  OwnInfo& own = OwnInfo::Ins();
  own.coin = StorageSnake::GetCoin();
  if (engine::Text* l = lblCoin.get()) l->SetText(CoinEnglish::Ins().GetBankCoin(own.coin));
}

void UITheme::MarkLook() {
  SwitchOn(faces, skin.eye);
  // Mouths come after the eyes in the same list: with 13 eye choices, mouth 2 is entry 15.
  SwitchOn(faces, CharacterTheme::kEyeChoices + skin.mouth);
  SwitchOn(patterns, skin.pattern);
}

void UITheme::ColorsOff() {
  for (const auto& t : colors)
    if (t) t->SetIsOn(false, false);
}

void UITheme::OnToggleChange() {
  SetShown(page1, On(tg1));
  SetShown(page2, On(tg2));
  SetShown(page3, On(tg3));
  SetShown(btnRevoke, !On(tg1));
  SetShown(layModel, true);
}

void UITheme::OnColorValueChange(bool on) {
  if (!on || !character) return;
  // The event does not say which colour was tapped, so the list is searched for the one that is
  // on. That works because each handled choice is switched off again, leaving at most the new one.
  // It is switched off silently, so this handler is not called again, and its index is the colour
  // number.
  for (size_t i = 0; i < colors.size(); ++i) {
    engine::Toggle* t = colors[i].get();
    if (!t || !t->isOn()) continue;
    t->SetIsOn(false, false);
    character->AddColor(int(i));
    return;
  }
}

void UITheme::OnEyeMouthValueChange(int index, bool on) {
  // Eyes and mouths are marked in two groups, so the choice that turned on is the one
  // that counts, not the first one on.
  if (on && character) character->AddEyeMouth(index);
}

void UITheme::OnPatternValueChange(int pattern, bool on) {
  if (on && character) character->AddPattern(pattern);
}

void UITheme::OnBtnRevoke() {
  if (character) {
    // The visible page decides what is undone, and on page1 nothing is. The preview is reverted
    // first, then the toggles are brought back in line with the stored look.
    if (Shown(page2)) {
      character->RevokeColor();
      SwitchOn(patterns, skin.pattern);
    } else if (Shown(page3)) {
      character->RevokeEyeMouth();
      SwitchOn(faces, skin.eye);
      SwitchOn(faces, CharacterTheme::kEyeChoices + skin.mouth);
    }
  }
  AnaLog::ThemeBtnRevoke();
}

void UITheme::OnBtnBuy() {
  AnaLog::ThemeBtnBuy();
  if (!character) return;
  OwnInfo& own = OwnInfo::Ins();
  // Read once, so the amount compared with the balance is the amount paid.
  const int charge = character->charge();
  if (own.coin < charge) {
    VideoCoinDlg::ShowDlg(1);
    ToastUtil::Show(engine::Localization::Translate("ToastCoinLess"));
    return;
  }
  {
    // The coins paid and the look bought are stored together.
    engine::Transaction pay;
    const int left = StorageSnake::AddCoin(-charge);
    character->BuyTheme();
    pay.Commit();
    // Left until after Commit, so an exception while paying or storing the look does not change
    // the balance in memory.
    own.coin = left;
  }
  InfoUpdate();
  OnBtnBack();
}

void UITheme::OnBtnCoin() {
  AnaLog::ThemeBtnCoinAdd();
  VideoCoinDlg::ShowDlg(1);
}

void UITheme::OnBtnVideo() {
  KestrelBridge::AnalysisLog("ZThemeBtnVideoCoins");
  // The advert's callback may run after this screen is gone, so it captures a handle to the label
  // and not this.
  engine::Handle<engine::Text> target = lblCoin;
  KestrelBridge::AdvertRewardShow("Theme", "VideoCoin", [target] {
    CollectDlg::ShowDlg(kVideoCoins, {0, 0, 0}, target.get(), kVideoCoinUnit);
  });
}

void UITheme::OnBtnBack() {
  if (ctx) ctx->BackHomeFromTheme();
}
