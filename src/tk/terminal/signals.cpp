#include "tk/terminal/signals.h"

#include <pthread.h>

#include <atomic>

namespace korva::tk::terminal {

namespace {

// A signal handler can tell the program nothing but through flags of its own, so these are
// the one piece of state outside an object. Set by the handlers, read by SignalWatch.
std::atomic<bool> sizeChanged{false};
std::atomic<int> endSignal{0};
std::atomic<bool> stopRequested{false};
std::atomic<bool> continued{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void OnWindowChange(int) {
  sizeChanged.store(true);
}

extern "C" void OnEnd(int signal) {
  int none = 0;
  endSignal.compare_exchange_strong(none, signal);
}

extern "C" void OnStop(int) {
  stopRequested.store(true);
}

extern "C" void OnContinue(int) {
  continued.store(true);
}

struct Watched {
  int signal;
  void (*handler)(int);
  bool keepIgnored;  // an ignored signal stays so (ignoring SIGCONT does not keep it out)
  int flags;
};

// No restart: a wait for input returns. SIGCONT may come in the middle of any call (one that
// met SIGTTOU, say), which is best carried on; the wait ends on it either way.
constexpr std::array<Watched, 7> kWatched = {{
    {SIGWINCH, OnWindowChange, false, 0},
    {SIGHUP, OnEnd, true, 0},
    {SIGTERM, OnEnd, true, 0},
    {SIGINT, OnEnd, true, 0},
    {SIGQUIT, OnEnd, true, 0},
    {SIGTSTP, OnStop, true, 0},
    {SIGCONT, OnContinue, false, SA_RESTART},
}};
constexpr std::size_t kStopIndex = 5;
static_assert(kWatched[kStopIndex].signal == SIGTSTP);

sigset_t WatchedSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const Watched& w : kWatched) sigaddset(&set, w.signal);
  return set;
}

void Install(const Watched& watched, const struct sigaction& previous) {
  if (watched.keepIgnored && previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = watched.handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = watched.flags;
  sigaction(watched.signal, &action, nullptr);
}

}  // namespace

SignalWatch::SignalWatch() {
  static_assert(kWatched.size() == kCount);
  sizeChanged.store(false);
  endSignal.store(0);
  stopRequested.store(false);
  continued.store(false);
  for (std::size_t i = 0; i < kCount; ++i) {
    sigaction(kWatched[i].signal, nullptr, &previous_[i]);
    Install(kWatched[i], previous_[i]);
  }
}

SignalWatch::~SignalWatch() {
  for (std::size_t i = kCount; i-- > 0;) sigaction(kWatched[i].signal, &previous_[i], nullptr);
}

bool SignalWatch::TakeSizeChange() {
  return sizeChanged.exchange(false);
}

int SignalWatch::EndSignal() const {
  return endSignal.load();
}

bool SignalWatch::TakeStopRequest() {
  return stopRequested.exchange(false);
}

bool SignalWatch::TakeContinued() {
  return continued.exchange(false);
}

bool SignalWatch::NoteWaiting() const {
  return sizeChanged.load() || endSignal.load() != 0 || stopRequested.load() || continued.load();
}

void SignalWatch::Stop() {
  struct sigaction system {};
  system.sa_handler = SIG_DFL;
  sigemptyset(&system.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &system, &ours);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigset_t before;
  pthread_sigmask(SIG_UNBLOCK, &stop, &before);
  raise(SIGTSTP);  // the program stands still here until continued
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
}

void SignalWatch::StopAtOnce(bool atOnce) {
  if (atOnce) {
    sigaction(SIGTSTP, &previous_[kStopIndex], nullptr);
  } else {
    Install(kWatched[kStopIndex], previous_[kStopIndex]);
  }
}

SignalHold::SignalHold() {
  const sigset_t watched = WatchedSignals();
  pthread_sigmask(SIG_BLOCK, &watched, &before_);
  // The wait lets the watched signals through even where they were held before.
  waitMask_ = before_;
  for (const Watched& w : kWatched) sigdelset(&waitMask_, w.signal);
}

SignalHold::~SignalHold() {
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace korva::tk::terminal
