// The modal boxes every part of the program talks through. The windowing toolkit implements
// them on screen; tests may answer them from a script.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korva {

// Joins the lines of every multi-line message.
inline constexpr std::string_view lineBreak = "\r";

// Button sets, icons and default buttons; combine one of each by addition.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

// The answers a message box returns.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbRetry = 4, vbYes = 6, vbNo = 7 };

// Texts are code-page-437 bytes.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows a modal box and returns the button chosen (MsgBoxResult).
  virtual int MsgBox(std::string_view text, int style, std::string_view title) = 0;
  // Shows a modal input box; returns the text typed, or "" on Cancel.
  virtual std::string InputBox(std::string_view prompt, std::string_view title,
                               std::string_view defaultText) = 0;
  // An input box for a password: empty at first, and what is typed is not shown. Nothing on
  // Cancel, so that a cancelled box can keep a password that an empty answer would remove.
  virtual std::optional<std::string> PasswordBox(std::string_view prompt, std::string_view title) {
    return InputBox(prompt, title, "");
  }
};

}  // namespace korva
