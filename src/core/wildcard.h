// File name patterns as the program has always taken them: "*" stands for any run of
// characters, "?" for any one character (a whole UTF-8 sequence), and "NAME.*" also matches
// "NAME" without a dot, so that "*.*" matches every name.
#pragma once

#include <string_view>

namespace korva {

enum class LetterCase { Counts, Ignored };

bool MatchesPattern(std::string_view pattern, std::string_view name, LetterCase letterCase);
bool HasWildcard(std::string_view text);

}  // namespace korva
