/*
 * Wraps system calls so that a failure comes back as an errno value instead of through the global.
 * Before its call a wrapper asks the layer's Injected, which counts the step and may supply an
 * error to return in its place. Open files and directory streams travel in Fd and DirHandle, which
 * own them and close them on destruction or reset. The path helpers at the end work on text alone
 * and never look at the disk.
 */
#include "platform/file_steps.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace korva {

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

// The new number must not be the one already held, since that one is closed before the new one is
// stored.
void Fd::reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

// Leaves -1 behind, so the destructor closes nothing and the caller owns the descriptor.
int Fd::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

DirHandle::~DirHandle() {
  if (dir_ != nullptr) ::closedir(dir_);
}

void DirHandle::reset(DIR* dir) {
  if (dir_ != nullptr) ::closedir(dir_);
  dir_ = dir;
}

int FileSteps::Open(const std::string& path, int flags, mode_t mode, Fd& fd) {
  if (const int e = layer_.Injected(FileOp::Open)) return e;
  fd.reset(::open(path.c_str(), flags, mode));
  return fd.get() < 0 ? errno : 0;
}

int FileSteps::CreateNamed(std::string& pattern, Fd& fd) {
  if (const int e = layer_.Injected(FileOp::Open)) return e;
  // The chosen characters are written into `pattern` itself, so afterwards the caller's string is
  // the file's real name, ready for a rename or unlink.
  fd.reset(::mkostemp(pattern.data(), O_CLOEXEC));
  return fd.get() < 0 ? errno : 0;
}

int FileSteps::CreateInMemory(Fd& fd) {
  if (const int e = layer_.Injected(FileOp::Open)) return e;
  fd.reset(::memfd_create("korva-capture", MFD_CLOEXEC));
  return fd.get() < 0 ? errno : 0;
}

int FileSteps::Stat(const std::string& path, struct stat& st, bool followLinks) {
  if (const int e = layer_.Injected(FileOp::Stat)) return e;
  const int rc = followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  return rc == 0 ? 0 : errno;
}

int FileSteps::FStat(int fd, struct stat& st) {
  if (const int e = layer_.Injected(FileOp::Stat)) return e;
  return ::fstat(fd, &st) == 0 ? 0 : errno;
}

int FileSteps::CanWrite(const std::string& path) {
  if (const int e = layer_.Injected(FileOp::Stat)) return e;
  // AT_EACCESS checks with the effective user and group, as an open for writing would; the default
  // is the real ones.
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

int FileSteps::Read(int fd, char* buffer, std::size_t size, std::size_t& got) {
  got = 0;
  // Comes before the Read step is counted, so an interrupted attempt uses up no Read; callers loop
  // on EINTR.
  if (layer_.Injected(FileOp::Interrupt) != 0) return EINTR;
  if (const int e = layer_.Injected(FileOp::Read)) return e;
  const ssize_t n = ::read(fd, buffer, size);
  if (n < 0) return errno;
  got = static_cast<std::size_t>(n);
  return 0;
}

int FileSteps::WriteAll(int fd, std::string_view bytes, std::size_t* written) {
  if (written != nullptr) *written = 0;
  while (!bytes.empty()) {
    if (layer_.Injected(FileOp::Interrupt) != 0) continue;  // as a signal would: try again
    std::size_t size = bytes.size();
    // Rounding up keeps the size above zero, so the loop still advances: 5 bytes become 3, and 1
    // stays 1.
    if (layer_.Injected(FileOp::ShortWrite) != 0) size = (size + 1) / 2;
    if (const int e = layer_.Injected(FileOp::Write)) return e;
    const ssize_t n = ::write(fd, bytes.data(), size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // The kernel may take less than asked: if 4 of 10 bytes go out, the next round offers the
    // remaining 6. After an error `written` still holds the bytes that went out before it.
    bytes.remove_prefix(static_cast<std::size_t>(n));
    if (written != nullptr) *written += static_cast<std::size_t>(n);
  }
  return 0;
}

int FileSteps::Chmod(int fd, mode_t mode) {
  if (const int e = layer_.Injected(FileOp::Chmod)) return e;
  return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

int FileSteps::Sync(int fd) {
  if (const int e = layer_.Injected(FileOp::Sync)) return e;
  return ::fsync(fd) == 0 ? 0 : errno;
}

int FileSteps::SyncFileSystem(int fd) {
  if (const int e = layer_.Injected(FileOp::Sync)) return e;
  return ::syncfs(fd) == 0 ? 0 : errno;
}

int FileSteps::Close(Fd& fd) {
  // Ownership is given up first, so the Fd's destructor cannot close the same number again,
  // whatever the result.
  const int handle = fd.release();
  if (handle < 0) return 0;
  // An injected failure still closes the real descriptor; otherwise it would leak, as the Fd no
  // longer holds it.
  if (const int e = layer_.Injected(FileOp::Close)) {
    ::close(handle);
    return e;
  }
  return ::close(handle) == 0 ? 0 : errno;
}

int FileSteps::LinkUnnamed(int fd, const std::string& name) {
  if (const int e = layer_.Injected(FileOp::Link)) return e;
  // The unprivileged way to name an unnamed file is through its /proc entry.
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  // The /proc entry is a symbolic link, and AT_SYMLINK_FOLLOW links the file behind it. A name
  // already taken gives EEXIST, upon which the save tries another suffix.
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0
                                                                                          : errno;
}

int FileSteps::Rename(const std::string& from, const std::string& to) {
  if (const int e = layer_.Injected(FileOp::Rename)) return e;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileSteps::OpenDir(const std::string& dir, DirHandle& handle) {
  if (const int e = layer_.Injected(FileOp::ReadDir)) return e;
  handle.reset(::opendir(dir.c_str()));
  return handle.get() == nullptr ? errno : 0;
}

const dirent* FileSteps::NextEntry(DirHandle& handle, int& error) {
  // OpenDir counts as ReadDir too: with a new layer's first listing, step 1 is the opening and
  // step 2 the first entry.
  error = layer_.Injected(FileOp::ReadDir);
  if (error != 0) return nullptr;
  // readdir returns null both at the end and on failure, and sets errno only on failure, so a
  // stale value would look like an error.
  errno = 0;
  const dirent* entry = ::readdir(handle.get());
  if (entry == nullptr) error = errno;
  return entry;
}

int FileSteps::MakeDir(const std::string& dir, mode_t mode) {
  if (const int e = layer_.Injected(FileOp::MakeDir)) return e;
  return ::mkdir(dir.c_str(), mode) == 0 ? 0 : errno;
}

int FileSteps::Remove(const std::string& path) {
  if (const int e = layer_.Injected(FileOp::Remove)) return e;
  return ::unlink(path.c_str()) == 0 ? 0 : errno;
}

int FileSteps::RemoveDir(const std::string& dir) {
  if (const int e = layer_.Injected(FileOp::Remove)) return e;
  return ::rmdir(dir.c_str()) == 0 ? 0 : errno;
}

// "a/b" gives "a", "b" gives "." and "/b" gives "/", so the result is never empty for these forms.
std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string JoinPath(const std::string& dir, std::string_view name) {
  // An empty name gives "dir/", which makes ErrorNumberForPath examine the directory itself and
  // not its parent.
  return (dir == "/" ? "" : dir) + "/" + std::string(name);
}

// A path ending in "/" gives an empty string, which callers must handle: a save reports it as a
// directory, and FindMatching finds nothing.
std::string LastPart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace korva
