// The estimate reports written to a report file or a printer port (a file of the test) and
// compared whole: the nine reports, the header with the date and the company name, the
// page pauses, a printer error's Cancel and an estimate without sections.
#include "print/estimate_reports.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/errors.h"
#include "core/numtext.h"
#include "estimate/line_layout.h"
#include "estimate/summary.h"
#include "support/fake_system.h"
#include "support/file_fixture.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::EstimateLine;

constexpr const char* kEnd = "\r\n";
// Zero is free for this because the summary lines used here are numbered from 1.
constexpr int kEmpty = 0;  // an empty line among the summary's line numbers

std::string Bar(int width = 79) {
  return std::string(static_cast<std::size_t>(width), '-') + kEnd;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + kEnd;
  return text;
}

// Prints a small estimate of two sections through a real channel and hands back the bytes written.
// A test changes doc or settings, may open a printer first, and then calls Report, which ends the
// job; the channel must therefore be opened again for the next one.
class ReportTest : public ::testing::Test, protected testing::FileFixture {
 protected:
  ReportTest() {
    SizeEstimateTable(doc, 100);
    JobDetails& job = doc.job;
    job.jobTexts[0] = "J-7";
    job.jobTexts[1] = "Garden wall";
    job.jobTexts[2] = "A. Client";
    job.jobTexts[4] = "01-02-27";
    job.jobTexts[5] = "KB";
    // A leading space makes an item a section heading. The two empty items after "Coping" become
    // the rule and the totals of that section in the schedule; " Roof" has none after it and so
    // prints no totals of its own.
    SetItems({EstimateLine(" Walls", 0, "", 0, 0, 0, 0),
              EstimateLine("Brickwork", 10, "m2", 5, 2, 15, 70),
              EstimateLine("Coping", 4, "m", 2.5f, 1, 15, 20), EstimateLine("", 0, "", 0, 0, 0, 0),
              EstimateLine("", 0, "", 0, 0, 0, 0), EstimateLine(" Roof", 0, "", 0, 0, 0, 0),
              EstimateLine("Tiles", 20, "each", 1, 3, 15, 80)});
    // Without the date the header line is blank, so the expected text does not depend on the
    // clock.
    settings.printDate = 0;
    // Marker values: a test can tell from them whether a report rewrote the summary lines or left
    // them alone.
    summaryLines.assign(42, "stale");
    summaryStale = false;
  }
  void SetItems(const std::vector<EstimateItem>& items) {
    // Items are numbered from 1 and slot 0 is left alone. The copy checks no bounds, so the table
    // must already have room for them. Entries left from a longer list stay behind the new count.
    std::copy(items.begin(), items.end(), doc.items.begin() + 1);
    doc.job.estimateItemCount = static_cast<std::int16_t>(items.size());
  }
  // Prints the report of `layout` into OUT.DOC and gives its content.
  std::string Report(ViewMode layout) {
    // A channel that OpenPrinter has opened is used as it is; otherwise the report goes to a file.
    if (!channel.isOpen()) {
      EXPECT_EQ(channel.OpenFile(files, dir.File("OUT.DOC")), 0);
    }
    PrintEstimateReport(layout, data, {channel, ui, system.now});
    EXPECT_FALSE(channel.isOpen());
    return dir.Read("OUT.DOC");
  }
  void OpenPrinter() {
    // Empties the file first, so that a second job in the same test is compared without the first
    // one's text.
    dir.Write("OUT.DOC", "");
    ASSERT_EQ(channel.OpenPort(dir.File("OUT.DOC")), 0);
  }
  std::string Header() const { return std::string(79, ' ') + kEnd; }
  // The summary lines by number, kEmpty for an empty line, as BuildSummary makes them.
  std::string SummaryText(const std::vector<int>& numbers) const {
    // The expected lines come from BuildSummary itself, so these comparisons check which lines a
    // report prints and in what order, not their wording.
    const Summary summary = BuildSummary(doc.job, TableItemsOf(), '-', "");
    std::string text;
    for (const int n : numbers)
      text += (n == kEmpty ? std::string() : summary.lines[static_cast<std::size_t>(n)]) + kEnd;
    return text;
  }
  std::span<const EstimateItem> TableItemsOf() const {
    // Starts at slot 1 and takes just the items in use, whereas LineContext below gets the whole
    // table and is indexed from 1.
    return std::span<const EstimateItem>(doc.items).subspan(1, doc.job.estimateItemCount);
  }
  // The column headings between their bars, and the item lines, as the window shows them.
  static std::string Headings(ViewMode view) {
    const int bar = view == ViewMode::kEnhancedEstimateView ? 97 : 79;
    return Bar(bar) + ColumnHeading(view, 0) + kEnd + ColumnHeading(view, 1) + kEnd + Bar(bar);
  }
  std::string ItemText(ViewMode view) const {
    std::string text = Headings(view);
    // The factor 1.2 is fixed here, so this text fits only tests that leave the job's profit
    // percentage as the fixture has it.
    const LineContext lines{doc.items, doc.job.estimateItemCount, view, Money::FromDouble(1.2),
                            '-'};
    for (int i = 1; i <= doc.job.estimateItemCount; ++i) text += FormatItemLine(lines, i) + kEnd;
    return text;
  }

