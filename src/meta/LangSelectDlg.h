#pragma once
// The language list, opened from the settings: a row per offered language with its own
// name and a check on the current one. A tap switches the whole game's language at once;
// the list stays open, so the check moves and the settings' language row follows while
// the player watches.

#include <functional>
#include <vector>

#include "app/CachedDialog.h"
#include "app/ResLang.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Text;
class Toggle;
}  // namespace engine
class LangSelectDlg;

/// One row of the list.
class LangSelectItem : public engine::Component {
 public:
  engine::Handle<engine::Text> label;    ///< the language's own name
  engine::Handle<engine::Toggle> check;  ///< on for the current language
  LangData data{"", ""};
  LangSelectDlg* dlg = nullptr;

  /// Takes the entry, shows its name and refreshes the check.
  void SetData(const LangData& entry);
  /// The check is on exactly when the entry is the current language.
  void Refresh();
  /// The row was tapped: the menu sound, the entry's name as the settings' label, and the
  /// entry's language made current.
  void OnItemClick();
};

class LangSelectDlg : public CachedDialog<LangSelectDlg> {
 public:
  /// Run after every selection and when the list is closed.
  std::function<void()> onSelect;
  /// The object whose children are the rows (assigned by the layout).
  engine::Handle<engine::SceneObject> gridList;
  /// The rows, in child order.
  std::vector<engine::Handle<LangSelectItem>> items;

  /// Opens the list over the game activity; `onClose` becomes `onSelect`.
  static void ShowDlg(std::function<void()> onClose);

  /// Made: the rows collected and given the offered languages in order; rows beyond the
  /// list are hidden.
  void OnCreate(Activity* context) override;
  /// Each showing refreshes the checks (the language may have changed elsewhere).
  void OnShown() override;
  /// Makes `lang` the game's language, refreshes every row, then runs `onSelect`.
  void SetLang(const std::string& lang);
  /// Closed: `onSelect` runs once more after the base dismissal.
  void Dismiss() override;
};
