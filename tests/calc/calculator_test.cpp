// The calculator's arithmetic driven by the characters its keys send.
#include "calc/calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"

namespace korva {
namespace {

// Types `keys` as the key trap would take them; counts the division boxes asked for.
struct Typist {
  Calculator calc;
  int divisionBoxes = 0;
  const std::string& Type(const std::string& keys) {
    for (const char c : keys) {
      if (const auto key = CalcKeyOf(static_cast<unsigned char>(c))) {
        if (Press(calc, *key) == CalcOutcome::kDivideByZero) ++divisionBoxes;
      }
    }
    return calc.readout();
  }
};

TEST(CalculatorTest, ReadoutAfterTyping) {
  struct Case {
    const char* keys;
    const char* readout;
  };
  const Case cases[] = {
      {"7+8=", "15"},
      {"7+8=*2=", "30"},  // the result goes on as the first operand
      {"1.2.3", "1.23"},  // the second point is ignored
      {"200+10%", "20"},  // ten percent of 200
      {"200+10%=", "220"},
      {"5++", "5"},  // the second + takes no operand
      {"5++3=", "8"},
      {"9-4*3=", "15"},  // strictly left to right
      {"9-4*", "5"},     // each operator completes the one before
      {".5+.25=", ".75"},
      {"3-5=", "-2"},
      {"1/3=", ".333333333333333"},
      {"99999999*99999999=", "9.9999998E+15"},
      {".0001/10=", "1E-05"},
      {"7+8\b2=", "9"},  // Cancel Entry drops the 8 only
      {"7+8\x1B", "0"},  // Cancel
      {"7+8c2=", "2"},   // after Cancel, 2 = is the first operand alone
      {"7+8C2\r", "2"},
      {"6=4=", "4"},      // = takes the new number as the result
      {"50%", "0"},       // no running result yet
      {"7a+ 8x=", "15"},  // other keys are ignored
      {"7+.", "0."},
      {"4-1=/", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Typist t;
    EXPECT_EQ(t.Type(c.keys), c.readout);
    EXPECT_EQ(t.divisionBoxes, 0);
  }
}

TEST(CalculatorTest, DividingByZeroAsksForTheBoxAndKeepsTheRunningResult) {
  Typist t;
  EXPECT_EQ(t.Type("5/0="), "5");
  EXPECT_EQ(t.divisionBoxes, 1);
  EXPECT_EQ(t.Type("+1="), "6");
}

// Cancel starts the sums again but keeps the running result, which Percent goes on using.
TEST(CalculatorTest, PercentAfterCancelUsesTheLastRunningResult) {
  Typist t;
  t.Type("40+1=");
  EXPECT_EQ(t.Type("\x1B"
                   "50%"),
            "20.5");
}

TEST(CalculatorTest, AResultBeyondADoubleIsAnOverflowThatChangesNothing) {
  Typist t;
  const std::string huge(200, '9');
  t.Type(huge + "*" + huge);
  try {
    t.Type("=");
    FAIL() << "no overflow";
  } catch (const KorvaError& e) {
    EXPECT_EQ(e.number(), err::kOverflow);
  }
  EXPECT_EQ(t.calc.readout(), huge);
  // The product is still pending on the first number.
  EXPECT_EQ(t.Type("\b3="), "3E+200");
}

}  // namespace
}  // namespace korva
