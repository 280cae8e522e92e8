#pragma once
// The in-memory snapshot of the player's profile, copied from the store the first time any
// code touches OwnInfo and kept current by the screens that change it (they reload a field
// from the store or assign what an Add returned). Readers of the best score, survival or
// play time read the store, not this. Main thread only.

#include <string>

class OwnInfo {
 public:
  /// The snapshot of the run, made on first use and never rebuilt.
  static OwnInfo& Ins();

  std::string nick;  ///< nickname (StorageSnake::GetNick)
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
