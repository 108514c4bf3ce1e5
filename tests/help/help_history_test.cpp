// The last 20 topics shown, Back and what the Back and History buttons need.
#include "help/help_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korva {
namespace {

TEST(HelpHistoryTest, TheTwentyFirstTopicPushesTheFirstOut) {
  TopicHistory history;
  for (int i = 1; i <= 20; ++i) history.Add("Topic " + std::to_string(i));
  EXPECT_EQ(history.Count(), 20);
  EXPECT_EQ(history.names().front(), "Topic 1");
  history.Add("Topic 21");
  EXPECT_EQ(history.Count(), 20);
  EXPECT_EQ(history.names().front(), "Topic 2");
  EXPECT_EQ(history.names().back(), "Topic 21");
  EXPECT_EQ(history.NewestFirst().front(), "Topic 21");
  EXPECT_EQ(history.NewestFirst().back(), "Topic 2");
}

TEST(HelpHistoryTest, BackTakesTheCurrentTopicAndTheOneBeforeIt) {
  TopicHistory history;
  history.Add("Contents  ");  // kept without its trailing spaces
  EXPECT_FALSE(history.CanGoBack());
  EXPECT_EQ(history.TakeBack(), "");
  history.Add("Keys");
  EXPECT_TRUE(history.CanGoBack());
  EXPECT_FALSE(history.CanList());
  history.Add("Files");
  EXPECT_TRUE(history.CanList());

  EXPECT_EQ(history.TakeBack(), "Keys");
  // Showing Keys again adds it back: Back from the second topic shown leaves one entry.
  EXPECT_EQ(history.names(), std::vector<std::string>{"Contents"});
  history.Add("Keys");
  EXPECT_EQ(history.TakeBack(), "Contents");
  history.Add("Contents");
  EXPECT_FALSE(history.CanGoBack());
}

}  // namespace
}  // namespace korva
