// Opening a topic into the view: its lines, the reset view and the history, and the boxes
// that leave the topic shown before in place.
#include "help/help_topic.h"

#include <gtest/gtest.h>

#include "support/help_text.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

class HelpTopicTest : public ::testing::Test {
 protected:
  HelpTopicTest() {
    file.bytes = testing::HelpText(
        {".TOPIC:", "Contents", "See ◄Keys►", ".TOPIC:", "Keys", "\tTab", "Enter"});
    file.topics = IndexHelpText(file.bytes);
  }
  HelpFile file;
  HelpView view;
  TopicHistory history;
  testing::ScriptedDialogs ui;
};

TEST_F(HelpTopicTest, ATopicOpensFromItsFirstLineWithoutALink) {
  view.topLine = 9;
  view.leftColumn = 3;
  view.link = {1, 6, "Keys"};
  ASSERT_TRUE(OpenTopic(ui, file, "keys", view, history));
  EXPECT_EQ(view.currentTopic, 2);
  ASSERT_EQ(view.LineCount(), 2);
  EXPECT_EQ(view.lines[0], DisplayLine("        Tab"));
  EXPECT_EQ(view.topLine, 1);
  EXPECT_EQ(view.leftColumn, 1);
  EXPECT_EQ(view.link, HelpLink{});
  EXPECT_EQ(history.names(), std::vector<std::string>{"keys"});  // as it was asked for
  EXPECT_TRUE(ui.shown.empty());
}

// The view's own link text may be the name asked for.
TEST_F(HelpTopicTest, TheSelectedLinksTextCanNameTheTopic) {
  ASSERT_TRUE(OpenTopic(ui, file, "Contents", view, history));
  view.link = {1, 6, "Keys"};
  ASSERT_TRUE(OpenTopic(ui, file, view.link.text, view, history));
  EXPECT_EQ(history.names(), (std::vector<std::string>{"Contents", "Keys"}));
}

TEST_F(HelpTopicTest, AnEmptyOrUnknownNameKeepsTheTopicShown) {
  ASSERT_TRUE(OpenTopic(ui, file, "Contents", view, history));
  view.topLine = 1;
  view.link = {1, 6, "Keys"};
  const HelpView before = view;
  ui.Answer(vbOK).Answer(vbOK);
  EXPECT_FALSE(OpenTopic(ui, file, "Nowhere", view, history));
  EXPECT_FALSE(OpenTopic(ui, file, "", view, history));
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, "Help topic 'Nowhere' not found.");
  EXPECT_EQ(ui.shown[0].title, "Help");
  EXPECT_EQ(ui.shown[1].text, "Help topic must be supplied");
  EXPECT_EQ(view.lines, before.lines);
  EXPECT_EQ(view.link, before.link);
  EXPECT_EQ(history.Count(), 1);
}

}  // namespace
}  // namespace korva
