// The atomic save of the file layer.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>

#include "platform/error_map.h"
#include "platform/file_steps.h"
#include "platform/files.h"

namespace korva {

namespace {

constexpr std::string_view kTempMark = ".korva-tmp-";
constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSuffixChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Keeps ".NAME.korva-tmp-XXXXXX" within the file systems' 255 bytes a name.
constexpr std::size_t kMaxNamePart = 200;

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

// ".NAME.korva-tmp-": says whose the temporary file is and which file it is for.
std::string TempPrefix(const std::string& name) {
  return "." + name.substr(0, kMaxNamePart) + std::string(kTempMark);
}

std::string RandomSuffix() {
  unsigned char bytes[kSuffixLength] = {};
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
    // Without the random source the process id still tells saves of two programs apart.
    const auto pid = static_cast<unsigned>(::getpid());
    for (std::size_t i = 0; i < kSuffixLength; ++i) bytes[i] = static_cast<unsigned char>(pid >> i);
  }
  std::string suffix;
  for (const unsigned char b : bytes) suffix += kSuffixChars[b % kSuffixChars.size()];
  return suffix;
}

bool IsLeftover(std::string_view candidate, std::string_view prefix) {
  if (!candidate.starts_with(prefix) || candidate.size() != prefix.size() + kSuffixLength)
    return false;
  return candidate.substr(prefix.size()).find_first_not_of(kSuffixChars) == std::string_view::npos;
}

// A save holds a lock on its new file from before the file has a name until it is renamed
// into place, so that another save's clean-up can tell a file in use from one that a killed
// save left: the lock goes with the process. A lock refused (a file system without them)
// leaves the save as it was, for a save's success does not depend on it.
void HoldWhileSaving(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

// Whether `fd` and the entry `name` of the directory `dirFd` are still one file.
bool StillNamed(int dirFd, const char* name, int fd) {
  struct stat named {};
  struct stat held {};
  return ::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &held) == 0 &&
         named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// Removes one leftover unless a save still holds it; the name is looked at again under the
// lock, since the save that held it may have renamed it into place meanwhile.
void RemoveIfLeftOver(int dirFd, const char* name) {
  Fd fd(::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) fd.reset(::openat(dirFd, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0 || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return;
  if (StillNamed(dirFd, name, fd.get())) ::unlinkat(dirFd, name, 0);
}

// Removes what a save of `name` killed between naming its new file and the rename left
// behind, and never the new file of a save under way. Cleaning up is no part of the save's
// success, so it uses the plain calls.
void RemoveLeftovers(const std::string& dir, const std::string& name) {
  DirHandle handle(::opendir(dir.c_str()));
  if (handle.get() == nullptr) return;
  const std::string prefix = TempPrefix(name);
  while (const dirent* entry = ::readdir(handle.get()))
    if (IsLeftover(entry->d_name, prefix)) RemoveIfLeftOver(dirfd(handle.get()), entry->d_name);
}

// A file system that cannot flush directories still has the new content, so this is no
// error of the save.
void SyncDirectory(const std::string& dir) {
  Fd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dirFd.get() >= 0) ::fsync(dirFd.get());
}

bool NoUnnamedFiles(int e) {
  return e == EOPNOTSUPP || e == EISDIR || e == EINVAL;
}

// Writes the new content into a file descriptor; returns 0 or an errno.
using ContentWriter = std::function<int(FileSteps& steps, int fd)>;

// What the new file keeps of the old one: its permission bits, and its owner and group as far
// as this process may give them (root keeps both, a user keeps a group of theirs).
struct Keep {
  mode_t mode = 0;
  bool owned = false;  // an old file was there
  uid_t owner = 0;
  gid_t group = 0;
};

// Gives the new file what it keeps: owner and group first, as a change of owner clears the
// set-id bits that the permissions then put back. Owner and group are kept where the
// system allows; that is no condition of the save.
int KeepAttributes(FileSteps& steps, int fd, const Keep& keep) {
  if (keep.owned && ::fchown(fd, keep.owner, keep.group) != 0) [[maybe_unused]]
    const int ignored = ::fchown(fd, static_cast<uid_t>(-1), keep.group);
  return steps.Chmod(fd, keep.mode);
}

// Writes, flushes and names an unnamed file, then renames it over `target`. `unsupported`
// tells that the file system (or a missing /proc) gives no unnamed files.
int SaveThroughUnnamedFile(FileSteps& steps, const std::string& target, const ContentWriter& write,
                           const Keep& keep, bool& unsupported) {
  const std::string dir = DirectoryOf(target);
  Fd fd;
  int e = steps.Open(dir, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600, fd);
  if (NoUnnamedFiles(e)) {
    unsupported = true;
    return e;
  }
  if (!e) HoldWhileSaving(fd.get());
  if (!e) e = write(steps, fd.get());
  if (!e) e = KeepAttributes(steps, fd.get(), keep);
  if (!e) e = steps.Sync(fd.get());
  if (e) return e;  // the unnamed file vanishes with its descriptor
  std::string temp;
  for (int attempt = 0; attempt < 8; ++attempt) {
    temp = JoinPath(dir, TempPrefix(LastPart(target)) + RandomSuffix());
    e = steps.LinkUnnamed(fd.get(), temp);
    if (e != EEXIST) break;
  }
  if (e == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
    unsupported = true;
    return e;
  }
  if (e) return e;
  // Nothing between the naming and the rename, so that a kill finds the name there as
  // rarely as can be.
  e = steps.Rename(temp, target);
  if (e) {
    ::unlink(temp.c_str());
    return e;
  }
  steps.Close(fd);  // the content is flushed and in place: a close can change nothing now
  return 0;
}

// Creates the named new file and takes its lock. Another save's clean-up may have taken the
// file in the moment between the two: then it is made again under a new name.
int CreateHeldFile(FileSteps& steps, const std::string& target, std::string& temp, Fd& fd) {
  const std::string dir = DirectoryOf(target);
  int e = 0;
  for (int attempt = 0; attempt < 8; ++attempt) {
    temp = JoinPath(dir, TempPrefix(LastPart(target)) + "XXXXXX");
    if ((e = steps.CreateNamed(temp, fd))) return e;
    HoldWhileSaving(fd.get());
    if (StillNamed(AT_FDCWD, temp.c_str(), fd.get())) return 0;
    fd.reset(-1);
  }
  return ENOENT;
}

int SaveThroughNamedFile(FileSteps& steps, const std::string& target, const ContentWriter& write,
                         const Keep& keep) {
  std::string temp;
  Fd fd;
  int e = CreateHeldFile(steps, target, temp, fd);
  if (e) return e;
  // A second descriptor keeps the lock from the close, which may still report a failed
  // write, until the file is in place.
  const Fd lock(::dup(fd.get()));
  e = write(steps, fd.get());
  if (!e) e = KeepAttributes(steps, fd.get(), keep);
  if (!e) e = steps.Sync(fd.get());
  const int closed = steps.Close(fd);
  if (!e) e = closed;
  if (!e) e = steps.Rename(temp, target);
  if (e) ::unlink(temp.c_str());
  return e;
}

// Who may read and write the new file: as the old one allowed, or its owner alone.
enum class NewFileAccess { kAsBefore, kOwnerOnly };

// The file a save of `path` replaces (a link followed) and what the new one keeps of it;
// returns 0 or the program's error number.
int ResolveTarget(FileSteps& steps, const std::string& path, NewFileAccess access,
                  std::string& target, Keep& keep) {
  // A link is followed, so that the file it names is replaced and the link stays.
  target = path;
  struct stat st {};
  int e = steps.Stat(path, st, false);
  if (e == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target = real;
      std::free(real);
    }
  } else if (e != 0 && e != ENOENT) {
    return ErrorNumberForPath(e, path);
  }
  e = steps.Stat(target, st);
  if (e == 0) {
    if (S_ISDIR(st.st_mode)) return ErrorNumberForPath(EISDIR, path);
    // A device or a pipe is no file to replace: a rename would put a file in its place.
    if (!S_ISREG(st.st_mode)) return ErrorNumberForPath(EINVAL, path);
    // The rename needs only the directory's permission: without this a write-protected
    // file, or another user's, would be replaced where writing it in place is refused.
    if ((e = steps.CanWrite(target))) return ErrorNumberForPath(e, path);
    keep = Keep{static_cast<mode_t>(st.st_mode & 07777), true, st.st_uid, st.st_gid};
  } else if (e == ENOENT) {
    keep.mode = NewFileMode();
  } else {
    return ErrorNumberForPath(e, path);
  }
  if (access == NewFileAccess::kOwnerOnly) keep.mode = 0600;
  if (LastPart(target).empty()) return ErrorNumberForPath(EISDIR, path);
  return 0;
}

// Replaces `path` atomically with what `write` puts into the new file.
int SaveAtomic(FileSteps& steps, const std::string& path, const ContentWriter& write,
               NewFileAccess access = NewFileAccess::kAsBefore) {
  std::string target;
  Keep keep;
  if (const int e = ResolveTarget(steps, path, access, target, keep)) return e;
  int e = 0;
  const std::string dir = DirectoryOf(target);
  RemoveLeftovers(dir, LastPart(target));
  bool unsupported = false;
  if (steps.unnamedFiles()) {
    e = SaveThroughUnnamedFile(steps, target, write, keep, unsupported);
    if (unsupported) steps.unnamedFiles() = false;
  }
  if (!steps.unnamedFiles()) e = SaveThroughNamedFile(steps, target, write, keep);
  if (e) return ErrorNumberForPath(e, path);
  SyncDirectory(dir);
  return 0;
}

}  // namespace

int FileLayer::WriteAtomic(const std::string& path, std::string_view content) {
  FileSteps steps(*this);
  return SaveAtomic(steps, path,
                    [content](FileSteps& s, int fd) { return s.WriteAll(fd, content); });
}

int FileLayer::WriteAtomicPrivate(const std::string& path, std::string_view content) {
  FileSteps steps(*this);
  return SaveAtomic(
      steps, path, [content](FileSteps& s, int fd) { return s.WriteAll(fd, content); },
      NewFileAccess::kOwnerOnly);
}

int FileLayer::WriteAtomicAll(const std::vector<NewFile>& files) {
  FileSteps steps(*this);
  struct Pending {
    std::string path, target, temp;
    Fd fd;
  };
  std::deque<Pending> pending;  // in place: a descriptor does not move
  int first = 0;
  const auto failed = [&first](int e) {
    if (!first) first = e;
  };
  // Named new files, all of them there at once before any is renamed.
  for (const NewFile& file : files) {
    Pending& p = pending.emplace_back();
    p.path = file.path;
    Keep keep;
    if (const int e = ResolveTarget(steps, file.path, NewFileAccess::kAsBefore, p.target, keep)) {
      pending.pop_back();
      failed(e);
      continue;
    }
    RemoveLeftovers(DirectoryOf(p.target), LastPart(p.target));
    int e = CreateHeldFile(steps, p.target, p.temp, p.fd);
    if (e) {
      pending.pop_back();
      failed(ErrorNumberForPath(e, file.path));
      continue;
    }
    e = steps.WriteAll(p.fd.get(), file.content);
    if (!e) e = KeepAttributes(steps, p.fd.get(), keep);
    if (e) {
      ::unlink(p.temp.c_str());
      pending.pop_back();
      failed(ErrorNumberForPath(e, file.path));
    }
  }
  if (pending.empty()) return first;
  // One flush of the file system for every new file, before any takes its place.
  if (const int e = steps.SyncFileSystem(pending.front().fd.get())) {
    for (const Pending& p : pending) ::unlink(p.temp.c_str());
    failed(ErrorNumberForPath(e, pending.front().path));
    return first;
  }
  std::vector<std::string> dirs;
  for (Pending& p : pending) {
    // The lock is held until the rename, through a second descriptor, as a single save does.
    const Fd lock(::dup(p.fd.get()));
    int e = steps.Close(p.fd);
    if (!e) e = steps.Rename(p.temp, p.target);
    if (e) {
      ::unlink(p.temp.c_str());
      failed(ErrorNumberForPath(e, p.path));
      continue;
    }
    const std::string dir = DirectoryOf(p.target);
    if (std::find(dirs.begin(), dirs.end(), dir) == dirs.end()) dirs.push_back(dir);
  }
  for (const std::string& dir : dirs) SyncDirectory(dir);
  return first;
}

int FileLayer::CopyFile(const std::string& from, const std::string& to) {
  FileSteps steps(*this);
  Fd source;
  int e = steps.Open(from, O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0, source);
  struct stat st {};
  if (!e) e = steps.FStat(source.get(), st);
  if (!e && !S_ISREG(st.st_mode)) e = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  if (e) return ErrorNumberForPath(e, from);
  int readError = 0;
  const int saved = SaveAtomic(steps, to, [&](FileSteps& s, int fd) {
    char block[kCopyBlockBytes];
    for (;;) {
      std::size_t got = 0;
      const int r = s.Read(source.get(), block, sizeof block, got);
      if (r == EINTR) continue;
      if (r) return readError = r;
      if (got == 0) return 0;
      if (const int w = s.WriteAll(fd, std::string_view(block, got))) return w;
    }
  });
  // A failed read is the source's fault, and is reported under its name.
  return readError ? ErrorNumberForPath(readError, from) : saved;
}

}  // namespace korva
