#pragma once
// The coin toast's two-digit counter: shows a count and rolls each digit
// that changes, the old digit squashed flat and the new one dropping in
// from above with an overshoot.
#include <functional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace game {

struct CoinDigits {
  int units = 0;
  int tens = 0;
  bool operator==(const CoinDigits&) const = default;
};

// The digits of a count; a count below 0 shows as 00.
CoinDigits CoinDigitsOf(int count);

class CoinCounter {
 public:
  static constexpr double kRestY = 10;

  // Digit 1 is the units, 2 the tens.
  static std::string Frame(int digit);
  static std::string Flash(int digit);
  static std::string Text(int digit);

  // Both digits shown at once, both frames at rest.
  static void Set(platform::Platform& platform, CoinDigits digits);
  // Rolls from the old digits to the new; the sound plays once.
  static void Roll(platform::Platform& platform, CoinDigits from, CoinDigits to,
                   const std::function<void()>& sound);

 private:
  static void SetDigit(platform::Platform& platform, int digit, int value);
  static void RollDigit(platform::Platform& platform, int digit, int value);
  static void DropIn(platform::Platform& platform, int digit, int value);
};

}  // namespace game
