/*
 * Turns a job's details and its items into the fixed text lines of the summary, and cuts those
 * lines into grid rows for the screen. BuildSummary runs one way: SumItems adds up the items,
 * FiguresOf applies profit and tax to the sums, and the Write functions put the results on fixed
 * line numbers through a LineWriter that refers to the Summary being built. The figures are stored
 * before the first line is written, so an error in the text leaves them in place. SummaryRows
 * works from finished lines alone.
 */
#include "estimate/summary.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "core/errors.h"
#include "core/money.h"
#include "core/numtext.h"
#include "estimate/line_layout.h"

namespace korva {

namespace {

constexpr std::string_view kAmountPicture = "###,###,##0.00";
constexpr std::size_t kAmountWidth = 19;
constexpr float kHoursPerManWeek = 35;
// Compared without regard to case, but the leading space counts: " PC Sum kitchen" starts a prime
// cost section, "PC Sum kitchen" does not.
constexpr std::string_view kPrimeCostStart = " pc sum";
constexpr std::string_view kProvisionalStart = " provisional";
constexpr std::size_t kIndent = 4;
constexpr std::size_t kBreakdownIndent = 16;
// 40 + 15 = 55, the column where the breakdown amounts end: 16 of indent, 20 of label and 19 of
// amount.
constexpr std::size_t kTotalRuleIndent = 40;
constexpr std::size_t kTotalRuleWidth = 15;
// Over the amount columns: "Net" over the first, "+Profit" over the second.
constexpr std::string_view kAmountHeadings =
    "                               Net             +Profit";
// Each summary line is followed by this many spaces on screen, so a short line blanks its row.
constexpr std::size_t kScreenPadding = 101;

// Decides which sum a costed item goes to; under None its material and labour are kept apart, in
// the other two they are added together.
enum class Section { None, PrimeCost, Provisional };

struct Totals {
  Money materials;
  Money labour;
  Money primeCost;
  Money provisional;
  Money actual;
  // Hours of items outside the prime cost and provisional sections only.
  float hours = 0;
};

// What the job details and the totals give the lines.
struct Figures {
  Money profitFactor;
  // 1 plus the rate over 100, so 1.2 for a rate of 20.
  Money taxFactor;
  Money estimated;
  Money withTax;
  bool taxShown = false;
  double totalProfit = 0;
};

std::string Spaces(std::size_t count) {
  return std::string(count, ' ');
}

std::string Amount(Money value) {
  return FormatField(value, kAmountPicture, kAmountWidth);
}

std::string Amount(double value) {
  return FormatField(value, kAmountPicture, kAmountWidth);
}

// A single by what its 7 significant digits stand for, so that 1.005 shows as 1.01.
std::string Amount(float value) {
  return FormatField(value, kAmountPicture, kAmountWidth);
}

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  // The length test comes first, so a text shorter than the start is no match and the cut piece
  // has the full length to compare.
  return text.size() >= start.size() && EqualNoCase(text.substr(0, start.size()), start);
}

Section SectionStartedBy(const EstimateItem& heading) {
  const std::string_view text = heading.description.view();
  if (StartsWithNoCase(text, kPrimeCostStart)) return Section::PrimeCost;
  if (StartsWithNoCase(text, kProvisionalStart)) return Section::Provisional;
  return Section::None;
}

// No sign tests: a negative quantity or hour figure reduces the totals.
Totals SumItems(std::span<const EstimateItem> items) {
  Totals t;
  // A line that is not a costed item switches the section on or off. After " PC Sum A", an item, "
  // PC Sum B" and another item, the first item counts as prime cost; the second heading only
  // closes the section, so the second item goes to materials and labour.
  Section section = Section::None;
  for (const EstimateItem& item : items) {
    if (KindOf(item) != LineKind::CostedItem) {
      // The line that ends a section starts none.
      section = section == Section::None ? SectionStartedBy(item) : Section::None;
      continue;
    }
    // The actual cost is taken before the section is looked at, so it covers costed items inside
    // and outside the sections.
    t.actual += Money::FromSingle(item.actualCost);
    const Money material = Money::FromProduct(item.quantity, item.unitCost);
    const Money labour = Money::FromProduct(item.totalHours, item.hourlyRate);
    if (section == Section::None) {
      // The running sum is rounded after each addition, so the total can differ from one rounded
      // once at the end.
      t.materials = RoundMoney(t.materials + material);
      t.labour = RoundMoney(t.labour + labour);
      t.hours += item.totalHours;
    } else {
      Money& sum = section == Section::PrimeCost ? t.primeCost : t.provisional;
      sum = RoundMoney(sum + material + labour);
    }
  }
  return t;
}

// With net sums of 1000, a profit of 10 percent giving a factor of 1.1, and a tax rate of 20, the
// estimate is 1100, the tax factor 1.2, the total with tax 1320 and the total profit 10 / 100 *
// 1000 = 100.
Figures FiguresOf(const JobDetails& job, const Totals& t) {
  Figures f;
  f.profitFactor = ComputeProfitFactor(job.profitPercent);
  const Money net = t.materials + t.labour + t.primeCost + t.provisional;
  f.estimated = RoundMoney(net * f.profitFactor);
  f.taxFactor = Money::FromDouble(static_cast<double>(job.taxRate) / 100 + 1);
  f.withTax = job.taxRate > kTaxIncludedAbove ? RoundMoney(f.taxFactor * f.estimated) : f.estimated;
  f.taxShown = job.taxRate > kTaxShownAbove;
  // A profit of zero or less leaves the total profit at 0, although the estimate still uses the
  // profit factor.
  if (job.profitPercent > 0)
    f.totalProfit = static_cast<double>(job.profitPercent) / 100 * net.ToDouble();
  return f;
}

// The spaces that pad the tax's name to its column.
std::string TaxNamePadding(std::string_view taxDescription) {
  // The error must come before the subtraction, which is unsigned and would wrap to a huge count.
  // A name of 3 characters gets 17 spaces.
  if (taxDescription.size() > kTaxDescriptionWidth) throw KorvaError(err::kIllegalFunctionCall);
  return Spaces(kTaxDescriptionWidth - taxDescription.size());
}

class LineWriter {
 public:
  explicit LineWriter(Summary& summary) : summary_(summary) {}
  // Cuts or pads the text to the line width. The line number is not checked, so the caller must
  // have sized the lines first and keep to 0..41.
  void Set(int line, std::string text) {
    text.resize(kSummaryLineWidth, ' ');
    summary_.lines[static_cast<std::size_t>(line)] = std::move(text);
  }
  void Indented(int line, std::string_view text) { Set(line, Spaces(kIndent) + std::string(text)); }
  // A title on `line`, underlined on the next.
  void Title(int line, std::string_view title, char rule) {
    Set(line, "  " + std::string(title));
    Set(line + 1, "  " + std::string(title.size(), rule));
  }

