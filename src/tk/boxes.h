// The message and input boxes of the program: modal forms on the toolkit's screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"
#include "tk/message_box.h"

namespace korva::tk {

class Application;

class Boxes : public Dialogs {
 public:
  // `app` must outlive the boxes.
  explicit Boxes(Application& app) : app_(app) {}

  int MsgBox(std::string_view text, int style, std::string_view title) override;
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override;
  std::optional<std::string> PasswordBox(std::string_view prompt, std::string_view title) override;
  // A message box with the caller's buttons (MessageBoxForm's second form): returns the
  // answer of the button chosen, `cancelResult` for Esc.
  int ButtonBox(std::string_view text, std::string_view title,
                const std::vector<BoxButton>& buttons, int cancelResult);

 private:
  Application& app_;
};

}  // namespace korva::tk