  EstimateDoc doc;
  AppSettings settings;
  testing::FakeSystem system;
  std::vector<std::string> summaryLines;
  bool summaryStale = true;
  // Starts at 1, so that finding 1.2 afterwards shows the report has stored the job's factor here.
  Money profitFactor = Money::FromDouble(1);
  // Refers to the members above rather than copying them: changes a test makes later reach the
  // report, and the report's changes to the summary state and the profit factor can be read back
  // from them.
  EstimateReportData data{doc, settings, 600000, summaryLines, summaryStale, profitFactor};
  PrintChannel channel;
};

TEST_F(ReportTest, TheEstimateScheduleWhole) {
  const std::string heading(10, ' ');
  // Spelled out instead of built with the formatting functions, so that the columns themselves are
  // pinned. Brickwork is 10 x 5.00 of material plus 2 hours at 15.00, 80 in all, and times 1.2
  // gives 96.00. Coping is (10 + 15) x 1.2 = 30.00, so the section closes with 126, its 60 of
  // material and its 45 of labour. Tiles add 78.00, which makes 204.
  const std::string expected =
      Header() + Bar() + Bar() +
      "   Quote  Item Description                  Quan   Units    Cost    Total  Cost\r\n"
      "                                            tity           1 Unit   Hours  Hour\r\n" +
      Bar() + heading + PadRight(" Walls", 30) + kEnd +
      "    96.00 Brickwork                         10.00 m2        5.00     2.00 15.00\r\n"
      "    30.00 Coping                             4.00 m         2.50     1.00 15.00\r\n"
      "---------                                              ---------      ---------\r\n"
      "      126                                                     60             45\r\n" +
      heading + PadRight(" Roof", 30) + kEnd +
      "    78.00 Tiles                             20.00 each      1.00     3.00 15.00\r\n"
      "\r\n"
      "\r\n"
      "---------\r\n"
      "      204  Quote Total\r\n"
      "\r\n" +
      Bar() + "\f";
  EXPECT_EQ(Report(ViewMode::kEstimateScheduleView), expected);
  EXPECT_TRUE(summaryStale) << "every Print command marks the summary stale";
  EXPECT_EQ(profitFactor, Money::FromDouble(1.2));
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ReportTest, EachReportAsItsViewShowsIt) {
  const std::string quoteTotal = "\r\n\r\n---------\r\n      204  Quote Total\r\n\r\n";
  const std::vector<int> jobDetails = {kEmpty, 1, 2, 3, 4, 5, 6, 7, kEmpty, kEmpty, 8};
  std::vector<int> summary = jobDetails;
  summary.insert(
      summary.end(),
      {kEmpty, 9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,     21, 22, 23, kEmpty, kEmpty, 24,
       kEmpty, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, kEmpty, 36, 37, 38, 39,     kEmpty, 40});
  std::vector<int> clients = jobDetails;
  clients.insert(clients.end(), {kEmpty, kEmpty, kEmpty, kEmpty, 25, 26, 27, 28, 29,     30, 31, 32,
                                 33,     34,     35,     kEmpty, 36, 37, 38, 39, kEmpty, 40});
  // Hours, labour and material are sums before profit and the quote includes it: for the roof, 3
  // hours at 15 is 45, plus 20 of material is 65, and times 1.2 is 78.
  const std::string sections =
      Bar() +
      "  Section Headings                    Hours   Labour     Material      Quote\r\n"
      "                                               Costs (No Profit)\r\n" +
      Bar() + " " + PadRight(" Walls", 30) + "          3         45         60        126\r\n" +
      " " + PadRight(" Roof", 30) + "          3         45         20         78\r\n";
  struct Case {
    ViewMode layout;
    std::string body;
    int endBar;
  };
  // The client's copy is two parts with a bar and a form feed between them, and the tender
  // schedule has no quote total. In the profit and loss report the actual costs 70 + 20 + 80 make
  // 170, which leaves 34 of the 204.
  const Case cases[] = {
      {ViewMode::kJobDetailsView, SummaryText(jobDetails), 79},
      {ViewMode::kSummaryView, SummaryText(summary), 79},
      {ViewMode::kEnhancedEstimateView, ItemText(ViewMode::kEnhancedEstimateView) + quoteTotal, 97},
      {ViewMode::kCostPerUnitView, ItemText(ViewMode::kCostPerUnitView) + quoteTotal, 79},
      {ViewMode::kClientsCopyView,
       SummaryText(clients) + Bar() + "\f" + ItemText(ViewMode::kClientsCopyView) + quoteTotal, 79},
      {ViewMode::kTenderScheduleView, ItemText(ViewMode::kTenderScheduleView), 79},
      {ViewMode::kProfitLossView,
       ItemText(ViewMode::kProfitLossView) + quoteTotal +
           "\r\n---------\r\n      170  Actual Cost\r\n\r\n---------\r\n"
           "       34  Profit (Loss is negative)\r\n",
       79},
      {ViewMode::kSectionValueView, sections, 79},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.layout));
    // The cases share one file name and one channel, so the file and the markers are reset before
    // each report.
    std::filesystem::remove(dir.File("OUT.DOC"));
    summaryLines.assign(42, "stale");
    summaryStale = false;
    EXPECT_EQ(Report(c.layout), Header() + Bar(c.endBar) + c.body + Bar(c.endBar) + "\f");
    // Relies on the order of ViewMode: the job details must not come after kSummaryView, and the
    // item and section views must.
    const bool printsSummary =
        c.layout <= ViewMode::kSummaryView || c.layout == ViewMode::kClientsCopyView;
    EXPECT_EQ(summaryLines[1], printsSummary ? PadRight("  Job Details", 79) : "stale");
    EXPECT_EQ(summaryStale, !printsSummary) << "recomputed and kept when printed";
    // The enhanced view has bars of 97 characters; a width left on the channel would carry over to
    // the next job.
    EXPECT_EQ(channel.lineWidth(), kNormalLineWidth);
  }
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ReportTest, TheHeaderWithTheDateAndTheCompanyName) {
  std::tm at{};
  // tm counts years from 1900 and months from 0, so 11 is December. mktime reads the fields as
  // local time, and -1 lets it work out daylight saving, so the printed hour is 14:05 in whichever
  // zone the test runs.
  at.tm_year = 2026 - 1900;
  at.tm_mon = 11;
  at.tm_mday = 23;
  at.tm_hour = 14;
  at.tm_min = 5;
  at.tm_isdst = -1;
  system.now = std::chrono::system_clock::from_time_t(std::mktime(&at));
  settings.printDate = 1;
  settings.printCompanyName = 1;
  settings.companyName = "Hollis & Daughters Builders";
  const std::string text = Report(ViewMode::kJobDetailsView);
  // The name is padded to 64 columns and the date and time take 15, which fills the 79 columns; CR
  // LF brings the line to 81 bytes.
  EXPECT_EQ(text.substr(0, 81),
            PadRight("Hollis & Daughters Builders", 64) + "23-12-26  14:05\r\n");
}

