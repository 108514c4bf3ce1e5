// Selecting links with Tab and Shift+Tab, and finding the link under a mouse click.
#include "help/help_links.h"

#include <gtest/gtest.h>

#include "support/help_text.h"

namespace korva {
namespace {

using testing::CpLines;

// Line 2 holds two links, line 4 one; the ◄ of "Keys" is column 5, its text column 6.
const std::vector<std::string> kLines = CpLines({
    "No link here",
    "See ◄Keys► or ◄Files►.",
    "",
    "◄Contents►",
});

TEST(HelpLinksTest, TabAndShiftTabStepThroughTheLinksAndWrapOnce) {
  struct Case {
    const char* name;
    HelpLink from;
    bool backwards;
    HelpLink to;
  };
  const Case cases[] = {
      {"none selected: the first", {}, false, {2, 6, "Keys"}},
      {"none selected: the last", {}, true, {4, 2, "Contents"}},
      {"the next on the same line", {2, 6, "Keys"}, false, {2, 16, "Files"}},
      {"the next on a later line", {2, 16, "Files"}, false, {4, 2, "Contents"}},
      {"past the last line to the first", {4, 2, "Contents"}, false, {2, 6, "Keys"}},
      {"the previous on the same line", {2, 16, "Files"}, true, {2, 6, "Keys"}},
      {"the previous on an earlier line", {4, 2, "Contents"}, true, {2, 16, "Files"}},
      {"before the first line to the last", {2, 6, "Keys"}, true, {4, 2, "Contents"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LinkStep step = StepLink(kLines, c.from, c.backwards);
    // The link is compared only after a successful search.
    ASSERT_EQ(step.result, LinkSearch::kFound);
    EXPECT_EQ(step.link, c.to);
  }
}

TEST(HelpLinksTest, ALoneLinkIsFoundAgainAndAMissingEndMarkerIsReported) {
  const auto single = CpLines({"x", "◄Only►"});
  // With one link the search has to come round to where it began, in both directions, instead of
  // reporting that there is no link.
  EXPECT_EQ(StepLink(single, {2, 2, "Only"}, false).link, (HelpLink{2, 2, "Only"}));
  EXPECT_EQ(StepLink(single, {2, 2, "Only"}, true).link, (HelpLink{2, 2, "Only"}));

  EXPECT_EQ(StepLink(CpLines({"plain", "text"}), {}, false).result, LinkSearch::kNoLink);
  EXPECT_EQ(StepLink({}, {}, false).result, LinkSearch::kNoLink);
  // The ► must follow on the same line.
  EXPECT_EQ(StepLink(CpLines({"◄Broken", "►"}), {}, false).result, LinkSearch::kNoEndMarker);
}

TEST(HelpLinksTest, AClickFindsTheLinkItLiesOn) {
  struct Case {
    const char* name;
    int line;
    int column;
    const char* text;  // nullptr: no link
  };
  const Case cases[] = {
      {"on the link's text", 2, 7, "Keys"},
      {"on its ◄", 2, 5, "Keys"},
      {"on its ►", 2, 10, "Keys"},
      {"between two links", 2, 12, nullptr},
      {"left of the first link", 2, 1, nullptr},
      {"on the second link", 2, 18, "Files"},
      {"after the last ►", 2, 22, nullptr},
      {"a line without links", 1, 3, nullptr},
      {"at the start of a line", 4, 1, "Contents"},
      {"past the last line", 5, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto link = LinkAt(kLines, c.line, c.column);
    if (c.text == nullptr) {
      EXPECT_FALSE(link.has_value());
    } else {
      // Stops the test before an empty result is dereferenced.
      ASSERT_TRUE(link.has_value());
      EXPECT_EQ(link->text, c.text);
    }
  }
  // The link returned starts at its text, column 16, not at the column clicked, so it equals the
  // one that Tab would select.
  EXPECT_EQ(LinkAt(kLines, 2, 18), (HelpLink{2, 16, "Files"}));
}

}  // namespace
}  // namespace korva
