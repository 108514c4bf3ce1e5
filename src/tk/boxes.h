// The message and input boxes of the program: modal forms on the toolkit's screen.
#pragma once

#include <string>
#include <string_view>

#include "core/dialogs.h"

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

 private:
  Application& app_;
};

}  // namespace korva::tk
