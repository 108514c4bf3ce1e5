// The client quotation: its figures against the summary's, the PDF's text (company, job,
// sections, totals with thousands separators, the four-digit date, "Page N of M"), and a file
// that cannot be written or figures that cannot be computed.
#include "print/quotation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "core/messages.h"
#include "core/numtext.h"
#include "estimate/line_layout.h"
#include "estimate/summary.h"
#include "support/file_fixture.h"
#include "support/pdf_text.h"
#include "support/sample_records.h"

namespace korva {
namespace {

using testing::EstimateLine;

// The search resumes one character after each hit, so overlapping hits count as well: "aa" occurs
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class QuotationTest : public ::testing::Test, protected testing::FileFixture {
 protected:
  // The table is sized here, before any test calls SetItems, which copies into it without growing
  // it. The profit of 10 and the tax rate of 17.5 come back in the tests as
  // ComputeProfitFactor(10) and "Tax at 17.50 %", so they change together.
  QuotationTest() {
    SizeEstimateTable(doc, 300);
    doc.job.jobTexts[0] = "Q-12";
    doc.job.jobTexts[1] = "Rear extension";
    doc.job.jobTexts[2] = "Mrs A. Client";
    // This remark is for the office: the test of the text expects it to be absent from the page.
    doc.job.jobTexts[3] = "check the drains first";
    doc.job.profitPercent = 10;
    doc.job.taxRate = 17.5f;
    settings.companyName = "Hollins & Sons Builders";
    // std::tm counts months from 0 and years from 1900, so 5, 2 and 127 are 5 March 2027, printed
    // as "05-03-2027".
    date.tm_mday = 5;
    date.tm_mon = 2;
    date.tm_year = 127;  // 2027
  }
  // Items go in from index 1 and element 0 is left alone. The copy does not check the size: the
  // largest list here, 4 sections of 41 items, is 164 against a table sized for 300. Items of an
  // earlier, longer list would stay behind the new ones, with only estimateItemCount to end the
  // list.
  void SetItems(const std::vector<EstimateItem>& items) {
    std::copy(items.begin(), items.end(), doc.items.begin() + 1);
    doc.job.estimateItemCount = static_cast<std::int16_t>(items.size());
  }
  // A view into doc.items, so it must not be kept over a resize of the table.
  std::span<const EstimateItem> Items() const {
    return std::span<const EstimateItem>(doc.items).subspan(1, doc.job.estimateItemCount);
  }
  // Lines before the first heading, two sections, a credit, PC and provisional sums.
  void SmallEstimate() {
    SetItems({EstimateLine("Site set-up", 1, "item", 450, 10, 12, 0),
              EstimateLine(" Walls", 0, "", 0, 0, 0, 0),
              EstimateLine("Brickwork", 1250, "m2", 21.5f, 400, 15, 0),
              EstimateLine("Credit for bricks", -200, "nr", 0.45f, 0, 0, 0),
              EstimateLine("  ", 0, "", 0, 0, 0, 0),
              EstimateLine(" PC sum kitchen", 0, "", 0, 0, 0, 0),
              EstimateLine("Kitchen units", 1, "item", 3200, 0, 0, 0),
              EstimateLine(" Provisional", 0, "", 0, 0, 0, 0),
              EstimateLine("Contingency", 1, "item", 500, 0, 0, 0),
              EstimateLine(" Empty heading", 0, "", 0, 0, 0, 0)});
  }
  // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
  // The path comes back even when saving failed, and the caller then fails on reading the file.
  std::string Saved(const std::string& name) {
    EXPECT_TRUE(SaveQuotation(ui, files, dir.File(name), doc, settings, date, PaperSize::kA4));
    return dir.File(name);
  }

  EstimateDoc doc;
  AppSettings settings;
  std::tm date{};
};

TEST_F(QuotationTest, TheFiguresAreTheSummarys) {
  SmallEstimate();
  QuotationFigures figures;
  ASSERT_TRUE(QuotationFiguresOf(doc, settings, figures));
  const Money factor = ComputeProfitFactor(10);
  const auto& items = doc.items;
  // The four are the lines before any heading, Walls, PC sum kitchen and Provisional. The blank
  // line after the credit neither opens a section nor counts as a line of Walls.
  ASSERT_EQ(figures.sections.size(), 4u) << "the empty heading has no section";
  EXPECT_EQ(figures.sections[0].heading, "");
  // Each section at the summary's rules, a credit line reducing its own section.
  const auto share = [&](std::initializer_list<int> lines) {
    // The factor is applied to each line before adding, since rounding the lines one by one can
    // give another figure than rounding their sum.
    Money sum;
    for (const int n : lines)
      sum += (Money::FromProduct(items[n].quantity, items[n].unitCost) +
              Money::FromProduct(items[n].totalHours, items[n].hourlyRate)) *
             factor;
    return sum;
  };
  EXPECT_EQ(figures.sections[0].share, share({1}));
  EXPECT_EQ(figures.sections[1].share, share({3, 4}));
  // Item 4 has a quantity of -200, so Walls with it must come out below Brickwork alone.
  EXPECT_LT(figures.sections[1].share, share({3}));
  // The quote may be up to a hundredth away from the exact share. That leaves room for rounding to
  // printed amounts, while the quotes must still add up to the total exactly, as checked further
  // down.
  for (const QuotationSection& section : figures.sections)
    EXPECT_LE(std::abs((section.quote - section.share).Count()), Money::kScale / 100)
        << section.heading;
  EXPECT_EQ(figures.sections[1].heading, "Walls");
  ASSERT_EQ(figures.sections[1].lines.size(), 2u);
  EXPECT_EQ(figures.sections[1].lines[1].description, "Credit for bricks");
  EXPECT_EQ(figures.sections[1].lines[1].quantity, -200);
  EXPECT_EQ(figures.sections[1].lines[1].units, "nr");
  EXPECT_EQ(figures.sections[2].heading, "PC sum kitchen");
  EXPECT_EQ(figures.sections[3].heading, "Provisional");

  // The totals are held against BuildSummary over the same items, so that a change to one
  // calculation without the other fails here.
  const Summary summary = BuildSummary(doc.job, Items(), '-', "");
  EXPECT_EQ(figures.beforeTax, summary.estimated);
  Money sections;
  for (const QuotationSection& section : figures.sections) sections += section.quote;
  EXPECT_EQ(sections, figures.beforeTax) << "the sections add up to the total";
  EXPECT_EQ(figures.withTax, summary.withTax);
  // The tax is the difference of the two totals, so the three printed amounts always agree with
  // each other.
  EXPECT_EQ(figures.tax, summary.withTax - summary.estimated);
  EXPECT_GT(figures.tax, Money());
  // No tax description is set yet, so the name is made from the rate, with two decimals.
  EXPECT_EQ(figures.taxName, "Tax at 17.50 %");
  settings.taxDescription = "VAT";
  ASSERT_TRUE(QuotationFiguresOf(doc, settings, figures));
  EXPECT_EQ(figures.taxName, "VAT");
}

TEST_F(QuotationTest, AmountsInTwoDecimalsWithThousandsSeparators) {
  // The cases cover two separators with the third decimal dropped, half a hundredth rounded up,
  // and a minus sign directly before the first digit.
  EXPECT_EQ(QuotationAmount(Money::FromDouble(1234567.891)), "1,234,567.89");
  EXPECT_EQ(QuotationAmount(Money::FromDouble(0.005)), "0.01");
  EXPECT_EQ(QuotationAmount(Money::FromDouble(-1500)), "-1,500.00");
}

TEST_F(QuotationTest, TheTextOfTheQuotation) {
  SmallEstimate();
  settings.taxDescription = "VAT";
  const std::string path = Saved("Q.PDF");
  const auto pages = testing::PdfPagesText(path, "-layout");
  ASSERT_EQ(pages.size(), 1u);
  const std::string& page = pages[0];
  // rfind with position 0 can only match at the very start, so this means "the page begins with".
  EXPECT_EQ(page.rfind("Hollins & Sons Builders", 0), 0u) << page;
  EXPECT_NE(page.find("Date: 05-03-2027"), std::string::npos) << page;
  // Each text must occur exactly once, so sample data that repeats one of them, such as a second
  // line in "m2", breaks this loop.
  for (const char* text :
       {"Quotation", "Q-12", "Rear extension", "Mrs A. Client", "Brickwork", "1,250.00", "m2",
        "Credit for bricks", "-200.00", "Kitchen units", "Page 1 of 1"})
    EXPECT_EQ(Count(page, text), 1u) << text;
  EXPECT_EQ(page.find("check the drains"), std::string::npos) << "the remarks are the office's";
  EXPECT_EQ(page.find("Empty heading"), std::string::npos);

  QuotationFigures figures;
  ASSERT_TRUE(QuotationFiguresOf(doc, settings, figures));
  // Gives the rest of the row from the first place the name occurs, so a label must not appear
  // earlier on the page. A missing name gives an empty string, which then fails the comparison of
  // the amount.
  const auto line = [&](const std::string& name) {
    const std::size_t at = page.find(name);
    return at == std::string::npos ? "" : page.substr(at, page.find('\n', at) - at);
  };
  for (const auto& [name, value] :
       {std::pair{"Total before tax", figures.beforeTax}, std::pair{"VAT", figures.tax},
        std::pair{"Total with tax", figures.withTax}}) {
    SCOPED_TRACE(name);
    const std::string row = TrimRight(line(name));
    // The space before the amount keeps a longer number from passing: "11,250.00" also ends with
    // "1,250.00". TrimRight has removed any padding after the amount.
    EXPECT_TRUE(row.ends_with(" " + QuotationAmount(value))) << row;
    // Each of the amounts must reach a thousand, or the separators would go untested on the page.
    EXPECT_NE(QuotationAmount(value).find(','), std::string::npos);
  }
}

// Page N of M on every page, every line once, the totals on the last page.
TEST_F(QuotationTest, ALongQuotationRunsOverPages) {
  // Six sections of a heading and 20 lines make 126 items, within the size of the table.
  std::vector<EstimateItem> items;
  for (int s = 1; s <= 6; ++s) {
    items.push_back(EstimateLine(" Section " + std::to_string(s), 0, "", 0, 0, 0, 0));
    for (int i = 1; i <= 20; ++i)
      items.push_back(EstimateLine("Line " + std::to_string(s) + "." + std::to_string(i), 2.0f * i,
                                   "m", 10, 1, 15, 0));
  }
  SetItems(items);
  const std::string path = Saved("LONG.PDF");
  const auto pages = testing::PdfPagesText(path, "-layout");
  // Three pages give at least one that is neither the first nor the last.
  ASSERT_GE(pages.size(), 3u);
  EXPECT_EQ(testing::PdfInfo(path, "Pages:"), std::to_string(pages.size()));
  const std::string of = " of " + std::to_string(pages.size());
  std::string all;
  for (std::size_t n = 0; n < pages.size(); ++n) {
    EXPECT_EQ(Count(pages[n], "Page " + std::to_string(n + 1) + of), 1u) << pages[n];
    EXPECT_EQ(Count(pages[n], "Description"), 1u) << "the column headings on every page";
    all += pages[n];
  }
  for (int s = 1; s <= 6; ++s)
    for (int i = 1; i <= 20; ++i)
      EXPECT_EQ(Count(all, "Line " + std::to_string(s) + "." + std::to_string(i) + " "), 1u);
  EXPECT_EQ(Count(pages.back(), "Total with tax"), 1u);
  EXPECT_EQ(Count(all, "Hollins & Sons Builders"), 1u) << "the company heads the first page";
}

// A section's heading never ends a page without its first line, nor are the totals split,
// whatever the length of the sections.
TEST_F(QuotationTest, HeadingsKeepTheirFirstLineAndTheTotalsKeepTogether) {
  // Lengths of 1, 4, 7 and so on up to 40 move the page breaks to different places among the
  // headings and totals. Each round saves over the KEEP.PDF of the round before.
  for (int lines = 1; lines <= 40; lines += 3) {
    SCOPED_TRACE(std::to_string(lines) + " lines a section");
    std::vector<EstimateItem> items;
    for (int s = 1; s <= 4; ++s) {
      items.push_back(EstimateLine(" Section " + std::to_string(s), 0, "", 0, 0, 0, 0));
      for (int i = 1; i <= lines; ++i)
        items.push_back(EstimateLine("Line " + std::to_string(s) + "." + std::to_string(i), 1, "m",
                                     10, 1, 15, 0));
    }
    SetItems(items);
    const auto pages = testing::PdfPagesText(Saved("KEEP.PDF"), "-layout");
    for (const std::string& page : pages) {
      for (int s = 1; s <= 4; ++s) {
        const std::string n = std::to_string(s);
        // The newlines on both sides match the heading alone on its row.
        if (page.find("\nSection " + n + "\n") != std::string::npos) {
          EXPECT_NE(page.find("Line " + n + ".1 "), std::string::npos) << page;
        }
      }
      // Totals split over two pages would give a page with one or two of the three rows. The tax
      // row has its default name because this test sets no tax description.
      const std::size_t totals = Count(page, "Total before tax") + Count(page, "Tax at 17.50 %") +
                                 Count(page, "Total with tax");
      EXPECT_TRUE(totals == 0 || totals == 3) << page;
    }
  }
}

// No file, or the old one as it was, whenever the quotation is not written whole.
TEST_F(QuotationTest, NothingIsLeftWhenItCannotBeWritten) {
  SmallEstimate();
  struct Case {
    const char* name;
    std::string path;
    bool diskFull;
    // 21 characters make the summary fail, which stops the quotation before any file is written;
    // an empty text leaves the summary to succeed.
    std::string taxDescription;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"bad path", dir.File("missing/Q.PDF"), false, "", "File Access Error", "Path not found"},
      {"full disk", dir.File("Q.PDF"), true, "", "File Access Error", "Disk full"},
      {"no summary", dir.File("Q.PDF"), false, std::string(21, 'T'), "Error",
       "Error calculating Summary !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.shown.clear();
    settings.taxDescription = c.taxDescription;
    if (c.diskFull) files.FailNth(FileOp::Write, 1, ENOSPC);
    // The answer is queued before the call because the box comes up inside SaveQuotation. The
    // summary's error is answered with OK, the file errors with Cancel. The std::string makes this
    // a comparison of the text and not of pointers.
    ui.Answer(c.title == std::string("Error") ? vbOK : vbCancel);
    EXPECT_FALSE(SaveQuotation(ui, files, c.path, doc, settings, date, PaperSize::kA4));
    // Clears the fault so that it cannot reach the next case.
    files.ClearFaults();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].title, c.title);
    EXPECT_NE(ui.shown[0].text.find(c.text), std::string::npos) << ui.shown[0].text;
    // An empty folder also shows that no partial file stayed behind and that the folder "missing"
    // was not created.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  }
}

}  // namespace
}  // namespace korva
