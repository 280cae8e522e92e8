#pragma once
// What the simulated device's services hold, read once from the packaged asset
// "settings/simdevice": the store's products with the names its purchase sheet shows and
// the prices it reports to the game, and the leaderboard service's board titles and the
// other players on its boards.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace KestrelPlatBridge {

/// One product of the simulated store.
struct SimProduct {
  std::string sku;
  std::string name;   ///< as the purchase sheet shows it
  std::string price;  ///< display price in the store's currency
};

/// Another player on the simulated leaderboards.
struct SimRival {
  std::string name;
  int score = 0;
};

/// One row of a leaderboard as its screen lists it.
struct SimBoardRow {
  int rank = 0;  ///< 1 for the best; 0 for a player who has no score yet
  std::string name;
  int score = 0;
  bool player = false;  ///< the row of the device's own player
};

class SimCatalog {
 public:
  static constexpr const char* kAsset = "settings/simdevice";

  std::string currencyCode;
  std::vector<SimProduct> products;
  std::vector<std::pair<std::string, std::string>> boardTitles;  ///< board id -> title
  std::vector<SimRival> rivals;

  /// The catalogue of the packaged asset, read on first use. A damaged asset is logged with
  /// what is wrong and gives what could be read (an empty store, no rivals).
  static const SimCatalog& Get();
  /// Reads a parsed catalogue; false (said in the log) when a part of it is malformed.
  static bool Read(const nlohmann::json& json, SimCatalog* out);

  /// The product sold as `sku`, or null when the store has none.
  const SimProduct* Find(const std::string& sku) const;
  /// The price list the device sends through OnPaySkuInfo: every SKU with its price, and
  /// "CurrencyCode".
  std::string PriceListJson() const;
  /// The title the leaderboard service gives `board` (the board id when it has none).
  std::string BoardTitle(const std::string& board) const;
  /// The board as its screen lists it, best first: the rivals and the player's best score
  /// (`playerBest` < 0: none yet, listed last without a rank). A player level with a rival
  /// ranks below them, as a later score does.
  std::vector<SimBoardRow> Ranking(int playerBest) const;
  /// The name of the player's own row.
  static constexpr const char* kPlayerName = "You";
};

}  // namespace KestrelPlatBridge