 private:
  Summary& summary_;
};

void WriteJobDetails(LineWriter& out, const JobDetails& job, char rule) {
  out.Title(1, "Job Details", rule);
  constexpr std::string_view kLabels[] = {
      "Job Ref     : ", "Description : ", "Client      : ", "Date        : ", "Created by  : "};
  // Positions in jobTexts, paired with the labels by order; a change to one array needs the same
  // change in the other.
  constexpr std::size_t kTexts[] = {0, 1, 2, 4, 5};  // the remarks are not shown
  for (std::size_t i = 0; i < std::size(kTexts); ++i)
    out.Indented(3 + static_cast<int>(i), std::string(kLabels[i]) + job.jobTexts[kTexts[i]].str());
  out.Set(8, std::string(kSummaryLineWidth, rule));
}

// Two or three amounts of 19 characters: net, net with profit, and that with tax when the tax
// shows. The products are not passed through RoundMoney, unlike the estimate. After 4 of indent
// and a label of 13, three amounts end at column 74, within the line width.
std::string NetAndProfit(Money net, const Figures& f) {
  std::string text = Amount(net) + Amount(net * f.profitFactor);
  if (f.taxShown) text += Amount(f.taxFactor * net * f.profitFactor);
  return text;
}

void WriteContractorsBreakdown(LineWriter& out, const Totals& t, const Figures& f, char rule,
                               std::string_view taxDescription) {
  out.Title(9, "Contractors Breakdown", rule);
  std::string heading(kAmountHeadings);
  if (f.taxShown) heading += TaxNamePadding(taxDescription) + std::string(taxDescription);
  out.Set(11, heading);
  out.Indented(12, "Materials    " + NetAndProfit(t.materials, f));
  out.Indented(13, "Labour       " + NetAndProfit(t.labour, f));
  out.Indented(14, "Provisional  " + NetAndProfit(t.provisional, f));
  out.Indented(15, "PC Sums      " + NetAndProfit(t.primeCost, f));
}

std::string Weeks(const JobDetails& job, float hours) {
  // Blank rather than zero when there is no more than one hour or nobody to do the work, which
  // also keeps the division below from a zero divisor. 350 hours for 2 men give 350 / (35 * 2) = 5
  // weeks.
  if (!(hours > 1 && job.numberOfMen > 0)) return Spaces(kAmountWidth);
  return Amount(hours / (kHoursPerManWeek * job.numberOfMen));
}

void WriteProfitAndTime(LineWriter& out, const JobDetails& job, const Totals& t, const Figures& f) {
  out.Indented(17, "After Works Completed (No tax)         Estimated Profit");
  out.Indented(18, "Estimated    " + Amount(f.estimated) + "       Profit %    " +
                       Amount(job.profitPercent));
  out.Indented(19,
               "Actual Cost  " + Amount(t.actual) + "       Total Profit" + Amount(f.totalProfit));
  out.Indented(20, "Actual Profit" + Amount(f.estimated - t.actual));
  out.Indented(22, "Number of Men" + Amount(static_cast<double>(job.numberOfMen)) +
                       "       Approximate Build Time");
  out.Indented(23, "Total Hours  " + Amount(t.hours) + "       in Weeks    " + Weeks(job, t.hours));
}

void WriteEstimateBreakdown(LineWriter& out, const Totals& t, const Figures& f, char rule,
                            std::string_view taxDescription) {
  const std::string indent = Spaces(kBreakdownIndent);
  const std::string totalRule = Spaces(kTotalRuleIndent) + std::string(kTotalRuleWidth, rule);
  out.Set(24, std::string(kSummaryLineWidth, rule));
  out.Title(25, "Estimate Breakdown", rule);
  out.Set(28, indent + "Main Contract       " + Amount((t.materials + t.labour) * f.profitFactor));
  out.Set(30, indent + "PC Sums             " + Amount(t.primeCost * f.profitFactor));
  out.Set(32, indent + "Provisional Sums    " + Amount(t.provisional * f.profitFactor));
  out.Set(34, totalRule);
  out.Set(35, indent + "Total Cost          " + Amount(f.estimated));
  if (f.taxShown) {
    out.Set(37, totalRule);
    out.Set(38, indent + std::string(taxDescription) + TaxNamePadding(taxDescription) +
                    Amount(f.withTax));
  }
  out.Set(40, std::string(kSummaryLineWidth, rule));
}

}  // namespace

