#include "calc/calculator.h"

#include <cmath>

#include "core/errors.h"
#include "core/numtext.h"

namespace korva {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kEscape = 27;

// A result beyond a double is the overflow error, as the arithmetic of the time raised it.
double Checked(double result) {
  if (!std::isfinite(result)) throw KorvaError(err::kOverflow);
  return result;
}

// The pending operation on the running result and the operand just taken; "=" and no
// operator at all only pass one of them on. The divisor is never 0 here.
double Apply(char op, double running, double operand) {
  switch (op) {
    case '+':
      return Checked(running + operand);
    case '-':
      return Checked(running - operand);
    case '*':
      return Checked(running * operand);
    case '/':
      return Checked(running / operand);
    case '=':
      // A number typed after "=" starts afresh: 2 + 3 = leaves 5, and then 7 + makes the running
      // result 7.
      return operand;
    default:
      return running;
  }
}

constexpr int OperatorIndex(char op) {
  for (std::size_t i = 0; i < kCalcOperators.size(); ++i)
    if (kCalcOperators[i] == op) return static_cast<int>(i);
  return -1;
}

// The typed characters besides the digits and the operators, which stand for themselves.
struct TypedKey {
  int ch;
  CalcKey key;
};
constexpr TypedKey kTypedKeys[] = {
    {kBackspace, {CalcKey::kCancelEntry}},
    {kEnter, {CalcKey::kOperator, OperatorIndex('=')}},
    {kEscape, {CalcKey::kCancel}},
    {'C', {CalcKey::kCancel}},
    {'c', {CalcKey::kCancel}},
    {'%', {CalcKey::kPercent}},
    {'.', {CalcKey::kPoint}},
};

}  // namespace

// `digit` must be 0 to 9. After anything but a number key the old readout is dropped, so a result
// on show is not extended.
void Calculator::Digit(int digit) {
  if (lastInput_ != CalcInput::kNumber) {
    readout_.clear();
    pointEntered_ = false;
  }
  readout_ += static_cast<char>('0' + digit);
  lastInput_ = CalcInput::kNumber;
}

// As the first key of a number it gives "0."; a second point in the same number is ignored.
void Calculator::Point() {
  if (lastInput_ != CalcInput::kNumber) {
    readout_ = "0.";
  } else if (!pointEntered_) {
    readout_ += '.';
  }
  pointEntered_ = true;
  lastInput_ = CalcInput::kNumber;
}

// Applies the operator pressed before, then keeps `op` for the next call: 2 + 3 * 4 = gives 5 at
// the "*" and 20 at the "=". Two operators in a row leave the count at 1, so the later one simply
// replaces the earlier.
CalcOutcome Calculator::Operator(char op) {
  // Only a number just typed is a new operand; the readout's leading number (0 when empty).
  int count = operandCount_ + (lastInput_ == CalcInput::kNumber ? 1 : 0);
  const double value = LeadingNumber(readout_);
  CalcOutcome outcome = CalcOutcome::kDone;
  if (count == 1) operand1_ = value;
  if (count == 2) {
    // The running result is kept and shown again: 8 / 0 = reports the division and leaves 8 on the
    // readout.
    if (pendingOp_ == '/' && value == 0) {
      outcome = CalcOutcome::kDivideByZero;
    } else {
      // Apply may throw on overflow; no member has been changed by then, so the state stays as
      // before the key.
      operand1_ = Apply(pendingOp_, operand1_, value);
    }
    readout_ = ReadoutText(operand1_);
    count = 1;
  }
  operandCount_ = count;
  lastInput_ = CalcInput::kOperator;
  pendingOp_ = op;
  return outcome;
}

// Takes the readout as a percentage of operand1_ and leaves lastInput_ alone, so the result still
// counts as a typed number: 200 + 10 % shows 20, and = then gives 220.
void Calculator::Percent() {
  readout_ = ReadoutText(Checked(LeadingNumber(readout_) * operand1_ / 100));
}

void Calculator::Cancel() {
  readout_ = "0";
  pointEntered_ = false;
  operandCount_ = 0;
  lastInput_ = CalcInput::kNone;
  pendingOp_ = '\0';
}

// The running result and pending operator stay, so only the number is retyped: 5 + 9, then this,
// then 2 = gives 7.
void Calculator::CancelEntry() {
  readout_ = "0";
  pointEntered_ = false;
  lastInput_ = CalcInput::kCancelEntry;
}

std::optional<CalcKey> CalcKeyOf(int ch) {
  if (ch <= 0 || ch > 127) return std::nullopt;
  if (ch >= '0' && ch <= '9') return CalcKey{CalcKey::kDigit, ch - '0'};
  for (const TypedKey& typed : kTypedKeys)
    if (typed.ch == ch) return typed.key;
  const int op = OperatorIndex(static_cast<char>(ch));
  if (op < 0) return std::nullopt;
  return CalcKey{CalcKey::kOperator, op};
}

// Only an operator can report something other than kDone. Its index must lie within
// kCalcOperators, or at() throws.
CalcOutcome Press(Calculator& calc, CalcKey key) {
  switch (key.kind) {
    case CalcKey::kDigit:
      calc.Digit(key.index);
      break;
    case CalcKey::kPoint:
      calc.Point();
      break;
    case CalcKey::kOperator:
      return calc.Operator(kCalcOperators.at(static_cast<std::size_t>(key.index)));
    case CalcKey::kPercent:
      calc.Percent();
      break;
    case CalcKey::kCancel:
      calc.Cancel();
      break;
    case CalcKey::kCancelEntry:
      calc.CancelEntry();
      break;
  }
  return CalcOutcome::kDone;
}

// Drops the single leading space DecimalText may put before a number.
std::string ReadoutText(double value) {
  std::string text = DecimalText(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

}  // namespace korva
