// Reading directories for the drive, directory and file lists: always through the error-code
// forms of std::filesystem, so that a missing or unreadable directory is an answer, never an
// exception.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace korva::tk::dir_listing {

enum class Kind { Directories, Files };

struct Listing {
  std::vector<std::string> names;  // empty when `error` is set
  std::error_code error;
};

// `dir` taken against `base` when relative, normalised ("." and ".." resolved by name, not by
// following links), without a trailing "/" except for the root.
std::filesystem::path Resolve(const std::string& base, const std::string& dir);

// The names in `dir` of its subdirectories, or of its regular files (links followed either
// way); names beginning with "." left out; sorted without regard to case.
Listing Read(const std::filesystem::path& dir, Kind kind);

// Whether `a` sorts before `b` without regard to ASCII case; equal ones by their bytes.
bool CaseBlindLess(std::string_view a, std::string_view b);

// The directory a list starts in: the current one, else the root.
std::string StartDirectory();

// A name as a list shows it: through the code-page-437 table, "?" for what it lacks.
std::string Shown(std::string_view name);

}  // namespace korva::tk::dir_listing
