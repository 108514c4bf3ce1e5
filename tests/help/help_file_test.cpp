// The help file's topics: the marker lines, the index of positions, counts and names, finding
// a topic by its key, and the lines as the viewer holds them.
#include "help/help_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/errors.h"
#include "support/help_text.h"

namespace korva {
namespace {

using testing::HelpText;

// Comparing the whole list checks the number and order of topics as well as their names. The
// stored name is padded, so TopicName is used to get it without the padding.
std::vector<std::string> Names(const std::vector<HelpTopic>& topics) {
  std::vector<std::string> names;
  for (const HelpTopic& t : topics) names.push_back(TopicName(t));
  return names;
}

TEST(HelpFileTest, OnlyAMarkerAloneOnItsLineStartsATopic) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> topics;
  };
  // The line after a marker is taken as the name unseen: of two markers in a row, the second
  // becomes the name and starts no topic. A marker on the last line still gives a topic, with an
  // empty name.
  const Case cases[] = {
      {"marker, then the name", HelpText({".TOPIC:", "Contents", "text"}), {"Contents"}},
      {"trailing spaces allowed", HelpText({".TOPIC:   ", "Contents"}), {"Contents"}},
      {"the name on the marker's line", HelpText({".TOPIC: Contents", "text"}), {}},
      {"a leading space", HelpText({" .TOPIC:", "Contents"}), {}},
      {"lower case", HelpText({".topic:", "Contents"}), {}},
      {"a trailing tab", HelpText({".TOPIC:\t", "Contents"}), {}},
      {"no marker at all", HelpText({"Just text"}), {}},
      {"a marker taken as a name", HelpText({".TOPIC:", ".TOPIC:", "x"}), {".TOPIC:"}},
      {"the last line", ".TOPIC:", {""}},
      {"line feeds only", ".TOPIC:\nA\ntext\n.TOPIC:\nB\n", {"A", "B"}},
      {"lone carriage returns", ".TOPIC:\rA\r", {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(IndexHelpText(c.text)), c.topics);
  }
}

// Positions count from 1 and point at the line after the name; text before the first marker
// belongs to no topic.
TEST(HelpFileTest, TheIndexHoldsWhereEachTopicBeginsAndItsLineCount) {
  const std::string text =
      HelpText({"Before any topic", ".TOPIC:", "Contents", "one", "two", ".TOPIC:", "Empty",
                ".TOPIC:", "A name of more than thirty characters", "last"});
  const auto topics = IndexHelpText(text);
  ASSERT_EQ(topics.size(), 3u);
  // This finds the first "one" in the text, so neither the preamble nor the topic name may contain
  // that word. find counts from 0, hence the 1 added below.
  const std::size_t contents = text.find("one");
  EXPECT_EQ(topics[0].start, static_cast<std::int32_t>(contents + 1));
  EXPECT_EQ(topics[0].lineCount, 2);
  // The next marker directly follows this topic's name, which leaves it no lines.
  EXPECT_EQ(topics[1].lineCount, 0);
  EXPECT_EQ(topics[2].name, "A name of more than thirty cha");
  EXPECT_EQ(topics[2].lineCount, 1);
  // The 8 letters are followed by 22 spaces, making 30.
  EXPECT_EQ(topics[0].name, "Contents                      ");
  for (const HelpTopic& t : topics) EXPECT_EQ(t.name.size(), kTopicNameWidth);
}

TEST(HelpFileTest, ATopicOfMoreLinesThanASixteenBitCountIsAnError) {
  std::string text = ".TOPIC:\r\nLong\r\n";
  // 32767 is the largest signed 16-bit number, so this count must still be accepted; the line
  // added after it makes 32768 and must throw.
  for (int i = 0; i < 32767; ++i) text += "x\r\n";
  EXPECT_EQ(IndexHelpText(text).front().lineCount, 32767);
  text += "x\r\n";
  try {
    IndexHelpText(text);
    // Reached only if nothing was thrown; without it a missing error would pass unnoticed.
    FAIL() << "no error";
  } catch (const KorvaError& e) {
    EXPECT_EQ(e.number(), err::kOverflow);
  }
}

// A file of nothing but topics (hostile, or just large) opens in moments: growing the index
// a few entries at a time copied all of it every few topics, minutes for a megabyte.
TEST(HelpFileTest, AFileOfManyTopicsIsIndexedInMoments) {
  std::string text;
  constexpr int kTopics = 60000;
  for (int i = 0; i < kTopics; ++i) text += ".TOPIC:\r\nT\r\n";
  const auto start = std::chrono::steady_clock::now();
  const auto topics = IndexHelpText(text);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  ASSERT_EQ(topics.size(), static_cast<std::size_t>(kTopics));
  // The file ends with the last topic's name, so its start lies one past the end: 60000 topics of
  // 12 bytes make 720000, and the start is 720001.
  EXPECT_EQ(topics.back().start, static_cast<std::int32_t>(text.size() + 1));
}

TEST(HelpFileTest, TopicsAreFoundByTheirFirstThirtyCharactersInAnyCase) {
  const auto topics =
      IndexHelpText(HelpText({".TOPIC:", "Contents", ".TOPIC:", "Estimate window: keys of the grid",
                              ".TOPIC:", "Estimate window: keys of the grid, again"}));
  struct Case {
    const char* asked;
    // The topic's number counted from 1; 0 means no match.
    int found;
  };
  // The name must match whole, so a mere beginning such as "Content" fails. Trailing spaces are
  // ignored, leading ones are not.
  const Case cases[] = {
      {"Contents", 1},
      {"CONTENTS", 1},
      {"contents   ", 1},
      {"Content", 0},
      {" Contents", 0},
      // The two long names share their first 30 characters: the first one wins.
      {"Estimate window: keys of the grid, again", 2},
      {"estimate window: keys of the g", 2},
      {"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(FindTopic(topics, c.asked), c.found);
  }
}

TEST(HelpFileTest, LinesAreHeldWithTabsExpandedAndCutOrPaddedToEighty) {
  struct Case {
    const char* name;
    std::string line;
    std::string shown;  // trailing spaces left out
  };
  // Tab stops are 8 columns apart. In "ab\tc\td" the c lands in column 9 and the d in column 17; a
  // tab already on a stop moves a full 8. After 76 letters the tab fills up to column 80, so the z
  // is cut.
  const Case cases[] = {
      {"short", "abc", "abc"},
      {"a tab at the start", "\tx", "        x"},
      {"tabs to the next stop", "ab\tc\td", "ab      c       d"},
      {"a tab on a stop", "12345678\tx", "12345678        x"},
      {"cut at eighty", std::string(79, 'a') + "bc", std::string(79, 'a') + "b"},
      {"a tab that reaches past eighty", std::string(76, 'a') + "\tz", std::string(76, 'a')},
      {"a form feed kept", "\fpage", "\fpage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shown = DisplayLine(c.line);
    // Checked before trimming, since the comparison below would not notice missing padding.
    EXPECT_EQ(shown.size(), kHelpLineWidth);
    EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), c.shown);
  }
}

TEST(HelpFileTest, ATopicsTextIsItsOwnLinesAsTheyStand) {
  // The empty line before the second marker still counts as a line of A.
  const std::string text = HelpText({".TOPIC:", "A", "first\tline", "", ".TOPIC:", "B", "other"});
  const auto topics = IndexHelpText(text);
  const auto a = TopicText(text, topics[0]);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0], "first\tline");
  EXPECT_EQ(a[1], "");
  // DisplayLines gives padded lines, shown by the space after "other", while TopicText above
  // leaves the tab and the empty line untouched.
  EXPECT_EQ(DisplayLines(text, topics[1]).front().substr(0, 6), "other ");
}

}  // namespace
}  // namespace korva
