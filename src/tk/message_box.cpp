/*
 * Builds the modal message box and input box as forms sized to their text. The text is split and
 * wrapped first, because the row count and the longest row decide the size of the box; then the
 * box is centred and its labels and buttons are placed from the same figures. Both MessageBoxForm
 * constructors reduce their arguments to a button list with a default and a cancel index and leave
 * the rest to Build. Each button ends the modal run with its own answer.
 */
#include "tk/message_box.h"

#include <algorithm>

#include "tk/application.h"
#include "tk/caption.h"

namespace korva::tk {

namespace {

// The low three bits of the style choose the set, and a value without a case gets OK alone. Cancel
// must stay last in its sets: the constructor looks for it only in the last button.
std::vector<BoxButton> ButtonSet(int style) {
  switch (style & 7) {
    case vbOKCancel:
      return {{"OK", vbOK}, {"Cancel", vbCancel}};
    case vbYesNoCancel:
      return {{"&Yes", vbYes}, {"&No", vbNo}, {"Cancel", vbCancel}};
    case vbYesNo:
      return {{"&Yes", vbYes}, {"&No", vbNo}};
    case vbRetryCancel:
      return {{"&Retry", vbRetry}, {"Cancel", vbCancel}};
    default:
      return {{"OK", vbOK}};
  }
}

const char* IconText(int style) {
  switch (style & 0x70) {
    case vbCritical:
      return "(X)";
    case vbQuestion:
      return "(?)";
    case vbExclamation:
      return "(!)";
    case vbInformation:
      return "(i)";
    default:
      return nullptr;
  }
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace(line.begin(), line.end(), '\r', '|');
  return line;
}

constexpr int kButtonGap = 2;
// A box is as wide as its text area, the frame and a column of margin on either side.
constexpr int kBoxBorder = 4;
constexpr int kWidestText = kScreenCols - kBoxBorder;

}  // namespace

// Only "\r" ends a line. Empty text gives one empty line, and a trailing "\r" adds one, so the
// result is never empty.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\r', start);
    lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// Breaks each line at the last space that fits and drops that space: at width 5, "hello world"
// gives "hello" and "world". A word longer than the row is cut, "abcdefgh" into "abcde" and "fgh".
std::vector<std::string> WrapLines(std::string_view text, int width) {
  const auto cols = static_cast<std::size_t>(std::max(width, 1));
  std::vector<std::string> rows;
  for (const std::string& line : SplitLines(text)) {
    std::string_view rest = line;
    while (rest.size() > cols) {
      // A space just past the row ends it exactly.
      const std::size_t space = rest.substr(0, cols + 1).rfind(' ');
      // A space at position 0 counts as none, since breaking there would add an empty row.
      if (space == std::string_view::npos || space == 0) {
        rows.emplace_back(rest.substr(0, cols));
        rest.remove_prefix(cols);
      } else {
        rows.emplace_back(rest.substr(0, space));
        rest.remove_prefix(space + 1);
      }
    }
    rows.emplace_back(rest);
  }
  return rows;
}

MessageBoxForm::MessageBoxForm(Application& app, std::string_view text, int style,
                               std::string_view title)
    : Form(app, "MsgBox"), text_(text) {
  const auto buttons = ButtonSet(style);
  // Bits 8 and 9 give the default button from 0: 256 asks for the second. A number past the set
  // falls back to the first.
  const std::size_t wanted = static_cast<std::size_t>((style >> 8) & 3);
  // OK alone answers Esc too; Yes/No has no answer for Esc.
  const bool hasCancel = buttons.back().result == vbCancel;
  // An index equal to the size matches no button, so none is marked as cancel.
  const std::size_t cancel = hasCancel || buttons.size() == 1 ? buttons.size() - 1 : buttons.size();
  Build(title, IconText(style), buttons, wanted < buttons.size() ? wanted : 0, cancel);
  closedAnswer_ = hasCancel ? vbCancel : buttons.front().result;
}

MessageBoxForm::MessageBoxForm(Application& app, std::string_view text, std::string_view title,
                               const std::vector<BoxButton>& buttons, int cancelResult)
    : Form(app, "MsgBox"), text_(text) {
  // If no button has cancelResult, the search ends at the size and none is marked, though
  // closedAnswer_ still takes that result.
  std::size_t cancel = 0;
  while (cancel < buttons.size() && buttons[cancel].result != cancelResult) ++cancel;
  Build(title, nullptr, buttons, 0, cancel);
  closedAnswer_ = cancelResult;
}

void MessageBoxForm::Build(std::string_view title, const char* icon,
                           const std::vector<BoxButton>& buttons, std::size_t defaultIndex,
                           std::size_t cancelIndex) {
  caption = std::string(title);
  borderStyle = BorderStyle::Double;
  const auto& text = text_;
  // Three columns of icon and two of space, taken from the width before wrapping so that text and
  // icon fit together.
  const int iconWidth = icon != nullptr ? 5 : 0;
  const auto lines = WrapLines(text, kWidestText - iconWidth);
  int textWidth = 0;
  for (const auto& line : lines) textWidth = std::max(textWidth, static_cast<int>(line.size()));
  // All buttons share the width of the widest caption plus 4, at least 8. OK and Cancel get 10
  // each, so their row is 10 + 10 + 2 = 22.
  int buttonWidth = 8;
  for (const auto& b : buttons)
    buttonWidth = std::max(buttonWidth, static_cast<int>(CaptionText(b.caption).size()) + 4);
  const int n = static_cast<int>(buttons.size());
  const int rowWidth = n * buttonWidth + (n - 1) * kButtonGap;
  const int inner =
      std::min(kWidestText,
               std::max({textWidth + iconWidth, rowWidth, static_cast<int>(caption.size()) + 2}));
  // Five rows go to everything but the text. When the screen is too low the last text lines are
  // left out, so the button row keeps its place: 30 lines on 25 rows show 20.
  const int rows = std::min(app().TextRows(), static_cast<int>(lines.size()) + 5);
  Move(0, 0, inner + kBoxBorder, rows);
  Centre();
  const int textRows = rows - 5;

  if (icon != nullptr) {
    auto& glyph = Add<Label>("Icon");
    glyph.caption = icon;
    glyph.Move(1, 1, 3, 1);
  }
  for (int i = 0; i < textRows; ++i) {
    auto& label = Add<Label>("Text", i);
    label.caption = lines[static_cast<std::size_t>(i)];
    label.Move(1 + iconWidth, 1 + i, inner - iconWidth, 1);
  }
  // Centres the button row in the inner width: with inner 30 and a row of 22 the first button is
  // at 5.
  int col = 1 + (inner - rowWidth) / 2;
  for (int i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const BoxButton& choice = buttons[at];
    auto& button = Add<CommandButton>("Button", i);
    button.caption = choice.caption;
    button.Move(col, textRows + 2, buttonWidth, 1);
    button.isDefault = at == defaultIndex;
    button.isCancel = at == cancelIndex;
    // The answer is copied into the handler, because `choice` refers to the caller's list, which
    // may be gone when the button is pressed.
    button.onClick = [this, answer = choice.result] { EndModal(answer); };
    if (at == defaultIndex) FocusControl(&button);
    col += buttonWidth + kButtonGap;
  }
}

// The arrows move the focus between the buttons, as the labels refuse it. The key code is left
// unchanged.
void MessageBoxForm::Form_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == key::kLeft || keyCode == key::kUp) FocusNext(true);
  if (keyCode == key::kRight || keyCode == key::kDown) FocusNext(false);
}

