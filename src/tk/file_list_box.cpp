#include "tk/file_list_box.h"

#include "tk/dir_listing.h"

namespace korva::tk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAnyExtension = ".*";

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The end of the character (a UTF-8 sequence, or one byte) that starts at `at`.
std::size_t NextChar(std::string_view text, std::size_t at) {
  ++at;
  while (at < text.size() && IsContinuationByte(text[at])) ++at;
  return at;
}

// "*" and "?" over the whole name; a "*" that fails is retried one character further on.
bool Glob(std::string_view name, std::string_view pattern) {
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starAt = std::string_view::npos;  // the pattern after the last "*"
  std::size_t starName = 0;                     // where that "*" stopped in the name
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = ++p;
      starName = n;
    } else if (p < pattern.size() && pattern[p] == '?') {
      ++p;
      n = NextChar(name, n);
    } else if (p < pattern.size() && LowerAscii(pattern[p]) == LowerAscii(name[n])) {
      ++p;
      ++n;
    } else if (starAt != std::string_view::npos) {
      p = starAt;
      n = starName = NextChar(name, starName);
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool MatchesFilePattern(std::string_view name, std::string_view pattern) {
  if (Glob(name, pattern)) return true;
  const bool anyExtension = pattern.size() >= kAnyExtension.size() &&
                            pattern.substr(pattern.size() - kAnyExtension.size()) == kAnyExtension;
  return anyExtension && name.find('.') == std::string_view::npos &&
         Glob(name, pattern.substr(0, pattern.size() - kAnyExtension.size()));
}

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
  const int top = keepTop ? topIndex() : 0;
  path_ = dir.string();
  pattern_ = std::move(pattern);
  names_.clear();
  model().Clear();
  for (std::string& name : listing.names) {
    if (!MatchesFilePattern(name, pattern_)) continue;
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
