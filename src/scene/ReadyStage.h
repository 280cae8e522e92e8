#pragma once
// `--stage ready`: the pre-match props dialog over the home screen, for screenshots. It
// plays against a sample profile in memory (level 3, a few coins, the magnet's free uses
// spent), so every look of a card shows and the player's own store is never touched. Start
// begins the match with the props chosen, behind the home screen's fade.

class GameScene;

namespace ReadyStage {
/// Player level, coins and the magnet's free uses of the sample profile.
inline constexpr int kLevel = 3;
inline constexpr int kCoins = 120;
/// Swaps in the sample profile and shows the dialog in the game activity's layer.
void Show(GameScene& scene);
}  // namespace ReadyStage
