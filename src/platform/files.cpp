// The file layer's reading and looking up; saving is in file_save.cpp. Every system call goes
// through FileSteps, so that an injected failure takes the same path as a real one.
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/errors.h"
#include "core/numtext.h"
#include "core/wildcard.h"
#include "platform/error_map.h"
#include "platform/file_steps.h"

namespace korva {

namespace {

// Names beginning with a dot are hidden unless the pattern asks for them.
bool PatternMatches(std::string_view pattern, std::string_view name) {
  if (name.starts_with('.') && !pattern.starts_with('.')) return false;
  return MatchesPattern(pattern, name, LetterCase::Counts);
}

bool IsDotOrDotDot(std::string_view name) {
  return name == "." || name == "..";
}

// The kind of a directory entry, looked up only when the directory does not say.
int KindOf(FileSteps& steps, const std::string& dir, const dirent& entry, DirEntry& out) {
  if (entry.d_type == DT_REG || entry.d_type == DT_DIR) {
    out.isFile = entry.d_type == DT_REG;
    out.isDirectory = entry.d_type == DT_DIR;
    return 0;
  }
  struct stat st {};
  const int e = steps.Stat(JoinPath(dir, entry.d_name), st);
  if (e == ENOENT || e == ELOOP) return 0;  // a dangling link is neither
  if (e) return e;
  out.isFile = S_ISREG(st.st_mode);
  out.isDirectory = S_ISDIR(st.st_mode);
  return 0;
}

}  // namespace

void FileLayer::FailNth(FileOp op, int nth, int errnoValue) {
  if (nth >= 1) faults_.push_back({op, nth, errnoValue == 0 ? EIO : errnoValue});
}

void FileLayer::ClearFaults() {
  faults_.clear();
}

void FileLayer::ResetCounts() {
  std::fill(std::begin(calls_), std::end(calls_), 0);
}

int FileLayer::Injected(FileOp op) {
  ++calls_[static_cast<std::size_t>(op)];
  int result = 0;
  for (auto& f : faults_) {
    if (f.op == op && --f.remaining == 0 && result == 0) result = f.errnoValue;
  }
  std::erase_if(faults_, [](const Fault& f) { return f.remaining <= 0; });
  return result;
}

int FileLayer::ReadWhole(const std::string& path, std::string& content) {
  content.clear();
  FileSteps steps(*this);
  Fd fd;
  // Non-blocking, so that opening a pipe by mistake cannot hang; only regular files are read.
  int e = steps.Open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0, fd);
  struct stat st {};
  if (!e) e = steps.FStat(fd.get(), st);
  if (!e) {
    if (S_ISDIR(st.st_mode))
      e = EISDIR;
    else if (!S_ISREG(st.st_mode))
      e = EINVAL;
    else if (static_cast<std::size_t>(st.st_size) > maxReadBytes_)
      e = ENOMEM;
  }
  char buffer[65536];
  while (!e) {
    std::size_t got = 0;
    e = steps.Read(fd.get(), buffer, sizeof buffer, got);
    if (e == EINTR) {
      e = 0;
      continue;
    }
    if (e || got == 0) break;
    if (content.size() + got > maxReadBytes_) e = ENOMEM;  // it grew while being read
    if (!e) content.append(buffer, got);
  }
  if (e) {
    content.clear();
    return ErrorNumberForPath(e, path);
  }
  return 0;
}

int FileLayer::ReadFirstLine(const std::string& path, std::size_t maxBytes, std::string& line) {
  line.clear();
  FileSteps steps(*this);
  Fd fd;
  struct stat st {};
  int e = steps.Stat(path, st);
  // A FIFO's opening waits for its writer; anything else opens without waiting, so that a
  // device cannot hang it.
  const int wait = !e && S_ISFIFO(st.st_mode) ? 0 : O_NONBLOCK;
  if (!e) e = steps.Open(path, O_RDONLY | O_CLOEXEC | wait, 0, fd);
  if (!e) e = steps.FStat(fd.get(), st);
  if (!e && S_ISDIR(st.st_mode)) e = EISDIR;
  if (!e && !S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) e = EINVAL;
  std::string content;
  char buffer[512];
  while (!e && content.size() < maxBytes && content.find_first_of("\r\n") == std::string::npos) {
    std::size_t got = 0;
    e = steps.Read(fd.get(), buffer, std::min(sizeof buffer, maxBytes - content.size()), got);
    if (e == EINTR) {
      e = 0;
      continue;
    }
    if (e || got == 0) break;
    content.append(buffer, got);
  }
  if (e) return ErrorNumberForPath(e, path);
  line = content.substr(0, content.find_first_of("\r\n"));
  return 0;
}

int FileLayer::FindMatching(const std::string& pattern, std::vector<std::string>& names) {
  names.clear();
  const std::string part = LastPart(pattern);
  if (part.empty()) return 0;
  FileSteps steps(*this);
  if (!HasWildcard(part)) {
    struct stat st {};
    const int e = steps.Stat(pattern, st);
    if (e == 0) {
      if (S_ISREG(st.st_mode)) names.push_back(part);
      return 0;
    }
    // A name that is not there matches nothing; a directory that is not there is a bad path.
    const int number = ErrorNumberForPath(e, pattern);
    return number == err::kFileNotFound ? 0 : number;
  }
  std::vector<DirEntry> entries;
  const int e = ListDirectory(DirectoryOf(pattern), entries);
  if (e) return e == err::kFileNotFound ? err::kPathNotFound : e;
  for (const auto& entry : entries)
    if (entry.isFile && PatternMatches(part, entry.name)) names.push_back(entry.name);
  return 0;
}

