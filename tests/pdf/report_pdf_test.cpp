// A report's bytes cut into pages, and its box-drawing characters drawn in their cells while
// the text holds spaces in their place.
#include "pdf/report_pdf.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

using Pages = std::vector<std::vector<std::string>>;

TEST(ReportPagesTest, LinesPerPageAndFormFeeds) {
  struct Case {
    const char* name;
    std::string text;
    int linesPerPage;
    Pages pages;
  };
  const Case cases[] = {
      {"one page", "a\r\nb\r\n", 60, {{"a", "b"}}},
      {"full pages", "a\r\nb\r\nc\r\nd\r\ne\r\n", 2, {{"a", "b"}, {"c", "d"}, {"e"}}},
      {"empty lines count", "\r\n\r\nc\r\n", 2, {{"", ""}, {"c"}}},
      {"a form feed starts a page", "a\r\n\fb\r\n", 60, {{"a"}, {"b"}}},
      {"the job's closing form feed makes no page", "a\r\nbar\r\n\f", 60, {{"a", "bar"}}},
      {"a form feed inside a line", "x\fy\r\n", 60, {{"x"}, {"y"}}},
      {"plain line feeds", "a\nb\n", 60, {{"a", "b"}}},
      {"nothing", "", 60, {{}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReportPages(c.text, c.linesPerPage, PaperSize::kA4), c.pages);
  }
}

TEST(ReportPagesTest, ContinuousPaperTakesASheetsWorth) {
  for (const PaperSize paper : {PaperSize::kA4, PaperSize::kLetter}) {
    const int sheet = ContinuousPageLines(paper);
    std::string text;
    for (int i = 0; i <= sheet; ++i) text += "line\r\n";
    const Pages pages = ReportPages(text, 0, paper);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].size(), static_cast<std::size_t>(sheet));
  }
  EXPECT_GT(ContinuousPageLines(PaperSize::kA4), ContinuousPageLines(PaperSize::kLetter));
}

// "┌─╥█" and "│é║▒": every stroke and fill stays inside the cell of its character, and the
// text keeps the other characters in their columns.
TEST(ReportPdfPagesTest, DrawnCharactersStayInTheirCells) {
  const Pages pages = {{"\xDA\xC4\xD2\xDB", "\xB3\x82\xBA\xB1"}};
  const std::vector<PdfPage> pdf = ReportPdfPages(pages, PaperSize::kA4, "REF");
  ASSERT_EQ(pdf.size(), 1u);
  const PdfPage& page = pdf[0];
  ASSERT_EQ(page.texts.size(), 4u);  // two lines, the footer's reference and page number
  EXPECT_EQ(page.texts[0].text, "    ");
  EXPECT_EQ(page.texts[1].text, " \xC3\xA9  ");
  EXPECT_EQ(page.texts[2].text, "REF");
  EXPECT_EQ(page.texts[3].text, "Page 1");
  EXPECT_EQ(page.texts[3].align, PdfAlign::kRight);

  const double pitch = ReportPitch(pages, PaperSize::kA4);
  const double left = page.texts[0].x;
  EXPECT_DOUBLE_EQ(left, kReportMarginCells * pitch);
  std::vector<int> strokesInColumn(4, 0);
  for (const PdfLine& line : page.lines) {
    const int column = static_cast<int>((std::min(line.x0, line.x1) - left + 1e-6) / pitch);
    ASSERT_GE(column, 0);
    ASSERT_LT(column, 4);
    EXPECT_LE(std::max(line.x0, line.x1), left + (column + 1) * pitch + 1e-6);
    ++strokesInColumn[static_cast<std::size_t>(column)];
  }
  // ┌ and │; ─; ╥ (two single arms, a double one) and ║ (two double arms); the blocks none.
  EXPECT_EQ(strokesInColumn, (std::vector<int>{4, 2, 8, 0}));
  ASSERT_EQ(page.boxes.size(), 2u);  // █ and ▒
  for (const PdfBox& box : page.boxes) {
    EXPECT_NEAR(box.x, left + 3 * pitch, 1e-6);
    EXPECT_NEAR(box.width, pitch, 1e-6);
  }
  EXPECT_EQ(page.boxes[0].grey, 0);
  EXPECT_GT(page.boxes[1].grey, 0);
}

TEST(ReportPdfPagesTest, TheFileIsAPdfOfThosePages) {
  std::string error;
  const std::string bytes = WritePdf(ReportPdfPages({{"a"}, {"b"}}, PaperSize::kLetter, "R"),
                                     PaperSize::kLetter, "R", error);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_NE(bytes.find("/Count 2"), std::string::npos);
  EXPECT_NE(bytes.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);
  EXPECT_TRUE(error.empty());
}

}  // namespace
}  // namespace korva
