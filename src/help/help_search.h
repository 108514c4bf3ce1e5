// The text search through the help: from the line after the top line of the topic shown, in
// that topic only or through all topics, with or without regard to letter case.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "help/help_file.h"
#include "help/help_view.h"

namespace korva {

// What the viewer keeps of the last search for as long as the program runs.
struct HelpSearch {
  std::string searchText;  // held lower-cased unless the search is case sensitive
  bool caseSensitive = false;
  bool searchAllTopics = false;
};

// A line that holds the text: its topic's number and its line and column (all from 1).
struct SearchHit {
  int topic = 0;
  int line = 0;
  int column = 0;
  bool operator==(const SearchHit&) const = default;
};

// The text as it is looked for and remembered: lower-cased unless the search is case
// sensitive.
void PrepareSearch(HelpSearch& search);

// The next line holding `search.searchText` (prepared): the lines of the topic shown after
// its top line (from line 1 again when the top line is its last, without all topics), then:
// in that topic only, the topic from line 1; through all topics, the later topics to the
// last, then those from topic 1 to the one shown. The topic shown is searched as it is
// displayed, the others as their lines stand in the file. nullopt when no line holds it.
std::optional<SearchHit> FindNext(const HelpFile& file, const HelpView& view,
                                  const HelpSearch& search);

// "Unable to find text string - ", a blank line, and the text.
std::string SearchFailedMessage(std::string_view text);

// The found text over the top row, once the hit line is the top line: the characters of
// that line from the hit column, as many as the text has; nullopt when the hit lies left of
// the columns shown (or right of them).
std::optional<AreaMark> HitMark(const HelpView& view, const SearchHit& hit, std::size_t textLength,
                                const HelpArea& area);

}  // namespace korva
