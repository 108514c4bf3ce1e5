/*
 * Runs each box as a modal form held on the stack, so its text can still be read after Show
 * returns. A message box that reports kModalClosed gets its result from closedAnswer() instead.
 */
#include "tk/boxes.h"

#include "tk/message_box.h"

namespace korva::tk {

int Boxes::MsgBox(std::string_view text, int style, std::string_view title) {
  MessageBoxForm box(app_, text, style, title);
  const int answer = box.Show(ShowMode::Modal);
  return answer != kModalClosed ? answer : box.closedAnswer();
}

int Boxes::ButtonBox(std::string_view text, std::string_view title,
                     const std::vector<BoxButton>& buttons, int cancelResult) {
  MessageBoxForm box(app_, text, title, buttons, cancelResult);
  const int answer = box.Show(ShowMode::Modal);
  return answer != kModalClosed ? answer : box.closedAnswer();
}

std::string Boxes::InputBox(std::string_view prompt, std::string_view title,
                            std::string_view defaultText) {
  InputBoxForm box(app_, prompt, title, defaultText);
  return box.Show(ShowMode::Modal) == vbOK ? box.field().text() : std::string();
}

// Cancelling gives nullopt, so a caller can tell it from an empty password confirmed with OK;
// InputBox returns an empty string for both.
std::optional<std::string> Boxes::PasswordBox(std::string_view prompt, std::string_view title) {
  InputBoxForm box(app_, prompt, title, "");
  box.field().passwordChar = '*';
  if (box.Show(ShowMode::Modal) != vbOK) return std::nullopt;
  return box.field().text();
}

}  // namespace korva::tk
