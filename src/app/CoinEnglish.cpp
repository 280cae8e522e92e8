#include "app/CoinEnglish.h"

CoinEnglish& CoinEnglish::Ins() {
  static CoinEnglish ins;
  return ins;
}

std::string CoinEnglish::GetBankCoin(long coin) {
  // The magnitude as unsigned, so the most negative value has one too.
  const unsigned long mag =
      coin < 0 ? 0UL - static_cast<unsigned long>(coin) : static_cast<unsigned long>(coin);
  const std::string digits = std::to_string(mag);
  std::string out = coin < 0 ? "- " : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma before every group of three counted from the right (only from 1000 up).
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}
