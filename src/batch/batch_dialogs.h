// The boxes of a command-line run: nobody is there to answer them. A box the command expects
// is answered as its options say, or kept for the command to print; any other box is the
// run's failure, told as one line, and is answered so that the step gives up at once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs.h"

namespace korva {

class BatchDialogs : public Dialogs {
 public:
  // Where a password comes from; nothing when none can be had (the failure is then set).
  using PasswordSource = std::function<std::optional<std::string>()>;

  // A box of this title gets `answer` without a failure.
  void Answer(std::string title, int answer) { answers_[std::move(title)] = answer; }
  // A box of this title is no failure; its text is kept for Kept().
  void Keep(std::string title) { kept_[std::move(title)]; }
  // A box of this title is told as a warning and given up on, without a failure: the step it
  // belongs to is passed over, as the window does after Cancel.
  void Warn(std::string title) { warned_.insert(std::move(title)); }
  const std::vector<std::string>& warnings() const { return warnings_; }
  void SetPasswordSource(PasswordSource source) { password_ = std::move(source); }

  int MsgBox(std::string_view text, int style, std::string_view title) override;
  std::string InputBox(std::string_view prompt, std::string_view title,
                       std::string_view defaultText) override;
  std::optional<std::string> PasswordBox(std::string_view prompt, std::string_view title) override;

  // The first box nobody could answer, as one line of UTF-8; nothing while all went well.
  const std::optional<std::string>& failure() const { return failure_; }
  void Fail(std::string line);
  // The text of the last kept box of `title` (code page 437, lines joined by lineBreak).
  std::string Kept(const std::string& title) const;

 private:
  std::map<std::string, int, std::less<>> answers_;
  std::map<std::string, std::string, std::less<>> kept_;
  std::set<std::string, std::less<>> warned_;
  std::vector<std::string> warnings_;
  PasswordSource password_;
  std::optional<std::string> failure_;
};

// A box's text as one line of UTF-8: its lines joined by spaces, empty lines dropped.
std::string OneLine(std::string_view cp437Text);

}  // namespace korva
