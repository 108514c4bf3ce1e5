// The directory list: the path from the root down to the opened directory, one level a row,
// then the opened directory's subdirectories one level deeper.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tk/list_box.h"

namespace korva::tk {

// Each row is indented by its depth and marked: ▼ (code 31) for the opened directory and those
// above it, ► (code 16) for a subdirectory not yet opened. Subdirectories are sorted without
// regard to case; hidden ones (".name") are left out. Names show through code page 437 while
// EntryPath keeps their bytes.
//
// Events: onChange when the opened directory changed (SetPath, a double click). onClick when
// the user moves the highlight, as for any list; SetPath and Refresh move it to the opened row
// without one. A double click opens the row clicked, then onDblClick fires. Enter, Esc and
// Delete are left to onKeyDown.
class DirListBox : public ListBox {
 public:
  static constexpr std::uint8_t kOpenMark = 31;    // ▼
  static constexpr std::uint8_t kClosedMark = 16;  // ►
  static constexpr int kIndentPerLevel = 1;

  // Opens the current directory (the root when it cannot be read).
  explicit DirListBox(std::string name, int index = -1);

  // The opened directory: absolute, as on disk.
  const std::string& path() const { return path_; }
  // Opens `dir` (absolute, or relative to path()): lists it, highlights its row and fires
  // onChange when the path changed. A directory that is missing or cannot be read changes
  // nothing and gives its error.
  std::error_code SetPath(const std::string& dir);
  // Reads the opened directory again and highlights its row, as SetPath does. On error (the
  // directory vanished) the rows stay as they were.
  std::error_code Refresh();
  // The full path of row i, as on disk; "" outside the list.
  std::string EntryPath(int i) const;
  // The row of the opened directory.
  int OpenedIndex() const { return opened_; }
  // The error of the last SetPath or Refresh, a double click's included; empty when it opened.
  const std::error_code& lastError() const { return lastError_; }

  bool HandleKey(const KeyEvent& key) override;
  bool HandleMouse(const MouseEvent& mouse, int row, int col) override;

 private:
  struct Row {
    std::string path;  // as on disk
    std::string name;  // as shown
    int depth = 0;
    bool open = false;
  };
  std::error_code Open(const std::filesystem::path& dir);
  // The rows, the opened one highlighted and shown below its parent.
  void ShowRows(std::vector<Row> rows, int opened);
  int NextNameStartingWith(int ch) const;

  std::string path_;
  std::vector<Row> rows_;
  int opened_ = -1;
  std::error_code lastError_;
};

}  // namespace korva::tk
