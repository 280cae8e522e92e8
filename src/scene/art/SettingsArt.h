#pragma once
// The pictures of the settings, profile and rating dialogs: the frame round a chosen
// picture (an outline, so the picture under it stays clear), and the lit and dim star.

namespace engine {
class Atlas;
}  // namespace engine

namespace settingsArt {
/// A bright rounded outline with a soft glow, sliced: the chosen background or food look.
inline constexpr const char* kChoiceFrame = "ui/choiceFrame";
/// A gold star and the same star dim, for the rating.
inline constexpr const char* kStarLit = "ui/starLit";
inline constexpr const char* kStarDim = "ui/starDim";
/// A pencil, the mark of an editable name.
inline constexpr const char* kPencil = "ui/pencil";

void AddSettingsArt(engine::Atlas& atlas);
}  // namespace settingsArt
