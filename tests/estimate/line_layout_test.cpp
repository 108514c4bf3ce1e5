/*
 * Checks the text rows an estimate is laid out in, view by view. Most tests build a small item
 * table, join it with a view, a profit factor and a separator character into a context, and ask
 * for the row of one line number. Costed lines and headings are formatted from their own fields,
 * while a blank line depends on its neighbours and may turn into a separator or a subtotal.
 * Amounts go through Money, which counts ten-thousandths, so rounding, width limits and overflow
 * are covered as well.
 */
#include "estimate/line_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/numtext.h"

namespace korva {
namespace {

// Omitted amounts stay 0 and omitted units blank, so a case names just the fields that matter to
// it.
EstimateItem Line(std::string_view description, float quantity = 0, std::string_view units = "",
                  float unitCost = 0, float totalHours = 0, float hourlyRate = 0,
                  float actualCost = 0) {
  EstimateItem item;
  item.description = description;
  item.quantity = quantity;
  item.units = units;
  item.unitCost = unitCost;
  item.totalHours = totalHours;
  item.hourlyRate = hourlyRate;
  item.actualCost = actualCost;
  return item;
}

const EstimateItem kBlank = Line("");

// The description column is 30 characters wide; with the quote's 9 and one space before it, the
// next column begins at offset 40.
std::string Desc(std::string_view text) {
  return PadRight(text, 30);
}

std::string Spaces(std::size_t count) {
  return std::string(count, ' ');
}

// An item table: a work record at 0, then the given lines; the span ends after the last item.
struct Table {
  std::vector<EstimateItem> items;

