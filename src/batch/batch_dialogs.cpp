#include "batch/batch_dialogs.h"

#include "core/cp437.h"
#include "core/numtext.h"

namespace korva {

namespace {

constexpr int kButtonSet = 7;  // the low bits of a style

// The answer that makes the asking step give up: Cancel where there is one, else No or OK.
int GivingUp(int style) {
  constexpr struct {
    int buttons;
    int answer;
  } kWithoutCancel[] = {{vbOKOnly, vbOK}, {vbYesNo, vbNo}};
  for (const auto& [buttons, answer] : kWithoutCancel)
    if ((style & kButtonSet) == buttons) return answer;
  return vbCancel;
}

}  // namespace

std::string OneLine(std::string_view cp437Text) {
  std::string line;
  std::size_t start = 0;
  while (start <= cp437Text.size()) {
    const std::size_t end = std::min(cp437Text.find(lineBreak, start), cp437Text.size());
    const std::string part = Trim(cp437Text.substr(start, end - start));
    // A box breaks its lines where they fit, often inside a sentence: one line reads on.
    if (!part.empty()) line += (line.empty() ? "" : " ") + part;
    start = end + 1;
  }
  return Cp437ToUtf8(line);
}

void BatchDialogs::Fail(std::string line) {
  if (!failure_) failure_ = std::move(line);
}

int BatchDialogs::MsgBox(std::string_view text, int style, std::string_view title) {
  if (const auto answer = answers_.find(title); answer != answers_.end()) return answer->second;
  if (const auto kept = kept_.find(title); kept != kept_.end()) {
    kept->second = std::string(text);
    return vbOK;
  }
  if (warned_.contains(title)) {
    warnings_.push_back(OneLine(text));
    return GivingUp(style);
  }
  Fail(OneLine(text));
  return GivingUp(style);
}

std::string BatchDialogs::InputBox(std::string_view prompt, std::string_view, std::string_view) {
  Fail(OneLine(prompt));
  return "";
}

std::optional<std::string> BatchDialogs::PasswordBox(std::string_view prompt, std::string_view) {
  if (!password_) {
    Fail(OneLine(prompt) + " (give --password-file, or run on a terminal)");
    return std::nullopt;
  }
  return password_();
}

std::string BatchDialogs::Kept(const std::string& title) const {
  const auto kept = kept_.find(title);
  return kept == kept_.end() ? std::string() : kept->second;
}

}  // namespace korva
