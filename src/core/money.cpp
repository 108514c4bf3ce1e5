#include "core/money.h"

#include <cmath>
#include <limits>

#include "core/errors.h"

namespace korva {

namespace {

// 10,000 is 2^4 * 625, so a double (53 bits) times 10,000 needs at most 63 bits of mantissa:
// with x86 extended precision the scaling below is exact and only the final rounding rounds.
static_assert(std::numeric_limits<long double>::digits >= 64,
              "Money conversions rely on a 64-bit long double mantissa");

constexpr long double kTwoTo63 = 9223372036854775808.0L;

Money FromScaled(long double scaled) {
  if (!std::isfinite(scaled)) throw KorvaError(err::kOverflow);
  const long double nearest = std::roundl(scaled);  // halves away from zero
  if (nearest < -kTwoTo63 || nearest >= kTwoTo63) throw KorvaError(err::kOverflow);
  return Money::FromCount(static_cast<std::int64_t>(nearest));
}

std::int64_t Checked(__int128 value) {
  if (value > std::numeric_limits<std::int64_t>::max() ||
      value < std::numeric_limits<std::int64_t>::min()) {
    throw KorvaError(err::kOverflow);
  }
  return static_cast<std::int64_t>(value);
}

}  // namespace

Money Money::FromDouble(double value) {
  return FromScaled(static_cast<long double>(value) * kScale);
}

Money Money::FromSingle(float value) {
  return FromDouble(value);
}

Money Money::FromProduct(float a, float b) {
  // 24 + 24 bits: the product is exact in long double, and so is its scaling.
  return FromScaled(static_cast<long double>(a) * static_cast<long double>(b) * kScale);
}

double Money::ToDouble() const {
  return static_cast<double>(count_) / kScale;
}

long double Money::ToLongDouble() const {
  return static_cast<long double>(count_) / kScale;
}

Money Money::operator+(Money other) const {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(count_, other.count_, &sum)) throw KorvaError(err::kOverflow);
  return Money(sum);
}

Money Money::operator-(Money other) const {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(count_, other.count_, &difference)) {
    throw KorvaError(err::kOverflow);
  }
  return Money(difference);
}

Money Money::operator-() const {
  return Money() - *this;
}

Money& Money::operator+=(Money other) {
  return *this = *this + other;
}

Money& Money::operator-=(Money other) {
  return *this = *this - other;
}

Money Money::operator*(Money other) const {
  // Two 63-bit magnitudes fit in 126 bits.
  const __int128 product = static_cast<__int128>(count_) * other.count_;
  __int128 quotient = product / kScale;
  const __int128 remainder = product % kScale;  // has the sign of the product
  if (remainder * 2 >= kScale) ++quotient;
  if (remainder * 2 <= -kScale) --quotient;
  return Money(Checked(quotient));
}

Money RoundMoney(Money value) {
  // Whole cents are multiples of 100 counts: floor((count + 50) / 100) * 100, exactly. The
  // result lies within 50 counts of the value and is a multiple of 100, so it always fits.
  const __int128 shifted = static_cast<__int128>(value.Count()) + 50;
  __int128 cents = shifted / 100;
  if (shifted % 100 < 0) --cents;  // division truncates; floor wants the next lower
  return Money::FromCount(Checked(cents * 100));
}

}  // namespace korva
