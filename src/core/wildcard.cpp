#include "core/wildcard.h"

#include "core/numtext.h"

namespace korva {

namespace {

constexpr std::string_view kAnyExtension = ".*";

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
bool Glob(std::string_view pattern, std::string_view name, LetterCase letterCase) {
  const auto same = [letterCase](char a, char b) {
    return letterCase == LetterCase::Counts ? a == b : ToLowerAscii(a) == ToLowerAscii(b);
  };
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
    } else if (p < pattern.size() && same(pattern[p], name[n])) {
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

bool MatchesPattern(std::string_view pattern, std::string_view name, LetterCase letterCase) {
  if (Glob(pattern, name, letterCase)) return true;
  return pattern.ends_with(kAnyExtension) && name.find('.') == std::string_view::npos &&
         Glob(pattern.substr(0, pattern.size() - kAnyExtension.size()), name, letterCase);
}

bool HasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

}  // namespace korva