std::string MessageBoxForm::Describe() const {
  return "message box \"" + caption + "\": " + OneLine(text_);
}

InputBoxForm::InputBoxForm(Application& app, std::string_view prompt, std::string_view title,
                           std::string_view defaultText)
    : Form(app, "InputBox"), prompt_(prompt) {
  caption = std::string(title);
  borderStyle = BorderStyle::Double;
  const auto lines = WrapLines(prompt, kWidestText);
  int promptWidth = 0;
  for (const auto& line : lines) promptWidth = std::max(promptWidth, static_cast<int>(line.size()));
  // At least 40 columns, so that a short prompt still leaves a usable field.
  const int inner =
      std::min(kWidestText, std::max({promptWidth, 40, static_cast<int>(caption.size()) + 2}));
  // Seven rows go to the field, the buttons, the frame and spacing; prompt lines that do not fit
  // are left out.
  const int rows = std::min(app.TextRows(), static_cast<int>(lines.size()) + 7);
  Move(0, 0, inner + kBoxBorder, rows);
  Centre();
  const int promptRows = rows - 7;
  for (int i = 0; i < promptRows; ++i) {
    auto& label = Add<Label>("Prompt", i);
    label.caption = lines[static_cast<std::size_t>(i)];
    label.Move(1, 1 + i, inner, 1);
  }
  auto& field = Add<TextBox>("Text1");
  field.Move(1, promptRows + 2, inner, 1);
  field.SetText(std::string(defaultText));
  field.selectOnFocus = true;
  field_ = &field;
  // Two buttons of 10 with the gap take 22 columns; with inner 40 they start at 10 and 22.
  int col = 1 + (inner - (2 * 10 + kButtonGap)) / 2;
  for (int i = 0; i < 2; ++i) {
    auto& button = Add<CommandButton>("Button", i);
    button.caption = i == 0 ? "OK" : "Cancel";
    button.Move(col, promptRows + 4, 10, 1);
    button.isDefault = i == 0;
    button.isCancel = i == 1;
    button.onClick = [this, answer = i == 0 ? vbOK : vbCancel] { EndModal(answer); };
    col += 10 + kButtonGap;
  }
  FocusControl(&field);
  // Needs the default text already set, as it selects what the field holds now.
  field.SelectAll();
}

std::string InputBoxForm::Describe() const {
  return "input box \"" + caption + "\": " + OneLine(prompt_);
}

}  // namespace korva::tk
