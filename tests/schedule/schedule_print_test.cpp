// The printout of the schedule, compared whole: its heading lines, the chart without the
// window's limit of lines, the page pauses on a printer and Cancel at a pause or at an error.
#include "schedule/schedule_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "support/file_fixture.h"
#include "support/sample_records.h"

namespace korva {
namespace {

const std::string kEnd = "\r\n";
const std::string kBar = std::string(79, '-') + kEnd;
// Five lines: the title, a separator, the two lines of the chart's heading and another separator.
// They are the 5 in the line counts below.
const std::string kHeading =
    "Time Schedule\r\n" + kBar +
    "Section      Week    1    2    3    4    5    6    7    8    9   10   11   12\r\n"
    "                  |    |    |    |    |    |    |    |    |    |    |    |    |\r\n" +
    kBar;

class SchedulePrintTest : public ::testing::Test, protected testing::FileFixture {
 protected:
  // One-day sections "Stage 01".. in a row.
  void Stages(int n) {
    // Cleared first so that a second call replaces the sections; the numbers stored for them count
    // from 1.
    items.clear();
    sections.sectionItem.clear();
    for (int k = 1; k <= n; ++k) {
      char name[16];
      std::snprintf(name, sizeof name, " Stage %02d", k);
      items.push_back(testing::EstimateLine(name, 1, "", 0, 1, 2, 0));
      sections.sectionItem.push_back(k);
    }
  }
  std::string Print() {
    // A job already open is used as it is, so a test that calls OpenPrinter first prints to a
    // port; otherwise the job goes to a file.
    if (!channel.isOpen()) {
      EXPECT_EQ(channel.OpenFile(files, dir.File("OUT.DOC")), 0);
    }
    PrintScheduleChart(channel, ui, settings, items, sections, {});
    // Printing closes the job it was given, which also lets the next call open a new one.
    EXPECT_FALSE(channel.isOpen());
    return dir.Read("OUT.DOC");
  }
  void OpenPrinter() {
    // A plain file takes the place of the port. It is emptied before each job, so the text read
    // back belongs to that job alone.
    dir.Write("OUT.DOC", "");
    ASSERT_EQ(channel.OpenPort(dir.File("OUT.DOC")), 0);
  }
  static int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

  std::vector<EstimateItem> items;
  ScheduleSections sections;
  AppSettings settings;
  PrintChannel channel;
};

TEST_F(SchedulePrintTest, TheChartUnderItsHeading) {
  items = {testing::EstimateLine(" Walls", 5, "", 0, 0, 0, 0),
           testing::EstimateLine(" Long", 70, "", 0, 0, 0, 0)};
  sections.sectionItem = {1, 2};
  // Long starts in column 25, so 55 of its 70 days fit the first band and 15 follow after the week
  // header. A separator and a form feed end the job.
  EXPECT_EQ(
      Print(),
      kHeading +
          "Walls             |----+    |    |    |    |    |    |    |    |    |    |    |\r\n"
          "Long              |    |----+----+----+----+----+----+----+----+----+----+---->\r\n"
          "             Week   13   14   15   16   17   18   19   20   21   22   23   24\r\n"
          "Long              |<---+----+----+    |    |    |    |    |    |    |    |    |\r\n" +
          kBar + "\f");
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(SchedulePrintTest, NoLimitOfLinesAndTheSeparatorOfTheSettings) {
  items = {testing::EstimateLine(" Long", 0, "9999", 0, 0, 0, 0)};
  sections.sectionItem = {1};
  settings.separatorChar = '=';
  const std::string text = Print();
  // 9999 days take 1 + 165 + 1 = 167 bar lines with 166 week headers between them, 333 in all,
  // well past the window's 199. The 5 is the heading and the 1 the closing separator.
  EXPECT_EQ(LineCount(text), 5 + 333 + 1);
  const std::string head = "Time Schedule\r\n" + std::string(79, '=') + kEnd;
  EXPECT_EQ(text.substr(0, head.size()), head);
  // 9999 days: 60 on the first line, 165 bands of 60 and 39 days left.
  const std::string tail =
      "Long              |<===+====+====+====+====+====+====+====|    |    |    |    |\r\n" +
      std::string(79, '=') + "\r\n\f";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// On a printer with 10 lines a page, the pause comes after the 11th line of the chart.
TEST_F(SchedulePrintTest, PausesOnAPrinterAndCancelEndsTheChart) {
  Stages(14);
  settings.linesPerPage = 10;
  OpenPrinter();
  ui.Answer(vbOK);
  std::string text = Print();
  EXPECT_EQ(text.substr(0, kHeading.size()), kHeading);
  EXPECT_EQ(LineCount(text), 5 + 14 + 1);
  // One form feed comes at the pause and one at the end of the job. Only three lines follow the
  // pause, too few for another.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 2);
  EXPECT_EQ(text.find('\f'), text.find("Stage 12") - 1);
  ASSERT_EQ(ui.Titles(), std::vector<std::string>{"Print Job Paused"});

  OpenPrinter();
  ui.Answer(vbCancel);
  text = Print();
  // Cancel drops stages 12 to 14, but the closing separator is still printed.
  EXPECT_EQ(LineCount(text), 5 + 11 + 1);
  const std::string tail =
      "Stage 11          |    |    |-   |    |    |    |    |    |    |    |    |    |\r\n\f" +
      kBar + "\f";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail)
      << "no more lines, but the end of the job";
}

TEST_F(SchedulePrintTest, CancelAtAPrinterErrorEndsThePrintout) {
  Stages(3);
  // Each line is one write, and the heading takes the first five.
  files.FailNth(FileOp::Write, 6, EIO);  // the chart's first line
  ui.Answer(vbCancel);
  // Unlike Cancel at a pause, Cancel at an error leaves out the closing separator and the form
  // feed too.
  EXPECT_EQ(Print(), kHeading);
  EXPECT_EQ(ui.Titles(), std::vector<std::string>{"Printer Error"});
}

TEST_F(SchedulePrintTest, NothingWithoutAJob) {
  Stages(3);
  // The channel was not opened, so the call returns without opening it or showing a dialog.
  PrintScheduleChart(channel, ui, settings, items, sections, {});
  EXPECT_FALSE(channel.isOpen());
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace korva
