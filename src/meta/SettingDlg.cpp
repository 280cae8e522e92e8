/*
 * Shows the stored options as toggles and writes each change straight back to the store, then to
 * the sound, the arena or the food. OnCreate sets the toggles from the store while the dialog is
 * not yet showing, and the IsShowing checks in the handlers keep that setup from being stored as a
 * player's choice. The tabs and check marks are redrawn from the toggles' own state, so the flag
 * passed to those handlers is not used.
 */
#include "meta/SettingDlg.h"

#include <utility>

#include "app/ResLang.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "match/RenderBody.h"
#include "match/RenderMap.h"
#include "match/ResSnake.h"
#include "match/SnakeViews.h"
#include "match/UIJoystick.h"
#include "meta/LangSelectDlg.h"
#include "meta/SnakeAct.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"

using engine::Handle;
using engine::Toggle;

void SettingDlg::FirstOpenCheck() {
  // The 0.2 stored below fails this test, so running it again changes nothing.
  if (SoundMgr::MusicVol() <= 0.6f) return;
  StorageSnake::SetMusicVol(kMusicOnVol);
  SoundMgr::SetMusicVol(StorageSnake::GetMusicVol(1));
}

// Reads the store, not the toggles, so it works without a dialog, and new values must be stored
// before it is called.
void SettingDlg::ApplyOptions() {
  RenderBody::glowEffects = StorageSnake::GetOptOverlay(true);
  UIJoystick::floating = StorageSnake::GetOptJoystick(true);
}

void SettingDlg::ShowDlg() {
  if (!ResSnake::Ins()) {
    engine::Log::Error("SettingDlg: no resources to make the dialog from");
    return;
  }
  Open(ResSnake::Ins()->laySetting, SnakeAct::Ins);
}

void SettingDlg::AddOption(Toggle* toggle, std::function<bool()> get, std::function<void(bool)> set) {
  if (!toggle) return;
  options.push_back({toggle, std::move(get), std::move(set)});
  // Captures the index and not a reference, because a later push_back can move the entries.
  // Entries must therefore keep their place once added.
  toggle->AddListener([this, index = options.size() - 1](bool on) {
    if (!IsShowing()) return;
    if (options[index].set) options[index].set(on);
    SetColors();
  });
}

void SettingDlg::OnCreate(Activity* context) {
  UIDialog::OnCreate(context);
  // Brings the pages in line with whichever tab the layout has on.
  OnToggleChange(true);
  ValidSet();
  // Their change handlers run too, but do nothing until the dialog shows.
  const int bg = StorageSnake::GetOptBG(0), face = StorageSnake::GetOptFace(0);
  // A stored index outside the list is skipped, which leaves the toggles as the layout set them.
  if (bg >= 0 && size_t(bg) < bgs.size())
    if (Toggle* t = bgs[size_t(bg)].get()) t->SetIsOn(true);
  if (face >= 0 && size_t(face) < faces.size())
    if (Toggle* t = faces[size_t(face)].get()) t->SetIsOn(true);
  // Needed here because the handlers return before drawing the checks while the dialog is not
  // showing.
  ShowChecks(bgs);
  ShowChecks(faces);
}

void SettingDlg::OnShown() { OnLangSelect(); }

void SettingDlg::OnToggleChange(bool) {
  const std::pair<Toggle*, engine::SceneObject*> tabs[] = {
      {tg1.get(), page1.get()}, {tg2.get(), page2.get()}, {tg3.get(), page3.get()}};
  // All tabs are walked on each change, so the page being left is hidden in the same pass that
  // shows the new one.
  for (auto [tab, page] : tabs) {
    if (!tab) continue;
    const bool on = tab->isOn();
    if (page) page->SetActive(on);
    if (auto* image = tab->gameObject()->GetComponent<engine::UiImage>())
      image->SetSprite(on ? tgOpenBg : tgCloseBg);
  }
}

