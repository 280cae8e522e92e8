/*
 * Fills the language list and applies the player's pick. OnCreate pairs the grid's rows with the
 * entries of ResLang in order and gives each row a pointer back to the dialog. A tap runs from the
 * row's OnItemClick to the dialog's SetLang, which switches the language, moves the checks and
 * calls onSelect.
 */
#include "meta/LangSelectDlg.h"

#include <utility>

#include "app/GameApp.h"
#include "app/ResAssets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "match/ResSnake.h"
#include "meta/SnakeAct.h"
#include "player/SoundMgr.h"

void LangSelectItem::SetData(const LangData& entry) {
  data = entry;
  if (engine::Text* t = label.get()) t->SetText(data.text);
  Refresh();
}

void LangSelectItem::Refresh() {
  if (engine::Toggle* t = check.get())
    t->SetIsOn(engine::Localization::CurrentLanguage() == data.lang, false);
}

void LangSelectItem::OnItemClick() {
  if (ResAssets::Instance) SoundMgr::SoundPlay(ResAssets::Instance->sMenu, 1, 1);
  // Stored before SetLang, because SetLang ends by running onSelect, and a listener that reads the
  // name there must find the new one.
  ResLang::currentLang = data.text;
  if (dlg) dlg->SetLang(data.lang);
}

void LangSelectDlg::ShowDlg(std::function<void()> onClose) {
  if (!ResSnake::Ins()) {
    engine::Log::Error("LangSelectDlg: no resources to make the dialog from");
    return;
  }
  // The setup lambda holds `onClose` by reference, so it has to run before ShowDlg returns.
  Open(ResSnake::Ins()->layLang, SnakeAct::Ins, [&](LangSelectDlg& d) { d.onSelect = std::move(onClose); });
}

void LangSelectDlg::OnCreate(Activity* context) {
  UIDialog::OnCreate(context);
  items.clear();
  if (engine::SceneObject* grid = gridList.get())
    for (int i = 0; i < grid->childCount(); ++i)
      if (auto* item = grid->GetChild(i)->GetComponent<LangSelectItem>()) {
        item->dlg = this;
        items.emplace_back(item);
      }
  const std::vector<LangData> none;
  const std::vector<LangData>& list = ResLang::Instance ? ResLang::Instance->data : none;
  for (size_t i = 0; i < items.size(); ++i) {
    LangSelectItem* item = items[i].get();
    // With five rows and three languages, rows 0 to 2 are filled and 3 and 4 hidden; languages
    // beyond the last row don't appear.
    const bool listed = i < list.size();
    item->gameObject()->SetActive(listed);
    if (listed) item->SetData(list[i]);
  }
}

void LangSelectDlg::OnShown() {
  for (auto& h : items)
    if (LangSelectItem* item = h.get()) item->Refresh();
}

void LangSelectDlg::SetLang(const std::string& lang) {
  // Switched before the rows refresh, since each compares its entry with CurrentLanguage.
  if (GameApp* app = GameApp::Instance()) app->SetLanguage(lang);
  for (auto& h : items)
    if (LangSelectItem* item = h.get()) item->Refresh();
  if (onSelect) onSelect();
}

void LangSelectDlg::Dismiss() {
  UIDialog::Dismiss();
  if (onSelect) onSelect();
}
