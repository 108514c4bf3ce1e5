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

// The lines printed on a job opened on OUT.DOC, as a report file or as a printer port.
class HelpJobTest : public ::testing::Test, protected testing::FileFixture {
 protected:
  HelpJobTest() { settings.printDate = 0; }
  void OpenFile() { ASSERT_EQ(channel.OpenFile(files, dir.File("OUT.DOC")), 0); }
  void OpenPrinter() {
    dir.Write("OUT.DOC", "");
    ASSERT_EQ(channel.OpenPort(dir.File("OUT.DOC")), 0);
  }
  std::string Print(const std::vector<std::string>& lines) {
    PrintHelpLines(lines, {channel, ui, settings, {}});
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
  AppSettings settings;
  const std::string header = std::string(79, ' ') + "\r\n";
  const std::string end = std::string(79, '-') + "\r\n\f";
};

TEST_F(HelpJobTest, AFileGetsTheHeadingTheLinesAndTheEndWithoutPauses) {
  settings.linesPerPage = 10;
  const auto lines = Numbered(25);
  OpenFile();
  EXPECT_EQ(Print(lines), header + Text(lines, 1, 25) + end);
  EXPECT_TRUE(ui.shown.empty());
}

// With 10 lines a sheet the heading counts for nothing, as over a report: the sheet ends after
// the 11th line. A line that begins with a form feed starts a sheet of its own.
TEST_F(HelpJobTest, APrinterPausesAtEachFullSheetAndCancelEndsTheJob) {
  settings.linesPerPage = 10;
  auto lines = Numbered(30);
  OpenPrinter();
  ui.Answer(vbOK).Answer(vbOK);
  EXPECT_EQ(Print(lines), header + Text(lines, 1, 11) + "\f" + Text(lines, 12, 22) + "\f" +
                              Text(lines, 23, 30) + end);
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Print Job Paused", "Print Job Paused"}));

  lines[4] = "\fA new page";
  ui.shown.clear();
  OpenPrinter();
  ui.Answer(vbCancel);
  EXPECT_EQ(Print(lines), header + Text(lines, 1, 15) + "\f" + end)
      << "the sheet begun by the form feed holds lines 5 to 15";
  EXPECT_EQ(ui.Titles(), std::vector<std::string>{"Print Job Paused"});
}

TEST_F(HelpJobTest, CancelAtAPrinterErrorStopsThePrint) {
  const auto lines = Numbered(5);
  OpenFile();
  files.FailNth(FileOp::Write, 3, EIO);  // the second line, and again on Retry
  files.FailNth(FileOp::Write, 4, EIO);
  ui.Answer(vbRetry).Answer(vbCancel);
  EXPECT_EQ(Print(lines), header + Text(lines, 1, 1));
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Printer Error", "Printer Error"}));
}

}  // namespace
}  // namespace korva
