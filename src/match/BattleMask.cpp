#include "match/BattleMask.h"

#include "engine/core/SceneObject.h"
#include "match/BoxArea.h"

void BattleMask::OnGameStart(bool isBattle) {
  for (engine::SceneObject* o : {vr, vc1, vc2})
    if (o) o->SetActive(isBattle);
  if (isBattle && vr) vr->transform().localScale = engine::Vec3{110, 110, 1};
}

void BattleMask::UIBattleSync(const BoxArea& cc1, const BoxArea& cc2) {
  if (vc1) {
    vc1->transform().localScale = engine::Vec3{cc1.size.x, cc1.size.y, 1};
    vc1->transform().SetPosition(cc1.center);
  }
  if (vc2) {
    vc2->transform().localScale = engine::Vec3{cc2.size.x, cc2.size.y, 1};
    vc2->transform().SetPosition(cc2.center);
  }
}

void BattleMask::SetNextShown(bool shown) {
  if (vc2) vc2->SetActive(shown);
}

void BattleMask::OnGameOver() {
  for (engine::SceneObject* o : {vr, vc1, vc2})
    if (o) o->SetActive(false);
}
