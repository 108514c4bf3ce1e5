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

// Text lines split at carriage returns and wrapped to the screen, an optional icon, a row of
// buttons. The focus starts
// on the default button; arrows and Tab move between the buttons.
// A button ends the box's modal loop with its answer (MsgBoxResult).
class MessageBoxForm : public Form {
 public:
  MessageBoxForm(Application& app, std::string_view text, int style, std::string_view title);
  // The answer of a box closed otherwise: Cancel, or the only answer there is.
  int closedAnswer() const { return closedAnswer_; }
  void Form_KeyDown(int& keyCode, int shift) override;
  std::string Describe() const override;

 private:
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
