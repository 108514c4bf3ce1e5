// How the text area scrolls and what it shows: the keys, the horizontal maximum, following a
// selected link into view, the visible rows and the link's highlight.
#include "help/help_view.h"

#include <gtest/gtest.h>

#include "help/help_file.h"
#include "support/help_text.h"

namespace korva {
namespace {

// Fills the ctrl column of the key table, where 0 means that the key is pressed alone.
constexpr int kCtrl = 1;

// Numbers the lines from 1, as topLine does, and leaves the view's place at its defaults for the
// caller to set.
HelpView ViewOf(int lines) {
  HelpView view;
  for (int i = 1; i <= lines; ++i) view.lines.push_back(DisplayLine("line " + std::to_string(i)));
  return view;
}

TEST(HelpViewTest, TheHorizontalMaximumShowsTheLastColumnOfAnEightyColumnLine) {
  // The maximum is 81 less the visible columns, and at least 1: 81 - 77 = 4, 81 - 60 = 21, while
  // 100 columns would give -19 and are held at 1.
  EXPECT_EQ(HorizontalMax({17, 77}), 4);
  EXPECT_EQ(HorizontalMax({17, 60}), 21);
  EXPECT_EQ(HorizontalMax({17, 80}), 1);
  EXPECT_EQ(HorizontalMax({17, 100}), 1);
  EXPECT_EQ(VerticalMax(ViewOf(0)), 1);
  // The last line may be scrolled up to the top row, so the maximum is the line count itself,
  // whatever the area's height. An empty topic still gives 1.
  EXPECT_EQ(VerticalMax(ViewOf(30)), 30);
}

TEST(HelpViewTest, KeysMoveTheViewWithinTheLinesAndColumns) {
  const HelpArea area{10, 60};  // horizontal maximum 21
  struct Case {
    const char* name;
    ViewPlace from;
    int key;
    int ctrl;
    ViewPlace to;
  };
  // A page is the area's 10 rows: 5 goes to 15, 25 stops at 30 instead of 35, and 5 going up stops
  // at 1. Home and End change only the column unless Ctrl is held, when they move to the first or
  // last line as well.
  const Case cases[] = {
      {"down", {1, 1}, kHelpDown, 0, {2, 1}},
      {"down at the last line", {30, 1}, kHelpDown, 0, {30, 1}},
      {"up at the first line", {1, 5}, kHelpUp, 0, {1, 5}},
      {"right", {3, 1}, kHelpRight, 0, {3, 2}},
      {"right at the maximum", {3, 21}, kHelpRight, 0, {3, 21}},
      {"left at column 1", {3, 1}, kHelpLeft, 0, {3, 1}},
      {"page down by the area's height", {5, 2}, kHelpPageDown, 0, {15, 2}},
      {"page down kept to the last line", {25, 2}, kHelpPageDown, 0, {30, 2}},
      {"page up kept to line 1", {5, 2}, kHelpPageUp, 0, {1, 2}},
      {"home", {7, 9}, kHelpHome, 0, {7, 1}},
      {"end", {7, 9}, kHelpEnd, 0, {7, 21}},
      {"ctrl home", {7, 9}, kHelpHome, kCtrl, {1, 1}},
      {"ctrl end", {7, 9}, kHelpEnd, kCtrl, {30, 21}},
  };
  HelpView view = ViewOf(30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.topLine = c.from.topLine;
    view.leftColumn = c.from.leftColumn;
    const auto place = PlaceAfterKey(view, c.key, c.ctrl != 0, area);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(*place, c.to);
  }
  // An empty result marks a key that does not scroll, as distinct from a scrolling key at its
  // limit, which returns the place unchanged.
  EXPECT_FALSE(PlaceAfterKey(view, 'X', false, area).has_value());
}

TEST(HelpViewTest, ASelectedLinkIsScrolledIntoView) {
  const HelpArea area{10, 30};
  struct Case {
    const char* name;
    ViewPlace from;
    HelpLink link;
    ViewPlace to;
  };
  const Case cases[] = {
      {"on the screen already", {5, 1}, {7, 3, "Keys"}, {5, 1}},
      {"above: its line to the top", {20, 1}, {7, 3, "Keys"}, {7, 1}},
      {"below: its line to the bottom", {1, 1}, {25, 3, "Keys"}, {16, 1}},
      {"left of the view, fits from column 1", {5, 20}, {6, 10, "Keys"}, {5, 1}},
      {"right of the view: its end shown", {5, 1}, {6, 40, "Estimate"}, {5, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HelpView view = ViewOf(30);
    view.topLine = c.from.topLine;
    view.leftColumn = c.from.leftColumn;
    EXPECT_EQ(PlaceForLink(view, c.link, area), c.to);
  }
}

TEST(HelpViewTest, RowsShowTheVisibleColumnsAndAFormFeedLineAsBlank) {
  HelpView view;
  view.lines = {DisplayLine("abcdef"), DisplayLine("\fpage two"), DisplayLine("xyz")};
  // The result has one row for each row of the area, each as wide as the area, so rows past the
  // last line come back as spaces and not as missing entries.
  const auto rows = VisibleRows(view, {1, 2}, {5, 4});
  EXPECT_EQ(rows, (std::vector<std::string>{"bcde", "    ", "yz  ", "    ", "    "}));
  EXPECT_EQ(VisibleRows(view, {3, 1}, {2, 3}), (std::vector<std::string>{"xyz", "   "}));
}

TEST(HelpViewTest, TheLinksHighlightIsItsVisiblePart) {
  HelpView view;
  view.lines = testing::CpLines({"x", "123456789 ◄Estimate►"});
  view.link = {2, 12, "Estimate"};
  struct Case {
    const char* name;
    ViewPlace place;
    HelpArea area;
    std::optional<AreaMark> mark;
  };
  const Case cases[] = {
      {"whole", {1, 1}, {5, 40}, AreaMark{1, 11, "Estimate"}},
      {"its line at the top", {2, 1}, {5, 40}, AreaMark{0, 11, "Estimate"}},
      {"its line above the view", {3, 1}, {5, 40}, std::nullopt},
      {"its line below the view", {1, 1}, {1, 40}, std::nullopt},
      {"starting left of the view: the tail", {1, 15}, {5, 40}, AreaMark{1, 0, "imate"}},
      {"wholly left of the view", {1, 20}, {5, 40}, std::nullopt},
      {"cut at the right edge", {1, 1}, {5, 14}, AreaMark{1, 11, "Est"}},
      {"right of the view", {1, 1}, {5, 11}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.topLine = c.place.topLine;
    view.leftColumn = c.place.leftColumn;
    EXPECT_EQ(LinkMark(view, c.area), c.mark);
  }
  view.topLine = view.leftColumn = 1;
  // Line and column stay set, so the empty text alone must be enough to suppress the highlight.
  view.link.text.clear();  // emptied by a click beside any link
  EXPECT_EQ(LinkMark(view, {5, 40}), std::nullopt);
}

}  // namespace
}  // namespace korva
