// The signals the backend answers and the wait for input they cut short, on pipes in place
// of a terminal.
#include "tk/terminal/signals.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "tk/terminal/input.h"

namespace korva::tk::terminal {
namespace {

using Clock = std::chrono::steady_clock;

// Both ends of a pipe, closed when it goes.
struct Pipe {
  int fds[2] = {-1, -1};
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) close(fd);
  }
  int in() const { return fds[0]; }
  void Write(const char* text) {
    const auto size = static_cast<ssize_t>(std::strlen(text));
    ASSERT_EQ(write(fds[1], text, static_cast<std::size_t>(size)), size);
  }
  void CloseWriter() {
    close(fds[1]);
    fds[1] = -1;
  }
};

// The disposition of `signal` now.
void (*Disposition(int signal))(int) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

TEST(SignalWatchTest, AnEndSignalIsKeptWithTheStatusThatTellsIt) {
  struct Case {
    int signal;
    int status;
  };
  for (const Case& c :
       {Case{SIGHUP, 129}, Case{SIGINT, 130}, Case{SIGQUIT, 131}, Case{SIGTERM, 143}}) {
    SCOPED_TRACE(strsignal(c.signal));
    SignalWatch watch;
    EXPECT_EQ(watch.EndSignal(), 0);
    EXPECT_FALSE(watch.NoteWaiting());
    raise(c.signal);
    raise(c.signal == SIGTERM ? SIGHUP : SIGTERM);  // the first one asked stays the answer
    EXPECT_EQ(watch.EndSignal(), c.signal);
    EXPECT_EQ(watch.EndSignal(), c.signal);
    EXPECT_TRUE(watch.NoteWaiting());
    EXPECT_FALSE(watch.TakeSizeChange());
    EXPECT_FALSE(watch.TakeStopRequest());
    EXPECT_EQ(ExitStatusForSignal(c.signal), c.status);
  }
}

TEST(SignalWatchTest, ASizeChangeAStopAndAContinueAreEachTakenOnce) {
  struct Case {
    int signal;
    bool (SignalWatch::*take)();
  };
  for (const Case& c :
       {Case{SIGWINCH, &SignalWatch::TakeSizeChange}, Case{SIGTSTP, &SignalWatch::TakeStopRequest},
        Case{SIGCONT, &SignalWatch::TakeContinued}}) {
    SCOPED_TRACE(strsignal(c.signal));
    SignalWatch watch;
    raise(c.signal);
    EXPECT_TRUE(watch.NoteWaiting());
    EXPECT_TRUE((watch.*c.take)());
    EXPECT_FALSE((watch.*c.take)());
    EXPECT_FALSE(watch.NoteWaiting());
    EXPECT_EQ(watch.EndSignal(), 0);
  }
}

TEST(SignalWatchTest, IgnoredSignalsStayIgnoredAndHandlersComeBack) {
  const int ignored[] = {SIGHUP, SIGINT, SIGQUIT, SIGTSTP};
  for (int number : ignored) signal(number, SIG_IGN);
  {
    SignalWatch watch;
    for (int number : ignored) raise(number);
    EXPECT_EQ(watch.EndSignal(), 0);
    EXPECT_FALSE(watch.TakeStopRequest());
    EXPECT_NE(Disposition(SIGTERM), SIG_DFL);
    EXPECT_NE(Disposition(SIGCONT), SIG_DFL);
  }
  for (int number : ignored) {
    EXPECT_EQ(Disposition(number), SIG_IGN) << strsignal(number);
    signal(number, SIG_DFL);
  }
  for (int number : {SIGTERM, SIGWINCH, SIGCONT})
    EXPECT_EQ(Disposition(number), SIG_DFL) << strsignal(number);
}

// What a child in a process group of its own (one that the system keeps a stop for) reports
// by its exit status.
enum ChildReport : int { kContinued = 0, kNotContinued = 1, kHandlerLost = 2, kStopLeft = 3 };

struct StopSeen {
  int stopSignal = 0;  // the signal that stopped the child, 0 if none did
  int report = -1;
};

