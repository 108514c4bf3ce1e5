// The text search: where it starts, how it wraps in one topic and through all of them, letter
// case, and which part of a hit is highlighted.
#include "help/help_search.h"

#include <gtest/gtest.h>

#include "help/help_topic.h"
#include "support/help_text.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

class HelpSearchTest : public ::testing::Test {
 protected:
  HelpSearchTest() {
    file.bytes = testing::HelpText({
        ".TOPIC:", "Contents",                          // topic 1
        "The Contents list every topic.", "Estimates",  //
        ".TOPIC:", "Keys",                              // topic 2
        "Tab and Tab again: links.", "Esc leaves.",     //
        "F3 repeats the search.",                       //
        ".TOPIC:", "Files",                             // topic 3
        "\tEstimates are .EST files, TOPIC aside.",     //
        ".TOPIC:", "Last",                              // topic 4
        "The last topic.",                              //
    });
    file.topics = IndexHelpText(file.bytes);
  }
  // The topic shown, with `top` as its top line.
  void Show(const char* name, int top = 1) {
    ASSERT_TRUE(OpenTopic(ui, file, name, view, history));
    view.topLine = top;
  }
  std::optional<SearchHit> Find(std::string text, bool all = false, bool caseSensitive = false) {
    HelpSearch search{std::move(text), caseSensitive, all};
    PrepareSearch(search);
    return FindNext(file, view, search);
  }

  HelpFile file;
  HelpView view;
  TopicHistory history;
  testing::ScriptedDialogs ui;
};

TEST_F(HelpSearchTest, WithinTheTopicShownTheSearchStartsAfterTheTopLineAndWraps) {
  struct Case {
    const char* name;
    const char* topic;
    int top;
    const char* text;
    std::optional<SearchHit> hit;
  };
  const Case cases[] = {
      {"the top line itself is passed over", "Keys", 1, "search", SearchHit{2, 3, 16}},
      {"above the top line: round again from line 1", "Keys", 2, "tab", SearchHit{2, 1, 1}},
      {"the top line as the last: from line 1", "Keys", 3, "esc", SearchHit{2, 2, 1}},
      {"only on the top line: found there on the way round", "Keys", 1, "again",
       SearchHit{2, 1, 13}},
      {"in another topic only: not found", "Keys", 1, "estimates", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.topic, c.top);
    EXPECT_EQ(Find(c.text), c.hit);
  }
}

// A hit moves its line to the top, so the search from there goes on from the next line.
TEST_F(HelpSearchTest, ASecondMatchOnTheSameLineIsNotFoundByRepeating) {
  Show("Keys");
  view.topLine = 3;
  const auto first = Find("tab");
  ASSERT_EQ(first, (SearchHit{2, 1, 1}));
  view.topLine = first->line;
  EXPECT_EQ(Find("tab"), first);  // round the topic to the same line, never column 9
}

TEST_F(HelpSearchTest, LetterCaseCountsOnlyWhenAskedAndTheTextIsRememberedLowerCased) {
  HelpSearch search{"TOPIC", false, false};
  PrepareSearch(search);
  EXPECT_EQ(search.searchText, "topic");
  HelpSearch exact{"TOPIC", true, false};
  PrepareSearch(exact);
  EXPECT_EQ(exact.searchText, "TOPIC");

  Show("Contents");
  view.topLine = 2;
  EXPECT_EQ(Find("Topic"), (SearchHit{1, 1, 25}));
  EXPECT_EQ(Find("Topic", false, true), std::nullopt);
  EXPECT_EQ(Find("TOPIC", true, true), (SearchHit{3, 1, 28}));
}

TEST_F(HelpSearchTest, AllTopicsAreSearchedOnwardsThenFromTheFirstRoundToTheOneShown) {
  struct Case {
    const char* name;
    const char* topic;
    int top;
    const char* text;
    std::optional<SearchHit> hit;
  };
  const Case cases[] = {
      {"the topic shown first", "Keys", 1, "search", SearchHit{2, 3, 16}},
      {"then the later topics", "Keys", 1, "estimates", SearchHit{3, 1, 2}},
      {"then from topic 1", "Files", 1, "contents", SearchHit{1, 1, 5}},
      {"the topic shown above its top line, at the end", "Keys", 2, "links", SearchHit{2, 1, 20}},
      {"from the last topic round to the first", "Last", 1, "esc", SearchHit{2, 2, 1}},
      {"nowhere", "Keys", 1, "roof", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.topic, c.top);
    EXPECT_EQ(Find(c.text, true), c.hit);
  }
}

// The topic shown is searched as displayed, tabs expanded; the others as the file has them.
TEST_F(HelpSearchTest, OtherTopicsAreSearchedAsTheLinesStandInTheFile) {
  Show("Keys");
  EXPECT_EQ(Find("are", true), (SearchHit{3, 1, 12}));
  Show("Files");
  view.topLine = 0;  // so that line 1 is searched as shown
  EXPECT_EQ(Find("are", true), (SearchHit{3, 1, 19}));
}

TEST_F(HelpSearchTest, AHitIsHighlightedOnlyWhereItsStartIsInView) {
  Show("Keys");
  view.topLine = 3;  // "F3 repeats the search."
  const SearchHit hit{2, 3, 16};
  struct Case {
    const char* name;
    int left;
    int cols;
    std::optional<AreaMark> mark;
  };
  const Case cases[] = {
      {"in view", 1, 77, AreaMark{0, 15, "search"}},
      {"scrolled to its start", 16, 77, AreaMark{0, 0, "search"}},
      {"left of the view", 17, 77, std::nullopt},
      {"cut at the right edge", 1, 18, AreaMark{0, 15, "sea"}},
      {"right of the view", 1, 15, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view.leftColumn = c.left;
    EXPECT_EQ(HitMark(view, hit, 6, {10, c.cols}), c.mark);
  }
}

TEST_F(HelpSearchTest, TheFailureMessageHasABlankLineBeforeTheText) {
  EXPECT_EQ(SearchFailedMessage("roof"), "Unable to find text string - \r\rroof");
}

}  // namespace
}  // namespace korva
