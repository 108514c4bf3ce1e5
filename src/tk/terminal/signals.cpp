#include "tk/terminal/signals.h"

#include <pthread.h>

#include <atomic>

namespace korva::tk::terminal {

namespace {

// A signal handler can tell the program nothing but through flags of its own, so these are
// the one piece of state outside an object. Set by the handlers, read by SignalWatch.
std::atomic<bool> sizeChanged{false};
std::atomic<int> endSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

extern "C" void OnWindowChange(int) {
  sizeChanged.store(true);
}

extern "C" void OnEnd(int signal) {
  int none = 0;
  endSignal.compare_exchange_strong(none, signal);
}

sigset_t WatchedSignals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGWINCH);
  sigaddset(&set, SIGHUP);
  sigaddset(&set, SIGTERM);
  return set;
}

void Install(int signal, void (*handler)(int), struct sigaction& previous, bool keepIgnored) {
  sigaction(signal, nullptr, &previous);
  if (keepIgnored && previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a wait for input returns
  sigaction(signal, &action, nullptr);
}

}  // namespace

SignalWatch::SignalWatch() {
  sizeChanged.store(false);
  endSignal.store(0);
  Install(SIGWINCH, OnWindowChange, previousWinch_, false);
  Install(SIGHUP, OnEnd, previousHup_, true);
  Install(SIGTERM, OnEnd, previousTerm_, true);
}

SignalWatch::~SignalWatch() {
  sigaction(SIGTERM, &previousTerm_, nullptr);
  sigaction(SIGHUP, &previousHup_, nullptr);
  sigaction(SIGWINCH, &previousWinch_, nullptr);
}

bool SignalWatch::TakeSizeChange() {
  return sizeChanged.exchange(false);
}

int SignalWatch::EndSignal() const {
  return endSignal.load();
}

bool SignalWatch::NoteWaiting() const {
  return sizeChanged.load() || endSignal.load() != 0;
}

SignalHold::SignalHold() {
  const sigset_t watched = WatchedSignals();
  pthread_sigmask(SIG_BLOCK, &watched, &before_);
  // The wait lets the watched signals through even where they were held before.
  waitMask_ = before_;
  sigdelset(&waitMask_, SIGWINCH);
  sigdelset(&waitMask_, SIGHUP);
  sigdelset(&waitMask_, SIGTERM);
}

SignalHold::~SignalHold() {
  pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace korva::tk::terminal
