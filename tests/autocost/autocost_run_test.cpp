// A run as a plain function: the statistics box's figures and words, an error during the run
// with Retry and Cancel, and the clock of the box.
#include "autocost/autocost_run.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/fake_system.h"
#include "support/scripted_dialogs.h"

namespace korva {
namespace {

TEST(StatisticsTextTest, HitRateAndAccuracyByTheirBounds) {
  struct Case {
    int matches;
    int costed;
    const char* rate;
    const char* accuracy;
  };
  const Case cases[] = {
      {50, 100, "50", "Low"},       {51, 100, "51", "Average"}, {80, 100, "80", "Average"},
      {81, 100, "81", "High"},      {120, 100, "120", "High"},  {121, 100, "121", "Average"},
      {150, 100, "150", "Average"}, {151, 100, "151", "Low"},   {3, 0, "0", "Low"},
  };
  const auto when = std::chrono::system_clock::now();
  for (const Case& c : cases) {
    CostStatistics stats;
    stats.totalMatches = c.matches;
    const std::string text = StatisticsText(stats, c.costed, kScopeAllListed, true, when, when);
    EXPECT_NE(text.find("Hit Rate              : " + std::string(c.rate) + "%\r"),
              std::string::npos)
        << c.matches << "/" << c.costed << "\n"
        << text;
    EXPECT_NE(text.find("Accuracy              : " + std::string(c.accuracy) + "\r\r"),
              std::string::npos)
        << c.matches << "/" << c.costed;
  }
  // Neither line for the loaded database, nor when rates are only filled in.
  for (const auto& [scope, replace] : {std::pair{kScopeLoaded, true}, {kScopeAllListed, false}})
    EXPECT_EQ(StatisticsText({}, 5, scope, replace, when, when).find("Hit Rate"),
              std::string::npos);
}

TEST(ClockTextTest, HalfASecondOrMoreIsTheNextSecond) {
  std::tm noon{};
  noon.tm_year = 126;
  noon.tm_mon = 11;
  noon.tm_mday = 25;
  noon.tm_hour = 12;
  noon.tm_min = 59;
  noon.tm_sec = 59;
  noon.tm_isdst = -1;
  const auto base = std::chrono::system_clock::from_time_t(std::mktime(&noon));
  EXPECT_EQ(ClockText(base + std::chrono::milliseconds(499)), "12:59:59");
  EXPECT_EQ(ClockText(base + std::chrono::milliseconds(500)), "13:00:00");
}

// A progress whose first poll fails, as any step of a run might.
class FailingOnce : public CostProgress {
 public:
  bool Poll(int, int) override {
    if (!failed_) {
      failed_ = true;
      throw std::runtime_error("disk gone");
    }
    return false;
  }

 private:
  bool failed_ = false;
};

// The headings a section run may take and the lines each one costs: up to the next line that
// begins with a space (a blank line or a heading), or to the end; a heading on the last line
// costs nothing.
TEST(SectionCostRangeTest, ASectionRunsToTheNextLineThatBeginsWithASpace) {
  EstimateDoc doc;
  SizeEstimateTable(doc, 20);
  const char* lines[] = {" Walls", "Brick", "Block", "", " Roof", "Tiles", " Gutters"};
  for (std::size_t i = 0; i < std::size(lines); ++i) doc.items[i + 1].description = lines[i];
  doc.job.estimateItemCount = static_cast<std::int16_t>(std::size(lines));
  const struct {
    int heading;
    bool isHeading;
    int first, last;
  } cases[] = {{1, true, 2, 3},  {5, true, 6, 6},  {7, true, 8, 7}, {2, false, 0, 0},
               {4, false, 0, 0}, {0, false, 0, 0}, {8, false, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsCostSectionHeading(doc, c.heading), c.isHeading) << c.heading;
    if (!c.isHeading) continue;
    const CostRange range = SectionCostRange(doc, c.heading);
    EXPECT_EQ(range.first, c.first) << c.heading;
    EXPECT_EQ(range.last, c.last) << c.heading;
    EXPECT_EQ(ItemsCosted(doc, range), std::max(c.last - c.first + 1, 0)) << c.heading;
  }
}

TEST(RunAutoCostTest, AnErrorOffersRetryAndCancelEndsWithoutStatistics) {
  for (const int answer : {vbRetry, vbCancel}) {
    SCOPED_TRACE(answer);
    EstimateDoc estimate;
    SizeEstimateTable(estimate, 10);
    estimate.job.estimateItemCount = 1;
    estimate.items[1].description = "brick wall";
    estimate.items[1].quantity = 2;
    estimate.estimateState = DocState::kUnchanged;
    DbaseDoc dbase;
    SizeDbaseTable(dbase, 10);
    dbase.details.dbaseItemCount = 1;
    dbase.items[1].description = "Brick wall";
    dbase.items[1].unitCost = 4;
    dbase.dbaseState = DocState::kUnchanged;
    testing::ScriptedDialogs ui;
    testing::FakeSystem system;
    FileLayer files;
    std::string selected;
    FailingOnce progress;
    ui.Answer(vbYes).Answer(vbYes).Answer(answer);
    if (answer == vbRetry) ui.Answer(vbOK);
    const auto result = RunAutoCost(ui, files, system, estimate, dbase,
                                    {kScopeLoaded, {1, 1}, 3, &selected, {}}, progress);
    EXPECT_TRUE(ui.Done());
    EXPECT_EQ(ui.shown[2].text, "Unknown error occurred while Auto Costing");
    EXPECT_EQ(ui.shown[2].title, "Error");
    EXPECT_EQ(result.ran, answer == vbRetry);
    EXPECT_EQ(estimate.items[1].unitCost, answer == vbRetry ? 4 : 0);
    if (answer == vbRetry) {
      EXPECT_EQ(result.stats.validDbases, 1) << "the failed attempt is not counted";
      EXPECT_EQ(result.stats.exactMatches, 1);
    }
  }
}

}  // namespace
}  // namespace korva
