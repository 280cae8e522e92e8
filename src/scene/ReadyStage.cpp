#include "scene/ReadyStage.h"

#include <memory>

#include "engine/store/MemoryStore.h"
#include "meta/ReadyDlg.h"
#include "meta/SnakeAct.h"
#include "meta/UIHome.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"
#include "scene/GameScene.h"

using namespace engine;

void ReadyStage::Show(GameScene& gs) {
  Prefs::Install(std::make_unique<MemoryStore>());
  StorageSnake::PutInt(StorageSnake::kCoin, kCoins);
  StorageSnake::PutInt(StorageSnake::ReadyPropKey(0), 0);
  OwnInfo::Ins().Load();

  // Over the home screen, in the game activity's dialog layer, at the sample level.
  gs.act->home->InfoUpdate();
  ReadyDlg::home.level = [] { return kLevel; };
  GameScene* g = &gs;
  ReadyDlg::ShowDlg([g] { g->act->home->PlayGame(g->options.mode); });
}
