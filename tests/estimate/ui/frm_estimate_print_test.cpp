// The estimate window's Print menu through the toolkit on the headless backend: the print
// destination dialog, the report written, and the window back in the view it showed.
#include <gtest/gtest.h>

#include <functional>

#include "core/numtext.h"
#include "estimate/estimate_formats.h"
#include "estimate/ui/frm_estimate.h"
#include "support/pdf_text.h"
#include "support/sample_records.h"
#include "support/window_test.h"
#include "tk/tk_harness.h"

namespace korva {
namespace {

using testing::EstimateLine;

// Each test starts with JOB.EST loaded and the window shown, so the constructor's load has already
// used one file dialog. Tests queue their answers before the menu click: the click runs its dialog
// to the end, and the results are checked as soon as it returns.
class EstimatePrintTest : public testing::WindowTest {
 protected:
  EstimatePrintTest() {
    // The leading bar makes the port a shell command, so whatever goes to the printer lands in
    // PRINTED in the test directory. The single quotes keep a path with spaces as one word.
    system.env["KORVA_LPT1"] = "|cat > '" + dir.File("PRINTED") + "'";
    SizeEstimateTable(ws.estimate, 100);
    ResetToEmptyEstimate(ws.estimate);
    ws.settings.printDate = 0;
    ws.printChannel.portTimeouts = {std::chrono::seconds(10), std::chrono::seconds(10)};
    JobDetails job;
    const std::vector<EstimateItem> items = {EstimateLine(" Walls", 0, "", 0, 0, 0, 0),
                                             EstimateLine("Brickwork", 10, "m2", 5, 2, 15, 70)};
    dir.Write("JOB.EST", SerializeEstimate(job, items, ""));
    form.Show();
    // The file dialog answers with this path, so it has to be set before the load is clicked.
    host.choice = dir.File("JOB.EST");
    form.mnuFile_Click(frmEstimate::kLoad);
  }
  // In the print destination dialog: "File" with `path`, then OK.
  void PrintToFile(const std::string& path) {
    // The step runs later, when the dialog waits for input, so `path` is captured by value: the
    // caller's temporary string is gone by then.
    Then([this, path] {
      EXPECT_NE(Screen().find("Print To"), std::string::npos) << Screen();
      EXPECT_TRUE(user.ClickText("( ) File"));
      user.QueueKey(tk::key::kTab);  // to the name, which typing replaces
      user.QueueText(path);
      user.QueueKey('O', tk::kAltMask);
    });
  }