Summary BuildSummary(const JobDetails& job, std::span<const EstimateItem> items, char separatorChar,
                     std::string_view taxDescription) {
  Summary summary;
  // The lines exist at full width before anything can fail, so an error leaves blanks and not
  // missing lines.
  summary.lines.assign(kSummaryLineCount, Spaces(kSummaryLineWidth));
  LineWriter out(summary);
  try {
    const Totals totals = SumItems(items);
    const Figures figures = FiguresOf(job, totals);
    summary.estimated = figures.estimated;
    summary.withTax = figures.withTax;
    summary.materials = totals.materials;
    summary.labour = totals.labour;
    summary.primeCost = totals.primeCost;
    summary.provisional = totals.provisional;
    summary.actual = totals.actual;
    summary.hours = totals.hours;
    summary.totalProfit = figures.totalProfit;
    WriteJobDetails(out, job, separatorChar);
    WriteContractorsBreakdown(out, totals, figures, separatorChar, taxDescription);
    WriteProfitAndTime(out, job, totals, figures);
    WriteEstimateBreakdown(out, totals, figures, separatorChar, taxDescription);
    summary.complete = true;
  } catch (const KorvaError&) {
    // The lines keep what was built before the error.
  }
  return summary;
}

SummaryPage SummaryRows(std::span<const std::string> lines, int topLine, int hOffset, int gridRows,
                        int gridCols) {
  SummaryPage page;
  page.topLine = std::clamp(topLine, 1, kSummaryLineCount - 1);
  const auto width = static_cast<std::size_t>(std::max(gridCols, 0));
  const auto from = static_cast<std::size_t>(std::max(hOffset, 1) - 1);
  for (int row = 0; row < gridRows; ++row) {
    const auto line = static_cast<std::size_t>(page.topLine + row);
    std::string text;
    if (line < static_cast<std::size_t>(kSummaryLineCount)) {
      // Lines absent from the span count as empty, so a short or empty span gives blank rows.
      const std::string padded =
          (line < lines.size() ? lines[line] : std::string()) + Spaces(kScreenPadding);
      // An offset past the padded text leaves the row blank; substr would throw for a start beyond
      // the end.
      if (from < padded.size()) text = padded.substr(from);
    }
    text.resize(width, ' ');
    page.rows.push_back(std::move(text));
  }
  return page;
}

}  // namespace korva
