// The program's only way to files. Every operation returns 0 or the program's error number,
// so that callers can offer Retry and Cancel; tests can make the n-th call of a kind fail.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

enum class FileOp { Open, Read, Write, Rename };

class FileLayer {
 public:
  // The n-th next call (1 = the very next) of `op` fails with the Linux error `errnoValue`.
  // Calls per operation: ReadWhole one Open and one Read; WriteAtomic one Open (the temporary
  // file), one Write and one Rename; FindMatching one Open.
  void FailNth(FileOp op, int nth, int errnoValue);
  void ClearFaults();

  // The whole content of a file (open, then reads).
  int ReadWhole(const std::string& path, std::string& content);
  // Replaces the file atomically: a temporary file in the same directory is written, flushed,
  // given the old file's permissions and renamed over the old one; the directory is flushed.
  // An old file that this process may not write is refused ("Permission denied"), as writing
  // it in place would be. On failure the old file is left exactly as it was and the temporary
  // file removed.
  int WriteAtomic(const std::string& path, std::string_view content);
  // Names of the files matching a name or a pattern with * and ? in its last part: the last
  // parts only, sorted; "NAME.*" also matches "NAME"; dot files only for a pattern beginning
  // with a dot. A missing directory matches nothing; letter case counts.
  int FindMatching(const std::string& pattern, std::vector<std::string>& names);
  // A file of `dir` whose name equals `name` in any letter case (its name only, the exact
  // spelling first); "" when there is none.
  std::string FindNoCase(const std::string& dir, std::string_view name);

 private:
  struct Fault {
    FileOp op;
    int remaining;
    int errnoValue;
  };
  // Counts the call; returns the errno to fail it with, or 0.
  int Injected(FileOp op);
  std::vector<Fault> faults_;
};

}  // namespace korva