  frmEstimate form{app, ws};
};

TEST_F(EstimatePrintTest, AReportToAFileAndTheWindowBackInItsView) {
  form.mnuEdit_Click(frmEstimate::kEditCostPerUnit);
  // Heading and first row are taken before printing, to compare with what the window shows
  // afterwards.
  const std::string heading = form.Label1.caption;
  const std::string firstRow = form.Picture1.RowText(0);
  PrintToFile(dir.File("REPORT.DOC"));
  form.mnuPrint_Click(frmEstimate::kPrintSectionHeadings);
  const std::string report = dir.Read("REPORT.DOC");
  // The first line is blank: 79 spaces and CR LF make 81 characters. No printer codes stand before
  // it in a file.
  EXPECT_EQ(report.substr(0, 81), std::string(79, ' ') + "\r\n");
  EXPECT_NE(report.find("  Section Headings"), std::string::npos) << report;
  EXPECT_NE(report.find(" " + PadRight(" Walls", 30)), std::string::npos);
  EXPECT_FALSE(ws.printChannel.isOpen());
  EXPECT_EQ(form.view().viewMode, ViewMode::kCostPerUnitView);
  // The section headings are shown in the list, which takes the grid's place, so both must be
  // switched back after the print.
  EXPECT_TRUE(form.Picture1.visible);
  EXPECT_FALSE(form.List1.visible);
  EXPECT_EQ(form.Label1.caption, heading);
  EXPECT_EQ(form.Picture1.RowText(0), firstRow);
  EXPECT_EQ(user.pending(), 0u);
}

TEST_F(EstimatePrintTest, CancelInTheDialogPrintsNothing) {
  form.mnuView_Click(frmEstimate::kViewSummary);
  Then([this] { user.QueueKey(tk::key::kEscape); });
  form.mnuPrint_Click(frmEstimate::kPrintSummary);
  EXPECT_FALSE(ws.printChannel.isOpen());
  // The shell creates PRINTED as soon as the command starts, even with no data, so its absence
  // shows that the port was not opened.
  EXPECT_FALSE(std::filesystem::exists(dir.File("PRINTED")));
  EXPECT_EQ(form.view().viewMode, ViewMode::kSummaryView);
}

// A port given as a command gets the codes and the report down one pipe, in order.
TEST_F(EstimatePrintTest, ACommandPortGetsTheCodesAndTheReportAsOneStream) {
  form.mnuEdit_Click(frmEstimate::kEditTenderSchedule);
  Then([this] {
    EXPECT_TRUE(user.ClickText("Letter Quality"));
    EXPECT_TRUE(user.ClickText("Condensed On"));
    user.QueueKey(tk::key::kReturn);
  });
  form.mnuPrint_Click(frmEstimate::kPrintTenderSchedule);
  const std::string printed = dir.Read("PRINTED");
  // Here four bytes of printer codes for the two chosen options precede the blank line, so 4 + 79
  // + 2 = 85 characters are compared.
  const std::string start = "\x1b\x78\x01\x0f" + std::string(79, ' ') + "\r\n";
  EXPECT_EQ(printed.substr(0, start.size()), start);
  EXPECT_NE(printed.find("Brickwork"), std::string::npos);
  // The report ends with a rule of 79 dashes, CR LF and a form feed, 82 characters together.
  EXPECT_EQ(printed.substr(printed.size() - 82), std::string(79, '-') + "\r\n\f");
  EXPECT_EQ(ws.settings.letterQuality, 1) << "the dialog kept the options";
  EXPECT_EQ(form.view().viewMode, ViewMode::kTenderScheduleView);
}

// Entry 9, after Section Headings: the quotation, named through the file dialog; the window
// keeps its view, and a cancelled dialog writes nothing.
TEST_F(EstimatePrintTest, TheQuotationEntryWritesThePdfNamedInTheFileDialog) {
  // Entries count from 0, so ten of them make entry 9 the last; a shorter menu stops the test
  // before it is indexed.
  ASSERT_EQ(form.mnuPrint.size(), 10u);
  EXPECT_EQ(form.mnuPrint[frmEstimate::kPrintSectionHeadings]->caption, "Section &Headings");
  EXPECT_EQ(form.mnuPrint[frmEstimate::kPrintQuotation]->caption, "&Quotation (PDF)");
  form.mnuEdit_Click(frmEstimate::kEditCostPerUnit);
  host.choice = dir.File("Q.PDF");
  form.mnuPrint[frmEstimate::kPrintQuotation]->onClick();
  EXPECT_EQ(host.dialogs, 2) << "the load's and the quotation's";
  EXPECT_EQ(ws.fileDialogMode, FileDialogMode::kSave);
  EXPECT_EQ(ws.fileFilterList, "*.* *.PDF ");
  const auto pages = testing::PdfPagesText(dir.File("Q.PDF"), "-layout");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("Brickwork"), std::string::npos) << pages[0];
  EXPECT_NE(pages[0].find("Page 1 of 1"), std::string::npos);
  EXPECT_EQ(form.view().viewMode, ViewMode::kCostPerUnitView);
  EXPECT_FALSE(ws.printChannel.isOpen());

  // The first PDF is removed so that the check below can only find one written by the cancelled
  // run. An empty choice stands for Cancel.
  std::filesystem::remove(dir.File("Q.PDF"));
  host.choice.clear();
  form.mnuPrint[frmEstimate::kPrintQuotation]->onClick();
  EXPECT_FALSE(std::filesystem::exists(dir.File("Q.PDF")));
  EXPECT_EQ(user.pending(), 0u);
}

}  // namespace
}  // namespace korva
