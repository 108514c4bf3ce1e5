/*
 * Shows the path down to the opened directory and its subdirectories as list rows, and moves
 * through the tree by reading a directory anew. SetPath, Refresh and a double click end in Open,
 * which replaces path and rows only after a successful read. ShowRows fills rows_ and the list
 * model in step, so an index means the same row in both. Keys and mouse go to ListBox, apart from
 * letter jumps and opening on a double click.
 */
#include "tk/dir_list_box.h"

#include "tk/dir_listing.h"

namespace korva::tk {

namespace fs = std::filesystem;

namespace {
// Rows kept in view above the opened directory when the list is too short for all.
constexpr int kParentRowsShown = 1;
}  // namespace

DirListBox::DirListBox(std::string name, int index) : ListBox(std::move(name), index) {
  // An error code tests true on failure, so the root is opened only when the start directory could
  // not be.
  if (SetPath(dir_listing::StartDirectory())) SetPath("/");
}

std::error_code DirListBox::SetPath(const std::string& dir) {
  return Open(dir_listing::Resolve(path_, dir));
}

std::error_code DirListBox::Refresh() {
  return Open(fs::path(path_));
}

std::error_code DirListBox::Open(const fs::path& dir) {
  dir_listing::Listing listing = dir_listing::Read(dir, dir_listing::Kind::Directories);
  lastError_ = listing.error;
  if (listing.error) return listing.error;
  std::vector<Row> rows;
  fs::path at;
  int depth = 0;
  // For "/home/jobs" the parts "/", "home" and "jobs" give the paths "/", "/home" and "/home/jobs"
  // at depths 0, 1 and 2; opened is 2 and the subdirectories get depth 3.
  for (const fs::path& part : dir) {
    at /= part;
    rows.push_back(Row{at.string(), dir_listing::Shown(part.string()), depth++, true});
  }
  const int opened = static_cast<int>(rows.size()) - 1;
  for (const std::string& name : listing.names) {
    rows.push_back(Row{(dir / name).string(), dir_listing::Shown(name), depth, false});
  }
  // Compared before path_ is overwritten; the event waits until the rows are in place, so its
  // procedure sees the new directory.
  const bool changed = dir.string() != path_;
  path_ = dir.string();
  ShowRows(std::move(rows), opened);
  if (changed) FireChange();
  return {};
}

void DirListBox::ShowRows(std::vector<Row> rows, int opened) {
  rows_ = std::move(rows);
  opened_ = opened;
  model().Clear();
  for (const Row& row : rows_) {
    const char mark = static_cast<char>(row.open ? kOpenMark : kClosedMark);
    model().Add(std::string(static_cast<std::size_t>(row.depth * kIndentPerLevel), ' ') + mark +
                ' ' + row.name);
  }
  model().Select(opened_);
  SetTopIndex(opened_ - kParentRowsShown);
}

std::string DirListBox::EntryPath(int i) const {
  return i >= 0 && i < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(i)].path
                                                      : std::string();
}

// A letter jumps by the names, not by the marks and indents in front of them.
int DirListBox::NextNameStartingWith(int ch) const {
  return NextRowStartingWith(
      static_cast<int>(rows_.size()), listIndex(), ch,
      [this](int i) -> std::string_view { return rows_[static_cast<std::size_t>(i)].name; });
}

bool DirListBox::HandleKey(const KeyEvent& key) {
  if (!enabled) return false;
  if (key.ch > ' ' && (key.shift & (kCtrlMask | kAltMask)) == 0) {
    const int i = NextNameStartingWith(key.ch);
    if (i >= 0) SetListIndex(i);
    // The key counts as used even when no name matches, so it does not reach ListBox.
    return true;
  }
  return ListBox::HandleKey(key);
}

bool DirListBox::HandleMouse(const MouseEvent& mouse, int row, int col) {
  // Worked out before ListBox handles the event, so scrolling done there cannot shift which row
  // was meant. The indicator's column is no row.
  const int i = topIndex() + row;
  const bool onRow =
      row >= 0 && row < ItemRows() && i < ListCount() && !(ShowsIndicator() && col == width - 1);
  const bool handled = ListBox::HandleMouse(mouse, row, col);
  if (handled && onRow && mouse.kind == MouseEvent::Kind::DoubleClick) SetPath(EntryPath(i));
  return handled;
}

}  // namespace korva::tk
