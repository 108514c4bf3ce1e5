// The forms behind the message and input boxes (tk/boxes.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/text_box.h"

namespace korva::tk {

// A button of a message box: its caption, with its access letter, and the answer it gives.
struct BoxButton {
  std::string caption;
  int result = 0;
};

// Text lines split at carriage returns and wrapped to the screen, an optional icon, a row of
// buttons. The focus starts
// on the default button; arrows and Tab move between the buttons.
// A button ends the box's modal loop with its answer (MsgBoxResult).
class MessageBoxForm : public Form {
 public:
  MessageBoxForm(Application& app, std::string_view text, int style, std::string_view title);
  // A box with buttons of the caller's: the first is the default (Enter), and the one whose
  // answer is `cancelResult`, if any, answers Esc; a box closed otherwise answers that.
  MessageBoxForm(Application& app, std::string_view text, std::string_view title,
                 const std::vector<BoxButton>& buttons, int cancelResult);
  // The answer of a box closed otherwise: Cancel, or the only answer there is.
  int closedAnswer() const { return closedAnswer_; }
  void Form_KeyDown(int& keyCode, int shift) override;
  std::string Describe() const override;

 private:
  // The text and the icon, then the row of buttons with the default and the cancel button
  // (none when `cancelIndex` is past the buttons).
  void Build(std::string_view title, const char* icon, const std::vector<BoxButton>& buttons,
             std::size_t defaultIndex, std::size_t cancelIndex);

  std::string text_;
  int closedAnswer_ = vbCancel;
};

// A prompt (its lines wrapped as a message's are), a text box holding the default answer (selected,
// so typing replaces it), OK and Cancel, which end the box's modal loop with vbOK and vbCancel.
class InputBoxForm : public Form {
 public:
  InputBoxForm(Application& app, std::string_view prompt, std::string_view title,
               std::string_view defaultText);
  TextBox& field() { return *field_; }
  std::string Describe() const override;

 private:
  std::string prompt_;
  TextBox* field_ = nullptr;
};

// The lines of a message: the text split at carriage returns.
std::vector<std::string> SplitLines(std::string_view text);
// The lines of a message as rows of at most `width` columns: a line too long is wrapped at
// its last space that fits, and a word longer than a row is cut where the row ends.
std::vector<std::string> WrapLines(std::string_view text, int width);

}  // namespace korva::tk
