/*
 * Looks for a prepared text through the help's topics and works out which characters of a hit to
 * mark. PrepareSearch must run before FindNext, because a search without regard to case lowers
 * only the line's characters. FindNext takes the shown topic from the view's lines first and, with
 * all topics, reads on through the file's bytes. HitMark expects the view to be scrolled to the
 * hit already.
 */
#include "help/help_search.h"

#include <algorithm>

#include "core/dialogs.h"
#include "core/numtext.h"

namespace korva {

namespace {

// The column (from 1) of the first place of the prepared text in `line`.
std::optional<int> FindColumn(std::string_view line, const HelpSearch& search) {
  const std::string& text = search.searchText;
  // The second argument of the comparison comes from the search text and is taken as lower-cased,
  // so a text "Tab" that was not prepared would match nothing here.
  const auto at =
      search.caseSensitive
          ? std::search(line.begin(), line.end(), text.begin(), text.end())
          : std::search(line.begin(), line.end(), text.begin(), text.end(),
                        [](char a, char lowered) { return ToLowerAscii(a) == lowered; });
  if (at == line.end()) return std::nullopt;
  return static_cast<int>(at - line.begin()) + 1;
}

// The lines of the topic shown, from line `from`.
std::optional<SearchHit> SearchShown(const HelpView& view, int from, const HelpSearch& search) {
  for (int line = std::max(from, 1); line <= view.LineCount(); ++line) {
    if (const auto column = FindColumn(view.lines[static_cast<std::size_t>(line - 1)], search))
      return SearchHit{view.currentTopic, line, *column};
  }
  return std::nullopt;
}

// Topic `number`'s lines as they stand in the file.
std::optional<SearchHit> SearchInFile(const HelpFile& file, int number, const HelpSearch& search) {
  const HelpTopic& topic = file.topics[static_cast<std::size_t>(number - 1)];
  // `start` counts bytes from 1, so a start of 1 reads from offset 0; anything smaller would give
  // no valid offset.
  if (topic.start < 1) return std::nullopt;
  HelpLineReader reader(file.bytes, static_cast<std::size_t>(topic.start - 1));
  for (int line = 1; line <= topic.lineCount && !reader.AtEnd(); ++line) {
    if (const auto column = FindColumn(reader.Next(), search))
      return SearchHit{number, line, *column};
  }
  return std::nullopt;
}

}  // namespace

void PrepareSearch(HelpSearch& search) {
  if (!search.caseSensitive) search.searchText = ToLowerAscii(search.searchText);
}

std::optional<SearchHit> FindNext(const HelpFile& file, const HelpView& view,
                                  const HelpSearch& search) {
  if (search.searchText.empty()) return std::nullopt;
  int start = view.topLine + 1;
  if (!search.searchAllTopics && start > view.LineCount()) start = 1;
  if (const auto hit = SearchShown(view, start, search)) return hit;
  if (!search.searchAllTopics) return SearchShown(view, 1, search);
  const int count = static_cast<int>(file.topics.size());
  // With 5 topics and topic 3 shown the order is 4, 5, 1, 2, 3; with 0 as the current topic the
  // first loop covers them all.
  const int current = std::clamp(view.currentTopic, 0, count);
  for (int t = current + 1; t <= count; ++t)
    if (const auto hit = SearchInFile(file, t, search)) return hit;
  // Round again from the first topic, the one shown included: its lines above the top line.
  for (int t = 1; t <= current; ++t)
    if (const auto hit = SearchInFile(file, t, search)) return hit;
  return std::nullopt;
}

std::string SearchFailedMessage(std::string_view text) {
  return "Unable to find text string - " + std::string(lineBreak) + std::string(lineBreak) +
         std::string(text);
}

std::optional<AreaMark> HitMark(const HelpView& view, const SearchHit& hit, std::size_t textLength,
                                const HelpArea& area) {
  const int col = hit.column - view.leftColumn;
  if (col < 0 || col >= area.cols || hit.line < 1 || hit.line > view.LineCount())
    return std::nullopt;
  const std::string& line = view.lines[static_cast<std::size_t>(hit.line - 1)];
  const auto from = static_cast<std::size_t>(hit.column - 1);
  if (from >= line.size()) return std::nullopt;
  // A text of 10 characters found at column 75 of an 80-character line is cut to the 6 that are
  // left, or to fewer where the area ends sooner.
  const std::size_t length =
      std::min({textLength, line.size() - from, static_cast<std::size_t>(area.cols - col)});
  return AreaMark{hit.line - view.topLine, col, line.substr(from, length)};
}

}  // namespace korva
