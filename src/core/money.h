// Money: a signed 64-bit count of ten-thousandths, so that sums are exact.
#pragma once

#include <compare>
#include <cstdint>

namespace korva {

class Money {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Money() = default;
  static constexpr Money FromCount(std::int64_t count) { return Money(count); }
  // Times 10,000 to the nearest count, halves away from zero. NaN, infinity or a value
  // outside the range raise KorvaError(err::kOverflow).
  static Money FromDouble(double value);
  static Money FromSingle(float value);
  // The product of two singles formed in long double, then to the nearest count.
  static Money FromProduct(float a, float b);

  constexpr std::int64_t Count() const { return count_; }
  double ToDouble() const;
  long double ToLongDouble() const;

  // Checked: a result outside the 64-bit range raises KorvaError(err::kOverflow).
  Money operator+(Money other) const;
  Money operator-(Money other) const;
  Money operator-() const;
  Money& operator+=(Money other);
  Money& operator-=(Money other);
  // The exact product of the counts divided by 10,000, to the nearest count.
  Money operator*(Money other) const;

  constexpr auto operator<=>(const Money&) const = default;

 private:
  constexpr explicit Money(std::int64_t count) : count_(count) {}
  std::int64_t count_ = 0;
};

// To two decimals: the floor of x * 100 + 0.5, then / 100 (halves go up, also for negatives).
Money RoundMoney(Money value);

}  // namespace korva
