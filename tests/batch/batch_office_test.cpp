// The export's outputs for the office: the CSV rows of --with-totals and the workbook of
// --xlsx, written whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "batch_fixture.h"
#include "office/estimate_workbook.h"

namespace korva {
namespace {

class BatchOfficeTest : public ::testing::Test, protected testing::BatchFixture {
 protected:
  BatchOfficeTest() { WriteSampleEstimate("JOB.EST"); }
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Materials 55.97 + 9.96 - 3.45 (the credit of a negative quantity counts in the totals) and
// labour 34.88 + 15: net 112.36; 12.5 % profit of it is 14.045, shown 14.05, and the estimated
// 126.41 with 17.5 % tax is 148.53175, to the cent 148.53.
TEST_F(BatchOfficeTest, WithTotalsAddsProfitTaxTotalAndReferenceAfterTheTotals) {
  for (const std::string view : {"estimate", "tender", "profit-loss"}) {
    SCOPED_TRACE(view);
    const testing::BatchRun plain = Batch({"export", Path("JOB.EST"), "--view", view});
    const testing::BatchRun totals =
        Batch({"export", Path("JOB.EST"), "--view", view, "--with-totals"});
    ASSERT_EQ(totals.status, 0) << totals.err;
    ASSERT_TRUE(totals.out.starts_with(plain.out));
    EXPECT_EQ(totals.out.substr(plain.out.size()),
              "Profit,14.05\r\n"
              "Tax at 17.50 %,22.12\r\n"
              "Total with tax,148.53\r\n"
              "Job reference,J-19\r\n");
  }
}

TEST_F(BatchOfficeTest, XlsxWritesTheWorkbookOfTheEstimate) {
  const testing::BatchRun run = Batch({"export", Path("JOB.EST"), "--xlsx", Path("JOB.XLSX")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EstimateDoc doc;
  doc.items.assign(1, EstimateItem{});
  for (const EstimateItem& item : SampleLines()) doc.items.push_back(item);
  doc.job.jobTexts[0] = "J-19";
  doc.job.jobTexts[1] = "Garden wall, with coping";
  doc.job.profitPercent = 12.5f;
  doc.job.estimateItemCount = static_cast<std::int16_t>(SampleLines().size());
  std::string expected;
  ASSERT_EQ(EstimateWorkbook(files, doc, "", system.Now(), expected), 0);
  EXPECT_EQ(dir.Read("JOB.XLSX"), expected);
}

// A bad path, a full disk or a failed rename: one line and status 1, an older workbook as it
// was and nothing else left in the directory.
TEST_F(BatchOfficeTest, XlsxFailuresLeaveNoPartialFile) {
  dir.Write("OLD.XLSX", "old workbook");
  const auto before = Listing();
  struct Case {
    const char* name;
    std::string out;
    FileOp fail;
    int errnoValue;
    const char* says;
  };
  const Case cases[] = {
      {"missing directory", Path("NONE/OUT.XLSX"), FileOp::Remove, 0, "Path not found"},
      {"full disk", Path("OLD.XLSX"), FileOp::Write, ENOSPC, "Disk full"},
      {"rename", Path("OLD.XLSX"), FileOp::Rename, EACCES, "unable to save file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    files.ClearFaults();
    if (c.errnoValue) files.FailNth(c.fail, 1, c.errnoValue);
    const testing::BatchRun run = Batch({"export", Path("JOB.EST"), "--xlsx", c.out});
    EXPECT_EQ(run.status, kBatchDataError);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(Listing(), before);
    EXPECT_EQ(dir.Read("OLD.XLSX"), "old workbook");
  }
}

TEST_F(BatchOfficeTest, XlsxIsAnOutputThatExcludesTheCsvOptions) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"export", Path("JOB.EST"), "--xlsx", Path("JOB.EST")},
        {"export", Path("JOB.EST"), "--xlsx", Path("A.XLSX"), "--with-totals"},
        {"export", Path("JOB.EST"), "--xlsx", Path("A.XLSX"), "-o", Path("A.CSV")},
        {"export", Path("JOB.EST"), "--xlsx", Path("A.XLSX"), "--view", "enhanced"},
        {"export", Path("JOB.EST"), "--xlsx", ""}}) {
    const testing::BatchRun run = Batch(args);
    EXPECT_EQ(run.status, kBatchUsageError) << args[3] << run.err;
  }
  EXPECT_EQ(Listing(), std::vector<std::string>{"JOB.EST"});
}

}  // namespace
}  // namespace korva
