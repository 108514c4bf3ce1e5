// Trade wording: AutoCost's word matching with the little words of STOPWORD.TXT left out and
// plurals folded to their singular on both sides, so that "cables" meets "cable".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/dialogs.h"
#include "platform/files.h"

namespace korva {

inline constexpr const char* kStopWordFile = "STOPWORD.TXT";

// Lower-cased words; matching ignores them.
using StopWords = std::unordered_set<std::string>;

// "xes", "ses", "zes", "ches" and "shes" lose "es"; otherwise a word of four letters or more
// ending in "s" but not "ss" loses the "s". `word` is lower case.
std::string FoldPlural(std::string_view word);

// One word a line (CR LF or LF), code page 437; spaces around a word and empty lines are
// passed over, letters are taken in lower case.
StopWords ParseStopWords(std::string_view bytes);

// STOPWORD.TXT of `dir` (found in any letter case); no file gives no words. A lookup or read
// that fails offers Retry; nothing after Cancel.
std::optional<StopWords> LoadStopWords(Dialogs& ui, FileLayer& files, const std::string& dir);

}  // namespace korva
