// Links in a topic's lines: ◄ the target topic's name ►, all on one line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korva {

// A link of a topic: line and column (from 1) of its text's first character, just after
// the ◄, and its text.
struct HelpLink {
  int line = 0;
  int column = 0;
  std::string text;
  bool operator==(const HelpLink&) const = default;
};

enum class LinkSearch { kFound, kNoLink, kNoEndMarker };

struct LinkStep {
  LinkSearch result = LinkSearch::kNoLink;
  HelpLink link;  // when found
};

// The link Tab (or, `backwards`, Shift+Tab) selects after `from`, whose line 0 means none is
// selected: then the first ◄ of the topic, or the last. Otherwise the next ◄ after the link
// on its line, then on the following lines, wrapping once past the last line to the first
// (backwards: the previous ◄ before it, then the preceding lines from their ends, wrapping
// once to the last line). kNoEndMarker when the ◄ found has no ► after it on its line.
LinkStep StepLink(const std::vector<std::string>& lines, const HelpLink& from, bool backwards);

// The link under line `line`, column `column` (from 1): the first ► from there on, when
// walking back from the column towards the start meets a ◄ before any other ►.
std::optional<HelpLink> LinkAt(const std::vector<std::string>& lines, int line, int column);

}  // namespace korva
