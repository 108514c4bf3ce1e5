// Answers message and input boxes from a script and records every box shown, for tests of
// the document code that need no screen. A box with no answer left fails the test.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/dialogs.h"

namespace korva::testing {

struct ShownBox {
  bool isInput = false;
  std::string text;  // the message, or the input box's prompt
  int style = 0;
  std::string title;
  std::string defaultText;
};

class ScriptedDialogs : public Dialogs {
 public:
  // Queue the answer of the next message box (vbOK, vbRetry, ...).
  ScriptedDialogs& Answer(int button) {
    answers_.push_back({false, button, {}});
    return *this;
  }
  // Queue the text typed into the next input box.
  ScriptedDialogs& Type(std::string text) {
    answers_.push_back({true, 0, std::move(text)});
    return *this;
  }

  int MsgBox(std::string_view text, int style, std::string_view title) override {
    shown.push_back({false, std::string(text), style, std::string(title), {}});
    const Pending next = Take("message box \"" + std::string(title) + "\"");
    if (next.isInput)
      throw std::logic_error("input queued but a message box came: " + shown.back().text);
    return next.button;
  }
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override {
    shown.push_back({true, std::string(prompt), 0, std::string(title), std::string(defaultText)});
    const Pending next = Take("input box \"" + std::string(title) + "\"");
    if (!next.isInput)
      throw std::logic_error("button queued but an input box came: " + shown.back().text);
    return next.text;
  }

  bool Done() const { return answers_.empty(); }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& b : shown) titles.push_back(b.title);
    return titles;
  }

  std::vector<ShownBox> shown;

 private:
  struct Pending {
    bool isInput;
    int button;
    std::string text;
  };
  Pending Take(const std::string& what) {
    if (answers_.empty())
      throw std::logic_error("no answer queued for " + what + ": " + shown.back().text);
    Pending p = answers_.front();
    answers_.pop_front();
    return p;
  }
  std::deque<Pending> answers_;
};

}  // namespace korva::testing
