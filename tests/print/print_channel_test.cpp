// The print channel: the page header, lines and their width, the page pause on a printer and
// never on a file, Retry and Cancel of a failed write, and the end of a job.
#include "print/print_channel.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/errors.h"
#include "support/file_fixture.h"

namespace korva {
namespace {

// Drives a PrintChannel over files of the test directory and compares the bytes left there, with
// ui answering the message boxes. OpenFile gives a report file and OpenPort a printer, and
// PagePause behaves by which of them is open. PrintLine does not pause by itself: the caller asks
// PagePause after a line, so PrintLines does both and keeps the answers. EndPrintJob adds the
// closing bar and form feed and closes the channel, while Abandon leaves them out.
class PrintChannelTest : public ::testing::Test, protected testing::FileFixture {
 protected:
  // A printer port that is a file of the test directory.
  void OpenPrinter() {
    dir.Write("PORT", "");
    ASSERT_EQ(channel.OpenPort(dir.File("PORT")), 0);
    ASSERT_EQ(channel.printDestination(), kPrinterDestination);
  }
  void OpenReportFile() {
    ASSERT_EQ(channel.OpenFile(files, dir.File("OUT.DOC")), 0);
    ASSERT_EQ(channel.printDestination(), kFileDestination);
  }
  // Each line "line N" followed by the pause, as a report writes its item lines.
  void PrintLines(int count, std::int16_t linesPerPage) {
    for (int i = 1; i <= count; ++i) {
      ASSERT_TRUE(channel.PrintLine(ui, "line " + std::to_string(i)));
      pauses.push_back(PagePause(channel, ui, linesPerPage));
    }
  }
  static std::string Lines(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
  }

