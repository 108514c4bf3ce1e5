// The reports as PDF files, read back with pdftotext: every layout holds the lines of its
// text report page by page, with the footer; the paper; and a file that cannot be written
// leaves nothing behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "core/cp437.h"
#include "core/messages.h"
#include "core/numtext.h"
#include "pdf/report_pdf.h"
#include "print/estimate_reports.h"
#include "support/fake_system.h"
#include "support/file_fixture.h"
#include "support/pdf_text.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::EstimateLine;

constexpr char kBoxBar = '\xC4';  // code page 437's horizontal line, drawn in the PDF
constexpr std::int16_t kLinesPerPage = 20;

using Page = std::vector<std::string>;

// The pages a report file's bytes make at `perPage` lines: CR LF ends a line, a form feed
// ends the page.
std::vector<Page> TextPages(const std::string& text, std::size_t perPage) {
  std::vector<Page> pages(1);
  std::string line;
  bool open = false;
  const auto end = [&] {
    if (pages.back().size() == perPage) pages.emplace_back();
    pages.back().push_back(line);
    line.clear();
    open = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      end();
      ++i;
    } else if (text[i] == '\f') {
      if (open) end();
      pages.emplace_back();
    } else {
      line += text[i];
      open = true;
    }
  }
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

// pdftotext gives no more blank lines than this between two lines of text.
constexpr std::size_t kMostBlankLines = 4;

// Lines as pdftotext gives them back: trailing spaces and the blank lines round the page's
// text gone (it has no glyph to place them by), longer runs of blank lines shortened.
Page Trimmed(const Page& lines) {
  Page kept;
  std::size_t blanks = 0;
  for (const std::string& line : lines) {
    std::string trimmed = TrimRight(line);
    blanks = trimmed.empty() ? blanks + 1 : 0;
    if (blanks <= kMostBlankLines && !(trimmed.empty() && kept.empty()))
      kept.push_back(std::move(trimmed));
  }
  while (!kept.empty() && kept.back().empty()) kept.pop_back();
  return kept;
}

// A text page as the PDF shows it as text: the drawn characters are spaces.
Page AsExtracted(const Page& page) {
  Page lines;
  for (std::string line : page) {
    for (char& c : line)
      if (IsDrawnGlyph(static_cast<unsigned char>(c))) c = ' ';
    lines.push_back(Cp437ToUtf8(line));
  }
  return Trimmed(lines);
}

Page SplitLines(const std::string& text) {
  Page lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  lines.push_back(text.substr(start));
  return lines;
}

class PdfReportTest : public ::testing::Test, protected testing::FileFixture {
 protected:
  PdfReportTest() {
    SizeEstimateTable(doc, 200);
    doc.job.jobTexts[0] = "J-7";
    doc.job.jobTexts[1] = "Garden wall";
    std::vector<EstimateItem> items;
    for (const char* section : {" Walls", " Roof",
                                " Fa\x87"
                                "ade \x9C works"}) {
      items.push_back(EstimateLine(section, 0, "", 0, 0, 0, 0));
      for (int i = 1; i <= 12; ++i)
        items.push_back(EstimateLine("Item " + std::to_string(i) + " of" + section, 1.5f * i, "m2",
                                     12.25f * i, 0.5f * i, 15, 40.0f * i));
      items.push_back(EstimateLine("", 0, "", 0, 0, 0, 0));
    }
    std::copy(items.begin(), items.end(), doc.items.begin() + 1);
    doc.job.estimateItemCount = static_cast<std::int16_t>(items.size());
    settings.printDate = 0;
    settings.separatorChar = static_cast<unsigned char>(kBoxBar);
  }

  std::string TextReport(ViewMode layout) {
    channel.OpenMemory();
    PrintEstimateReport(layout, data, {channel, ui, system.now});
    return channel.TakeMemory();
  }
  void PdfReport(ViewMode layout, const std::string& path, PaperSize paper = PaperSize::kA4) {
    channel.OpenPdf(files, {path, kLinesPerPage, paper});
    PrintEstimateReport(layout, data, {channel, ui, system.now});
    EXPECT_FALSE(channel.isOpen());
  }

  EstimateDoc doc;
  AppSettings settings;
  testing::FakeSystem system;
  std::vector<std::string> summaryLines;
  bool summaryStale = true;
  Money profitFactor = Money::FromDouble(1);
  EstimateReportData data{doc, settings, 600000, summaryLines, summaryStale, profitFactor};
  PrintChannel channel;
};

