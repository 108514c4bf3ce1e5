// What printing the help sends: the topic shown, or the whole file without its marker lines.
#include "help/help_print.h"

#include <gtest/gtest.h>

#include "help/help_file.h"
#include "support/help_text.h"

namespace korva {
namespace {

using testing::Cp;

TEST(HelpPrintTest, TheWholeDocumentKeepsThePreambleAndLeavesOutMarkerLines) {
  const std::string text = testing::HelpText({
      "KORVA help, edition 2",  // before the first topic: printed only here
      ".TOPIC:",
      "Contents",
      "See ◄Keys►.",
      "A line that quotes .TOPIC: is left out,",
      "and so is the line after it.",
      "\fThe next page",
      ".TOPIC:",
      "Keys",
      "\tTab",
  });
  EXPECT_EQ(DocumentPrintLines(text),
            (std::vector<std::string>{"KORVA help, edition 2", "See  Keys .", "\fThe next page",
                                      "\tTab"}));
}

TEST(HelpPrintTest, TheCurrentTopicIsPrintedAsShownWithoutLinkMarkers) {
  const std::vector<std::string> lines = {DisplayLine(Cp("See ◄Keys► and ◄Files►")),
                                          DisplayLine("\fpage")};
  const auto printed = TopicPrintLines(lines);
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[0], DisplayLine("See  Keys  and  Files "));
  EXPECT_EQ(printed[1], DisplayLine("\fpage"));  // the form feed reaches the printer
}

}  // namespace
}  // namespace korva
