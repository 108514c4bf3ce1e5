// The four-function calculator with a percent key: two operands, evaluated strictly left to
// right, each operator completing the one before it.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace korva {

// The operators by their element in the button array; the caption is what pendingOp holds.
inline constexpr std::array<char, 5> kCalcOperators{'+', '-', '*', '/', '='};

// What was entered last: nothing since Cancel, a digit or point, an operator, Cancel Entry.
enum class CalcInput { kNone, kNumber, kOperator, kCancelEntry };

// What an operator did: a division by zero keeps the running result and wants the box.
enum class CalcOutcome { kDone, kDivideByZero };

class Calculator {
 public:
  void Digit(int digit);
  // A second point in the same number is ignored.
  void Point();
  // One of kCalcOperators. Raises KorvaError(err::kOverflow), changing nothing, when the
  // result is beyond a double.
  CalcOutcome Operator(char op);
  // The readout as a percentage of the running result; the same error as Operator.
  void Percent();
  // "C": the readout "0", no operand taken, nothing pending; a window opened afresh starts
  // so too. The running result stays, and Percent still uses it.
  void Cancel();
  // "CE": the readout "0"; the operands and the pending operator stay.
  void CancelEntry();

  const std::string& readout() const { return readout_; }

 private:
  std::string readout_ = "0";
  double operand1_ = 0;   // the running result; the second operand is the readout's value
  int operandCount_ = 0;  // 0, 1 or 2 since the last Cancel
  bool pointEntered_ = false;
  CalcInput lastInput_ = CalcInput::kNone;
  char pendingOp_ = '\0';  // the caption of the last operator; '\0' for none
};

// A key of the calculator, as its button would act.
struct CalcKey {
  enum Kind { kDigit, kPoint, kOperator, kPercent, kCancel, kCancelEntry };
  Kind kind;
  int index = 0;  // the digit, or the element of kCalcOperators
  bool operator==(const CalcKey&) const = default;
};

// The key of a typed character code; nullopt for a key the calculator ignores.
std::optional<CalcKey> CalcKeyOf(int ch);

// Applies `key` to `calc`.
CalcOutcome Press(Calculator& calc, CalcKey key);

// A double as the readout shows it: decimal text without the leading space (".5", "-2",
// "1E+20").
std::string ReadoutText(double value);

}  // namespace korva