TEST_F(ReportTest, TheProfitAndLossOfAJobThatLostMoney) {
  doc.job.profitPercent = 0;
  // With no profit the quote is 1 x 1000 plus 10 hours at 20, which is 1200; less the actual 1500
  // that leaves -300.
  SetItems({EstimateLine("Extension", 1, "item", 1000, 10, 20, 1500)});
  const std::string text = Report(ViewMode::kProfitLossView);
  const std::string tail =
      "---------\r\n     1200  Quote Total\r\n\r\n\r\n---------\r\n     1500  Actual Cost\r\n"
      "\r\n---------\r\n     -300  Profit (Loss is negative)\r\n" +
      Bar() + "\f";
  // Must stop the test on a shorter text: the unsigned subtraction below would wrap round and
  // substr would throw.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// Too wide for the field, or beyond the range of a single (the sum is infinite), the total
// shows N/A, never its first digits nor "Inf".
TEST_F(ReportTest, TotalsTooLargeForTheirFieldShowNotAvailable) {
  doc.job.profitPercent = 0;
  struct Case {
    const char* what;
    EstimateItem item;
  } cases[] = {
      {"too wide", EstimateLine("Tower", 1000000, "item", 2000, 0, 0, 1500)},
      {"beyond a single", EstimateLine("Tower", 3e38f, "item", 10, 0, 0, 1500)},
  };
  const std::string tail =
      "---------\r\n     N/A   Quote Total\r\n\r\n\r\n---------\r\n     1500  Actual Cost\r\n"
      "\r\n---------\r\n     N/A   Profit (Loss is negative)\r\n" +
      Bar() + "\f";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(dir.File("OUT.DOC"));
    SetItems({c.item});
    const std::string text = Report(ViewMode::kProfitLossView);
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
  }
}

