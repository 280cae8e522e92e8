/*
 * Each showing fills the profile from three places: the stored records, the level widgets of the
 * live home screen, and the nickname in the OwnInfo snapshot. An ended edit passes through
 * SafeNick into the snapshot and then the store, and closing copies the snapshot's name back to
 * the home screen. A missing widget or home screen is skipped, leaving that part as it was.
 */
#include "meta/OwnInfoDlg.h"

#include <string>

#include "app/ExtSysBaseType.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "match/ResSnake.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

void OwnInfoDlg::ShowDlg() {
  if (!ResSnake::Ins()) {
    engine::Log::Error("OwnInfoDlg: no resources to make the dialog from");
    return;
  }
  Open(ResSnake::Ins()->layOwnInfo, SnakeAct::Ins);
}

void OwnInfoDlg::OnShown() {
  auto set = [](const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
  };
  set(lblMaxScore, std::to_string(StorageSnake::GetMaxScore(0)));
  if (engine::InputField* field = lblNick.get()) field->SetText(OwnInfo::Ins().nick);
  // The level and its bar are copied from the home screen's widgets rather than computed again, so
  // both places show the same figures.
  const UIHome* home = SnakeAct::Ins ? SnakeAct::Ins->home : nullptr;
  if (home && home->lblLvl) set(lblLvl, home->lblLvl->text());
  if (home && home->lvlProgress && lvlProgress) lvlProgress->fillAmount = home->lvlProgress->fillAmount;
  set(lblSurvival, ExtSysBaseType::TimerToMMSSChar(StorageSnake::GetMaxSurvival(0), true));
  set(lblPlayTime, ExtSysBaseType::TimerToMMSSChar(StorageSnake::GetPlayTime(0), true));
  set(lblKill, std::to_string(StorageSnake::GetKillers(0)));
  set(lblPlayNum, std::to_string(StorageSnake::GetPlayNum(0)));
}

void OwnInfoDlg::OnNickEditOk() {
  const engine::InputField* field = lblNick.get();
  if (!field) return;
  OwnInfo& own = OwnInfo::Ins();
  own.nick = OwnInfo::SafeNick(field->text());
  StorageSnake::SetNick(own.nick);
}

void OwnInfoDlg::Dismiss() {
  // A name still being typed counts as entered.
  if (engine::InputField* field = lblNick.get(); field && field->isFocused()) field->Blur();
  UIDialog::Dismiss();
  UIHome* home = SnakeAct::Ins ? SnakeAct::Ins->home : nullptr;
  // Read after the blur above, so a name committed by that blur is the one shown.
  if (home && home->lblNick) home->lblNick->SetText(OwnInfo::Ins().nick);
}
