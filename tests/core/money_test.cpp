/*
 * Checks Money, an amount held as a 64-bit count of ten-thousandths, so 1.0 is 10000. The tests go
 * from conversions through sums and products to rounding to whole cents. Conversions and products
 * take halves away from zero, whereas RoundMoney takes them upwards. Results outside the 64-bit
 * range must end in a KorvaError with err::kOverflow instead of wrapping round.
 */
#include "core/money.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/errors.h"

namespace korva {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Runs the action and returns the number of the KorvaError it throws, or 0 if it runs through.
// Other exceptions are not caught and fail the test.
int ErrorOf(auto&& action) {
  try {
    action();
  } catch (const KorvaError& e) {
    return e.number();
  }
  return 0;
}

TEST(Money, FromDoubleTakesTheNearestCountHalvesAwayFromZero) {
  struct Case {
    double value;
    std::int64_t count;
  };
  // 0.03125 is exact in binary and gives 312.5 counts, a true half. 4.35 has no exact double, yet
  // must give 43500, so the conversion has to round to the nearest count and not cut.
  const Case cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {1.0, 10000},
      {-1.0, -10000},
      {2.345, 23450},
      {-2.345, -23450},
      {0.00005, 1},
      {-0.00005, -1},
      {0.000049, 0},
      {0.03125, 313},
      {-0.03125, -313},  // exact halves
      {12.34, 123400},
      {4.35, 43500},
      {999999.99, 9999999900},
      {1e14, 1000000000000000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Money::FromDouble(c.value).Count(), c.count);
  }
}

TEST(Money, FromSingleAndProductUseTheExactBinaryValue) {
  EXPECT_EQ(Money::FromSingle(17.5f).Count(), 175000);
  EXPECT_EQ(Money::FromSingle(0.1f).Count(), 1000);  // 0.100000001490116...
  // The exact product is 12191.92196...; a product rounded to single would give 12191.9219.
  EXPECT_EQ(Money::FromProduct(123.45f, 98.76f).Count(), 121919220);
  EXPECT_EQ(Money::FromProduct(0.5f, 0.0625f).Count(), 313);  // 312.5 counts: away from zero
  EXPECT_EQ(Money::FromProduct(-0.5f, 0.0625f).Count(), -313);
  EXPECT_EQ(Money::FromProduct(-2.5f, 4.0f).Count(), -100000);
}

TEST(Money, ConversionsOutOfRangeOverflow) {
  // 1e15 would need a count of 1e19, beyond the roughly 9.22e18 that 64 bits hold, while 1e14
  // still fits. NaN has no count at all and is reported the same way.
  const double cases[] = {std::nan(""), INFINITY, -INFINITY, 1e15, -1e15, 922337203685477.6};
  for (double value : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(ErrorOf([&] { Money::FromDouble(value); }), err::kOverflow);
  }
  EXPECT_EQ(ErrorOf([] { Money::FromProduct(1e10f, 1e10f); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] { Money::FromSingle(INFINITY); }), err::kOverflow);
  // The largest value that still fits.
  EXPECT_EQ(ErrorOf([] { Money::FromDouble(922337203685477.0); }), 0);
}

TEST(Money, SumsAndDifferencesAreExactAndChecked) {
  Money total;
  // Ten times 1000 counts is exactly 10000, whereas adding the double 0.1 ten times falls just
  // short of 1.
  for (int i = 0; i < 10; ++i) total += Money::FromDouble(0.1);
  EXPECT_EQ(total, Money::FromDouble(1.0));
  total -= Money::FromCount(3);
  EXPECT_EQ(total.Count(), 9997);
  EXPECT_EQ((-Money::FromCount(5)).Count(), -5);

  // Signed overflow is undefined in C++, so it has to be detected without relying on a wrapped
  // result.
  EXPECT_EQ(ErrorOf([] { Money::FromCount(kMax) + Money::FromCount(1); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] { Money::FromCount(kMin) - Money::FromCount(1); }), err::kOverflow);
  // The negative range reaches one further than the positive, so the negated minimum does not fit.
  EXPECT_EQ(ErrorOf([] { -Money::FromCount(kMin); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] {
              Money m = Money::FromCount(kMax);
              m += Money::FromCount(1);
            }),
            err::kOverflow);
  EXPECT_EQ((Money::FromCount(kMax) + Money::FromCount(kMin)).Count(), -1);
}

TEST(Money, ProductOfTwoAmountsRoundsTheExactProduct) {
  struct Case {
    std::int64_t a, b, product;
  };
  // Multiplying two counts scales by 10000 twice, so the exact product is divided by 10000 once:
  // 20000 * 30000 / 10000 = 60000. In the last row the quotient is 922337203092624.9001 and goes
  // up to the nearest count.
  const Case cases[] = {
      {20000, 30000, 60000},    // 2 * 3
      {15000, 1, 2},            // 1.5 * 0.0001 = 0.00015: a half, away from zero
      {-15000, 1, -2},          //
      {14999, 1, 1},            //
      {5000, 1, 1},             // 0.5 * 0.0001 = half a count
      {4999, 1, 0},             //
      {-5000, 1, -1},           //
      {12000, -12000, -14400},  // 1.2 * -1.2
      {kMax, 10000, kMax},      // times 1: needs 128 bits on the way
      {kMin, 10000, kMin},      //
      {3037000499, 3037000499, 922337203092625},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " * " << c.b);
    EXPECT_EQ((Money::FromCount(c.a) * Money::FromCount(c.b)).Count(), c.product);
  }
  EXPECT_EQ(ErrorOf([] { Money::FromCount(kMax) * Money::FromCount(20000); }), err::kOverflow);
  EXPECT_EQ(ErrorOf([] { Money::FromCount(kMin) * Money::FromCount(-10000); }), err::kOverflow);
}

TEST(Money, ToDoubleAndOrdering) {
  EXPECT_DOUBLE_EQ(Money::FromCount(123456).ToDouble(), 12.3456);
  EXPECT_EQ(Money::FromCount(-5).ToLongDouble(), -0.0005L);
  EXPECT_LT(Money::FromCount(-1), Money());
  EXPECT_GT(Money::FromCount(1), Money());
}

TEST(RoundMoney, HalvesGoUpAndWholeCentsStay) {
  struct Case {
    std::int64_t count, rounded;
  };
  // The results agree with adding 50 and rounding down to a multiple of 100: -23450 becomes -23400
  // and stays, while -51 becomes -1 and goes down to -100. At kMax that addition would itself
  // overflow, yet the rounded amount fits and is expected.
  const Case cases[] = {
      {23450, 23500},        // 2.345 -> 2.35
      {-23450, -23400},      // -2.345 -> -2.34
      {-3000000, -3000000},  // -300.00 stays: a cent is not lost
      {23440, 23400},        // 2.344 -> 2.34
      {-23460, -23500},      // -2.346 -> -2.35
      {-23449, -23400},      //
      {49, 0},               // 0.0049
      {50, 100},             // 0.005
      {-50, 0},              // -0.005 -> 0
      {-51, -100},           //
      {0, 0},                //
      {kMax, 9223372036854775800},
      {kMin, -9223372036854775800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(RoundMoney(Money::FromCount(c.count)).Count(), c.rounded);
  }
}

}  // namespace
}  // namespace korva