  explicit Table(std::vector<EstimateItem> lines, EstimateItem workRecord = kBlank) {
    items.push_back(workRecord);
    items.insert(items.end(), lines.begin(), lines.end());
  }
  LineContext Context(ViewMode viewMode, Money profitFactor, char separatorChar = '-') const {
    // The size less one is the number of the last line, as the work record is not counted.
    return {items, static_cast<int>(items.size()) - 1, viewMode, profitFactor, separatorChar};
  }
};

const Money kTwentyPercent = ComputeProfitFactor(20);
const Money kNoProfit = ComputeProfitFactor(0);

// The factor is 1 plus the percentage, held in ten-thousandths: 17.5 gives 1.175, a count of
// 11750. A negative profit is taken as none, so -5 gives the same 10000 as 0.
TEST(LineLayout, ProfitFactor) {
  struct Case {
    float percent;
    std::int64_t count;
  } cases[] = {{20, 12000}, {50, 15000}, {17.5f, 11750}, {0, 10000}, {-5, 10000}};
  for (const Case& c : cases) {
    EXPECT_EQ(ComputeProfitFactor(c.percent).Count(), c.count) << c.percent;
  }
}

// 10,000 counts make one unit. The single nearest 2.005 lies slightly below it, but rounding to
// 20050 counts first restores the half, which then goes up to 2.01; -23450 counts are -2.345,
// where up means -2.34. The field holds 9 characters: one count above 999999.99 drops the cents,
// and one count above 99999999 gives N/A.
TEST(LineLayout, MoneyField) {
  struct Case {
    Money value;
    std::string field;
  } cases[] = {
      {Money(), "     0.00"},
      {Money::FromSingle(2.005f), "     2.01"},  // halves up
      {Money::FromCount(-23450), "    -2.34"},
      {Money::FromCount(9'999'999'900), "999999.99"},
      {Money::FromCount(9'999'999'901), "  1000000"},  // past the cents: whole numbers
      {Money::FromCount(12'345'678'900), "  1234568"},
      {Money::FromCount(999'999'990'000), " 99999999"},
      {Money::FromCount(999'999'990'001), "     N/A "},
      {Money::FromCount(-12'345'678'910), "-1234567."},  // negatives keep cents, cut to 9
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatMoneyField(c.value), c.field) << c.value.Count();
  }
}

TEST(LineLayout, CostedItemInEachItemView) {
  // Material 105.00 and labour 46.50; with 20% profit the quote is 181.80.
  const Table table({Line("Brickwork", 12.5f, "m2", 8.4f, 3, 15.5f, 200)});
  // Quote in 9 characters, a space, then the description; the tender schedule leaves the quote
  // blank but keeps its columns.
  const std::string start = "   181.80 " + Desc("Brickwork");
  // The quote is (105.00 + 46.50) x 1.2. One unit costs 181.80 / 12.5 = 14.544, shown as 14.54,
  // and against an actual cost of 200 the result is a loss of 18.20. The client's copy keeps the
  // units but blanks the quantity.
  struct Case {
    ViewMode viewMode;
    std::string line;
  } cases[] = {
      {ViewMode::kEstimateScheduleView, start + "    12.50 m2        8.40     3.00 15.50"},
      {ViewMode::kEnhancedEstimateView,
       start + "    12.50 m2        8.40     3.00 15.50   105.00    46.50"},
      {ViewMode::kCostPerUnitView, start + "     1     m2       14.54"},
      {ViewMode::kClientsCopyView, start + "          m2   "},
      {ViewMode::kTenderScheduleView, "          " + Desc("Brickwork") + "    12.50 m2   "},
      {ViewMode::kProfitLossView, start + "    12.50 m2      200.00     -18.20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatItemLine(table.Context(c.viewMode, kTwentyPercent), 1), c.line)
        << static_cast<int>(c.viewMode);
  }
}

TEST(LineLayout, SingleLineEdgeCases) {
  // Plant costs 1 x 1234567 + 1 x 0.89 = 1234567.89, too large to be shown with cents, hence
  // 1234568. Without a quantity, Fixing only still has labour of 2 x 10, or 24.00 with profit; as
  // there is no quantity to divide by, the whole quote stands as the price of one unit. A heading
  // ignores the quantity and cost it carries.
  struct Case {
    const char* what;
    ViewMode viewMode;
    Money profitFactor;
    EstimateItem item;
    std::string line;
  } cases[] = {
      {"no costs leave the quote blank", ViewMode::kEstimateScheduleView, kTwentyPercent,
       Line("Sundries"), Spaces(10) + Desc("Sundries") + "     0.00           0.00     0.00  0.00"},
      {"a negative quote is blank too", ViewMode::kEstimateScheduleView, kTwentyPercent,
       Line("Credit", 1, "item", -5),
       Spaces(10) + Desc("Credit") + "     1.00 item     -5.00     0.00  0.00"},
      {"a quote past 999999.99 loses its decimals", ViewMode::kEstimateScheduleView, kNoProfit,
       Line("Plant", 1, "nr", 1234567, 1, 0.89f),
       "  1234568 " + Desc("Plant") + "     1.00 nr     1234567     1.00  0.89"},
      {"a quote past 99999999 is not shown", ViewMode::kEstimateScheduleView, kNoProfit,
       Line("Tower", 1, "nr", 1e8f),
       "     N/A  " + Desc("Tower") + "     1.00 nr        N/A      0.00  0.00"},
      {"quantity 2.005 rounds up", ViewMode::kEstimateScheduleView, kTwentyPercent,
       Line("Timber", 2.005f, "m"),
       Spaces(10) + Desc("Timber") + "     2.01 m         0.00     0.00  0.00"},
      {"an hourly rate of 100 or more keeps its first 6 characters",
       ViewMode::kEstimateScheduleView, kNoProfit, Line("Crane", 0, "hr", 0, 2, 125),
       "   250.00 " + Desc("Crane") + "     0.00 hr        0.00     2.00 125.0"},
      {"no quantity gives no material total", ViewMode::kEnhancedEstimateView, kTwentyPercent,
       Line("Fixing only", 0, "nr", 8.4f, 2, 10),
       "    24.00 " + Desc("Fixing only") +
           "     0.00 nr        8.40     2.00 10.00     0.00    20.00"},
      {"no quantity: one unit costs the whole quote", ViewMode::kCostPerUnitView, kTwentyPercent,
       Line("Fixing only", 0, "nr", 8.4f, 2, 10),
       "    24.00 " + Desc("Fixing only") + "     1     nr       24.00"},
      {"a heading starts in column 12", ViewMode::kEstimateScheduleView, kTwentyPercent,
       Line(" Foundations", 5, "m3", 10), Spaces(10) + Desc(" Foundations")},
      {"a heading is the same in the tender schedule", ViewMode::kTenderScheduleView,
       kTwentyPercent, Line(" Foundations", 5, "m3", 10), Spaces(10) + Desc(" Foundations")},
  };
  for (const Case& c : cases) {
    const Table table({c.item});
    EXPECT_EQ(FormatItemLine(table.Context(c.viewMode, c.profitFactor), 1), c.line) << c.what;
  }
}

// The same single in every figure of a line: the hourly rate goes straight through its
// picture from the figure's decimal text, the quantity, cost of one unit and total hours
// through Money (x 10,000, rounded to the count, then to the cent with halves up).
TEST(LineLayout, TheRateFromItsDecimalTextTheMoneyFieldsThroughMoney) {
  // For 0.835 the stored single is just under the half. The rate rounds the decimal text and the
  // money field a count of 8350, so both reach 0.84, where rounding the binary value directly
  // would give 0.83. At 99.995 the rate becomes 100.00 and loses its last digit to the 6-character
  // column.
  struct Case {
    float value;
    std::string money;
    std::string rate;
  } cases[] = {
      {0.835f, "     0.84", "  0.84"},
      {2.675f, "     2.68", "  2.68"},
      {1.005f, "     1.01", "  1.01"},
      {99.995f, "   100.00", " 100.0"},
      {0.125f, "     0.13", "  0.13"},
      {-0.835f, "    -0.83", " -0.84"},  // the money field's halves go up, the picture's away
      {-2.675f, "    -2.67", " -2.68"},
      {0.0049996f, "     0.01", "  0.00"},  // 50 counts: a cent as money, nothing as a rate
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Table table({Line("Item", c.value, "nr", c.value, c.value, c.value)});
    const std::string line =
        FormatItemLine(table.Context(ViewMode::kEstimateScheduleView, kNoProfit), 1);
    // The first 40 characters, quote and description, are skipped, since the quote changes with
    // the value and this test is about the columns after it.
    EXPECT_EQ(line.substr(40), c.money + " nr   " + c.money + c.money + c.rate);
  }
}

TEST(LineLayout, BlankLinesAfterARun) {
  // The first of two blank lines gives the separator and the second the subtotal of the costed
  // items directly above the pair. A blank between two filled lines gives an empty row, and so
  // does a second blank with no costed item above.
  const Table table({
      Line(" Walls"),                                  // 1
      Line("Brickwork", 12.5f, "m2", 8.4f, 3, 15.5f),  // 2: material 105.00, labour 46.50
      Line("Plaster", 20, "m2", 2.5f, 4, 12),          // 3: material 50.00, labour 48.00
      kBlank,                                          // 4: separator
      kBlank,                                          // 5: subtotal of 2 and 3
      Line("Paint", 1, "l", 10),                       // 6
      kBlank,                                          // 7: a single blank: empty
      Line(" Roof"),                                   // 8
      kBlank,                                          // 9: separator after a heading
      kBlank,                                          // 10: no costed item above: empty
      Line("Tiles", 1, "nr", 100),                     // 11
      kBlank,  // 12: separator, the line after it being past the table's end
  });
  const std::string bar(9, '\xC4');
  // Quote (155 + 94.50) x 1.2 = 299.40; labour 94.50 rounds to 95.
  struct Case {
    ViewMode viewMode;
    std::string separator;
    // Subtotals are whole numbers. The two views with cost columns add the material, 105 + 50 =
    // 155, and the labour to the quote; the tender schedule shows no money, so both its rows are
    // empty.
    std::string subtotal;
  } cases[] = {
      {ViewMode::kEstimateScheduleView, bar + Spaces(46) + bar + Spaces(6) + bar,
       "      299" + Spaces(46) + "      155" + Spaces(6) + "       95"},
      {ViewMode::kEnhancedEstimateView, bar + Spaces(69) + bar + " " + bar,
       "      299" + Spaces(69) + "      155" + " " + "       95"},
      {ViewMode::kCostPerUnitView, bar, "      299"},
      {ViewMode::kClientsCopyView, bar, "      299"},
      {ViewMode::kTenderScheduleView, "", ""},
      {ViewMode::kProfitLossView, bar, "      299"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.viewMode));
    const LineContext context = table.Context(c.viewMode, kTwentyPercent, '\xC4');
    const std::vector<std::string> expected = {c.separator, c.subtotal, "",
                                               c.separator, "",         c.separator};
    const std::vector<std::string> actual = {
        FormatItemLine(context, 4), FormatItemLine(context, 5),  FormatItemLine(context, 7),
        FormatItemLine(context, 9), FormatItemLine(context, 10), FormatItemLine(context, 12)};
    EXPECT_EQ(actual, expected);
  }
}

TEST(LineLayout, NoRunRowsInTheFirstTwoLines) {
  // The work record may hold anything; it is never the line above a run.
  const EstimateItem work = Line("Work", 1, "nr", 100);
  const Table blanks({kBlank, kBlank, kBlank}, work);
  const Table oneItem({Line("Brickwork", 1, "m2", 10), kBlank, kBlank}, work);
  const LineContext blanksContext = blanks.Context(ViewMode::kClientsCopyView, kNoProfit);
  const LineContext itemContext = oneItem.Context(ViewMode::kClientsCopyView, kNoProfit);
  const std::vector<std::string> actual = {
      FormatItemLine(blanksContext, 1), FormatItemLine(blanksContext, 2),
      FormatItemLine(blanksContext, 3), FormatItemLine(itemContext, 2),
      FormatItemLine(itemContext, 3)};
  const std::vector<std::string> expected = {"", "", "", "", "       10"};
  EXPECT_EQ(actual, expected);
}

TEST(LineLayout, SubtotalSumsTheRunAsItStands) {
  // The unrounded sum matters for the doors: 20.49 shows as 20, while adding two quotes of 10.25
  // would give 20.50 and show 21. Negative lines count with their sign, 100 - 30 - 20 = 50, and a
  // negative subtotal is printed, whereas a single line's negative quote is left blank.
  struct Case {
    const char* what;
    Money profitFactor;
    std::vector<EstimateItem> run;
    std::string subtotal;
  } cases[] = {
      // Each quote is 6.83 x 1.5 = 10.245, shown as 10.25; the run is 20.49, not 20.50.
      {"profit without per-item rounding",
       ComputeProfitFactor(50),
       {Line("Door", 1, "nr", 6.83f), Line("Door", 1, "nr", 6.83f)},
       "       20"},
      {"negative quantities and hours count",
       kNoProfit,
       {Line("Skip", 2, "nr", 50), Line("Credit", -1, "nr", 30), Line("Refund", 0, "", 0, -2, 10)},
       "       50"},
      {"the run stops at a blank line",
       kNoProfit,
       {Line("Old", 1, "nr", 1000), kBlank, Line("New", 1, "nr", 10)},
       "       10"},
      {"a negative run", kNoProfit, {Line("Credit", -1, "nr", 30)}, "      -30"},
      {"past 99999999", kNoProfit, {Line("Tower", 1, "nr", 1e8f)}, "     N/A "},
  };
  for (const Case& c : cases) {
    std::vector<EstimateItem> lines = c.run;
    // The subtotal belongs to the second of two blank lines, which is thus the last line of the
    // table and the one formatted below.
    lines.insert(lines.end(), {kBlank, kBlank});
    const Table table(lines);
    const LineContext context = table.Context(ViewMode::kClientsCopyView, c.profitFactor);
    EXPECT_EQ(FormatItemLine(context, static_cast<int>(lines.size())), c.subtotal) << c.what;
  }

  const Table doors({Line("Door", 1, "nr", 6.83f), Line("Door", 1, "nr", 6.83f)});
  EXPECT_EQ(FormatItemLine(doors.Context(ViewMode::kClientsCopyView, ComputeProfitFactor(50)), 2),
            "    10.25 " + Desc("Door") + "          nr   ");
}

TEST(LineLayout, OverflowEndsTheLineWhereItGot) {
  // A row fills from left to right and stops at the first amount Money cannot hold, keeping what
  // is already there. With a 64-bit count the limit is about 9.2e14. Each Big line is 5e14, or
  // 6e14 with profit, and fits; two make 1e15, which does not. The quote comes first, so when it
  // overflows nothing is left of the row.
  struct Case {
    const char* what;
    ViewMode viewMode;
    std::vector<EstimateItem> lines;
    std::string last;
  } cases[] = {
      {"the quantity",
       ViewMode::kEstimateScheduleView,
       {Line("Huge", 1e20f, "nr", 0, 1, 10)},
       "    12.00 " + Desc("Huge")},
      {"the total hours",
       ViewMode::kEnhancedEstimateView,
       {Line("Hours", 1, "nr", 5, 1e20f, 0)},
       "     6.00 " + Desc("Hours") + "     1.00 nr        5.00"},
      {"the actual cost",
       ViewMode::kProfitLossView,
       {Line("Claim", 1, "nr", 5, 0, 0, 1e20f)},
       "     6.00 " + Desc("Claim") + "     1.00 nr   "},
      {"the quote", ViewMode::kEstimateScheduleView, {Line("Quote", 1e4f, "nr", 1e15f)}, ""},
      {"the subtotal",
       ViewMode::kClientsCopyView,
       {Line("Big", 5e7f, "nr", 1e7f), Line("Big", 5e7f, "nr", 1e7f), kBlank, kBlank},
       ""},
  };
  for (const Case& c : cases) {
    const Table table(c.lines);
    const LineContext context = table.Context(c.viewMode, kTwentyPercent);
    EXPECT_EQ(FormatItemLine(context, static_cast<int>(c.lines.size())), c.last) << c.what;
  }
}

TEST(LineLayout, ColumnHeadings) {
  // Headings are compared whole, so the trailing spaces count. The client's copy and the tender
  // schedule share this pair.
  const std::string base1 = "   Quote  Item Description                  Quan   Units  ";
  const std::string base2 = "                                            tity          ";
  struct Case {
    ViewMode viewMode;
    std::string first;
    std::string second;
  } cases[] = {
      {ViewMode::kEstimateScheduleView,
       "   Quote  Item Description                  Quan   Units    Cost    Total  Cost",
       "                                            tity           1 Unit   Hours  Hour"},
      {ViewMode::kEnhancedEstimateView,
       "   Quote  Item Description                  Quan   Units    Cost    Total  Cost  Material  "
       "Labour",
       "                                            tity           1 Unit   Hours  Hour   Totals   "
       "Totals"},
      {ViewMode::kCostPerUnitView,
       "   Quote  Item Description                  Quan   Units  Cost per",
       "                                            tity           1 unit"},
      {ViewMode::kClientsCopyView, base1, base2},
      {ViewMode::kTenderScheduleView, base1, base2},
      {ViewMode::kProfitLossView,
       "   Quote  Item Description                  Quan   Units   Actual    Profit",
       "                                            tity            Cost    or Loss"},
      {ViewMode::kSectionValueView,
       "  Section Headings                    Hours   Labour     Material      Quote",
       "                                               Costs (No Profit)"},
      {ViewMode::kSectionTotalsGraph, "  Section Headings        Quote", ""},
      {ViewMode::kSectionMaterialsGraph, "  Section Headings        Material Cost", ""},
      {ViewMode::kSectionLabourGraph, "  Section Headings        Labour Cost", ""},
  };
  for (const Case& c : cases) {
    // Row 0 is the upper heading row and row 1 the lower, which is empty for the three graph
    // views.
    EXPECT_EQ(ColumnHeading(c.viewMode, 0), c.first) << static_cast<int>(c.viewMode);
    EXPECT_EQ(ColumnHeading(c.viewMode, 1), c.second) << static_cast<int>(c.viewMode);
  }
}

}  // namespace
}  // namespace korva
