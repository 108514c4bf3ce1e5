// The signals the backend answers and the wait for input they cut short, on pipes in place
// of a terminal.
#include "tk/terminal/signals.h"

#include <gtest/gtest.h>
#include <pthread.h>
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
  SignalWatch watch;
  EXPECT_EQ(watch.EndSignal(), 0);
  EXPECT_FALSE(watch.NoteWaiting());
  raise(SIGTERM);
  raise(SIGHUP);  // the first one asked stays the answer
  EXPECT_EQ(watch.EndSignal(), SIGTERM);
  EXPECT_EQ(watch.EndSignal(), SIGTERM);
  EXPECT_TRUE(watch.NoteWaiting());
  EXPECT_FALSE(watch.TakeSizeChange());
  EXPECT_EQ(ExitStatusForSignal(SIGTERM), 143);
  EXPECT_EQ(ExitStatusForSignal(SIGHUP), 129);
}

TEST(SignalWatchTest, ASizeChangeIsTakenOnce) {
  SignalWatch watch;
  raise(SIGWINCH);
  EXPECT_TRUE(watch.NoteWaiting());
  EXPECT_TRUE(watch.TakeSizeChange());
  EXPECT_FALSE(watch.TakeSizeChange());
  EXPECT_FALSE(watch.NoteWaiting());
  EXPECT_EQ(watch.EndSignal(), 0);
}

TEST(SignalWatchTest, IgnoredSignalsStayIgnoredAndHandlersComeBack) {
  signal(SIGHUP, SIG_IGN);
  {
    SignalWatch watch;
    raise(SIGHUP);
    EXPECT_EQ(watch.EndSignal(), 0);
    EXPECT_NE(Disposition(SIGTERM), SIG_DFL);
  }
  EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);
  EXPECT_EQ(Disposition(SIGTERM), SIG_DFL);
  EXPECT_EQ(Disposition(SIGWINCH), SIG_DFL);
  signal(SIGHUP, SIG_DFL);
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
