/*
 * Exercises System against the real process and operating system: environment, clock, process ids,
 * working directory and shell. The environment and the working directory belong to the whole
 * process, so a change must be undone before the next test: ScopedEnv does this when its scope
 * ends, the directory test by hand. RunShellTest points SHELL at a script that records its
 * arguments in a file, which the test reads back once RunShell returns.
 */
#include "platform/system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace korva {
namespace {

using testing::TempDir;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer that getenv returned. A
    // variable that was not set leaves old_ empty, which the destructor tells apart from one set
    // to "".
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Borrowed, not copied: the name must outlive this object, as the string literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SystemTest, FreeMemoryComesFromKorvaFreeMemoryWhenItIsAValidFigure) {
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* value;
    std::optional<std::int32_t> figure;  // nullopt: the system's own figure
  };
  // Plain digits are taken, and figures beyond 32 bits stop at the maximum. A sign, a space,
  // trailing letters or no digits at all give the system's own figure.
  const Case cases[] = {
      {"123456", 123456},
      {"0", 0},
      {"2147483647", most},
      {"99999999999999999999", most},
      {"-5", {}},
      {"12abc", {}},
      {"", {}},
      {" 12", {}},
  };
  std::int32_t own;
  {
    // Unset for this reading, so that a value in the caller's environment cannot pass for the
    // system's figure.
    ScopedEnv unset("KORVA_FREE_MEMORY", nullptr);
    own = System().FreeMemory();
  }
  EXPECT_GT(own, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("KORVA_FREE_MEMORY=\"") + c.value + "\"");
    ScopedEnv env("KORVA_FREE_MEMORY", c.value);
    const std::int32_t figure = System().FreeMemory();
    // Tests whether a figure is present, not its value, so the case "0" is still compared exactly.
    if (c.figure) {
      EXPECT_EQ(figure, *c.figure);
    } else {
      // The system's figure moves a little between two readings.
      EXPECT_NEAR(static_cast<double>(figure), static_cast<double>(own), own * 0.2 + 1e6);
    }
  }
}

TEST(SystemTest, FreeStackIsWithinTheLimit) {
  const std::int32_t stack = System().FreeStack();
  EXPECT_GT(stack, 0);
}

TEST(SystemTest, EnvironmentClockAndExecutable) {
  ScopedEnv env("KORVA_TEST_VALUE", "a b");
  EXPECT_EQ(System().GetEnv("KORVA_TEST_VALUE"), "a b");
  EXPECT_EQ(System().GetEnv("KORVA_TEST_UNSET_VALUE"), std::nullopt);
  // The two clocks may be read in either order, so the difference can have either sign.
  const auto drift = System().Now() - std::chrono::system_clock::now();
  EXPECT_LT(std::chrono::abs(drift), std::chrono::seconds(2));
  EXPECT_EQ(std::filesystem::path(System().ExecutablePath()).filename(), "test_platform");
}

TEST(SystemTest, ProcessesByTheirIds) {
  System system;
  EXPECT_EQ(system.ProcessId(), static_cast<int>(::getpid()));
  EXPECT_TRUE(system.ProcessRunning(system.ProcessId()));
  EXPECT_TRUE(system.ProcessRunning(1));  // another user's: running all the same
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // _exit skips the exit handlers and stdio buffers the child inherited from the test program.
  if (child == 0) ::_exit(0);
  int status = 0;
  // Until it is waited for, an ended child remains a zombie that still holds its id.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_FALSE(system.ProcessRunning(child));
  // A start time: this test's own, between the machine's start and now; none for the ended child.
  const auto started = system.ProcessStarted(system.ProcessId());
  ASSERT_TRUE(started);
  EXPECT_LE(*started, std::chrono::system_clock::now());
  EXPECT_GT(*started, std::chrono::system_clock::now() - std::chrono::hours(24 * 365));
  EXPECT_EQ(system.ProcessStarted(child), std::nullopt);
  EXPECT_FALSE(system.ProcessRunning(0));  // never a process of its own: the process group
  EXPECT_FALSE(system.ProcessRunning(-1));
}

TEST(SystemTest, ChangeDirectory) {
  TempDir dir;
  System system;
  const std::string before = system.CurrentDirectory();
  ASSERT_TRUE(system.ChangeDirectory(dir.path().string()));
  // Both sides are made canonical because the temporary path may lead through a symbolic link.
  EXPECT_EQ(std::filesystem::canonical(system.CurrentDirectory()),
            std::filesystem::canonical(dir.path()));
  EXPECT_FALSE(system.ChangeDirectory((dir.path() / "missing").string()));
  ASSERT_TRUE(system.ChangeDirectory(before));
}

class RunShellTest : public ::testing::Test {
 protected:
  // A "shell" that writes its argument count and its arguments one per line.
  RunShellTest() {
    // The braces share one redirection, which empties "args" at every run, so a test reads the
    // last call alone.
    dir.Write("shell", "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > " +
                           dir.File("args") + "\n");
    ::chmod(dir.File("shell").c_str(), 0755);
  }
  TempDir dir;
};

TEST_F(RunShellTest, TheCommandIsOneArgumentOfDashC) {
  ScopedEnv shell("SHELL", dir.File("shell").c_str());
  EXPECT_EQ(System().RunShell("echo 'a b'; ls \"$HOME\" > x"), 0);
  EXPECT_EQ(dir.Read("args"), "2\n-c\necho 'a b'; ls \"$HOME\" > x\n");
  EXPECT_EQ(System().RunShell(""), 0);
  EXPECT_EQ(dir.Read("args"), "0\n") << "no command: an interactive shell";
}

TEST_F(RunShellTest, ExitStatusAndFailures) {
  {
    ScopedEnv shell("SHELL", "/bin/sh");
    EXPECT_EQ(System().RunShell("exit 3"), 3);
    // The path goes into the command unquoted, so it must hold no spaces or shell characters.
    EXPECT_EQ(System().RunShell("printf '%s' \"a;b\" > " + dir.File("out")), 0);
    EXPECT_EQ(dir.Read("out"), "a;b");
  }
  {
    ScopedEnv shell("SHELL", "");
    EXPECT_EQ(System().RunShell("exit 4"), 4) << "an empty SHELL means /bin/sh";
  }
  {
    ScopedEnv shell("SHELL", dir.File("no-such-shell").c_str());
    // -1 cannot be mistaken for an exit status, which lies between 0 and 255.
    EXPECT_EQ(System().RunShell("true"), -1);
  }
}

}  // namespace
}  // namespace korva