int FileLayer::FindNoCase(const std::string& dir, std::string_view name, std::string& found) {
  found.clear();
  std::vector<DirEntry> entries;
  const int e = ListDirectory(dir.empty() ? "." : dir, entries);
  if (e == err::kFileNotFound || e == err::kPathNotFound) return 0;
  if (e) return e;
  for (const auto& entry : entries) {
    if (!entry.isFile || !EqualNoCase(entry.name, name)) continue;
    // The exact spelling wins; otherwise the first in byte order (the entries are sorted).
    if (entry.name == name) {
      found = entry.name;
      break;
    }
    if (found.empty()) found = entry.name;
  }
  return 0;
}

int FileLayer::ListDirectory(const std::string& dir, std::vector<DirEntry>& entries) {
  entries.clear();
  FileSteps steps(*this);
  DirHandle handle;
  int e = steps.OpenDir(dir, handle);
  while (!e) {
    const dirent* entry = steps.NextEntry(handle, e);
    if (entry == nullptr) break;
    if (IsDotOrDotDot(entry->d_name)) continue;
    DirEntry out{entry->d_name};
    e = KindOf(steps, dir, *entry, out);
    if (!e) entries.push_back(std::move(out));
  }
  if (e) {
    entries.clear();
    return ErrorNumberForPath(e, JoinPath(dir, ""));
  }
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return 0;
}

int FileLayer::MakeDirectories(const std::string& dir) {
  FileSteps steps(*this);
  struct stat st {};
  int e = steps.Stat(dir, st);
  if (e == 0) return S_ISDIR(st.st_mode) ? 0 : ErrorNumberForPath(ENOTDIR, dir);
  if (e != ENOENT) return ErrorNumberForPath(e, dir);
  const std::string parent = DirectoryOf(dir);
  if (parent != dir && parent != "." && parent != "/")
    if (const int up = MakeDirectories(parent)) return up;
  e = steps.MakeDir(dir, 0777);
  return e == 0 || e == EEXIST ? 0 : ErrorNumberForPath(e, dir);
}

int FileLayer::MakePrivateDirectory(const std::string& dir) {
  FileSteps steps(*this);
  int e = steps.MakeDir(dir, 0700);
  if (e == 0) return 0;
  if (e != EEXIST) return ErrorNumberForPath(e, dir);
  // One made earlier, or by hand, keeps what it holds to its owner from now on.
  Fd fd;
  e = steps.Open(dir, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0, fd);
  struct stat st {};
  if (!e) e = steps.FStat(fd.get(), st);
  if (!e && (st.st_mode & 07777) != 0700) e = steps.Chmod(fd.get(), 0700);
  return e ? ErrorNumberForPath(e, dir) : 0;
}

int FileLayer::ModificationTime(const std::string& path,
                                std::chrono::system_clock::time_point& when) {
  FileSteps steps(*this);
  struct stat st {};
  const int e = steps.Stat(path, st);
  if (e) return ErrorNumberForPath(e, path);
  const auto since =
      std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
  when = std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(since));
  return 0;
}

int FileLayer::Rename(const std::string& from, const std::string& to) {
  FileSteps steps(*this);
  const int e = steps.Rename(from, to);
  if (e == ENOENT && ::access(from.c_str(), F_OK) == 0) return err::kPathNotFound;  // of `to`
  return e ? ErrorNumberForPath(e, e == ENOENT ? from : to) : 0;
}

int FileLayer::CaptureWritten(const std::function<int(const std::string& path)>& write,
                              std::string& content) {
  content.clear();
  FileSteps steps(*this);
  Fd fd;
  if (const int e = steps.CreateInMemory(fd)) return ErrorNumberFromErrno(e);
  // The descriptor's name in /proc opens the same file again, as any other file name would.
  const std::string path = "/proc/self/fd/" + std::to_string(fd.get());
  if (const int e = write(path)) return e;
  return ReadWhole(path, content);
}

int FileLayer::Remove(const std::string& path) {
  FileSteps steps(*this);
  const int e = steps.Remove(path);
  return e ? ErrorNumberForPath(e, path) : 0;
}

int FileLayer::MakeDirectory(const std::string& dir) {
  FileSteps steps(*this);
  const int e = steps.MakeDir(dir, 0777);
  return e ? ErrorNumberForPath(e, dir) : 0;
}

int FileLayer::RemoveDirectory(const std::string& dir) {
  FileSteps steps(*this);
  const int e = steps.RemoveDir(dir);
  return e ? ErrorNumberForPath(e, dir) : 0;
}

int FileLayer::Exists(const std::string& path) {
  FileSteps steps(*this);
  struct stat st {};
  const int e = steps.Stat(path, st, false);
  return e == 0 ? 0 : ErrorNumberForPath(e, path);
}

int FileLayer::CanCreateIn(const std::string& dir) {
  FileSteps steps(*this);
  Fd fd;
  // An unnamed file needs no removing; where the file system has none, a named one does.
  int e = steps.Open(dir, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600, fd);
  if (e == EOPNOTSUPP || e == EISDIR || e == EINVAL) {
    std::string probe = JoinPath(dir, ".korva-probe-XXXXXX");
    e = steps.CreateNamed(probe, fd);
    if (!e) ::unlink(probe.c_str());
  }
  return e ? ErrorNumberForPath(e, JoinPath(dir, "")) : 0;
}

}  // namespace korva
