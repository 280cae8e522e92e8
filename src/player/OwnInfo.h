#pragma once
// The in-memory snapshot of the player's profile, copied from the store the first time any
// code touches OwnInfo and kept current by the screens that change it (they reload a field
// from the store or assign what an Add returned). Readers of the best score, survival or
// play time read the store, not this. Main thread only.

#include <string>
#include <string_view>

class OwnInfo {
 public:
  /// The most code points a nickname keeps (the profile's field takes no more).
  static constexpr int kNickMax = 24;

  /// The snapshot of the run, made on first use and never rebuilt.
  static OwnInfo& Ins();
  /// A nickname as the game shows it: its printable code points (no line breaks, no
  /// control characters, no broken UTF-8), at most kNickMax of them. Any script, emoji and
  /// blanks stay as they are.
  static std::string SafeNick(std::string_view nick);

  std::string nick;  ///< nickname (StorageSnake::GetNick, made safe to show)
  int coin = 0;      ///< coin balance; spending paths check it before AddCoin
  int survival = 0;  ///< longest survival in seconds at start-up
  int maxScore = 0;  ///< best score at start-up
  int playTime = 0;  ///< seconds played at start-up
  int playNum = 0;   ///< finished matches
  int exp = 0;       ///< total experience

  /// Copies every field from the store. The first use does it; tests call it again after
  /// installing a store of their own.
  void Load();

 private:
  OwnInfo() { Load(); }
};
