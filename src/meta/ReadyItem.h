#pragma once
// One prop row of the pre-match dialog: the prop's picture, its count of free uses, its
// coin price once the free uses are gone, the marks of a selected prop and the lock of a
// prop the player's level has not reached yet. The row is a button; a tap selects or
// deselects the prop through the dialog.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine
class ReadyDlg;
class UIAtlas;
class UIButton;

class ReadyItem : public engine::Component {
 public:
  /// The player level each prop unlocks at, by index.
  static constexpr std::array<int, 3> LockLvl = {2, 3, 4};
  /// The free uses a player starts with, by index.
  static constexpr std::array<int, 3> InitNum = {2, 2, 2};
  /// Count colour while uses remain, and once none remains.
  static constexpr engine::Color NumY{0.f, 138 / 255.f, 31 / 255.f, 1.f};
  static constexpr engine::Color NumN{234 / 255.f, 71 / 255.f, 29 / 255.f, 1.f};
  /// The price label's colour when the player has too few coins.
  static constexpr engine::Color kShortColor{1.f, 0.32f, 0.32f, 1.f};

  /// Selected for the coming match.
  bool inUse = false;
  /// Coins one use costs once the free uses are gone (set by the layout).
  int amount = 0;

  // Scene references (assigned by the layout).
  engine::Handle<UIButton> button;              ///< the row's own button
  engine::Handle<UIAtlas> btnBuy;               ///< the price: its label, and its icon for too few coins
  engine::Handle<engine::SceneObject> btnUse;   ///< the mark of a selected prop
  engine::Handle<engine::SceneObject> objUsed;  ///< the overlay of a selected prop
  engine::Handle<engine::SceneObject> btnNum;   ///< the mark of a prop with free uses
  engine::Handle<engine::Text> lblNum;          ///< the count of free uses
  engine::Handle<UIAtlas> objLock;              ///< the lock overlay, its icon and unlock text
  engine::Handle<engine::UiImage> prop;         ///< the prop's picture

  /// The owning dialog and the row's index (0 magnet, 1 shield, 2 score bonus).
  ReadyDlg* dlg = nullptr;
  int index = 0;

  /// When the dialog is made: keeps the dialog and the index, writes the price, and makes a
  /// tap on the row call OnItemClick.
  void Init(ReadyDlg* owner, int i);
  /// Redraws the row for the dialog's level, the free uses, the coins and the selection.
  void CheckState();
  /// A tap: a prop without free uses is paid with coins, others use a free one.
  void OnItemClick();
  /// At the start, for a selected prop: spends one free use (stored at once) and returns 0,
  /// or, without free uses, returns the coins to pay.
  int OnUse();
  /// The stored free uses of this prop (InitNum when never stored).
  int Count() const;
  /// The dialog's level is below this prop's lock level.
  bool Locked() const;
};
