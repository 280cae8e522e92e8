#pragma once
// The theme screen's preview snake and the look being edited. The edit starts from a look
// (the stored one, or the one just bought) and gathers the pending eye, mouth, marking and
// colour pattern; every change costs kChangeCharge coins, paid in one sum when the player
// buys, and changing the eye, mouth or marking back to the look's own costs nothing again.
// The preview shows the pending look at once and sways its head from side to side.
//
// Its children are the segment pictures, the last child the head, whose first two children
// are the eye and mouth pictures. It works in its own object's space (layout units).

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine
class SnakeSkin;
class UITheme;

class CharacterTheme : public engine::Component {
 public:
  /// Coins one change of the look costs.
  static constexpr int kChangeCharge = 50;
  /// The longest colour pattern.
  static constexpr int kMaxColors = 20;
  /// Choices below this index are eyes; from it on, mouth (index - kEyeChoices).
  static constexpr int kEyeChoices = 13;
  /// Mouths offered.
  static constexpr int kMouthChoices = 7;

  /// The look the edit starts from; null while the screen is being opened (no edit).
  std::shared_ptr<SnakeSkin> skin;
  /// Segments, head first (filled from the children when created).
  std::vector<engine::Handle<engine::UiImage>> bodies;
  engine::Handle<engine::UiImage> eye, mouth;
  /// The buy button and its label, which shows the charge.
  engine::Handle<engine::SceneObject> btnBuy;
  engine::Handle<engine::Text> lblBuy;
  /// The swatches of the pending colour pattern (as many as kMaxColors) and the count of
  /// colours used; assigned by the layout, may be empty.
  std::vector<engine::Handle<engine::UiImage>> swatches;
  engine::Handle<engine::Text> lblColorCount;
  /// The screen, whose colour toggles a revoke switches off (may be null).
  UITheme* theme = nullptr;

  /// Pending colour pattern (colour table indexes).
  std::vector<int> deltaColor;
  /// Pending eye index and pending mouth index.
  std::array<int, 2> deltaEyeMouth{0, 0};
  /// Pending marking (SnakeSkin::Pattern).
  int deltaPattern = 0;
  /// Coins owed for the pending colours, eye, mouth and marking.
  int chargeBody = 0, chargeEye = 0, chargeMouth = 0, chargePattern = 0;
  /// Sway direction of the head (+1 or -1) and speed factor.
  float hmDir = 1;
  float speed = 3;

  /// Everything owed.
  int charge() const { return chargeBody + chargeEye + chargeMouth + chargePattern; }

  /// Takes the children as segments (the last child is the head) in a column above it.
  void Awake() override;
  /// Sways the head and lets every segment follow the one before, unless motion is reduced.
  void FixedUpdate() override;

  /// Starts a clean edit from `look` (null: no edit; the choices change nothing until a
  /// look is given): the look's eye, mouth, marking and colours, nothing owed.
  void SetSkin(std::shared_ptr<SnakeSkin> look);
  /// Chooses eye `index` (below kEyeChoices) or mouth index - kEyeChoices; 50 coins unless
  /// it is the look's own. Nothing without a look.
  void AddEyeMouth(int index);
  /// Chooses marking `pattern`; 50 coins unless it is the look's own. Nothing without a look.
  void AddPattern(int pattern);
  /// Appends colour `index` to the pattern for 50 coins; nothing once it holds kMaxColors.
  void AddColor(int index);
  /// Shows the pending look, the pattern's swatches and the charge on the buy button, which
  /// shows only while something is owed.
  void SetTheme();
  /// Empties the colour pattern (the look's own colours too) and returns the marking to
  /// the look's, nothing owed for either; the screen's colour toggles go off.
  void RevokeColor();
  /// Returns the eye and mouth to the look's, nothing owed for them.
  void RevokeEyeMouth();
  /// Makes the pending look the look, stores it, and owes nothing.
  void BuyTheme();
};
