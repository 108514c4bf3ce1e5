// The forms behind Application::MsgBox and Application::InputBox.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tk/command_button.h"
#include "tk/form.h"
#include "tk/label.h"
#include "tk/text_box.h"

namespace korva::tk {

// Text lines split at carriage returns, an optional icon, a row of buttons. The focus starts
// on the default button; arrows and Tab move between the buttons.
class MessageBoxForm : public Form {
 public:
  MessageBoxForm(Application& app, std::string_view text, int style, std::string_view title);
  // The button pressed (MsgBoxResult); the cancel answer when the box closed otherwise.
  int result() const { return result_; }
  void Form_KeyDown(int& keyCode, int shift) override;
  std::string Describe() const override;

 private:
  std::string text_;
  int result_ = 0;
};

// A prompt, a text box holding the default answer (selected, so typing replaces it), OK and
// Cancel.
class InputBoxForm : public Form {
 public:
  InputBoxForm(Application& app, std::string_view prompt, std::string_view title,
               std::string_view defaultText);
  // The text on OK, "" on Cancel or when closed otherwise.
  const std::string& result() const { return result_; }
  TextBox& field() { return *field_; }
  std::string Describe() const override;

 private:
  std::string prompt_;
  std::string result_;
  TextBox* field_ = nullptr;
};

// The lines of a message: the text split at carriage returns.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace korva::tk
