/*
 * Resolves directory names, reads a directory into a sorted list of names and converts names for
 * display. Read keeps the bytes from disk, which callers need to build paths; Shown makes a
 * separate copy that may have lost characters.
 */
#include "tk/dir_listing.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/numtext.h"

namespace korva::tk::dir_listing {

namespace fs = std::filesystem;

fs::path Resolve(const std::string& base, const std::string& dir) {
  // An absolute `dir` replaces `base` here. Normalising keeps a final slash, as in "/a/b/", which
  // has no filename; the loop then steps up to "/a/b". The root has no relative part and stays.
  fs::path p = (fs::path(base) / dir).lexically_normal();
  while (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
  return p;
}

Listing Read(const fs::path& dir, Kind kind) {
  Listing out;
  fs::directory_iterator it(dir, out.error);
  for (const fs::directory_iterator end; !out.error && it != end; it.increment(out.error)) {
    std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    // An entry that cannot be looked at (a dangling link, one we may not stat) is neither.
    std::error_code ec;
    const bool wanted = kind == Kind::Directories ? it->is_directory(ec) : it->is_regular_file(ec);
    if (wanted) out.names.push_back(std::move(name));
  }
  if (out.error) {
    // An error part way through drops the names already read, so a caller never gets half a
    // directory.
    out.names.clear();
    return out;
  }
  std::sort(out.names.begin(), out.names.end(),
            [](const std::string& a, const std::string& b) { return CaseBlindLess(a, b); });
  return out;
}

bool CaseBlindLess(std::string_view a, std::string_view b) {
  if (LessNoCase(a, b)) return true;
  // Neither less than the other means equal but for case: "Makefile" and "makefile" then sort by
  // bytes, which gives them a fixed order.
  if (LessNoCase(b, a)) return false;
  const auto bytes = [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), bytes);
}

std::string StartDirectory() {
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  return ec || current.empty() ? std::string("/") : Resolve("/", current.string()).string();
}

std::string Shown(std::string_view name) {
  return Utf8ToCp437(name, '?');
}

}  // namespace korva::tk::dir_listing
