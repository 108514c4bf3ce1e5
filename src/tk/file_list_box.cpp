/*
 * Lists the files of a directory that match a pattern, ignoring case. SetPath, SetPattern and
 * Refresh differ in the directory, pattern and scroll they pass to Show, which reads first and
 * changes state only on success. names_ and the model are filled in step, so a row's index finds
 * its name on disk.
 */
#include "tk/file_list_box.h"

#include "core/wildcard.h"
#include "tk/dir_listing.h"

namespace korva::tk {

namespace fs = std::filesystem;

FileListBox::FileListBox(std::string name, int index) : ListBox(std::move(name), index) {
  if (SetPath(dir_listing::StartDirectory())) SetPath("/");
}

std::error_code FileListBox::SetPath(const std::string& dir) {
  return Show(dir_listing::Resolve(path_, dir), pattern_, false);
}

std::error_code FileListBox::SetPattern(const std::string& pattern) {
  const std::size_t slash = pattern.rfind('/');
  if (slash == std::string::npos)
    return Show(fs::path(path_), pattern.empty() ? pattern_ : pattern, false);
  const std::string dir = slash == 0 ? "/" : pattern.substr(0, slash);
  const std::string rest = pattern.substr(slash + 1);
  return Show(dir_listing::Resolve(path_, dir), rest.empty() ? pattern_ : rest, false);
}

std::error_code FileListBox::Refresh() {
  return Show(fs::path(path_), pattern_, true);
}

std::error_code FileListBox::Show(const fs::path& dir, std::string pattern, bool keepTop) {
  dir_listing::Listing listing = dir_listing::Read(dir, dir_listing::Kind::Files);
  if (listing.error) return listing.error;
  // Taken before the model is cleared and set again once the new rows exist.
  const int top = keepTop ? topIndex() : 0;
  path_ = dir.string();
  pattern_ = std::move(pattern);
  names_.clear();
  model().Clear();
  for (std::string& name : listing.names) {
    if (!MatchesPattern(pattern_, name, LetterCase::Ignored)) continue;
    // Must come before the move below, which empties `name`.
    model().Add(dir_listing::Shown(name));
    names_.push_back(std::move(name));
  }
  SetTopIndex(top);
  return {};
}

std::string FileListBox::FileNameAt(int i) const {
  return i >= 0 && i < static_cast<int>(names_.size()) ? names_[static_cast<std::size_t>(i)]
                                                       : std::string();
}

}  // namespace korva::tk
