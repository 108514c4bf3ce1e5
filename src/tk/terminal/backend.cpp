#include "tk/terminal/backend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "core/errors.h"
#include "tk/terminal/input.h"

namespace korva::tk::terminal {

namespace {

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TerminalOptions TerminalOptions::FromEnvironment() {
  TerminalOptions options;
  const char* noColor = std::getenv("NO_COLOR");
  options.noColor = noColor != nullptr && *noColor != '\0';
  return options;
}

TerminalBackend::TerminalBackend(TerminalOptions options)
    : options_(options),
      session_(options.noColor),
      painter_(session_.colorMode(), session_.pairLimit(), session_.outputFd()),
      size_(session_.QuerySize()) {
  session_.Resize(size_);
}

std::optional<Event> TerminalBackend::Poll(int timeoutMs) {
  const std::int64_t start = NowMs();
  for (bool first = true;; first = false) {
    if (const int signal = signals_.EndSignal()) throw ProgramEnd{ExitStatusForSignal(signal)};
    if (signals_.TakeStopRequest()) StopUntilContinued();
    if (signals_.TakeContinued() && !session_.suspended()) TakeTerminalBack();
    if (signals_.TakeSizeChange()) {
      if (auto resized = CheckSize()) return resized;
    }
    while (!queue_.empty()) {
      const Event event = queue_.front();
      queue_.pop_front();
      // Keys and clicks would act on a program the user cannot see.
      if (!TooSmall() || std::holds_alternative<ResizeEvent>(event)) return event;
    }
    const std::int64_t now = NowMs();
    const std::int64_t escapeDue = lastInputMs_ + options_.escapeDelayMs;
    if (decoder_.Pending() && now >= escapeDue) {
      const auto events = decoder_.Flush();
      queue_.insert(queue_.end(), events.begin(), events.end());
      continue;
    }
    // Without a timeout the wait lasts until input or a signal comes.
    std::int64_t wait = -1;
    if (timeoutMs >= 0) {
      const std::int64_t left = start + timeoutMs - now;
      if (left <= 0 && !first) return std::nullopt;
      wait = std::max<std::int64_t>(left, 0);
    }
    if (decoder_.Pending()) wait = wait < 0 ? escapeDue - now : std::min(wait, escapeDue - now);
    ReadSome(static_cast<int>(wait));
  }
}

void TerminalBackend::ReadSome(int timeoutMs) {
  InputRead input;
  {
    const SignalHold hold;
    // A signal that came since Poll last looked is seen there before any wait.
    if (signals_.NoteWaiting()) return;
    input = ReadInput(session_.inputFd(), timeoutMs, hold.waitMask());
  }
  // Nothing can be shown or asked any more: the program ends as on a hang-up.
  if (input.closed) throw ProgramEnd{ExitStatusForSignal(SIGHUP)};
  if (input.bytes.empty()) return;
  lastInputMs_ = NowMs();
  const auto events = decoder_.Feed(input.bytes, lastInputMs_);
  queue_.insert(queue_.end(), events.begin(), events.end());
}

void TerminalBackend::StopUntilContinued() {
  // Handed to another program, the terminal is not the program's to give back or take.
  const bool held = !session_.suspended();
  if (held) session_.Suspend();
  signals_.Stop();
  signals_.TakeContinued();
  if (held) TakeTerminalBack();
}

// Whoever had the terminal meanwhile may have left it in any mode and drawn over it.
void TerminalBackend::TakeTerminalBack() {
  session_.Suspend();
  session_.Resume();
  painter_.Invalidate();
  painter_.Redraw();
  signals_.TakeSizeChange();
  if (auto resized = CheckSize()) queue_.push_front(*resized);
}

std::optional<Event> TerminalBackend::CheckSize() {
  if (session_.suspended()) return std::nullopt;
  const TermSize now = session_.QuerySize();
  if (now == size_) return std::nullopt;
  size_ = now;
  session_.Resize(size_);
  painter_.Invalidate();
  return ResizeEvent{size_.rows, size_.cols};
}

bool TerminalBackend::TooSmall() const {
  return size_.rows < need_.rows || size_.cols < need_.cols;
}

void TerminalBackend::Present(const Screen& screen) {
  if (session_.suspended()) return;
  need_ = TermSize{screen.rows(), screen.cols()};
  // The notice has the terminal's size, so the screen after it is drawn in full.
  if (TooSmall()) {
    painter_.Draw(SmallTerminalNotice(size_.rows, size_.cols, need_.rows, need_.cols), size_.rows);
  } else {
    painter_.Draw(screen, size_.rows);
  }
}

void TerminalBackend::Suspend() {
  session_.Suspend();
  signals_.StopAtOnce(true);
  decoder_.Reset();
  queue_.clear();
}

void TerminalBackend::Resume() {
  signals_.StopAtOnce(false);
  session_.Resume();
  painter_.Invalidate();
  // The window may have changed, and the program may have been stopped and continued, while
  // the other program had it; the screen is drawn anew here anyway.
  signals_.TakeSizeChange();
  signals_.TakeContinued();
  if (auto resized = CheckSize()) queue_.push_front(*resized);
}

std::unique_ptr<Backend> MakeTerminalBackend() {
  return std::make_unique<TerminalBackend>();
}

}  // namespace korva::tk::terminal