  PrintChannel channel;
  std::vector<int> pauses;
};

// The date and time take the last 15 of the 79 columns, so the name is padded to 64 with them and
// to 79 without. The time comes in as a tm, so no time zone enters into it.
TEST(PageHeaderTest, DateTimeAndCompanyNameAsTheSettingsSay) {
  std::tm at{};
  at.tm_mday = 3;
  at.tm_mon = 0;
  at.tm_year = 2027 - 1900;
  at.tm_hour = 9;
  at.tm_min = 7;
  const std::string company = "Hollis & Daughters Builders";
  struct Case {
    std::int16_t printDate;
    std::int16_t printCompanyName;
    std::string line;
  };
  const Case cases[] = {
      {0, 0, std::string(79, ' ')},
      {1, 0, std::string(64, ' ') + "03-01-27  09:07"},
      {0, 1, company + std::string(79 - company.size(), ' ')},
      {1, 1, company + std::string(64 - company.size(), ' ') + "03-01-27  09:07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.printDate) + "," + std::to_string(c.printCompanyName));
    AppSettings settings;
    settings.printDate = c.printDate;
    settings.printCompanyName = c.printCompanyName;
    settings.companyName = company;
    EXPECT_EQ(PageHeaderLine(settings, at), c.line);
  }
}

TEST_F(PrintChannelTest, OnAPrinterTheSheetEndsAfterLinesPerPagePlusOne) {
  OpenPrinter();
  ui.Answer(vbOK);
  PrintLines(62, 60);
  EXPECT_EQ(pauses[59], 0);
  EXPECT_EQ(pauses[60], vbOK) << "after the 61st line";
  EXPECT_EQ(pauses[61], 0);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Insert paper into printer and press Ok");
  EXPECT_EQ(ui.shown[0].title, "Print Job Paused");
  EXPECT_EQ(ui.shown[0].style, vbOKCancel);
  EndPrintJob(channel, ui, '-', 79);
  EXPECT_EQ(dir.Read("PORT"),
            Lines(1, 61) + "\f" + Lines(62, 62) + std::string(79, '-') + "\r\n\f");
  EXPECT_FALSE(channel.isOpen());
}

// On a printer, 10 lines a page would have paused after the 11th line. A page length of 0 stands
// for continuous paper. Both runs add to the same pauses, which makes 50.
TEST_F(PrintChannelTest, NoPauseOnAFileNorWithContinuousPaper) {
  OpenReportFile();
  PrintLines(25, 10);
  OpenPrinter();
  PrintLines(25, 0);
  EXPECT_EQ(pauses, std::vector<int>(50, 0));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(PrintChannelTest, CancelAtThePauseAnswersCancel) {
  OpenPrinter();
  ui.Answer(vbCancel);
  PrintLines(3, 2);
  EXPECT_EQ(pauses, (std::vector<int>{0, 0, vbCancel}));
  EXPECT_TRUE(channel.isOpen()) << "the report ends the job itself";
}

TEST_F(PrintChannelTest, ALineWiderThanTheChannelGoesOnOverTheNextLine) {
  OpenReportFile();
  const std::string wide(97, 'w');
  channel.SetLineWidth(100);
  ASSERT_TRUE(channel.PrintLine(ui, wide));
  EndPrintJob(channel, ui, '=', 97);
  EXPECT_EQ(channel.lineWidth(), kNormalLineWidth);
  // OpenFile adds to the file, so this job follows the first. The end of the first job put the
  // width back to 80, and the 97 characters now break into 80 and 17.
  OpenReportFile();
  ASSERT_TRUE(channel.PrintLine(ui, wide));
  ASSERT_TRUE(channel.PrintLine(ui, ""));
  channel.Abandon();
  EXPECT_EQ(dir.Read("OUT.DOC"), wide + "\r\n" + std::string(97, '=') + "\r\n\f" +
                                     std::string(80, 'w') + "\r\n" + std::string(17, 'w') +
                                     "\r\n\r\n");
}

TEST_F(PrintChannelTest, RetryWritesWhatIsLeftAndCancelClosesTheChannel) {
  OpenReportFile();
  // After the short write and the failed one, Retry must send only the rest of the line; starting
  // over would leave the first half in the file twice.
  files.FailNth(FileOp::ShortWrite, 1);  // half the line goes out, then the write fails
  files.FailNth(FileOp::Write, 2, EIO);
  ui.Answer(vbRetry);
  EXPECT_TRUE(channel.PrintLine(ui, "kept whole"));
  files.FailNth(FileOp::Write, 1, EIO);
  // Cancel closes the channel. From then on PrintLine answers false and EndPrintJob writes
  // nothing, and neither shows another box.
  ui.Answer(vbCancel);
  EXPECT_FALSE(channel.PrintLine(ui, "lost"));
  EXPECT_FALSE(channel.isOpen());
  EXPECT_EQ(channel.printDestination(), kNoPrintDestination);
  EXPECT_FALSE(channel.PrintLine(ui, "after")) << "nothing is written once closed";
  EndPrintJob(channel, ui, '-', 79);
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Printer Error", "Printer Error"}));
  EXPECT_NE(ui.shown[0].text.find("Printer not responding"), std::string::npos);
  EXPECT_EQ(dir.Read("OUT.DOC"), "kept whole\r\n");
}

// The end of a job cannot be written again, but a command that failed must not pass for a
// job printed.
TEST_F(PrintChannelTest, ACommandThatFailsIsToldAtTheEndOfTheJob) {
  channel.portTimeouts = {std::chrono::seconds(10), std::chrono::seconds(10)};
  // A port name that starts with "|" runs the rest as a shell command fed with the job. Its exit
  // status is known only when it ends, so the line goes out without an error and the failure shows
  // in EndPrintJob.
  ASSERT_EQ(channel.OpenPort("|cat > '" + dir.File("JOB") + "'; exit 2"), 0);
  ASSERT_TRUE(channel.PrintLine(ui, "report"));
  ui.Answer(vbOK);
  EndPrintJob(channel, ui, '-', 3);
  EXPECT_FALSE(channel.isOpen());
  EXPECT_EQ(dir.Read("JOB"), "report\r\n---\r\n\f");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].title, "Printer Error");
  EXPECT_EQ(ui.shown[0].text,
            "The end of the print job failed: Device fault\rthe report may not be complete");
}

TEST_F(PrintChannelTest, ACommandSlowToFinishIsWaitedForOnRetryAndStoppedOnCancel) {
  // The second time is how long the end of the job waits for the command. At 100 ms the first wait
  // runs out, Retry waits once more, and Cancel stops the command long before its 30 seconds are
  // over.
  channel.portTimeouts = {std::chrono::seconds(10), std::chrono::milliseconds(100)};
  ASSERT_EQ(channel.OpenPort("|sleep 30"), 0);
  ui.Answer(vbRetry).Answer(vbCancel);
  EndPrintJob(channel, ui, '-', 79);
  EXPECT_FALSE(channel.isOpen());
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Printer Error", "Printer Error"}));
  EXPECT_TRUE(ui.Done());
}

}  // namespace
}  // namespace korva
