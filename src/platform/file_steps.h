// The system calls the file layer is made of (inside platform only). Each wrapper counts as a
// step of its kind and returns 0 or an errno; a fault injected for that step takes the place
// of the call, so that it fails exactly as the real call would.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/files.h"

namespace korva {

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd();
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset(int fd);
  int release();

 private:
  int fd_;
};

// Closes a directory stream when it goes out of scope.
class DirHandle {
 public:
  explicit DirHandle(DIR* dir = nullptr) : dir_(dir) {}
  ~DirHandle();
  DirHandle(const DirHandle&) = delete;
  DirHandle& operator=(const DirHandle&) = delete;
  DIR* get() const { return dir_; }
  void reset(DIR* dir);

 private:
  DIR* dir_;
};

class FileSteps {
 public:
  explicit FileSteps(FileLayer& layer) : layer_(layer) {}

  int Open(const std::string& path, int flags, mode_t mode, Fd& fd);  // Open
  // Creates a file of a name ending in "XXXXXX", which the call fills in (Open).
  int CreateNamed(std::string& pattern, Fd& fd);
  // A file that lives in memory and vanishes with its descriptor (Open).
  int CreateInMemory(Fd& fd);
  int Stat(const std::string& path, struct stat& st, bool followLinks = true);  // Stat
  int FStat(int fd, struct stat& st);                                           // Stat
  int CanWrite(const std::string& path);                                        // Stat
  // One read() into `buffer`: `got` bytes, 0 at the end (Interrupt, then Read).
  int Read(int fd, char* buffer, std::size_t size, std::size_t& got);
  // Writes all of `bytes` through short writes and interrupted calls (Interrupt,
  // ShortWrite and Write per write() call); `written`, when given, counts what went out.
  int WriteAll(int fd, std::string_view bytes, std::size_t* written = nullptr);
  int Chmod(int fd, mode_t mode);  // Chmod
  int Sync(int fd);                // Sync
  // Flushes everything written to the file system that holds `fd` (Sync).
  int SyncFileSystem(int fd);
  int Close(Fd& fd);                                           // Close
  int LinkUnnamed(int fd, const std::string& name);            // Link
  int Rename(const std::string& from, const std::string& to);  // Rename
  int OpenDir(const std::string& dir, DirHandle& handle);      // ReadDir
  // The next entry, nullptr at the end (ReadDir); `error` is set when the reading failed.
  const dirent* NextEntry(DirHandle& handle, int& error);
  int MakeDir(const std::string& dir, mode_t mode);  // MakeDir
  int Remove(const std::string& path);               // Remove
  int RemoveDir(const std::string& dir);             // Remove

  std::size_t maxReadBytes() const { return layer_.maxReadBytes_; }
  bool& unnamedFiles() { return layer_.unnamedFiles_; }

 private:
  FileLayer& layer_;
};

std::string DirectoryOf(const std::string& path);
// `name` in `dir`, without a second "/" after the root.
std::string JoinPath(const std::string& dir, std::string_view name);
std::string LastPart(const std::string& path);

}  // namespace korva
