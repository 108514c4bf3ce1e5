// The print output: report files appended to, printer devices that fail or stop taking bytes,
// and commands that read the job, finish, fail, leave early or never end.
#include "platform/print_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/errors.h"
#include "support/fake_system.h"
#include "support/temp_dir.h"

namespace korva {
namespace {

using std::chrono::milliseconds;
using testing::TempDir;

// For the tests of the timeouts, and for those where waiting is no part of the test (a
// loaded machine may take its time to start a command).
constexpr PortTimeouts kShort{milliseconds(200), milliseconds(200)};
constexpr PortTimeouts kPatient{milliseconds(10000), milliseconds(10000)};

int WriteAll(PrintOutput& out, std::string_view bytes) {
  std::size_t written = 0;
  return out.Write(bytes, written);
}

TEST(PrintOutputTest, AReportFileIsCreatedThenAppendedTo) {
  TempDir dir;
  FileLayer files;
  const std::string path = dir.File("OUT.DOC");
  for (const char* text : {"first\r\n", "second\r\n"}) {
    PrintOutput out;
    ASSERT_EQ(out.OpenFile(files, path), 0);
    EXPECT_EQ(WriteAll(out, text), 0);
    EXPECT_EQ(out.Close(), 0);
    EXPECT_FALSE(out.isOpen());
  }
  EXPECT_EQ(dir.Read("OUT.DOC"), "first\r\nsecond\r\n");
  PrintOutput out;
  EXPECT_EQ(out.OpenFile(files, dir.File("NODIR/OUT.DOC")), err::kPathNotFound);
  EXPECT_FALSE(out.isOpen());
}

TEST(PrintOutputTest, AFailedFileWriteSaysHowFarItGot) {
  TempDir dir;
  FileLayer files;
  PrintOutput out;
  ASSERT_EQ(out.OpenFile(files, dir.File("OUT.DOC")), 0);
  files.FailNth(FileOp::ShortWrite, 1);
  files.FailNth(FileOp::Write, 2, ENOSPC);
  std::size_t written = 99;
  EXPECT_EQ(out.Write("abcdef", written), err::kDiskFull);
  EXPECT_EQ(written, 3u);
  EXPECT_EQ(out.Write("def", written), 0);
  EXPECT_EQ(out.Close(), 0);
  EXPECT_EQ(dir.Read("OUT.DOC"), "abcdef");
}

TEST(PrintOutputTest, EachPortFromItsVariableOrItsDevice) {
  testing::FakeSystem system;
  system.env["KORVA_LPT2"] = "/dev/usb/lp0";
  system.env["KORVA_LPT3"] = "";
  EXPECT_EQ(PrinterPortTarget(system, 1), "/dev/lp0");
  EXPECT_EQ(PrinterPortTarget(system, 2), "/dev/usb/lp0");
  EXPECT_EQ(PrinterPortTarget(system, 3), "/dev/lp2") << "an empty setting counts as none";
}

TEST(PrintOutputTest, APortThatIsNotThereOrHasNoReaderFailsAtOnce) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("PIPE").c_str(), 0600), 0);
  for (const std::string& target : {dir.File("NO-SUCH-DEVICE"), dir.File("PIPE")}) {
    SCOPED_TRACE(target);
    PrintOutput out;
    EXPECT_EQ(out.OpenPort(target, kShort), err::kDeviceUnavailable);
    EXPECT_FALSE(out.isOpen());
    EXPECT_FALSE(std::filesystem::exists(dir.File("NO-SUCH-DEVICE"))) << "never created";
  }
}

// A reader that takes nothing: the pipe fills, and the write gives up after its timeout.
TEST(PrintOutputTest, APrinterThatStopsTakingBytesTimesOut) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("PIPE").c_str(), 0600), 0);
  const int reader = ::open(dir.File("PIPE").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  PrintOutput out;
  ASSERT_EQ(out.OpenPort(dir.File("PIPE"), kShort), 0);
  const auto start = std::chrono::steady_clock::now();
  std::size_t written = 0;
  EXPECT_EQ(out.Write(std::string(1 << 20, 'x'), written), err::kDeviceTimeout);
  EXPECT_GT(written, 0u);
  EXPECT_LT(written, 1u << 20);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(out.Close(), 0);
  ::close(reader);
}

TEST(PrintOutputTest, ACommandGetsTheWholeJobInOrder) {
  TempDir dir;
  PrintOutput out;
  ASSERT_EQ(out.OpenPort("|cat > '" + dir.File("JOB") + "'", kPatient), 0);
  const std::string big(200000, 'r');  // more than a pipe holds
  EXPECT_EQ(WriteAll(out, "\x1b\x78\x01\x0f"), 0);
  EXPECT_EQ(WriteAll(out, big), 0);
  EXPECT_EQ(out.Close(), 0);
  EXPECT_EQ(dir.Read("JOB"), "\x1b\x78\x01\x0f" + big);
}

// Writing into a command that has gone would raise SIGPIPE and end this test program.
TEST(PrintOutputTest, ACommandThatLeavesEarlyIsAFailureNotASignal) {
  PrintOutput out;
  ASSERT_EQ(out.OpenPort("|exit 3", kPatient), 0);
  EXPECT_EQ(WriteAll(out, std::string(1 << 20, 'x')), err::kDeviceFault);
  EXPECT_EQ(out.Close(), err::kDeviceFault) << "its status tells it failed";
}

TEST(PrintOutputTest, ACommandThatDoesNotFinishIsWaitedForThenStopped) {
  PrintOutput out;
  ASSERT_EQ(out.OpenPort("|sleep 30", kShort), 0);
  EXPECT_EQ(WriteAll(out, "x"), 0);
  EXPECT_EQ(out.Close(), err::kDeviceTimeout);
  EXPECT_EQ(out.Close(), err::kDeviceTimeout) << "waited for once more";
  const auto start = std::chrono::steady_clock::now();
  out.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(out.Close(), 0) << "nothing left to close";
}

}  // namespace
}  // namespace korva
