/*
 * Reads a file of words into a set and cuts plural endings off single words by their letters
 * alone. LoadStopWords finds the file in a directory, reads its bytes and hands them to
 * ParseStopWords. A missing file gives an empty set, while nullopt means the lookup or the read
 * did not go through, so callers have to keep the two apart.
 */
#include "autocost/trade_wording.h"

#include <array>

#include "core/messages.h"
#include "core/numtext.h"
#include "platform/file_access.h"
#include "platform/file_steps.h"

namespace korva {

namespace {

constexpr std::string_view kLoadOperation = "load Trade Wording";
constexpr std::string_view kPadding = " \t\r";
constexpr std::size_t kShortestFoldedS = 4;
constexpr std::array<std::string_view, 5> kEsEndings = {"xes", "ses", "zes", "ches", "shes"};

}  // namespace

std::string FoldPlural(std::string_view word) {
  // These endings are tested first: "boxes" gives "box" and "houses" gives "hous", so the result
  // is a key to compare, not necessarily a real word.
  for (const std::string_view ending : kEsEndings)
    if (word.ends_with(ending)) return std::string(word.substr(0, word.size() - 2));
  // "cables" becomes "cable"; "bus" is too short and "glass" ends in "ss", so both stay.
  if (word.size() >= kShortestFoldedS && word.ends_with('s') && !word.ends_with("ss"))
    return std::string(word.substr(0, word.size() - 1));
  return std::string(word);
}

StopWords ParseStopWords(std::string_view bytes) {
  StopWords words;
  std::size_t p = 0;
  while (p < bytes.size()) {
    auto end = bytes.find('\n', p);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(p, end - p);
    const auto first = line.find_first_not_of(kPadding);
    if (first != std::string_view::npos) {
      // A character outside the padding exists here, so the search from the end finds one too; the
      // CR of a CR LF goes with the padding.
      line = line.substr(first, line.find_last_not_of(kPadding) - first + 1);
      words.insert(ToLowerAscii(line));
    }
    p = end + 1;
  }
  return words;
}

std::optional<StopWords> LoadStopWords(Dialogs& ui, FileLayer& files, const std::string& dir) {
  std::string found;
  if (!RetryFileAccess(ui, kLoadOperation, kStopWordFile,
                       [&] { return files.FindNoCase(dir, kStopWordFile, found); }))
    return std::nullopt;
  if (found.empty()) return StopWords{};
  std::string bytes;
  if (!ReadFileRetrying(ui, files, kLoadOperation, JoinPath(dir, found), bytes))
    return std::nullopt;
  return ParseStopWords(bytes);
}

}  // namespace korva
