// The delivered help text, read as the viewer reads it: a "Contents" to open on, every link
// (as Tab finds them) naming a topic that can be reached, every topic reached from
// "Contents", and lines that fit the viewer's text area.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/cp437.h"
#include "help/help_file.h"
#include "help/help_links.h"

namespace korva {
namespace {

const std::string kHelpPath = std::string(KORVA_DATA_DIR) + "/korva.hlp";

// The text area of the viewer at its opening size: 80 columns less the frame and the
// vertical scroll bar. A longer line is only seen by scrolling sideways.
constexpr std::size_t kViewerTextWidth = 77;

std::string ReadHelpFile() {
  std::ifstream in(kHelpPath, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every link of a topic, in the order Tab selects them, each once.
std::vector<HelpLink> LinksOf(const std::vector<std::string>& lines, std::string& fault) {
  std::vector<HelpLink> links;
  HelpLink at;
  for (;;) {
    const LinkStep step = StepLink(lines, at, false);
    if (step.result == LinkSearch::kNoEndMarker) {
      fault = "a link without its end marker after line " + std::to_string(at.line);
      return links;
    }
    if (step.result == LinkSearch::kNoLink || (!links.empty() && step.link == links.front()))
      return links;
    links.push_back(step.link);
    at = step.link;
  }
}

class HelpTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bytes = ReadHelpFile();
    ASSERT_FALSE(bytes.empty()) << kHelpPath;
    topics = IndexHelpText(bytes);
    ASSERT_FALSE(topics.empty()) << "not a help file";
  }
  std::string Name(int number) const {
    return Cp437ToUtf8(TopicName(topics[static_cast<std::size_t>(number - 1)]));
  }

  std::string bytes;
  std::vector<HelpTopic> topics;
};

TEST_F(HelpTextTest, ContentsIsThereAndEveryTopicCanBeFound) {
  EXPECT_NE(FindTopic(topics, kContentsTopic), 0);
  for (int n = 1; n <= static_cast<int>(topics.size()); ++n) {
    EXPECT_EQ(FindTopic(topics, TopicName(topics[static_cast<std::size_t>(n - 1)])), n)
        << "\"" << Name(n) << "\" is hidden by an earlier topic of the same first 30 characters";
    EXPECT_GT(topics[static_cast<std::size_t>(n - 1)].lineCount, 0) << Name(n);
  }
}

TEST_F(HelpTextTest, EveryLinkNamesATopicAndEveryTopicIsReachedFromContents) {
  std::set<int> reached = {FindTopic(topics, kContentsTopic)};
  std::vector<int> toVisit(reached.begin(), reached.end());
  while (!toVisit.empty()) {
    const int from = toVisit.back();
    toVisit.pop_back();
    std::string fault;
    const auto lines = DisplayLines(bytes, topics[static_cast<std::size_t>(from - 1)]);
    for (const HelpLink& link : LinksOf(lines, fault)) {
      const int to = FindTopic(topics, link.text);
      EXPECT_NE(to, 0) << "\"" << Name(from) << "\" line " << link.line << " links to \""
                       << Cp437ToUtf8(link.text) << "\", which is no topic";
      if (to != 0 && reached.insert(to).second) toVisit.push_back(to);
    }
    EXPECT_EQ(fault, "") << "in \"" << Name(from) << "\"";
  }
  for (int n = 1; n <= static_cast<int>(topics.size()); ++n)
    EXPECT_TRUE(reached.contains(n)) << "no way leads from Contents to \"" << Name(n) << "\"";
}

// Plain text of the code page: CR LF line ends, no tabs or other control characters but the
// link markers, and no line wider than the viewer shows.
TEST_F(HelpTextTest, LinesAreCodePageTextThatFitsTheViewer) {
  HelpLineReader reader(bytes);
  int number = 0;
  while (!reader.AtEnd()) {
    const std::size_t start = reader.position();
    const std::string_view line = reader.Next();
    ++number;
    const std::size_t end = start + line.size();
    EXPECT_EQ(bytes.compare(end, 2, "\r\n"), 0) << "line " << number << " has no CR LF";
    EXPECT_LE(line.size(), kViewerTextWidth) << "line " << number << ": " << Cp437ToUtf8(line);
    for (const char c : line) {
      const bool control = static_cast<unsigned char>(c) < ' ' || c == '\x7f';
      EXPECT_TRUE(!control || c == kLinkStart || c == kLinkEnd)
          << "line " << number << " holds the control character " << int(c);
    }
  }
}

}  // namespace
}  // namespace korva
