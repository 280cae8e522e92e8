#pragma once
// How coin amounts are written on labels.

#include <string>

/// A coin formatter.
class CoinCountry {
 public:
  virtual ~CoinCountry() = default;
  /// The amount as shown to the player.
  virtual std::string GetBankCoin(long coin) = 0;
};

/// English grouping: thousands separated by commas (12,345), negatives as "- 1,500".
class CoinEnglish : public CoinCountry {
 public:
  /// The one formatter, made on first use.
  static CoinEnglish& Ins();
  std::string GetBankCoin(long coin) override;
};
