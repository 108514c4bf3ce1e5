// The job details view's figures line.
#include "estimate/estimate_view.h"

#include <gtest/gtest.h>

#include "core/numtext.h"

namespace korva {
namespace {

// The profit and the tax rate are singles: each shows the figure that was typed, rounded.
TEST(EstimateViewTest, TheFiguresLineRoundsTheRatesAsTyped) {
  EstimateDoc doc;
  SizeEstimateTable(doc, 10);
  doc.job.profitPercent = 2.675f;
  doc.job.taxRate = 1.005f;
  doc.job.numberOfMen = 3;
  doc.job.estimateItemCount = 7;
  const std::vector<std::string> lines = JobDetailsLines(doc);
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[9],
            PadRight("  2.68", 17) + PadRight("1.01", 18) + PadRight("3.00", 16) + "7.00");
}

}  // namespace
}  // namespace korva
