// The file layer. Each public operation counts as calls of the kinds below, so that tests can
// fail any step with FailNth:
//   ReadWhole    one Open (opening the file), then one Read (reading its content);
//   WriteAtomic  one Open (creating the temporary file), one Write (writing the content),
//                one Rename (putting it in place of the old file);
//   FindMatching one Open (looking the name up, or opening the directory of a pattern).
// An injected failure takes the same path as a real one, including the removal of the
// temporary file of a failed save.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/error_map.h"

namespace korva {

namespace {

// No file of the program comes near this; it keeps a stray device or huge file from
// filling memory.
constexpr off_t kMaxReadBytes = 64 * 1024 * 1024;

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { Close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Returns 0 or the errno of close.
  int Close() {
    if (fd_ < 0) return 0;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string LastPart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permissions a newly created file gets: 0666 less the process's umask. Read from
// /proc where possible, since umask() can only be read by changing it.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Umask:", 0) == 0)
      return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes everything, through short writes and interrupted calls.
int WriteAll(int fd, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

int ReadAll(int fd, std::string& content) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    if (content.size() + static_cast<std::size_t>(n) > static_cast<std::size_t>(kMaxReadBytes))
      return ENOMEM;
    content.append(buffer, static_cast<std::size_t>(n));
  }
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

// * any run of characters, ? any one character; letter case counts.
bool GlobMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p, ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

// As DOS has it, "NAME.*" also matches "NAME" without an extension (so "*.*" matches every
// file). Names beginning with a dot are hidden unless the pattern asks for them.
bool PatternMatches(std::string_view pattern, std::string_view name) {
  if (name.starts_with('.') && !pattern.starts_with('.')) return false;
  if (GlobMatch(pattern, name)) return true;
  return pattern.ends_with(".*") && name.find('.') == std::string_view::npos &&
         GlobMatch(pattern.substr(0, pattern.size() - 2), name);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

void FileLayer::FailNth(FileOp op, int nth, int errnoValue) {
  if (nth >= 1) faults_.push_back({op, nth, errnoValue});
}

void FileLayer::ClearFaults() {
  faults_.clear();
}

int FileLayer::Injected(FileOp op) {
  int result = 0;
  for (auto& f : faults_) {
    if (f.op == op && --f.remaining == 0 && result == 0) result = f.errnoValue;
  }
  std::erase_if(faults_, [](const Fault& f) { return f.remaining <= 0; });
  return result;
}

int FileLayer::ReadWhole(const std::string& path, std::string& content) {
  content.clear();
  int e = Injected(FileOp::Open);
  // Non-blocking, so that opening a pipe by mistake cannot hang; only regular files are read.
  Fd fd(e ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!e && fd.get() < 0) e = errno;
  if (!e) {
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
      e = errno;
    else if (S_ISDIR(st.st_mode))
      e = EISDIR;
    else if (!S_ISREG(st.st_mode))
      e = EINVAL;
    else if (st.st_size > kMaxReadBytes)
      e = ENOMEM;
  }
  if (e) return ErrorNumberForPath(e, path);
  e = Injected(FileOp::Read);
  if (!e) e = ReadAll(fd.get(), content);
  if (e) {
    content.clear();
    return ErrorNumberForPath(e, path);
  }
  return 0;
}

int FileLayer::WriteAtomic(const std::string& path, std::string_view content) {
  // A link is followed, so that the file it names is replaced and the link stays.
  std::string target = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  }
  mode_t mode = 0;
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return ErrorNumberForPath(EISDIR, path);
    // The rename needs only the directory's permission: without this a write-protected
    // file, or another user's, would be replaced where writing it in place is refused.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      return ErrorNumberForPath(errno, path);
    mode = st.st_mode & 07777;
  } else {
    mode = NewFileMode();
  }
  if (LastPart(target).empty()) return ErrorNumberForPath(EISDIR, path);

  const std::string dir = DirectoryOf(target);
  std::string temp = (dir == "/" ? "" : dir) + "/.korva-XXXXXX";
  int e = Injected(FileOp::Open);
  Fd fd(e ? -1 : ::mkostemp(temp.data(), O_CLOEXEC));
  if (!e && fd.get() < 0) e = errno;
  if (e) return ErrorNumberForPath(e, path);

  e = Injected(FileOp::Write);
  if (!e) e = WriteAll(fd.get(), content);
  if (!e && ::fchmod(fd.get(), mode) != 0) e = errno;
  if (!e && ::fsync(fd.get()) != 0) e = errno;
  const int closeError = fd.Close();
  if (!e) e = closeError;
  if (!e) e = Injected(FileOp::Rename);
  if (!e && ::rename(temp.c_str(), target.c_str()) != 0) e = errno;
  if (e) {
    ::unlink(temp.c_str());
    return ErrorNumberForPath(e, path);
  }
  // The new name is in place; flushing the directory makes it last through a power cut. A
  // file system that cannot flush directories still has the new content, so this is not an
  // error of the save.
  Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() >= 0) ::fsync(dirFd.get());
  return 0;
}

int FileLayer::FindMatching(const std::string& pattern, std::vector<std::string>& names) {
  names.clear();
  if (const int e = Injected(FileOp::Open)) return ErrorNumberForPath(e, pattern);
  const std::string part = LastPart(pattern);
  if (part.empty()) return 0;
  if (!HasWildcard(part)) {
    struct stat st {};
    if (::stat(pattern.c_str(), &st) == 0) {
      if (S_ISREG(st.st_mode)) names.push_back(part);
      return 0;
    }
    const int e = errno;
    return e == ENOENT || e == ENOTDIR ? 0 : ErrorNumberForPath(e, pattern);
  }

  const std::string dir = DirectoryOf(pattern);
  DIR* d = ::opendir(dir.c_str());
  if (!d) {
    const int e = errno;
    return e == ENOENT || e == ENOTDIR ? 0 : ErrorNumberForPath(e, pattern);
  }
  int e = 0;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(d);
    if (!entry) {
      e = errno;
      break;
    }
    const std::string name = entry->d_name;
    if (PatternMatches(part, name) && IsRegularFile(dir + "/" + name)) names.push_back(name);
  }
  ::closedir(d);
  if (e) {
    names.clear();
    return ErrorNumberForPath(e, pattern);
  }
  std::sort(names.begin(), names.end());
  return 0;
}

std::string FileLayer::FindNoCase(const std::string& dir, std::string_view name) {
  const std::string where = dir.empty() ? "." : dir;
  DIR* d = ::opendir(where.c_str());
  if (!d) return "";
  std::string found;
  while (const dirent* entry = ::readdir(d)) {
    const std::string_view candidate = entry->d_name;
    if (!EqualNoCase(candidate, name) || !IsRegularFile(where + "/" + std::string(candidate)))
      continue;
    // The exact spelling wins; otherwise the first in byte order, whatever the directory order.
    if (candidate == name) {
      found = candidate;
      break;
    }
    if (found.empty() || candidate < found) found = candidate;
  }
  ::closedir(d);
  return found;
}

}  // namespace korva
