#include "estimate/summary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/numtext.h"

namespace korva {
namespace {

EstimateItem Line(std::string_view description, float quantity = 0, float unitCost = 0,
                  float totalHours = 0, float hourlyRate = 0, float actualCost = 0) {
  EstimateItem item;
  item.description = description;
  item.quantity = quantity;
  item.unitCost = unitCost;
  item.totalHours = totalHours;
  item.hourlyRate = hourlyRate;
  item.actualCost = actualCost;
  return item;
}

// jobTexts go by position; the fourth is not expected on the page, so Client is followed by Date.
// The default of two men makes a week 70 hours.
JobDetails Job(float profitPercent, float taxRate, std::int16_t numberOfMen = 2) {
  JobDetails job;
  job.jobTexts = {FixedText<60>("J/1024"),     FixedText<60>("Rear extension"),
                  FixedText<60>("A. Client"),  FixedText<60>("Not shown"),
                  FixedText<60>("01/02/1995"), FixedText<60>("JB")};
  job.profitPercent = profitPercent;
  job.taxRate = taxRate;
  job.numberOfMen = numberOfMen;
  return job;
}

// 10 x 5.00 of material and 2 hours at 15.00, which cost 70.00.
const std::vector<EstimateItem> kOneItem = {Line("Brickwork", 10, 5, 2, 15, 70)};

std::string Spaces(std::size_t count) {
  return std::string(count, ' ');
}

// The whole summary: the given lines, every other line blank, all of 79 characters.
std::vector<std::string> Lines(const std::map<int, std::string>& given) {
  std::vector<std::string> lines(kSummaryLineCount, Spaces(kSummaryLineWidth));
  for (const auto& [number, text] : given) lines[number] = PadRight(text, kSummaryLineWidth);
  return lines;
}

// Only the given lines of a summary, padded as they are kept.
std::map<int, std::string> Picked(const Summary& summary, const std::map<int, std::string>& given) {
  std::map<int, std::string> picked;
  // at() throws if the summary has too few lines, where [] would read past the end.
  for (const auto& entry : given) picked[entry.first] = summary.lines.at(entry.first);
  return picked;
}

// Takes the map by value so it can pad its own copy. An empty text becomes 79 spaces, which lets a
// case state that a line is blank.
std::map<int, std::string> Padded(std::map<int, std::string> given) {
  for (auto& entry : given) entry.second = PadRight(entry.second, kSummaryLineWidth);
  return given;
}

const std::string kRule(79, '-');

// The expected lines are written in their fields, label then amounts.
// clang-format off
TEST(Summary, ProfitAndTaxOnOneItem) {
  // Net is 50.00 + 30.00 = 80.00, with 20% profit 96.00, and with 17.5% tax on that 112.80. Total
  // Profit is 96.00 - 80.00, while Actual Profit is 96.00 - 70.00, the estimate less the recorded
  // cost. Two hours over 2 men x 35 hours give 0.03 weeks.
  const Summary summary = BuildSummary(Job(20, 17.5f), kOneItem, '-', "VAT");
  EXPECT_TRUE(summary.complete);
  // Count is in ten-thousandths, so 96.00 is 960000.
  EXPECT_EQ(summary.estimated, Money::FromCount(960000));
  EXPECT_EQ(summary.withTax, Money::FromCount(1128000));
  EXPECT_EQ(summary.lines, Lines({
      {1, "  Job Details"},
      {2, "  -----------"},
      {3, "    Job Ref     : J/1024"},
      {4, "    Description : Rear extension"},
      {5, "    Client      : A. Client"},
      {6, "    Date        : 01/02/1995"},
      {7, "    Created by  : JB"},
      {8, kRule},
      {9, "  Contractors Breakdown"},
      {10, "  ---------------------"},
      {11, Spaces(31) + "Net" + Spaces(13) + "+Profit" + Spaces(17) + "VAT"},
      {12, "    Materials    " "              50.00" "              60.00" "              70.50"},
      {13, "    Labour       " "              30.00" "              36.00" "              42.30"},
      {14, "    Provisional  " "               0.00" "               0.00" "               0.00"},
      {15, "    PC Sums      " "               0.00" "               0.00" "               0.00"},
      {17, "    After Works Completed (No tax)         Estimated Profit"},
      {18, "    Estimated    " "              96.00" "       Profit %    " "              20.00"},
      {19, "    Actual Cost  " "              70.00" "       Total Profit" "              16.00"},
      {20, "    Actual Profit" "              26.00"},
      {22, "    Number of Men" "               2.00" "       Approximate Build Time"},
      {23, "    Total Hours  " "               2.00" "       in Weeks    " "               0.03"},
      {24, kRule},
      {25, "  Estimate Breakdown"},
      {26, "  ------------------"},
      {28, "                Main Contract       " "              96.00"},
      {30, "                PC Sums             " "               0.00"},
      {32, "                Provisional Sums    " "               0.00"},
      {34, Spaces(40) + "---------------"},
      {35, "                Total Cost          " "              96.00"},
      {37, Spaces(40) + "---------------"},
      {38, "                VAT                 " "             112.80"},
      {40, kRule},
  }));
}

TEST(Summary, NoProfitBelowOnePercent) {
  for (float profit : {0.0f, -5.0f}) {
    SCOPED_TRACE(profit);
    const Summary summary = BuildSummary(Job(profit, 0), kOneItem, '-', "VAT");
    // The percentage is printed as given, but -5 takes nothing off: the estimate stays at 80.00,
    // not 76.00, and the total profit is 0.00.
    const std::string percent = profit == 0 ? "               0.00" : "              -5.00";
    const std::map<int, std::string> expected = Padded({
        {11, Spaces(31) + "Net" + Spaces(13) + "+Profit"},
        {12, "    Materials    " "              50.00" "              50.00"},
        {13, "    Labour       " "              30.00" "              30.00"},
        {18, "    Estimated    " "              80.00" "       Profit %    " + percent},
        {19, "    Actual Cost  " "              70.00" "       Total Profit" "               0.00"},
        {28, "                Main Contract       " "              80.00"},
    });
    EXPECT_EQ(Picked(summary, expected), expected);
  }
}

TEST(Summary, TaxIncludedAboveOneHundredthShownAboveOneTenth) {
  const std::string noTaxHeading = Spaces(31) + "Net" + Spaces(13) + "+Profit";
  const std::string twoAmounts = "    Materials    " "              50.00" "              60.00";
  struct Case {
    float taxRate;
    std::int64_t withTax;  // in ten-thousandths
    std::map<int, std::string> lines;
  } cases[] = {
      {0.01f, 960000, Padded({{11, noTaxHeading}, {12, twoAmounts}, {37, ""}, {38, ""}})},
      // 96.00 x 1.0005 = 96.048
      {0.05f, 960500, Padded({{11, noTaxHeading}, {12, twoAmounts}, {37, ""}, {38, ""}})},
      {0.1f, 961000, Padded({{11, noTaxHeading}, {12, twoAmounts}, {37, ""}, {38, ""}})},
      // 96.00 x 1.002 = 96.192; 50.00 x 1.002 x 1.2 = 60.12
      {0.2f, 961900, Padded({
           {11, noTaxHeading + Spaces(17) + "Tax"},
           {12, twoAmounts + "              60.12"},
           {37, Spaces(40) + "---------------"},
           {38, "                Tax                 " "              96.19"},
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxRate);
    const Summary summary = BuildSummary(Job(20, c.taxRate), kOneItem, '-', "Tax");
    EXPECT_EQ(summary.withTax.Count(), c.withTax);
    EXPECT_EQ(Picked(summary, c.lines), c.lines);
  }
}

// A prime cost item counts only its material: Kitchen units brings 40.00, and its 1 x 20.00 of
// labour appears in no total. The heading that ends the section is used up by doing so, and
// Drainage falls back to materials and labour. Estimated is 6.00 + 20.00 + 45.00 = 71.00, while
// the actual cost adds up all the items, 30 + 10 + 5 = 45.00.
TEST(Summary, PrimeCostSectionEndsWithoutStartingTheNext) {
  const std::vector<EstimateItem> items = {
      Line(" PC Sums"),
      Line("Kitchen units", 2, 10, 1, 20, 30),  // 40.00, its hour not counted
      Line("Sanitaryware", 1, 5, 0, 0, 10),     // 5.00
      Line(" Provisional"),                     // ends the PC section, starts nothing
      Line("Drainage", 3, 2, 2, 10, 5),         // materials 6.00, labour 20.00
  };
  const Summary summary = BuildSummary(Job(0, 0), items, '-', "VAT");
  const std::map<int, std::string> expected = Padded({
      {12, "    Materials    " "               6.00" "               6.00"},
      {13, "    Labour       " "              20.00" "              20.00"},
      {14, "    Provisional  " "               0.00" "               0.00"},
      {15, "    PC Sums      " "              45.00" "              45.00"},
      {18, "    Estimated    " "              71.00" "       Profit %    " "               0.00"},
      {19, "    Actual Cost  " "              45.00" "       Total Profit" "               0.00"},
      {23, "    Total Hours  " "               2.00" "       in Weeks    " "               0.03"},
      {30, "                PC Sums             " "              45.00"},
  });
  EXPECT_EQ(Picked(summary, expected), expected);
}

// Unlike prime cost, a provisional item counts its labour too: 100.00 + 4 x 25.00 = 200.00, though
// its hours stay out of the total. The blank line returns Skip hire to materials. The total profit
// is 330.00 - 300.00.
TEST(Summary, ProvisionalSectionEndsAtABlankLine) {
  const std::vector<EstimateItem> items = {
      Line(" PROVISIONAL sums"),
      Line("Contingency", 1, 100, 4, 25, 0),  // 200.00 with profit 220.00, hours not counted
      Line(""),
      Line("Skip hire", 2, 50),               // materials
  };
  const Summary summary = BuildSummary(Job(10, 0), items, '-', "VAT");
  const std::map<int, std::string> expected = Padded({
      {12, "    Materials    " "             100.00" "             110.00"},
      {14, "    Provisional  " "             200.00" "             220.00"},
      {19, "    Actual Cost  " "               0.00" "       Total Profit" "              30.00"},
      {23, "    Total Hours  " "               0.00" "       in Weeks    "},
      {32, "                Provisional Sums    " "             220.00"},
      {35, "                Total Cost          " "             330.00"},
  });
  EXPECT_EQ(Picked(summary, expected), expected);
}

// Weeks are hours / (35 x men): 35.5 hours for one man give 1.01. The figure is left off for half
// an hour and for one hour with two men, and also for no men, where the division has no result.
TEST(Summary, WeeksOfThirtyFiveHoursPerMan) {
  struct Case {
    float hours;
    std::int16_t men;
    std::string line;
  } cases[] = {
      {70, 2,    "    Total Hours  " "              70.00" "       in Weeks    " "               1.00"},
      {35.5f, 1, "    Total Hours  " "              35.50" "       in Weeks    " "               1.01"},
      {0.5f, 2,  "    Total Hours  " "               0.50" "       in Weeks    "},
      {1, 2,     "    Total Hours  " "               1.00" "       in Weeks    "},
      {70, 0,    "    Total Hours  " "              70.00" "       in Weeks    "},
  };
  for (const Case& c : cases) {
    // Two cases have 70 hours, so the check below also prints the number of men.
    SCOPED_TRACE(c.hours);
    const std::vector<EstimateItem> items = {Line("Labour", 0, 0, c.hours)};
    const Summary summary = BuildSummary(Job(0, 0, c.men), items, '-', "");
    EXPECT_EQ(summary.lines[23], PadRight(c.line, kSummaryLineWidth)) << c.men;
  }
}

TEST(Summary, AnErrorKeepsTheLinesBuiltBeforeIt) {
  const std::string heading = Spaces(31) + "Net" + Spaces(13) + "+Profit";
  struct Case {
    const char* what;
    JobDetails job;
    std::vector<EstimateItem> items;
    std::string_view taxDescription;
    int linesBuilt;  // lines 1 to this one
    std::string lastLine;
  } cases[] = {
      {"the materials overflow Money", Job(0, 0),
       {Line("Tower", 1e7f, 6e7f), Line("Tower", 1e7f, 6e7f)}, "VAT", 0, ""},
      // Material and labour cancel out in the totals; the taxed materials overflow.
      {"a product of the lines overflows Money", Job(0, 1e6f),
       {Line("Plant", 1e6f, 1e6f, -1e6f, 1e6f)}, "VAT", 11, heading + Spaces(17) + "VAT"},
      {"the tax description is too long", Job(20, 17.5f), kOneItem, "Value Added Tax (VAT)", 10,
       "  ---------------------"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Summary summary = BuildSummary(c.job, c.items, '-', c.taxDescription);
    EXPECT_FALSE(summary.complete);
    if (c.linesBuilt > 0) {
      EXPECT_EQ(summary.lines[c.linesBuilt], PadRight(c.lastLine, kSummaryLineWidth));
    }
    // After an error the lines keep their full number and width, so the page can still be indexed
    // like a complete one.
    for (int i = c.linesBuilt + 1; i < kSummaryLineCount; ++i)
      EXPECT_EQ(summary.lines[i], Spaces(kSummaryLineWidth)) << i;
  }
}
// clang-format on

TEST(Summary, ATooLongTaxNameIsNoErrorWithoutTheTaxColumn) {
  const Summary summary = BuildSummary(Job(20, 0), kOneItem, '-', "Value Added Tax (VAT)");
  EXPECT_TRUE(summary.complete);
  EXPECT_EQ(summary.lines[40], kRule);
}

TEST(SummaryRows, ShowsFromTheFirstLineAndColumn) {
  std::vector<std::string> lines;
  // The bar in column 79 marks the right-hand end, so a shown row tells where text stops and
  // padding starts.
  for (int i = 0; i < kSummaryLineCount; ++i)
    lines.push_back(PadRight("row" + std::to_string(i), 78) + "|");
  struct Case {
    int topLine;
    int hOffset;
    int gridRows;
    int gridCols;
    int shownTop;
    std::vector<std::string> rows;
  } cases[] = {
      {0, 1, 2, 6, 1, {"row1  ", "row2  "}},
      {40, 2, 3, 6, 40, {"ow40  ", "ow41  ", "      "}},
      {99, 76, 2, 8, 41, {"   |    ", "        "}},
      {5, 100, 1, 80, 5, {Spaces(80)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topLine);
    const SummaryPage page = SummaryRows(lines, c.topLine, c.hOffset, c.gridRows, c.gridCols);
    EXPECT_EQ(page.topLine, c.shownTop);
    EXPECT_EQ(page.rows, c.rows);
  }
}

}  // namespace
}  // namespace korva
