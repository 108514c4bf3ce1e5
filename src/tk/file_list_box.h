// The file list: the files of a directory whose names match a pattern.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tk/list_box.h"

namespace korva::tk {

// Regular files and links to them; names beginning with "." left out; sorted without regard
// to case. Names show through code page 437 while FileNameAt keeps their bytes.
// Listing (SetPath, SetPattern, Refresh) leaves no row selected and fires no event; onClick
// fires when the user moves the selection, as for any list.
class FileListBox : public ListBox {
 public:
  static constexpr const char* kAllFiles = "*.*";

  // Lists the current directory (the root when it cannot be read).
  explicit FileListBox(std::string name, int index = -1);

  // The directory shown: absolute, as on disk.
  const std::string& path() const { return path_; }
  const std::string& pattern() const { return pattern_; }
  // Lists `dir` (absolute, or relative to path()). On error nothing changes.
  std::error_code SetPath(const std::string& dir);
  // A pattern, possibly with a directory in front ("/home/jobs/*.EST", "old/*.DBE"): the
  // directory part, resolved against path(), becomes the path. An empty pattern, or nothing
  // after the last "/", keeps the pattern. On error nothing changes.
  std::error_code SetPattern(const std::string& pattern);
  // Reads the directory again; the list keeps its scroll where it can. On error (the
  // directory vanished) the rows stay as they were.
  std::error_code Refresh();
  // The name of row i as on disk; "" outside the list.
  std::string FileNameAt(int i) const;
  // The name of the selected row; "" when none.
  std::string FileName() const { return FileNameAt(listIndex()); }

 private:
  std::error_code Show(const std::filesystem::path& dir, std::string pattern, bool keepTop);

  std::string path_;
  std::string pattern_ = kAllFiles;
  std::vector<std::string> names_;
};

}  // namespace korva::tk
