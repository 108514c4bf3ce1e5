/*
 * Builds the text of one estimate line for the item views, with the money figures in it.
 * FormatItemLine checks the view and the index, then AppendLine goes by the kind of line: a
 * heading is indented, a costed item gets its quote, description and the view's columns, and a
 * blank line may become a separator or a subtotal, depending on its neighbours. The Append helpers
 * write to one string owned by FormatItemLine, so what was built before an overflow survives the
 * exception. Nothing is kept between calls.
 */
#include "estimate/line_layout.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/errors.h"
#include "core/numtext.h"

namespace korva {

namespace {

constexpr std::size_t kMoneyWidth = 9;
constexpr std::size_t kRateWidth = 6;
// The quote's nine columns and the space after it, so a heading starts where the item descriptions
// do.
constexpr std::size_t kHeadingIndent = 10;
constexpr std::string_view kCentsPicture = "#####0.00";
constexpr std::string_view kWholePicture = "########0";
constexpr std::string_view kRatePicture = " ##0.00";
constexpr std::string_view kUnitFigure = "     1    ";  // the 1 of "cost per 1 unit"
constexpr std::string_view kProfitGap = "  ";
// 99999999 hundredths, that is 999999.99, which fills the nine places of kCentsPicture.
constexpr Money kLargestWithCents = Money::FromCount(999'999'99 * (Money::kScale / 100));
constexpr Money kLargestWhole = Money::FromCount(99'999'999 * Money::kScale);
// Lines 1 and 2 never show a separator or subtotal: record 0 is a work record, not a line.
constexpr int kFirstRunRowLine = 3;

std::string Spaces(std::size_t count) {
  return std::string(count, ' ');
}

// Pads with spaces so that the text starts in `column` (1-based).
void PlaceAt(std::string& line, std::size_t column, std::string_view text) {
  // Column 56 pads the line to 55 characters; a line already longer gets the text straight after
  // it, and nothing is cut.
  if (line.size() < column - 1) line.append(column - 1 - line.size(), ' ');
  line += text;
}

// Beyond either end of the table counts as a blank line.
LineKind KindAt(std::span<const EstimateItem> table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return LineKind::BlankLine;
  return KindOf(table[index]);
}

// The quote divided by a quantity, in extended precision, to the nearest count.
Money QuotientOf(Money value, float divisor) {
  constexpr long double kTwoTo63 = 9223372036854775808.0L;
  // Dividing the count alone keeps the scale, so the result is again a Money count.
  const long double nearest =
      std::roundl(static_cast<long double>(value.Count()) / static_cast<long double>(divisor));
  // Written as a negated range so that NaN is refused as well; 2^63 itself is excluded because it
  // does not fit the 64-bit count.
  if (!(nearest >= -kTwoTo63 && nearest < kTwoTo63)) throw KorvaError(err::kOverflow);
  return Money::FromCount(static_cast<std::int64_t>(nearest));
}

std::string WholeField(Money value) {
  if (value > kLargestWhole) return std::string(kNotAvailableField);
  return FormatField(value, kWholePicture, kMoneyWidth);
}

// Where the material and labour columns of a separator or subtotal row start.
struct RunColumns {
  std::size_t material;
  std::size_t labour;
};

std::optional<RunColumns> RunColumnsOf(ViewMode viewMode) {
  if (viewMode == ViewMode::kEstimateScheduleView) return RunColumns{56, 71};
  if (viewMode == ViewMode::kEnhancedEstimateView) return RunColumns{79, 89};
  return std::nullopt;
}

// Separators and subtotals both pass through here, which keeps the bars above their figures; views
// without run columns get the quote part alone.
void AppendRunRow(ViewMode viewMode, std::string_view quote, std::string_view material,
                  std::string_view labour, std::string& line) {
  line += quote;
  if (const auto columns = RunColumnsOf(viewMode)) {
    PlaceAt(line, columns->material, material);
    PlaceAt(line, columns->labour, labour);
  }
}

// The run of costed items that ends at `last`, summed without sign tests or rounding.
void AppendSubtotal(const LineContext& context, int last, std::string& line) {
  Money material;
  Money labour;
  // Walks upwards to the first line that is not a costed item. With a heading at 3 and costed
  // items 4 to 6, last = 6 adds 6, 5 and 4. The j > 0 test keeps the work record out of the sum.
  for (int j = last; j > 0 && KindAt(context.table, j) == LineKind::CostedItem; --j) {
    const EstimateItem& item = context.table[j];
    // A negative quantity lowers this sum, whereas MaterialTotal counts it as 0, so a subtotal
    // need not equal the sum of the quotes above it.
    material += Money::FromProduct(item.quantity, item.unitCost);
    labour += Money::FromProduct(item.totalHours, item.hourlyRate);
  }
  const Money quote = (material + labour) * context.profitFactor;
  AppendRunRow(context.viewMode, WholeField(quote), WholeField(material), WholeField(labour), line);
}

void AppendBlankLine(const LineContext& context, int i, std::string& line) {
  if (context.viewMode == ViewMode::kTenderScheduleView || i < kFirstRunRowLine) return;
  const auto kind = [&](int index) { return KindAt(context.table, index); };
  if (kind(i - 1) != LineKind::BlankLine && kind(i + 1) == LineKind::BlankLine) {
    const std::string bar(kMoneyWidth, context.separatorChar);
    AppendRunRow(context.viewMode, bar, bar, bar, line);
  } else if (kind(i - 1) == LineKind::BlankLine && kind(i - 2) == LineKind::CostedItem) {
    AppendSubtotal(context, i - 2, line);
  }
}

void AppendQuantityAndUnits(const EstimateItem& item, std::string& line) {
  line += FormatMoneyField(Money::FromSingle(item.quantity));
  line += ' ';
  line += item.units.view();
}

void AppendRates(const EstimateItem& item, std::string& line) {
  line += FormatMoneyField(Money::FromSingle(item.unitCost));
  line += FormatMoneyField(Money::FromSingle(item.totalHours));
  line += FormatField(item.hourlyRate, kRatePicture, kRateWidth);
}

Money CostOfOneUnit(const EstimateItem& item, Money quote) {
  // A quote of 100 for a quantity of 4 gives 25; the test on the quantity also keeps a zero from
  // reaching the division.
  if (quote > Money() && item.quantity > 0) return QuotientOf(quote, item.quantity);
  return quote;
}

// Columns 41 onward of a costed item.
void AppendViewColumns(const EstimateItem& item, ViewMode viewMode, Money quote,
                       std::string& line) {
  switch (viewMode) {
    case ViewMode::kEstimateScheduleView:
    case ViewMode::kEnhancedEstimateView:
      AppendQuantityAndUnits(item, line);
      AppendRates(item, line);
      if (viewMode == ViewMode::kEstimateScheduleView) break;
      line += FormatMoneyField(MaterialTotal(item));
      line += FormatMoneyField(LabourTotal(item));
      break;
    case ViewMode::kCostPerUnitView:
      line += kUnitFigure;
      line += ' ';
      line += item.units.view();
      line += FormatMoneyField(CostOfOneUnit(item, quote));
      break;
    case ViewMode::kClientsCopyView:
      // Stands in for the hidden quantity, so the units keep the column they have in the other
      // schedules.
      line += Spaces(kMoneyWidth);
      line += ' ';
      line += item.units.view();
      break;
    case ViewMode::kTenderScheduleView:
      AppendQuantityAndUnits(item, line);
      break;
    case ViewMode::kProfitLossView: {
      AppendQuantityAndUnits(item, line);
      const Money actual = Money::FromSingle(item.actualCost);
      line += FormatMoneyField(actual);
      line += kProfitGap;
      // Negative for a loss: a quote of 120 against an actual cost of 150 gives -30.
      line += FormatMoneyField(quote - actual);
      break;
    }
    default:  // the other views show no items
      break;
  }
}

void AppendCostedItem(const EstimateItem& item, const LineContext& context, std::string& line) {
  // Worked out before anything is appended, so an overflow here leaves the line empty, even in the
  // tender schedule, which shows no quote.
  const Money quote = ItemQuote(item, context.profitFactor);
  const bool showQuote = context.viewMode != ViewMode::kTenderScheduleView && quote > Money();
  line += showQuote ? FormatMoneyField(quote) : Spaces(kMoneyWidth);
  line += ' ';
  line += item.description.view();
  AppendViewColumns(item, context.viewMode, quote, line);
}

void AppendLine(const LineContext& context, int i, std::string& line) {
  const EstimateItem& item = context.table[i];
  switch (KindOf(item)) {
    case LineKind::BlankLine:
      AppendBlankLine(context, i, line);
      break;
    case LineKind::SectionHeading:
      line += Spaces(kHeadingIndent);
      line += item.description.view();
      break;
    case LineKind::CostedItem:
      AppendCostedItem(item, context, line);
      break;
  }
}

struct ViewHeading {
  ViewMode viewMode;
  bool replacesBase;  // the section views have headings of their own
  std::string_view first;
  std::string_view second;
};

constexpr std::string_view kBaseHeading[] = {
    "   Quote  Item Description                  Quan   Units  ",
    "                                            tity          ",
};

// Item views without an entry, the client's copy and the tender schedule, show the base heading
// alone.
constexpr ViewHeading kViewHeadings[] = {
    {ViewMode::kEstimateScheduleView, false, "  Cost    Total  Cost", " 1 Unit   Hours  Hour"},
    {ViewMode::kEnhancedEstimateView, false, "  Cost    Total  Cost  Material  Labour",
     " 1 Unit   Hours  Hour   Totals   Totals"},
    {ViewMode::kCostPerUnitView, false, "Cost per", " 1 unit"},
    {ViewMode::kProfitLossView, false, " Actual    Profit", "  Cost    or Loss"},
    {ViewMode::kSectionValueView, true,
     "  Section Headings                    Hours   Labour     Material      Quote",
     "                                               Costs (No Profit)"},
    {ViewMode::kSectionTotalsGraph, true, "  Section Headings        Quote", ""},
    {ViewMode::kSectionMaterialsGraph, true, "  Section Headings        Material Cost", ""},
    {ViewMode::kSectionLabourGraph, true, "  Section Headings        Labour Cost", ""},
};

}  // namespace

Money ComputeProfitFactor(float profitPercent) {
  if (profitPercent > 0) return Money::FromDouble(static_cast<double>(profitPercent) / 100 + 1);
  // Zero, negative and NaN percentages end here, so the factor never reduces a price; 15 percent
  // gives 1.15 above.
  return Money::FromCount(Money::kScale);
}

Money MaterialTotal(const EstimateItem& item) {
  return item.quantity > 0 ? Money::FromProduct(item.quantity, item.unitCost) : Money();
}

Money LabourTotal(const EstimateItem& item) {
  return item.totalHours > 0 ? Money::FromProduct(item.totalHours, item.hourlyRate) : Money();
}

Money ItemQuote(const EstimateItem& item, Money profitFactor) {
  // Rounded once, after the profit: 2 units at 3.00 and 4 hours at 5.00 make 26.00, and a factor
  // of 1.1 gives 28.60.
  return RoundMoney((MaterialTotal(item) + LabourTotal(item)) * profitFactor);
}

std::string FormatMoneyField(Money value) {
  // The limit is tested before rounding, so a value just above 999999.99 goes to WholeField
  // instead of rounding up to a figure too wide for cents.
  if (value <= kLargestWithCents) return FormatField(RoundMoney(value), kCentsPicture, kMoneyWidth);
  return WholeField(value);
}

std::string FormatItemLine(const LineContext& context, int i) {
  std::string line;
  if (!IsItemView(context.viewMode) || i < 1 || static_cast<std::size_t>(i) >= context.table.size())
    return line;
  try {
    AppendLine(context, i, line);
  } catch (const KorvaError&) {
    // An overflow keeps the part of the line built before it.
  }
  return line;
}

Money CostOfOneUnitFor(const EstimateItem& item, Money quote) {
  // Nothing is caught here, unlike in FormatItemLine: an overflow in the division reaches the
  // caller as KorvaError.
  return CostOfOneUnit(item, quote);
}

std::string ColumnHeading(ViewMode viewMode, int which) {
  const bool first = which == 0;
  std::string line(kBaseHeading[first ? 0 : 1]);
  for (const ViewHeading& heading : kViewHeadings) {
    if (heading.viewMode != viewMode) continue;
    const std::string_view text = first ? heading.first : heading.second;
    // Returns without the base heading, whose quote and quantity columns the section views do not
    // have.
    if (heading.replacesBase) return std::string(text);
    line += text;
  }
  return line;
}

}  // namespace korva
