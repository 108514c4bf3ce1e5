// The database listing written to a report file or a printer port (a file of the test) and
// compared whole: the heading and the rows, the page pauses with the heading's lines counted,
// Cancel at a pause and at a printer error.
#include "print/dbase_report.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include "materials/dbase_listing.h"
#include "materials/materials_view.h"
#include "support/fake_system.h"
#include "support/file_fixture.h"
#include "support/sample_records.h"

namespace korva {
namespace {

constexpr const char* kEnd = "\r\n";

class DbaseReportTest : public ::testing::Test, protected testing::FileFixture {
 protected:
  DbaseReportTest() {
    SizeDbaseTable(doc, 100);
    doc.details.description = "Roofing";
    doc.details.dbaseFileName = "roof.dbe";
    settings.printDate = 0;
  }
  void SetItems(int n) {
    for (int i = 1; i <= n; ++i) {
      char code[16];
      std::snprintf(code, sizeof code, "R%02d", i);
      doc.items[static_cast<std::size_t>(i)] =
          testing::MaterialLine(code, "Roof tile", "No", 0.85f, 0.02f, 16);
    }
    doc.details.dbaseItemCount = static_cast<std::int16_t>(n);
  }
  // Prints the listing into OUT.DOC, opened as a report file or as a printer, and gives it.
  std::string Listing(bool printer = false) {
    dir.Write("OUT.DOC", "");
    EXPECT_EQ(printer ? channel.OpenPort(dir.File("OUT.DOC"))
                      : channel.OpenFile(files, dir.File("OUT.DOC")),
              0);
    PrintDbaseListing(doc, settings, {channel, ui, system.now});
    EXPECT_FALSE(channel.isOpen()) << "the job is ended";
    return dir.Read("OUT.DOC");
  }
  std::string Heading() const {
    std::string text = std::string(79, ' ') + kEnd;
    for (const std::string& line : BuildDbaseListing(doc, '-').heading) text += line + kEnd;
    return text;
  }
  std::string Rows(int from, int to) const {
    std::string text;
    for (int i = from; i <= to; ++i)
      text += FormatMaterialRow(doc.items[static_cast<std::size_t>(i)]) + kEnd;
    return text;
  }
  static std::string End() { return std::string(79, '-') + kEnd + "\f"; }

  DbaseDoc doc;
  AppSettings settings;
  testing::FakeSystem system;
  PrintChannel channel;
};

TEST_F(DbaseReportTest, TheHeadingThenEveryItemThenTheClosingBar) {
  SetItems(3);
  const std::string bar(79, '-');
  const std::string expected =
      std::string(79, ' ') + kEnd + bar + kEnd + "Dbase Description : Roofing" +
      std::string(23, ' ') + kEnd + "Remarks           : " + std::string(60, ' ') + kEnd +
      "Total Items       : 3 " + kEnd + "Created by        : " + std::string(60, ' ') + kEnd +
      "Last Updated      : " + std::string(60, ' ') + kEnd +
      "Updated by User   : " + std::string(60, ' ') + kEnd + "File Name         : ROOF.DBE" + kEnd +
      bar + kEnd + std::string(kMaterialsHeading1) + kEnd + std::string(kMaterialsHeading2) + kEnd +
      bar + kEnd +
      "R01          Roof tile                      No         0.85      0.02    16.00\r\n"
      "R02          Roof tile                      No         0.85      0.02    16.00\r\n"
      "R03          Roof tile                      No         0.85      0.02    16.00\r\n" +
      End();
  EXPECT_EQ(Listing(), expected);
  EXPECT_TRUE(ui.shown.empty());
}

// 20 lines a page: the heading counts 13, so the first sheet ends after the 8th item and the
// next after 21 more.
TEST_F(DbaseReportTest, OnAPrinterTheHeadingCountsAndCancelAtAPauseEndsTheJob) {
  SetItems(30);
  settings.linesPerPage = 20;
  ui.Answer(vbOK).Answer(vbOK);
  EXPECT_EQ(Listing(true),
            Heading() + Rows(1, 8) + "\f" + Rows(9, 29) + "\f" + Rows(30, 30) + End());
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Print Job Paused", "Print Job Paused"}));

  ui.Answer(vbCancel);
  EXPECT_EQ(Listing(true), Heading() + Rows(1, 8) + "\f" + End()) << "no more rows";
  EXPECT_EQ(Listing(), Heading() + Rows(1, 30) + End()) << "a file never pauses";
}

TEST_F(DbaseReportTest, CancelAtAPrinterErrorStopsTheListing) {
  SetItems(3);
  files.FailNth(FileOp::Write, 3, EIO);  // the description's line, and its Retry
  ui.Answer(vbRetry).Answer(vbCancel);
  files.FailNth(FileOp::Write, 4, EIO);
  EXPECT_EQ(Listing(), std::string(79, ' ') + kEnd + std::string(79, '-') + kEnd);
  EXPECT_EQ(ui.Titles(), (std::vector<std::string>{"Printer Error", "Printer Error"}));
}

}  // namespace
}  // namespace korva