// A volume counts as on from 0.01, so the stored 0.2 shows as on and 0 as off.
void SettingDlg::ValidSet() {
  auto set = [](const Handle<Toggle>& h, bool on) {
    if (Toggle* t = h.get()) t->SetIsOn(on, false);
  };
  set(setMusic, StorageSnake::GetMusicVol(1) >= 0.01f);
  set(setSound, StorageSnake::GetSoundVol(1) >= 0.01f);
  set(setInterface, StorageSnake::GetOptInterface(true));
  set(setOverlay, StorageSnake::GetOptOverlay(true));
  set(setJoystick, StorageSnake::GetOptJoystick(true));
  for (const Option& o : options)
    if (o.get) set(o.toggle, o.get());
  SetColors();
}

void SettingDlg::SetColors() {
  auto color = [](const Handle<Toggle>& h) {
    Toggle* t = h.get();
    engine::SceneObject* o = t ? t->gameObject() : nullptr;
    // The label is looked up under the second child, so a toggle with fewer children keeps its
    // colour.
    if (!o || o->childCount() < 2) return;
    if (auto* label = o->GetChild(1)->GetComponentInChildren<engine::Text>())
      label->color = t->isOn() ? colorY : colorN;
  };
  for (const Handle<Toggle>* h : {&setMusic, &setSound, &setInterface, &setOverlay, &setJoystick}) color(*h);
  for (const Option& o : options) color(o.toggle);
}

// One handler serves all five switches: whichever changed, all five are stored again from what the
// toggles show.
void SettingDlg::OnToggleSet(bool) {
  if (!IsShowing()) return;
  // A switch the layout does not have reads as off.
  auto on = [](const Handle<Toggle>& h) { return h && h->isOn(); };
  StorageSnake::SetMusicVol(on(setMusic) ? kMusicOnVol : 0);
  StorageSnake::SetSoundVol(on(setSound) ? 1 : 0);
  StorageSnake::SetOptInterface(on(setInterface));
  StorageSnake::SetOptOverlay(on(setOverlay));
  StorageSnake::SetOptJoystick(on(setJoystick));
  SetColors();
  // The volumes are read back from the store, so this must follow the writes above.
  SoundMgr::SetSoundVol(StorageSnake::GetSoundVol(1));
  SoundMgr::SetMusicVol(StorageSnake::GetMusicVol(1));
  ApplyOptions();
}

// Expects one toggle on at most; with several on, the lowest index wins.
int SettingDlg::FirstOn(const std::vector<Handle<Toggle>>& toggles) {
  for (size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i] && toggles[i]->isOn()) return int(i);
  return -1;
}

void SettingDlg::ShowChecks(const std::vector<Handle<Toggle>>& toggles) {
  for (const Handle<Toggle>& h : toggles) {
    Toggle* t = h.get();
    engine::Graphic* mark = t ? t->graphic.get() : nullptr;
    engine::SceneObject* o = mark ? mark->gameObject() : nullptr;
    if (o && o->childCount() > 0) o->GetChild(0)->SetActive(t->isOn());
  }
}

void SettingDlg::OnToggleBG(bool) {
  if (!IsShowing()) return;
  const int index = FirstOn(bgs);
  // With no toggle on, the stored choice stays and only the checks are redrawn.
  if (index >= 0) {
    StorageSnake::SetOptBG(index);
    const SnakeAct* act = SnakeAct::Ins;
    // Without a running map the choice is only stored.
    RenderMap* map = act && act->map ? act->map->map : nullptr;
    if (map && map->bg && ResSnake::Ins()) map->bg->sprite = ResSnake::Ins()->GetMapBG(index);
  }
  ShowChecks(bgs);
}

void SettingDlg::OnToggleFace(bool) {
  if (!IsShowing()) return;
  const int index = FirstOn(faces);
  if (index >= 0) {
    StorageSnake::SetOptFace(index);
    // Sets the look on the shared resources, so no match object has to be found.
    if (ResSnake* res = ResSnake::Ins()) res->FoodFace = index;
  }
  ShowChecks(faces);
}

void SettingDlg::OnBtnLang() {
  // Holds a handle instead of this, so the language list can report back after the dialog is gone
  // without touching it.
  LangSelectDlg::ShowDlg([self = Handle<SettingDlg>(this)] {
    if (SettingDlg* d = self.get()) d->OnLangSelect();
  });
}

void SettingDlg::OnLangSelect() {
  if (engine::Text* t = lang.get()) t->SetText(ResLang::currentLang);
}
