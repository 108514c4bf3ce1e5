// The screen services: text rows, the plain text screen, waiting for a key, handing the
// terminal over.
#include <algorithm>
#include <chrono>

#include "tk/application.h"

namespace korva::tk {

void Application::HideScreen() {
  hidden_ = true;
  Present();
}

void Application::ShowScreen() {
  hidden_ = false;
  Present();
}

bool Application::SetTextRows(int rows) {
  const bool fits = rows > 0 && backend_.Rows() >= rows;
  const int before = rows_;
  rows_ = fits ? rows : kDefaultRows;
  if (rows_ != before) {
    // A copy: a Form_Resize may show a message box, whose form registers while we go.
    const std::vector<Form*> forms = forms_;
    // Looked up each time because an earlier form's resize may have destroyed this one, leaving a
    // dangling pointer in the copy.
    for (Form* form : forms)
      if (std::find(forms_.begin(), forms_.end(), form) != forms_.end()) form->FitToScreen(rows_);
  }
  screen_.Resize(rows_, kScreenCols);
  textScreen_.Resize(rows_, kScreenCols);
  textRow_ = 0;
  textCol_ = 0;
  Present();
  return fits;
}

void Application::TextClear() {
  textScreen_.Fill(Cell{' ', textAttr_});
  textRow_ = 0;
  textCol_ = 0;
  // While the windows are on show, the change waits in textScreen_ for HideScreen.
  if (hidden_) Present();
}

void Application::TextColor(int foreground, int background) {
  textAttr_ = MakeAttr(foreground, background);
}

void Application::TextLocate(int row, int col) {
  textRow_ = std::clamp(row, 0, textScreen_.rows() - 1);
  textCol_ = std::clamp(col, 0, textScreen_.cols() - 1);
}

void Application::TextPrint(std::string_view text) {
  const auto newLine = [this] {
    textCol_ = 0;
    if (++textRow_ < textScreen_.rows()) return;
    // Past the last row the text screen scrolls up by one row.
    textRow_ = textScreen_.rows() - 1;
    for (int r = 1; r < textScreen_.rows(); ++r)
      for (int c = 0; c < textScreen_.cols(); ++c) textScreen_.at(r - 1, c) = textScreen_.at(r, c);
    for (int c = 0; c < textScreen_.cols(); ++c) textScreen_.at(textRow_, c) = Cell{' ', textAttr_};
  };
  for (const char ch : text) {
    if (ch == '\n') {
      newLine();
      continue;
    }
    textScreen_.at(textRow_, textCol_) = Cell{static_cast<std::uint8_t>(ch), textAttr_};
    // Wraps as soon as the last column is filled, not at the next character: a text exactly as
    // wide as the screen followed by '\n' leaves an empty row.
    if (++textCol_ == textScreen_.cols()) newLine();
  }
  if (hidden_) Present();
}

// True when a key arrives, which is consumed; mouse events are dropped. A negative timeout waits
// without limit, and a backend that cannot wait gives false once its events run out.
bool Application::WaitForKey(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  Present();
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
  for (;;) {
    int wait = 0;
    if (backend_.CanWait()) {
      // Worked out afresh on each pass, so that other events do not prolong the wait: with 500 ms
      // given and a mouse event after 200, the next poll waits 300.
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (timeoutMs >= 0 && left <= 0) return false;
      wait = timeoutMs < 0 ? -1 : static_cast<int>(left);
    }
    const auto event = backend_.Poll(wait);
    if (!event) {
      if (!backend_.CanWait()) return false;
      continue;
    }
    if (std::holds_alternative<KeyEvent>(*event)) return true;
    if (std::holds_alternative<ResizeEvent>(*event)) Present();
  }
}

void Application::SuspendScreen() {
  backend_.Suspend();
}

void Application::ResumeScreen() {
  backend_.Resume();
  // Whatever ran meanwhile may have overwritten the terminal, so the picture is sent again once
  // the backend has resumed.
  Present();
}

}  // namespace korva::tk
