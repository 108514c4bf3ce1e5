// What printing the help sends: the topic shown, or the whole file without its marker lines.
#include "help/help_print.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "help/help_file.h"
#include "support/file_fixture.h"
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

// The lines printed on a job opened on OUT.DOC, as a report file or as a printer port: the
// lines alone, then a form feed; no heading line, no page pauses, no closing bar.
class HelpJobTest : public ::testing::Test, protected testing::FileFixture {
 protected:
  void OpenFile() { ASSERT_EQ(channel.OpenFile(files, dir.File("OUT.DOC")), 0); }
  void OpenPrinter() {
    dir.Write("OUT.DOC", "");
    ASSERT_EQ(channel.OpenPort(dir.File("OUT.DOC")), 0);
  }
  std::string Print(const std::vector<std::string>& lines) {
    PrintHelpLines(lines, channel, ui);
    EXPECT_FALSE(channel.isOpen()) << "the job is ended on every path";
    return dir.Read("OUT.DOC");
  }
  static std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back("Line " + std::to_string(i));
    return lines;
  }
  static std::string Text(const std::vector<std::string>& lines, int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += lines[static_cast<std::size_t>(i - 1)] + "\r\n";
    return text;
  }

  PrintChannel channel;
};

// A printer gets the same bytes as a file: the help's printout has no page pauses, and a line
// that begins with a form feed starts its sheet by itself.
TEST_F(HelpJobTest, TheLinesThenAFormFeedOnAFileAndOnAPrinter) {
  auto lines = Numbered(30);
  lines[4] = "\fA new page";
  OpenFile();
  EXPECT_EQ(Print(lines), Text(lines, 1, 30) + "\f");
  OpenPrinter();
  EXPECT_EQ(Print(lines), Text(lines, 1, 30) + "\f");
  EXPECT_EQ(channel.lineWidth(), kNormalLineWidth);
  OpenFile();
  EXPECT_EQ(Print({}), Text(lines, 1, 30) + "\f\f") << "an empty topic still ends its job";
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(HelpJobTest, CancelAtAPrinterErrorStopsThePrint) {
  const auto lines = Numbered(5);
  OpenFile();
  files.FailNth(FileOp::Write, 2, EIO);  // the second line, and again on Retry
  files.FailNth(FileOp::Write, 3, EIO);
  ui.Answer(vbRetry).Answer(vbCancel);
  EXPECT_EQ(Print(lines), Text(lines, 1, 1));
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Printer Error", "Printer Error"}));
}

}  // namespace
}  // namespace korva
