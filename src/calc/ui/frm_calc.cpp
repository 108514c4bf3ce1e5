#include "calc/ui/frm_calc.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string>

#include "core/dialogs.h"
#include "core/retry.h"
#include "shell/program_error.h"

namespace korva {

namespace {

// Where the readout and the buttons sit in the client area, rows and columns named by the
// digits they hold.
constexpr int kReadoutRows = 3;
constexpr int kReadoutWidth = 26;
constexpr int kButtonWidth = 5;
constexpr int kButtonHeight = 3;
constexpr int kZeroWidth = 10;
constexpr int kRow789 = 3;
constexpr int kRow456 = 6;
constexpr int kRow123 = 9;
constexpr int kRow0 = 12;
constexpr int kColumn147 = 1;
constexpr int kColumn258 = 6;
constexpr int kColumn369 = 11;
constexpr int kLeftColumn = 17;  // of C and the operators
constexpr int kRightColumn = 22;
// Below the last row of buttons, out of sight.
constexpr int kKeyTrapRow = 15;
constexpr int kNoIndex = -1;  // a button of its own, in no array

struct Place {
  int row;
  int col;
};

constexpr int kDigits = 10;
constexpr int kDigitsPerRow = 3;
constexpr std::array kDigitRows{kRow123, kRow456, kRow789};
constexpr std::array kDigitColumns{kColumn147, kColumn258, kColumn369};

Place DigitPlace(int digit) {
  if (digit == 0) return {kRow0, kColumn147};
  const auto row = static_cast<std::size_t>((digit - 1) / kDigitsPerRow);
  const auto col = static_cast<std::size_t>((digit - 1) % kDigitsPerRow);
  return {kDigitRows[row], kDigitColumns[col]};
}

// In the order of kCalcOperators: + - * / =.
constexpr std::array<Place, kCalcOperators.size()> kOperatorPlaces{{{kRow456, kLeftColumn},
                                                                    {kRow456, kRightColumn},
                                                                    {kRow123, kLeftColumn},
                                                                    {kRow123, kRightColumn},
                                                                    {kRow0, kLeftColumn}}};

constexpr const char* kDivideByZero = "Can't divide by zero";
constexpr const char* kTitle = "Calculator";

}  // namespace

frmCalc::frmCalc(tk::Application& app, Workspace& ws)
    : Form(app, "frmCalc"),
      lblReadout(Add<tk::Label>("lblReadout")),
      cmdDecimal(AddButton("cmdDecimal", kNoIndex, ".", kRow0, kColumn369)),
      cmdPercent(AddButton("cmdPercent", kNoIndex, "%", kRow0, kRightColumn)),
      cmdCancel(AddButton("cmdCancel", kNoIndex, "C", kRow789, kLeftColumn)),
      cmdCancelEntry(AddButton("cmdCancelEntry", kNoIndex, "CE", kRow789, kRightColumn)),
      pctKeyTrap(Add<tk::PictureBox>("pctKeyTrap")),
      ws_(ws) {
  caption = kTitle;
  Move(kScreenColumns - kWidth, 0, kWidth, kHeight);
  lblReadout.Move(kColumn147, 0, kReadoutWidth, kReadoutRows);
  lblReadout.caption = calc_.readout();
  lblReadout.alignment = tk::Alignment::Right;
  lblReadout.textEntry = kFieldText;
  lblReadout.backEntry = kFieldBack;
  AddButtons();
  pctKeyTrap.Move(0, kKeyTrapRow, 1, 1);
  pctKeyTrap.onKeyPress = [this](int& ch) { pctKeyTrap_KeyPress(ch); };
  mnuTop.push_back(&menuBar.Add("&File"));
  tk::AddEntries(*mnuTop.back(), mnuFile, {"&Main Menu", "E&xit"},
                 [this](int i) { mnuFile_Click(i); });
}

tk::CommandButton& frmCalc::AddButton(const char* name, int index, const char* text, int row,
                                      int col) {
  auto& button = Add<tk::CommandButton>(name, index);
  button.caption = text;
  button.Move(col, row, kButtonWidth, kButtonHeight);
  // The key trap keeps the focus: a click presses a button without taking it.
  button.tabStop = false;
  return button;
}

void frmCalc::AddButtons() {
  for (int i = 0; i < kDigits; ++i) {
    const Place at = DigitPlace(i);
    auto& button = AddButton("cmdNumber", i, std::to_string(i).c_str(), at.row, at.col);
    if (i == 0) button.width = kZeroWidth;
    button.onClick = [this, i] { cmdNumber_Click(i); };
    cmdNumber.push_back(&button);
  }
  for (std::size_t i = 0; i < kCalcOperators.size(); ++i) {
    const int index = static_cast<int>(i);
    const std::string text(1, kCalcOperators[i]);
    auto& button = AddButton("cmdOperator", index, text.c_str(), kOperatorPlaces[i].row,
                             kOperatorPlaces[i].col);
    button.onClick = [this, index] { cmdOperator_Click(index); };
    cmdOperator.push_back(&button);
  }
  cmdDecimal.onClick = [this] { cmdDecimal_Click(); };
  cmdPercent.onClick = [this] { cmdPercent_Click(); };
  cmdCancel.onClick = [this] { cmdCancel_Click(); };
  cmdCancelEntry.onClick = [this] { cmdCancelEntry_Click(); };
}

// Opened afresh: nothing taken, nothing pending, centred on the right edge of the screen.
void frmCalc::Form_Load() {
  calc_.Cancel();
  lblReadout.caption = calc_.readout();
  Move(kScreenColumns - kWidth, std::max(0, (ws_.screen.TextRows() - kHeight) / 2), kWidth,
       kHeight);
  FocusControl(&pctKeyTrap);
}

void frmCalc::Act(CalcKey key) {
  // An overflow is answered here, not by the program's handler, which would bring the main
  // window over the calculator: Retry presses the key again, Cancel leaves the sums as they
  // were before it (a failed key changes nothing).
  const auto retry = [this](const std::exception& e) {
    return ShowProgramError(ws_.ui, ws_.screen, e) == vbRetry;
  };
  CalcOutcome outcome = CalcOutcome::kDone;
  const bool pressed = RunWithRetry([&] { outcome = Press(calc_, key); }, retry);
  // The box shows over the readout as it was.
  if (pressed && outcome == CalcOutcome::kDivideByZero)
    ws_.ui.MsgBox(kDivideByZero, vbOKOnly, kTitle);
  lblReadout.caption = calc_.readout();
  FocusControl(&pctKeyTrap);
}

void frmCalc::cmdNumber_Click(int index) {
  Act({CalcKey::kDigit, index});
}

void frmCalc::cmdDecimal_Click() {
  Act({CalcKey::kPoint});
}

void frmCalc::cmdOperator_Click(int index) {
  Act({CalcKey::kOperator, index});
}

void frmCalc::cmdPercent_Click() {
  Act({CalcKey::kPercent});
}

void frmCalc::cmdCancel_Click() {
  Act({CalcKey::kCancel});
}

void frmCalc::cmdCancelEntry_Click() {
  Act({CalcKey::kCancelEntry});
}

void frmCalc::pctKeyTrap_KeyPress(int& ch) {
  const auto key = CalcKeyOf(ch);
  if (!key) return;
  Act(*key);
  ch = 0;
}

void frmCalc::mnuFile_Click(int index) {
  if (index == kMainMenu) ws_.windows->OpenWindow(kMainWindow);
  if (index == kExit) Unload();
}

}  // namespace korva
