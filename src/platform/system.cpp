#include "platform/system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace korva {

namespace {

constexpr std::int64_t kMaxFigure = std::numeric_limits<std::int32_t>::max();

std::int32_t Capped(std::int64_t bytes) {
  if (bytes < 0) return 0;
  return static_cast<std::int32_t>(bytes > kMaxFigure ? kMaxFigure : bytes);
}

// A whole non-negative decimal number and nothing else; nullopt otherwise.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (end != text.data() + text.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) return kMaxFigure;
  if (ec != std::errc{}) return std::nullopt;
  return value > static_cast<std::uint64_t>(kMaxFigure) ? kMaxFigure
                                                        : static_cast<std::int64_t>(value);
}

// MemAvailable of /proc/meminfo in bytes; the free physical pages when it cannot be read.
std::int64_t AvailableMemory() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  std::int64_t kilobytes = 0;
  std::string unit;
  while (in >> key >> kilobytes) {
    std::getline(in, unit);
    if (key == "MemAvailable:") return kilobytes * 1024;
  }
  const long pages = ::sysconf(_SC_AVPHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages < 0 || pageSize < 0) return 0;
  return static_cast<std::int64_t>(pages) * pageSize;
}

// The whole of a small file under /proc; "" when it cannot be read.
std::string ProcText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return in ? text.str() : std::string();
}

// Field `n` (from 3) of a process's /proc/PID/stat; nothing when there is no such field.
std::optional<std::string> StatField(const std::string& stat, int n) {
  // The command's name (field 2), in parentheses, may hold spaces and parentheses itself:
  // the fields are counted from the last ')'.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  for (int i = 3; i <= n && fields >> field; ++i)
    if (i == n) return field;
  return std::nullopt;
}

// The start of the main thread's stack, from field 28 of /proc/self/stat; 0 if unknown.
std::uintptr_t StackStart() {
  const auto field = StatField(ProcText("/proc/self/stat"), 28);
  return field ? static_cast<std::uintptr_t>(std::strtoull(field->c_str(), nullptr, 10)) : 0;
}

// Ignores a signal for the life of the object, as the parent of a foreground child must:
// Ctrl+C typed in the shell is meant for the shell.
class IgnoredSignal {
 public:
  explicit IgnoredSignal(int signal) : signal_(signal) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(signal_, &ignore, &saved_);
  }
  ~IgnoredSignal() { ::sigaction(signal_, &saved_, nullptr); }
  IgnoredSignal(const IgnoredSignal&) = delete;
  IgnoredSignal& operator=(const IgnoredSignal&) = delete;

 private:
  int signal_;
  struct sigaction saved_ {};
};

}  // namespace

std::optional<std::string> System::GetEnv(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::chrono::system_clock::time_point System::Now() const {
  return std::chrono::system_clock::now();
}

std::int32_t System::FreeMemory() const {
  if (const auto set = GetEnv("KORVA_FREE_MEMORY"))
    if (const auto bytes = WholeNumber(*set)) return Capped(*bytes);
  return Capped(AvailableMemory());
}

// The soft stack limit less the stack in use (the distance from the stack's start to a local
// of this call). Without a limit, or when the start is unknown, the figure is the limit or
// its cap.
std::int32_t System::FreeStack() const {
  rlimit limit{};
  if (::getrlimit(RLIMIT_STACK, &limit) != 0) return 0;
  const std::int64_t size = limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > kMaxFigure
                                ? kMaxFigure
                                : static_cast<std::int64_t>(limit.rlim_cur);
  volatile char here = 0;
  const auto local = reinterpret_cast<std::uintptr_t>(&here);
  const std::uintptr_t start = StackStart();
  if (start == 0 || start < local) return Capped(size);
  return Capped(size - static_cast<std::int64_t>(start - local));
}

int System::RunShell(const std::string& command) {
  std::string shell = GetEnv("SHELL").value_or("");
  if (shell.empty()) shell = "/bin/sh";
  // Everything the child needs is built before fork: only exec and _exit follow it there.
  std::vector<std::string> args{shell};
  if (!command.empty()) args.insert(args.end(), {"-c", command});
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The child reports a failed exec through this pipe; a successful exec closes it.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  IgnoredSignal interrupt(SIGINT);
  IgnoredSignal quit(SIGQUIT);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return -1;
  }
  if (child == 0) {
    ::signal(SIGINT, SIG_DFL);
    ::signal(SIGQUIT, SIG_DFL);
    ::execv(argv[0], argv.data());
    const int failure = errno;
    [[maybe_unused]] auto written = ::write(report[1], &failure, sizeof failure);
    ::_exit(127);
  }
  ::close(report[1]);
  int failure = 0;
  ssize_t got;
  do got = ::read(report[0], &failure, sizeof failure);
  while (got < 0 && errno == EINTR);
  ::close(report[0]);

  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return -1;
  if (got > 0) return -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

std::string System::CurrentDirectory() const {
  std::error_code ec;
  const auto dir = std::filesystem::current_path(ec);
  return ec ? std::string() : dir.string();
}

bool System::ChangeDirectory(const std::string& dir) {
  return ::chdir(dir.c_str()) == 0;
}

std::string System::ExecutablePath() const {
  std::error_code ec;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : path.string();
}

int System::ProcessId() const {
  return static_cast<int>(::getpid());
}

// A process of another user answers EPERM: it is running all the same.
bool System::ProcessRunning(int pid) const {
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

namespace {

// Seconds since the epoch at which the machine started: the "btime" line of /proc/stat.
std::optional<long long> BootTime() {
  std::istringstream lines(ProcText("/proc/stat"));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("btime ", 0) == 0) return std::atoll(line.c_str() + 6);
  return std::nullopt;
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> System::ProcessStarted(int pid) const {
  if (pid <= 0) return std::nullopt;
  // Field 22: the start time in clock ticks after the machine started.
  const auto ticks = StatField(ProcText("/proc/" + std::to_string(pid) + "/stat"), 22);
  const std::optional<long long> boot = BootTime();
  const long ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  if (!ticks || !boot || ticksPerSecond <= 0) return std::nullopt;
  return std::chrono::system_clock::time_point(std::chrono::seconds(*boot)) +
         std::chrono::milliseconds(std::atoll(ticks->c_str()) * 1000 / ticksPerSecond);
}

}  // namespace korva