// Forks a child that runs `step`, which writes a byte to the fd it is given once it is ready
// for `signal` (0: none is sent). A stopped child is continued; returns what was seen.
StopSeen StopAndContinue(int (*step)(int readyFd), int signal) {
  Pipe ready;
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    _exit(step(ready.fds[1]));
  }
  ready.CloseWriter();
  char byte = 0;
  if (read(ready.in(), &byte, 1) == 1 && signal != 0) kill(child, signal);
  StopSeen seen;
  int status = 0;
  if (waitpid(child, &status, WUNTRACED) != child) return seen;
  if (WIFSTOPPED(status)) {
    seen.stopSignal = WSTOPSIG(status);
    kill(child, SIGCONT);
    if (waitpid(child, &status, 0) != child) return seen;
  }
  if (WIFEXITED(status)) seen.report = WEXITSTATUS(status);
  return seen;
}

void SayReady(int fd) {
  [[maybe_unused]] const ssize_t written = write(fd, "r", 1);
}

TEST(SignalWatchTest, StopStopsAsSigtstpDoesAndComesBackWithTheHandler) {
  const StopSeen seen = StopAndContinue(
      [](int readyFd) {
        SignalWatch watch;
        const auto ours = Disposition(SIGTSTP);
        SayReady(readyFd);
        watch.Stop();
        if (Disposition(SIGTSTP) != ours) return int{kHandlerLost};
        return int{watch.TakeContinued() ? kContinued : kNotContinued};
      },
      0);
  EXPECT_EQ(seen.stopSignal, SIGTSTP);  // a shell reports it as stopped by SIGTSTP
  EXPECT_EQ(seen.report, kContinued);
}

TEST(SignalWatchTest, WhileTheTerminalIsHandedOverSigtstpStopsAtOnce) {
  const StopSeen seen = StopAndContinue(
      [](int readyFd) {
        SignalWatch watch;
        watch.StopAtOnce(true);
        SayReady(readyFd);
        for (int i = 0; i < 500 && !watch.TakeContinued(); ++i) usleep(10000);
        watch.StopAtOnce(false);
        if (watch.TakeStopRequest()) return int{kStopLeft};
        return int{Disposition(SIGTSTP) == SIG_DFL ? kHandlerLost : kContinued};
      },
      SIGTSTP);
  EXPECT_EQ(seen.stopSignal, SIGTSTP);
  EXPECT_EQ(seen.report, kContinued);
}

// A signal that comes while the wait runs ends it at once.
TEST(ReadInputTest, ASignalCutsTheWaitShort) {
  SignalWatch watch;
  Pipe input;
  const pthread_t waiter = pthread_self();
  std::thread sender([waiter] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pthread_kill(waiter, SIGTERM);
  });
  const auto start = Clock::now();
  InputRead read;
  {
    // As the backend waits: the notes read while the signals are held, then the wait.
    const SignalHold hold;
    if (!watch.NoteWaiting()) read = ReadInput(input.in(), 10000, hold.waitMask());
  }
  sender.join();
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(read.bytes.empty());
  EXPECT_FALSE(read.closed);
  EXPECT_EQ(watch.EndSignal(), SIGTERM);
}

// One that comes after the notes were read but before the wait began is held for the wait,
// which it then ends at once: it is not left for a key to find.
TEST(ReadInputTest, ASignalHeldBeforeTheWaitEndsItAtOnce) {
  SignalWatch watch;
  Pipe input;
  const auto start = Clock::now();
  {
    const SignalHold hold;
    ASSERT_FALSE(watch.NoteWaiting());
    raise(SIGWINCH);
    EXPECT_FALSE(watch.NoteWaiting());  // held
    const InputRead read = ReadInput(input.in(), 10000, hold.waitMask());
    EXPECT_TRUE(read.bytes.empty());
  }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(watch.TakeSizeChange());
}

TEST(ReadInputTest, BytesThenTheEndOfInput) {
  Pipe input;
  sigset_t mask;
  sigemptyset(&mask);
  input.Write("ab\x1b[A");
  EXPECT_EQ(ReadInput(input.in(), 1000, mask).bytes, "ab\x1b[A");
  EXPECT_TRUE(ReadInput(input.in(), 0, mask).bytes.empty());  // nothing waits
  EXPECT_FALSE(ReadInput(input.in(), 0, mask).closed);
  input.CloseWriter();
  EXPECT_TRUE(ReadInput(input.in(), 1000, mask).closed);
  EXPECT_TRUE(ReadInput(input.in(), -1, mask).closed);  // and again, without waiting
}

}  // namespace
}  // namespace korva::tk::terminal
