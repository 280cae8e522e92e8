#include "scene/ReadyStage.h"

#include <memory>

#include "app/Activity.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/RectTransform.h"
#include "meta/ReadyDlg.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"
#include "scene/GameScene.h"

using namespace engine;

namespace {
/// The stage's screen: the match scene handles the back key itself once the dialog is gone.
class StageScreen : public Activity {
 public:
  void OnBackPressed(bool) override {}
};
}  // namespace

void ReadyStage::Show(GameScene& gs) {
  Prefs::Install(std::make_unique<MemoryStore>());
  StorageSnake::PutInt(StorageSnake::kCoin, kCoins);
  StorageSnake::PutInt(StorageSnake::ReadyPropKey(0), 0);
  OwnInfo::Ins().Load();

  Scene& scene = *gs.gameObject()->scene();
  auto* screen = scene.CreateObject("ReadyStage")->AddComponent<StageScreen>();
  RectTransform* layer = RectTransform::Create(scene.Find("Dialogs"), "DlgMgr");
  layer->StretchToParent();
  screen->DlgMgr.Reset(layer->gameObject());
  ReadyDlg::home.screen = screen;
  ReadyDlg::home.level = [] { return kLevel; };

  GameScene* g = &gs;
  ReadyDlg::ShowDlg([g] { g->Invoke(kStartDelay, [g] { g->Play(g->options.mode); }); });
}
