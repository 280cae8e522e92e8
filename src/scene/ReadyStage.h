#pragma once
// `--stage ready`: the pre-match props dialog on the arena before a match, for screenshots
// and for trying the dialog until the home screen opens it. It plays against a sample
// profile in memory (level 3, a few coins, the magnet's free uses spent), so every look of
// a card shows and the player's own store is never touched. Start begins the match with
// the props chosen.

class GameScene;

namespace ReadyStage {
/// Player level, coins and the magnet's free uses of the sample profile.
inline constexpr int kLevel = 3;
inline constexpr int kCoins = 120;
/// Seconds between Start and the match, as the fade into a match takes.
inline constexpr float kStartDelay = 0.15f;
/// Swaps in the sample profile, gives the dialog a screen on the dialog canvas and shows it.
void Show(GameScene& scene);
}  // namespace ReadyStage
