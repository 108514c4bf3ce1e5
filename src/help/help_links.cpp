#include "help/help_links.h"

#include <cstddef>

#include "help/help_file.h"

namespace korva {

namespace {

constexpr std::size_t kNone = std::string::npos;

// The ◄ of a line from index `from` on, or (backwards) the last one before index `before`.
std::size_t StartAfter(const std::string& line, std::size_t from) {
  return from >= line.size() ? kNone : line.find(kLinkStart, from);
}
std::size_t StartBefore(const std::string& line, std::size_t before) {
  return before == 0 ? kNone : line.rfind(kLinkStart, before - 1);
}

// The link whose ◄ is at index `at` of line `line` (from 0).
LinkStep LinkFrom(const std::vector<std::string>& lines, std::size_t line, std::size_t at) {
  const std::string& text = lines[line];
  const std::size_t end = text.find(kLinkEnd, at + 1);
  if (end == kNone) return {LinkSearch::kNoEndMarker, {}};
  return {LinkSearch::kFound, HelpLink{static_cast<int>(line + 1), static_cast<int>(at + 2),
                                       text.substr(at + 1, end - at - 1)}};
}

}  // namespace

LinkStep StepLink(const std::vector<std::string>& lines, const HelpLink& from, bool backwards) {
  const std::size_t n = lines.size();
  if (n == 0) return {};
  const bool selected = from.line >= 1 && static_cast<std::size_t>(from.line) <= n;
  // With no link selected the whole topic is searched from its first line (or its last);
  // with one, first the rest of its line, then the other lines, then its line once more
  // whole: the wrap.
  std::size_t line = selected ? static_cast<std::size_t>(from.line - 1) : (backwards ? n - 1 : 0);
  for (std::size_t visit = 0; visit <= n; ++visit) {
    const std::string& text = lines[line];
    const bool partial = selected && visit == 0;
    std::size_t at = kNone;
    if (!backwards) {
      at = StartAfter(text, partial ? static_cast<std::size_t>(from.column) : 0);
    } else if (!partial) {
      at = StartBefore(text, text.size());
    } else if (from.column >= 2) {
      at = StartBefore(text, static_cast<std::size_t>(from.column - 2));
    }
    if (at != kNone) return LinkFrom(lines, line, at);
    line = backwards ? (line + n - 1) % n : (line + 1) % n;
  }
  return {};
}

std::optional<HelpLink> LinkAt(const std::vector<std::string>& lines, int line, int column) {
  if (line < 1 || static_cast<std::size_t>(line) > lines.size() || column < 1) return std::nullopt;
  const std::string& text = lines[static_cast<std::size_t>(line - 1)];
  const auto clicked = static_cast<std::size_t>(column - 1);
  const std::size_t end = text.find(kLinkEnd, clicked);
  if (end == kNone) return std::nullopt;
  for (std::size_t i = clicked + 1; i-- > 0;) {
    if (i >= text.size()) continue;
    if (text[i] == kLinkStart)
      return HelpLink{line, static_cast<int>(i + 2), text.substr(i + 1, end - i - 1)};
    if (text[i] == kLinkEnd && i != clicked) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace korva
