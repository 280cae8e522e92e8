#include "meta/SettingDlg.h"

#include "engine/core/Log.h"
#include "player/SoundMgr.h"
#include "player/StorageSnake.h"

void SettingDlg::FirstOpenCheck() {
  if (SoundMgr::MusicVol() <= 0.6f) return;
  StorageSnake::SetMusicVol(0.2f);
  SoundMgr::SetMusicVol(StorageSnake::GetMusicVol(1));
}

void SettingDlg::ShowDlg() { engine::Log::Info("SettingDlg.ShowDlg (the settings dialog comes later)"); }
