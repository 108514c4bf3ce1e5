// report --pdf: each layout as the PDF of its text report, the paper from KORVA_PAPER, the
// quotation, the command lines refused, and an output that cannot be written.
#include <gtest/gtest.h>

#include <cerrno>

#include "batch/batch_commands.h"
#include "batch/batch_support.h"
#include "batch_fixture.h"
#include "core/numtext.h"
#include "support/pdf_text.h"

namespace korva {
namespace {

// Runs the report command on the sample estimate and reads the PDF back through helpers that give
// its page count, page size and text. For the layouts with a text form, the text report of the
// same options is the measure for the PDF. The other tests cover the quotation, the paper size,
// refused command lines and outputs that cannot be written. Each test has its own directory with
// JOB.EST alone in it, which lets a test count the files left behind.
class BatchPdfTest : public ::testing::Test, protected testing::BatchFixture {
 protected:
  BatchPdfTest() { WriteSampleEstimate("JOB.EST"); }
  std::string Job() const { return Path("JOB.EST"); }
};

// The text report's pages, at the page length KORVA.INI gives (none: a sheet's worth).
std::size_t Pages(const std::string& text) {
  // Text without a form feed is one sheet. A feed opens another only if something follows it, so
  // "a\fb\f" counts as 2.
  std::size_t sheets = 1;
  for (std::size_t ff = text.find('\f'); ff != std::string::npos; ff = text.find('\f', ff + 1))
    if (ff + 1 < text.size()) ++sheets;
  return sheets;
}

TEST_F(BatchPdfTest, EachLayoutAsThePdfOfItsReport) {
  for (const std::string& layout : ReportLayoutNames()) {
    SCOPED_TRACE(layout);
    // The two runs differ only in --pdf, so page count and wording can be compared directly.
    const testing::BatchRun text = Batch({"report", Job(), "--layout", layout, "--no-date"});
    const testing::BatchRun pdf =
        Batch({"report", Job(), "--layout", layout, "--no-date", "--pdf", Path("R.PDF")});
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(pdf.out, "");
    EXPECT_EQ(testing::PdfInfo(Path("R.PDF"), "Pages:"), std::to_string(Pages(text.out)));
    const auto pages = testing::PdfPagesText(Path("R.PDF"), "-layout");
    ASSERT_FALSE(pages.empty());
    // The first words of the report, and the job's reference in every footer.
    const std::string first = Trim(text.out.substr(text.out.find("\r\n") + 2, 60));
    // Cut at the first double space, as column gaps need not have the same width in text taken
    // from the PDF.
    const std::string words = first.substr(0, first.find("  "));
    // A rule of hyphens, or nothing at all, gives no words to look for.
    if (words.find_first_not_of('-') != std::string::npos) {
      EXPECT_NE(pages[0].find(words), std::string::npos) << words << "\n" << pages[0];
    }
    for (const std::string& page : pages) EXPECT_NE(page.find("J-19"), std::string::npos);
  }
}

TEST_F(BatchPdfTest, LetterPaperFromTheEnvironment) {
  // Case and a trailing space do not matter, and an empty value means A4. Sizes are in points, 72
  // to the inch: letter is 8.5 x 72 = 612 wide, A4 210 / 25.4 x 72 = 595.276.
  for (const auto& [value, size] :
       {std::pair{"letter", "612 x 792 pts (letter)"},
        std::pair{"LETTER ", "612 x 792 pts (letter)"},
        std::pair{"a4", "595.276 x 841.89 pts (A4)"}, std::pair{"", "595.276 x 841.89 pts (A4)"}}) {
    SCOPED_TRACE(value);
    system.env["KORVA_PAPER"] = value;
    ASSERT_EQ(Batch({"report", Job(), "--pdf", Path("R.PDF")}).status, 0);
    EXPECT_EQ(testing::PdfInfo(Path("R.PDF"), "Page size:"), size);
    // The quotation is checked as well, so that both kinds of PDF are known to follow the setting.
    ASSERT_EQ(Batch({"report", Job(), "--layout", "quotation", "--pdf", Path("Q.PDF")}).status, 0);
    EXPECT_EQ(testing::PdfInfo(Path("Q.PDF"), "Page size:"), size);
  }
}

TEST_F(BatchPdfTest, TheQuotation) {
  const testing::BatchRun run = Batch({"report", Job(), "--layout", "quotation", "--company",
                                       "Hollins Builders", "--pdf", Path("Q.PDF")});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto pages = testing::PdfPagesText(Path("Q.PDF"), "-layout");
  ASSERT_EQ(pages.size(), 1u);
  // rfind with position 0 tests for a prefix: the company must be the first text on the page.
  EXPECT_EQ(pages[0].rfind("Hollins Builders", 0), 0u) << pages[0];
  // The credit line keeps its negative quantity, -3 written with two decimals.
  for (const char* text :
       {"J-19", "Garden wall, with coping", "face brick wall 102mm", "Credit for old bricks",
        "-3.00", "Total for Walls", "Total with tax", "Tax at 17.50 %", "Page 1 of 1"})
    EXPECT_NE(pages[0].find(text), std::string::npos) << text;
}

TEST_F(BatchPdfTest, CommandLinesRefused) {
  // The quotation has no text form, so it needs --pdf even when -o names a file. The last row
  // names the estimate itself as output, which would overwrite it.
  const std::vector<std::vector<std::string>> cases = {
      {"report", Job(), "--layout", "quotation"},
      {"report", Job(), "--layout", "quotation", "-o", Path("Q.TXT")},
      {"report", Job(), "--pdf", Path("R.PDF"), "-o", Path("R.TXT")},
      {"report", Job(), "--pdf", ""},
      {"report", Job(), "--pdf", Job()},
  };
  for (const auto& args : cases) {
    const testing::BatchRun run = Batch(args);
    EXPECT_EQ(run.status, kBatchUsageError) << args.back();
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  // These checks pick rows of the list by index, so a row added above them must move the numbers.
  EXPECT_EQ(Batch(cases[0]).err,
            "korva: report: the quotation is a PDF: give --pdf FILE (korva --help shows the "
            "usage)\n");
  EXPECT_EQ(Batch(cases[3]).err,
            "korva: report: --pdf needs a file name (- for standard output) (korva --help shows "
            "the usage)\n");
  // The refusal comes before any output file is created.
  EXPECT_FALSE(Exists("Q.TXT") || Exists("R.PDF") || Exists("R.TXT"));
}

// Standard output takes the PDF unless it is a terminal.
TEST_F(BatchPdfTest, StandardOutputButNotATerminal) {
  testing::BatchRun run = Batch({"report", Job(), "--pdf", "-"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.substr(0, 5), "%PDF-");
  // Now the same "-" is refused as a data error, not a usage error: the command line is valid, but
  // binary data does not belong on a screen. Set last, as it holds for later runs.
  outIsTerminal = true;
  run = Batch({"report", Job(), "--layout", "quotation", "--pdf", "-"});
  EXPECT_EQ(run.status, kBatchDataError);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("not written to a terminal"), std::string::npos) << run.err;
}

// A folder that is not there, or a full disk: status 1, one line, and no file (or the old one
// as it was).
TEST_F(BatchPdfTest, AnOutputThatCannotBeWrittenLeavesNothing) {
  for (const char* layout : {"estimate", "quotation"}) {
    SCOPED_TRACE(layout);
    testing::BatchRun run =
        Batch({"report", Job(), "--layout", layout, "--pdf", Path("missing/R.PDF")});
    EXPECT_EQ(run.status, kBatchDataError);
    EXPECT_NE(run.err.find("Path not found"), std::string::npos) << run.err;
    // The missing folder is not created on the way.
    EXPECT_FALSE(Exists("missing"));

    dir.Write("R.PDF", "old");
    // The first write fails as on a full disk, while an older PDF stands under the same name.
    files.FailNth(FileOp::Write, 1, ENOSPC);
    run = Batch({"report", Job(), "--layout", layout, "--pdf", Path("R.PDF")});
    files.ClearFaults();
    EXPECT_EQ(run.status, kBatchDataError);
    EXPECT_NE(run.err.find("Disk full"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(dir.Read("R.PDF"), "old");
    // Counting the entries catches a temporary file left under whatever name.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
      ++entries;
    EXPECT_EQ(entries, 2u) << "JOB.EST and R.PDF alone";
    // Leaves JOB.EST alone in the directory for the next layout.
    std::filesystem::remove(Path("R.PDF"));
  }
}

}  // namespace
}  // namespace korva