TEST_F(PdfReportTest, EveryLayoutHoldsItsTextReportPageByPage) {
  for (int layout = 0; layout <= static_cast<int>(ViewMode::kSectionValueView); ++layout) {
    SCOPED_TRACE("layout " + std::to_string(layout));
    const auto view = static_cast<ViewMode>(layout);
    const std::string text = TextReport(view);
    const std::vector<Page> expected = TextPages(text, kLinesPerPage);
    const std::string path = dir.File("R" + std::to_string(layout) + ".PDF");
    PdfReport(view, path);
    ASSERT_TRUE(ui.shown.empty());

    // Courier at a fixed pitch: pdftotext then puts every character in its column.
    char pitch[32];
    std::snprintf(pitch, sizeof pitch, "%.6f",
                  ReportPitch(ReportPages(text, kLinesPerPage, PaperSize::kA4), PaperSize::kA4));
    const auto pages = testing::PdfPagesText(path, std::string("-layout -fixed ") + pitch);
    ASSERT_EQ(pages.size(), expected.size());
    if (IsItemView(view)) {
      ASSERT_GT(expected.size(), 1u) << "the report runs over pages";
    }
    for (std::size_t n = 0; n < pages.size(); ++n) {
      SCOPED_TRACE("page " + std::to_string(n + 1));
      Page got = Trimmed(SplitLines(pages[n]));
      ASSERT_FALSE(got.empty());
      const std::string footer = got.back();
      got.pop_back();
      EXPECT_EQ(footer.find("J-7"), std::size_t{kReportMarginCells}) << footer;
      EXPECT_TRUE(footer.ends_with("Page " + std::to_string(n + 1))) << footer;
      for (std::string& line : got) {
        if (line.empty()) continue;
        ASSERT_EQ(line.substr(0, kReportMarginCells), std::string(kReportMarginCells, ' ')) << line;
        line.erase(0, kReportMarginCells);
      }
      EXPECT_EQ(Trimmed(got), AsExtracted(expected[n]));
    }
  }
}

TEST_F(PdfReportTest, A4UnlessLetterIsAsked) {
  PdfReport(ViewMode::kEstimateScheduleView, dir.File("A4.PDF"));
  PdfReport(ViewMode::kEstimateScheduleView, dir.File("LETTER.PDF"), PaperSize::kLetter);
  EXPECT_EQ(testing::PdfInfo(dir.File("A4.PDF"), "Page size:").substr(0, 23),
            "595.276 x 841.89 pts (A");
  EXPECT_EQ(testing::PdfInfo(dir.File("LETTER.PDF"), "Page size:"), "612 x 792 pts (letter)");
}

// A path that leads nowhere and a full disk: the file-access box, and after Cancel no file
// and no temporary one; Retry once the disk has room writes the whole file.
TEST_F(PdfReportTest, AFileThatCannotBeWrittenLeavesNothing) {
  struct Case {
    const char* name;
    std::string path;
    bool diskFull;
    int answer;
    const char* error;
  };
  const Case cases[] = {
      {"bad path", dir.File("missing/R.PDF"), false, vbCancel, "Path not found"},
      {"full disk", dir.File("R.PDF"), true, vbCancel, "Disk full"},
      {"full disk, then room", dir.File("R.PDF"), true, vbRetry, "Disk full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.shown.clear();
    if (c.diskFull) files.FailNth(FileOp::Write, 1, ENOSPC);
    ui.Answer(c.answer);
    PdfReport(ViewMode::kEstimateScheduleView, c.path);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].title, "File Access Error");
    EXPECT_NE(ui.shown[0].text.find(c.error), std::string::npos) << ui.shown[0].text;
    files.ClearFaults();
    const bool written = c.answer == vbRetry;
    EXPECT_EQ(std::filesystem::exists(c.path), written);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, written ? std::vector<std::string>{"R.PDF"} : std::vector<std::string>{});
    if (written) {
      const auto pages = TextPages(TextReport(ViewMode::kEstimateScheduleView), kLinesPerPage);
      EXPECT_EQ(testing::PdfInfo(c.path, "Pages:"), std::to_string(pages.size()));
    }
    std::filesystem::remove(c.path);
  }
}

}  // namespace
}  // namespace korva
