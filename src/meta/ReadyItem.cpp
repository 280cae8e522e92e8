/*
 * Draws one prop row from the dialog's level, the stored count of free uses, the snapshot's coins
 * and its own inUse flag. A tap goes to the dialog, which flips inUse and has CheckState redraw
 * the row. Nothing is spent until the dialog calls OnUse at the start.
 */
#include "meta/ReadyItem.h"

#include <string>

#include "app/GameApp.h"
#include "app/UIButton.h"
#include "engine/core/SceneObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/ReadyDlg.h"
#include "player/OwnInfo.h"
#include "player/StorageSnake.h"

using namespace engine;

namespace {
void SetShown(const Handle<SceneObject>& o, bool on) {
  if (SceneObject* p = o.get()) p->SetActive(on);
}
template <class T>
void SetShown(const Handle<T>& c, bool on) {
  if (T* p = c.get()) p->gameObject()->SetActive(on);
}
}  // namespace

void ReadyItem::Init(ReadyDlg* owner, int i) {
  dlg = owner;
  index = i;
  if (UIAtlas* buy = btnBuy.get()) buy->SetText(std::to_string(amount));
  if (UIButton* b = button.get()) {
    // Clears earlier listeners so that a tap runs OnItemClick once, even if Init is run again.
    b->RemoveAllListeners();
    b->AddListener([this] { OnItemClick(); });
  }
}

int ReadyItem::Count() const {
  // The lookup is unchecked, so index must stay within 0 to 2.
  return StorageSnake::GetInt(StorageSnake::ReadyPropKey(index), InitNum[size_t(index)]);
}

// Level 2 locks index 1, which needs 3, but not index 0. Without a dialog nothing counts as
// locked.
bool ReadyItem::Locked() const { return dlg && dlg->level < LockLvl[size_t(index)]; }

void ReadyItem::CheckState() {
  const int count = Count();
  const bool locked = Locked();
  UIButton* b = button.get();
  if (b) b->SetInteractable(!locked);
  SetShown(objLock, locked);
  if (UIAtlas* lock = objLock.get()) {
    SetShown(lock->icon, locked);
    lock->SetText(GameApp::GetLangText(Localization::Translate("WordLvlUnlock"),
                                       std::to_string(LockLvl[size_t(index)])));
  }
  SetShown(lblNum, !locked);
  SetShown(objUsed, !locked && inUse);
  SetShown(btnUse, !locked && inUse);
  SetShown(btnBuy, !locked && !inUse && count <= 0);
  if (locked) {
    SetShown(btnNum, false);
    // A locked prop must not stay selected, or the start would spend it.
    inUse = false;
    return;
  }
  SetShown(btnNum, !inUse && count > 0);

  int shown = count;
  UiImage* picture = prop.get();
  if (count <= 0) {
    const bool isShort = OwnInfo::Ins().coin < amount;
    UIAtlas* buy = btnBuy.get();
    if (buy) SetShown(buy->icon, isShort);
    // A selected row has its price already taken off the balance. With 100 coins and a price of
    // 80, the remaining 20 would look too few, so the button must stay usable for deselecting.
    if (!inUse) {
      if (b) b->SetInteractable(!isShort);
      if (Text* price = buy ? buy->label.get() : nullptr)
        price->color = isShort ? kShortColor : Color::White();
      if (picture) picture->material = isShort ? Material::Grey : Material::Default;
    }
  } else {
    // Shows what will be left after the match starts: 2 free uses read 1 once selected. The stored
    // count is untouched until OnUse.
    shown = inUse ? count - 1 : count;
    if (picture) picture->material = Material::Default;
  }
  if (Text* num = lblNum.get()) {
    num->SetText(std::to_string(shown));
    num->color = shown <= 0 ? NumN : NumY;
  }
}

void ReadyItem::OnItemClick() {
  if (!dlg) return;
  // Selecting does not change the count, so the tap that deselects takes the same branch, and a
  // reserved price goes back the way it came.
  if (Count() <= 0)
    dlg->OnItemCoin(index);
  else
    dlg->OnItemNum(index);
}

int ReadyItem::OnUse() {
  const int count = Count();
  if (count <= 0) return amount;
  StorageSnake::PutInt(StorageSnake::ReadyPropKey(index), count - 1);
  return 0;
}