// Section sums beyond the range of Money stop the report with the error, which the window
// tells in its Program Error box; the job is ended all the same.
TEST_F(ReportTest, AnOverflowInTheSectionSumsStillEndsTheJob) {
  SetItems({EstimateLine(" Walls", 0, "", 0, 0, 0, 0),
            EstimateLine("Tower", 3e38f, "item", 3e38f, 0, 0, 0)});
  ASSERT_EQ(channel.OpenFile(files, dir.File("OUT.DOC")), 0);
  EXPECT_THROW(PrintEstimateReport(ViewMode::kSectionValueView, data, {channel, ui, system.now}),
               KorvaError);
  EXPECT_FALSE(channel.isOpen());
  EXPECT_EQ(channel.lineWidth(), kNormalLineWidth);
  // The error comes before any column heading or section row is written, yet the closing form feed
  // still goes out.
  EXPECT_EQ(dir.Read("OUT.DOC"), Header() + Bar() + Bar() + "\f");
  EXPECT_TRUE(ui.shown.empty());
}

// 70 headings " Stage 01".. on a printer with 60 lines a page: the four heading lines count,
// so the sheet ends after the 57th item, the 61st line counted.
class PauseTest : public ReportTest {
 protected:
  // Headings carry no figures, so their printed lines can be built here beside the items. The
  // blank header and the bar under it are not among the lines counted for the page.
  PauseTest() {
    std::vector<EstimateItem> stages;
    for (int i = 1; i <= 70; ++i) {
      char text[16];
      std::snprintf(text, sizeof text, " Stage %02d", i);
      stages.push_back(EstimateLine(text, 0, "", 0, 0, 0, 0));
      stageLines.push_back(std::string(10, ' ') + PadRight(text, 30));
    }
    SetItems(stages);
    settings.linesPerPage = 60;
  }
  std::string Stages(int from, int to) const {
    // Both ends are included and count from 1: Stages(1, 57) takes indexes 0 to 56. The braces
    // hold two iterators, which build the vector from that range.
    return Lines({stageLines.begin() + from - 1, stageLines.begin() + to});
  }

  std::vector<std::string> stageLines;
};

TEST_F(PauseTest, OkGoesOnOnANewSheetAndCancelEndsTheJob) {
  const std::string headings = Header() + Bar() + Headings(ViewMode::kEstimateScheduleView);
  const std::string end = Bar() + "\f";
  OpenPrinter();
  ui.Answer(vbOK);
  // After OK the new sheet goes straight on with item 58, without the column headings again. The
  // 13 items left do not fill it, so there is one pause, and headings alone add up to a total of
  // 0.
  EXPECT_EQ(Report(ViewMode::kEstimateScheduleView),
            headings + Stages(1, 57) + "\f" + Stages(58, 70) +
                "\r\n\r\n---------\r\n        0  Quote Total\r\n\r\n" + end);
  ASSERT_EQ(ui.Titles(), std::vector<std::string>{"Print Job Paused"});

  OpenPrinter();
  ui.Answer(vbCancel);
  EXPECT_EQ(Report(ViewMode::kEstimateScheduleView), headings + Stages(1, 57) + "\f" + end)
      << "no more lines and no totals, but the end of the job";
}

TEST_F(PauseTest, NeverOnAFileNorInTheSummary) {
  const std::string text = Report(ViewMode::kEstimateScheduleView);
  // The first form feed found is also the last byte, so no page was ended before the end of the
  // job.
  EXPECT_EQ(text.find('\f'), text.size() - 1);
  OpenPrinter();
  Report(ViewMode::kSummaryView);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ReportTest, CancelAtAPrinterErrorStopsTheReport) {
  files.FailNth(FileOp::Write, 3, EIO);  // the bar above the column headings, and its Retry
  ui.Answer(vbRetry).Answer(vbCancel);
  files.FailNth(FileOp::Write, 4, EIO);
  // Unlike Cancel at a pause, nothing follows the failed line: no closing bar and no form feed.
  EXPECT_EQ(Report(ViewMode::kEstimateScheduleView), Header() + Bar());
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Printer Error", "Printer Error"}));
}

TEST_F(ReportTest, SectionHeadingsOfAnEstimateWithoutSections) {
  // No item starts with a space, so there is no section to list; the box is shown and the column
  // headings are left out too.
  SetItems({EstimateLine("Brickwork", 10, "m2", 5, 2, 15, 70)});
  ui.Answer(vbOK);
  EXPECT_EQ(Report(ViewMode::kSectionValueView), Header() + Bar() + Bar() + "\f");
  EXPECT_EQ(ui.Titles(), std::vector<std::string>{"No Section Headings"});
}

}  // namespace
}  // namespace korva
