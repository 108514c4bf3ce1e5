// The program's only way to files. Every operation returns 0 or the program's error number,
// so that callers can offer Retry and Cancel. Each system call an operation makes is a step
// of one of the kinds below; tests can make the n-th step of a kind fail, and count the steps.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

enum class FileOp {
  Open,        // opening or creating a file (a save's new file included)
  Read,        // one read() of a file's content
  Write,       // one write() of a save
  ShortWrite,  // a write() that takes only part of what it was given (no error: it goes on)
  Interrupt,   // a read() or write() interrupted by a signal (no error: it is repeated)
  Chmod,       // giving a save's new file its permissions
  Sync,        // flushing a save's new file to the disk
  Close,       // closing a file written
  Link,        // giving a save's unnamed new file its temporary name
  Rename,      // putting a save's new file in place of the old one
  ReadDir,     // reading a directory (each opendir and the readdir calls that follow)
  Stat,        // looking a name up (stat, lstat, a permission test)
  MakeDir,     // creating a directory
  Remove,      // removing a file or an empty directory
};
inline constexpr int kFileOpCount = static_cast<int>(FileOp::Remove) + 1;

// A copy reads and writes in blocks of this size.
inline constexpr std::size_t kCopyBlockBytes = 4096;

struct DirEntry {
  std::string name;
  bool isDirectory = false;
  bool isFile = false;  // a regular file, or a link to one
};

class FileLayer {
 public:
  // The n-th next step (1 = the very next) of `op` fails with the Linux error `errnoValue`
  // (ShortWrite and Interrupt ignore it).
  void FailNth(FileOp op, int nth, int errnoValue = 0);
  void ClearFaults();
  // Steps of `op` taken since the layer was made or the counts were reset.
  int Calls(FileOp op) const { return calls_[static_cast<std::size_t>(op)]; }
  void ResetCounts();
  // The largest file ReadWhole takes (a stray device or huge file must not fill memory).
  void SetMaxReadBytes(std::size_t bytes) { maxReadBytes_ = bytes; }
  std::size_t maxReadBytes() const { return maxReadBytes_; }
  // Saves use unnamed files where the file system has them; off, they use named ones only.
  void SetUnnamedFiles(bool on) { unnamedFiles_ = on; }

  // The whole content of a regular file: Open, Stat, then Reads until the end.
  int ReadWhole(const std::string& path, std::string& content);
  // The first line of a regular file or of a pipe (a FIFO, a process substitution, a piped
  // standard input), without its line end: read until a line end, the end or `maxBytes`.
  // A pipe is waited for until its writer comes; a device is refused, as ReadWhole refuses it.
  int ReadFirstLine(const std::string& path, std::size_t maxBytes, std::string& line);

  // Replaces the file atomically, so that a failure or a kill at any moment leaves either the
  // whole old file or the whole new one. The new content goes into an unnamed file in the
  // target's directory, which is written, given the old file's permissions (or those of a new
  // file) and flushed; only then is it named ".NAME.korva-tmp-XXXXXX" and renamed over the
  // target, and the directory flushed. A process killed before those two steps leaves no file
  // at all; where the file system has no unnamed files, the temporary file is named from the
  // start and removed on failure. Leftovers of that name, from a save killed between its
  // last two steps, are removed by the next save of the same file; a save holds a lock on
  // its new file until the rename, so that saves of one file at the same moment (from
  // several programs) never take each other's new file, and each of them succeeds.
  // A link is followed, so that the file it names is replaced and the link stays. The rename
  // makes a new file: other hard links to the old one keep the old content. The new file
  // keeps the old one's permission bits, and its owner and group where the system lets this
  // process give them: root keeps both; a user keeps a group of theirs, and otherwise the
  // file becomes the user's and their group's. An old file that this process may not write is
  // refused ("Permission denied"), as writing it in place would be; so is one in a directory
  // with the sticky bit that belongs to someone else, which only its owner may replace.
  int WriteAtomic(const std::string& path, std::string_view content);
  // As WriteAtomic, but the new file is readable and writable by its owner alone, whatever
  // the old one allowed.
  int WriteAtomicPrivate(const std::string& path, std::string_view content);

  // What a library that writes only to a file it opens by name would write, in `content`,
  // with no file on disk: `write` is given the name of a file held in memory (Open) and
  // returns 0 or the program's error number; the file is then read back as ReadWhole reads.
  int CaptureWritten(const std::function<int(const std::string& path)>& write,
                     std::string& content);

  // Writes several files, each replaced atomically as WriteAtomic does, with one flush to the
  // disk for them all: every new file is written under its temporary name, the file system is
  // flushed once, then each is renamed into place and each directory flushed once. A file
  // that fails is left as it was (the others still go in); returns the first failure, or 0.
  struct NewFile {
    std::string path;
    std::string content;
  };
  int WriteAtomicAll(const std::vector<NewFile>& files);

  // Copies a regular file to `to`, replacing `to` atomically as WriteAtomic does: a failed
  // copy leaves `to` as it was and the source is only read.
  int CopyFile(const std::string& from, const std::string& to);
  // Renames a file or directory; an existing file of the new name is replaced atomically.
  int Rename(const std::string& from, const std::string& to);
  // Removes a file (not a directory).
  int Remove(const std::string& path);
  // Creates one directory; removes one empty directory.
  int MakeDirectory(const std::string& dir);
  int RemoveDirectory(const std::string& dir);

  // Names of the files matching a name or a pattern with * and ? in its last part: the last
  // parts only, sorted; "NAME.*" also matches "NAME"; dot files only for a pattern beginning
  // with a dot; letter case counts. A name that is not there matches nothing; a directory
  // that is not there is "Path not found", as a bad path always was.
  int FindMatching(const std::string& pattern, std::vector<std::string>& names);
  // A file of `dir` whose name equals `name` in any letter case (its name only, the exact
  // spelling first) in `found`; "" when there is none or `dir` does not exist.
  int FindNoCase(const std::string& dir, std::string_view name, std::string& found);

  // The entries of a directory but "." and "..", sorted by name.
  int ListDirectory(const std::string& dir, std::vector<DirEntry>& entries);
  // Creates a directory and the missing ones above it; an existing directory is no error.
  int MakeDirectories(const std::string& dir);
  // Creates one directory that only its owner may enter (0700); an existing one is given
  // those permissions.
  int MakePrivateDirectory(const std::string& dir);
  // When the file `path` was last written.
  int ModificationTime(const std::string& path, std::chrono::system_clock::time_point& when);
  // Whether `path` names an existing entry (0) or not (err::kFileNotFound).
  int Exists(const std::string& path);
  // Whether a file can be created in `dir` (tried with a file that vanishes again).
  int CanCreateIn(const std::string& dir);

 private:
  friend class FileSteps;  // the system calls of the operations, each a counted step

  struct Fault {
    FileOp op;
    int remaining;
    int errnoValue;
  };
  // Counts a step; returns the errno to fail it with, or 0.
  int Injected(FileOp op);

  std::vector<Fault> faults_;
  int calls_[kFileOpCount] = {};
  std::size_t maxReadBytes_ = 64 * 1024 * 1024;
  // Whether this file system gives unnamed files; learnt at the first save that asks.
  bool unnamedFiles_ = true;
};

}  // namespace korva
