/*
 * Turns an estimate into an Excel workbook through libxlsxwriter: the lines, the summary and the
 * section list with a chart, as formulas stored beside results the program worked out in Money.
 * ExportWorkbook has EstimateWorkbook build the bytes and then writes them to the chosen path. In
 * between, WriteWorkbook fills the Estimate sheet first, because the EstimateLayout it returns
 * tells the other two sheets which rows to sum. Rows and columns are counted from 0 as the library
 * counts them, and Cell turns them into names such as B8. The formulas repeat the program's
 * rounding steps in the same order, so a change to one side needs the same change to the other.
 */
#include "office/estimate_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <span>
#include <vector>

#include "core/cp437.h"
#include "core/errors.h"
#include "core/messages.h"
#include "core/money.h"
#include "core/numtext.h"
#include "estimate/line_layout.h"
#include "estimate/summary.h"

namespace korva {

namespace {

// The columns of the Estimate sheet. Those after kActual hold the steps of the totals, so
// that the Summary and Sections sheets can sum them as the program does.
enum Column : lxw_col_t {
  kDescription,
  kQuantity,
  kUnits,
  kUnitCost,
  kMaterial,
  kHours,
  kRate,
  kLabour,
  kNet,
  kQuote,
  kActual,
  kTotalledAs,
  kMaterialProduct,
  kLabourProduct,
  kMaterialCents,
  kLabourCents,
  kBothCents,
  kActualExact,
  kColumnCount
};

// In the order of Column. The size comes from kColumnCount, so a column added without its title
// still compiles and leaves a null pointer at the end.
constexpr const char* kTitles[kColumnCount] = {"Description",
                                               "Quantity",
                                               "Units",
                                               "Unit cost",
                                               "Material",
                                               "Total hours",
                                               "Hourly rate",
                                               "Labour",
                                               "Net",
                                               "Quote",
                                               "Actual cost",
                                               "Totalled as",
                                               "Material (4 places)",
                                               "Labour (4 places)",
                                               "Material (cents)",
                                               "Labour (cents)",
                                               "PC/provisional (cents)",
                                               "Actual (4 places)"};

// How the summary totals a costed line: by the kind of section it stands in.
constexpr const char* kMainGroup = "Main";
// The group texts are written into the "Totalled as" column and matched by the SUMIF formulas of
// the Summary sheet, so both places must use these constants.
constexpr const char* kPrimeCostGroup = "PC Sums";
constexpr const char* kProvisionalGroup = "Provisional";

// Range puts the sheet names into formulas without quotes, which Excel accepts for names without
// spaces or special characters.
constexpr const char* kEstimateSheet = "Estimate";
constexpr const char* kSummarySheet = "Summary";
constexpr const char* kSectionsSheet = "Sections";

// A threshold of the tax rate as the single-precision value the summary compares the rate
// with: the rate cell holds the rate as the program holds it, so that at the threshold itself
// the workbook decides as the screen does.
std::string Threshold(float rate) {
  char text[32];
  // Seventeen significant digits bring back the same double: 0.1f is written as
  // 0.10000000149011612, and a rate cell that holds 0.1f is then not above it.
  std::snprintf(text, sizeof text, "%.17g", static_cast<double>(rate));
  return text;
}

// The program rounds a cent's half up (floor of x * 100 + 0.5), negative amounts included,
// where ROUND rounds halves away from zero; the inner ROUND only takes the binary noise off
// x * 100, which has two places for the four-place amounts it is given.
std::string Cents(const std::string& x) {
  // For 1.005 the product is 100.49999999999999 in binary; the ROUND makes it 100.5, and INT(101)
  // / 100 gives 1.01. For -0.125 it is INT(-12.5 + 0.5) = -12, so -0.12, where ROUND alone would
  // give -0.13.
  return "INT(ROUND((" + x + ")*100,2)+0.5)/100";
}

// A Money product: to four places, halves away from zero.
std::string FourPlaces(const std::string& x) {
  return "ROUND(" + x + ",4)";
}

std::string Cell(lxw_col_t column, lxw_row_t row) {
  std::string letters;
  // The letters are a base 26 without a zero digit, hence the c - 1: column 27 starts as c = 28,
  // gives B, then c = 1 gives A, so "AB". Column 17 is "R".
  for (unsigned c = column + 1; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters + std::to_string(row + 1);
}

std::string Absolute(lxw_col_t column, lxw_row_t row) {
  const std::string cell = Cell(column, row);
  // The row number starts at the first digit, so column 1 and row 10 go from "B11" to "$B$11".
  const auto digit = cell.find_first_of("0123456789");
  return "$" + cell.substr(0, digit) + "$" + cell.substr(digit);
}

std::string Range(const char* sheet, lxw_col_t column, lxw_row_t first, lxw_row_t last) {
  // Column 14, rows 1 to 20 of the Estimate sheet become "Estimate!$O$2:$O$21".
  return std::string(sheet) + "!" + Absolute(column, first) + ":" + Absolute(column, last);
}

std::string Utf8(std::string_view cp437) {
  // libxlsxwriter takes its strings as UTF-8, while the document's texts are in code page 437.
  return Cp437ToUtf8(Trim(cp437));
}

double Value(Money m) {
  return m.ToDouble();
}

// Frees the workbook when WriteWorkbook is left by an exception; on the normal way out the pointer
// is released to workbook_close, which frees it itself.
struct WorkbookDeleter {
  void operator()(lxw_workbook* wb) const { lxw_workbook_free(wb); }
};

// The formats belong to the workbook and go with it, so these pointers must not be used after it
// is closed.
struct Formats {
  lxw_format* bold;     // titles and headings
  lxw_format* amount;   // what the screen's money fields and rates show: two places
  lxw_format* quote;    // as the quote column: blank unless above 0
  lxw_format* places4;  // the unrounded Money products
  lxw_format* boldAmount;
  lxw_format* summary;  // "###,###,##0.00"
  lxw_format* whole;    // the section list's whole figures
  lxw_format* integer;
};

lxw_format* NewFormat(lxw_workbook* wb, const char* numbers, bool bold) {
  lxw_format* f = workbook_add_format(wb);
  // Without a number format the cell keeps Excel's General format.
  if (numbers) format_set_num_format(f, numbers);
  if (bold) format_set_bold(f);
  return f;
}

Formats MakeFormats(lxw_workbook* wb) {
  // Filled by position, so the order must be that of the fields of Formats. The two empty parts of
  // "0.00;;" are those for negative numbers and zero: the cell looks blank, but its value still
  // counts in the sums.
  return {NewFormat(wb, nullptr, true),   NewFormat(wb, "0.00", false),
          NewFormat(wb, "0.00;;", false), NewFormat(wb, "0.0000", false),
          NewFormat(wb, "0.00", true),    NewFormat(wb, "#,##0.00", false),
          NewFormat(wb, "#,##0", false),  NewFormat(wb, "0", false)};
}

// One section of the section list: its heading's row and the rows of its items.
struct SectionRows {
  std::string name;
  lxw_row_t first = 0;
  lxw_row_t last = 0;  // first > last: no items
  // Running sums of the section's items, stored by WriteSections as the results of its SUM
  // formulas. The two amounts add four-place products, not cents.
  float hours = 0;
  Money material;
  Money labour;
};

// Where each line, subtotal and the total went, for the sheets that refer to them.
struct EstimateLayout {
  std::vector<SectionRows> sections;
  // Row 0 holds the titles.
  lxw_row_t firstLine = 1;
  lxw_row_t lastRow = 1;  // the last row of lines and subtotals
};

enum class Section { None, PrimeCost, Provisional };

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && EqualNoCase(text.substr(0, start.size()), start);
}

// The kind of section a heading or blank line starts, as the summary reads it.
Section SectionStartedBy(const EstimateItem& line) {
  // The leading space is part of the match and the rest is a prefix: " PC Sums" starts a prime
  // cost group, "PC Sum" without the space does not.
  const std::string_view text = line.description.view();
  if (StartsWithNoCase(text, " pc sum")) return Section::PrimeCost;
  if (StartsWithNoCase(text, " provisional")) return Section::Provisional;
  return Section::None;
}

const char* GroupOf(Section section) {
  switch (section) {
    case Section::PrimeCost:
      return kPrimeCostGroup;
    case Section::Provisional:
      return kProvisionalGroup;
    default:
      return kMainGroup;
  }
}

// Writes the Estimate sheet from top to bottom. row_ is the row being written: Line and Sum fill
// it and step to the next, while Formula and At use it as it stands, so formulas built with At
// refer to their own row. Write does not clear all_, so an object serves for one call.
class EstimateSheet {
 public:
  EstimateSheet(lxw_worksheet* sheet, const Formats& f, Money profitFactor)
      : sheet_(sheet), f_(f), profitFactor_(profitFactor) {}

  EstimateLayout Write(std::span<const EstimateItem> items);

 private:
  void Titles();
  void Line(const EstimateItem& item, const char* group);
  // The row that sums a section's items, or all lines (SUBTOTAL skips the subtotals).
  struct Sums {
    Money material, labour, net, quote, actual;
  };
  void Sum(const std::string& label, lxw_row_t first, lxw_row_t last, const Sums& sums,
           lxw_format* format);
  // Takes the caller's pointer by reference to set it to null; it must point to a section when
  // called.
  void CloseSection(SectionRows*& open);
  void Formula(lxw_col_t column, const std::string& formula, double value, lxw_format* format) {
    // The library does not calculate; `value` is stored as the formula's result, which a program
    // that does not recalculate on opening shows as it is.
    worksheet_write_formula_num(sheet_, row_, column, formula.c_str(), format, value);
  }
  std::string At(lxw_col_t column) const { return Cell(column, row_); }

  lxw_worksheet* sheet_;
  // Kept by reference, so the Formats must outlive the sheet writer.
  const Formats& f_;
  Money profitFactor_;
  lxw_row_t row_ = 0;
  // The cached results of the sums' columns, added up as the lines are written.
  Sums section_, all_;
};

void EstimateSheet::Titles() {
  for (lxw_col_t c = 0; c < kColumnCount; ++c)
    worksheet_write_string(sheet_, 0, c, kTitles[c], f_.bold);
  worksheet_set_column(sheet_, kDescription, kDescription, 32, nullptr);
  worksheet_set_column(sheet_, kQuantity, kActual, 11, nullptr);
  worksheet_set_column(sheet_, kTotalledAs, kActualExact, 14, nullptr);
  worksheet_freeze_panes(sheet_, 1, 0);
}

void EstimateSheet::Line(const EstimateItem& item, const char* group) {
  worksheet_write_string(sheet_, row_, kDescription, Utf8(item.description.view()).c_str(),
                         nullptr);
  worksheet_write_number(sheet_, row_, kQuantity, item.quantity, f_.amount);
  worksheet_write_string(sheet_, row_, kUnits, Utf8(item.units.view()).c_str(), nullptr);
  worksheet_write_number(sheet_, row_, kUnitCost, item.unitCost, f_.amount);
  worksheet_write_number(sheet_, row_, kHours, item.totalHours, f_.amount);
  worksheet_write_number(sheet_, row_, kRate, item.hourlyRate, f_.amount);
  worksheet_write_number(sheet_, row_, kActual, item.actualCost, f_.amount);
  worksheet_write_string(sheet_, row_, kTotalledAs, group, nullptr);

  // The products are taken to four places first and rounded to cents from there: 3 at 1.115 gives
  // 3.3450 and then 3.35.
  const Money product = Money::FromProduct(item.quantity, item.unitCost);
  const Money hoursProduct = Money::FromProduct(item.totalHours, item.hourlyRate);
  const std::string m = At(kMaterialProduct), l = At(kLabourProduct);
  Formula(kMaterialProduct, FourPlaces(At(kQuantity) + "*" + At(kUnitCost)), Value(product),
          f_.places4);
  Formula(kLabourProduct, FourPlaces(At(kHours) + "*" + At(kRate)), Value(hoursProduct),
          f_.places4);
  Formula(kMaterialCents, Cents(m), Value(RoundMoney(product)), f_.amount);
  Formula(kLabourCents, Cents(l), Value(RoundMoney(hoursProduct)), f_.amount);
  // Rounded once, after adding, for the groups that the summary totals as one figure. Material
  // 1.005 and labour 1.005 give 2.01 here, but 1.01 + 1.01 = 2.02 from the two columns before.
  Formula(kBothCents, Cents(m + "+" + l), Value(RoundMoney(product + hoursProduct)), f_.amount);
  const Money actual = Money::FromSingle(item.actualCost);
  Formula(kActualExact, FourPlaces(At(kActual)), Value(actual), f_.places4);

  // The line's own figures test the signs; the summary's steps above do not.
  const Money material = RoundMoney(MaterialTotal(item));
  const Money labour = RoundMoney(LabourTotal(item));
  const Money quote = ItemQuote(item, profitFactor_);
  const std::string q = At(kQuantity), h = At(kHours);
  // With a quantity of -2 at 5.00 this column gives 0, while the product and cents columns hold
  // -10.00, and it is the cents column that the Summary sheet adds up.
  Formula(kMaterial, "IF(" + q + ">0," + At(kMaterialCents) + ",0)", Value(material), f_.amount);
  Formula(kLabour, "IF(" + h + ">0," + At(kLabourCents) + ",0)", Value(labour), f_.amount);
  Formula(kNet, At(kMaterial) + "+" + At(kLabour), Value(material + labour), f_.amount);
  // The quote starts from the four-place products, not from the rounded Net column: with material
  // 1.004, labour 1.004 and a factor of 1, Net shows 2.00 and the quote 2.01.
  const std::string net = "IF(" + q + ">0," + m + ",0)+IF(" + h + ">0," + l + ",0)";
  Formula(kQuote, Cents(FourPlaces("(" + net + ")*" + std::string(kProfitFactorName))),
          Value(quote), f_.quote);
  for (Sums* s : {&section_, &all_}) {
    s->material += material;
    s->labour += labour;
    s->net += material + labour;
    s->quote += quote;
    s->actual += actual;
  }
  ++row_;
}

void EstimateSheet::Sum(const std::string& label, lxw_row_t first, lxw_row_t last, const Sums& s,
                        lxw_format* format) {
  worksheet_write_string(sheet_, row_, kDescription, label.c_str(), f_.bold);
  const struct {
    lxw_col_t column;
    Money value;
  } columns[] = {{kMaterial, s.material},
                 {kLabour, s.labour},
                 {kNet, s.net},
                 {kQuote, s.quote},
                 {kActual, s.actual}};
  for (const auto& c : columns) {
    // The range of the Total runs over lines and subtotals alike. SUBTOTAL leaves out cells that
    // are themselves SUBTOTAL formulas, so two sections of 10 and 20 with their subtotals give 30,
    // not 60.
    const std::string range = Cell(c.column, first) + ":" + Cell(c.column, last);
    Formula(c.column, "SUBTOTAL(9," + range + ")", Value(c.value), format);
  }
  ++row_;
}

// Called before the line that ends the section is written, so the subtotal stands above that line.
// A section without items gets no subtotal row.
void EstimateSheet::CloseSection(SectionRows*& open) {
  if (open->first <= open->last)
    Sum("Subtotal " + open->name, open->first, open->last, section_, f_.amount);
  section_ = {};
  open = nullptr;
}

EstimateLayout EstimateSheet::Write(std::span<const EstimateItem> items) {
  Titles();
  EstimateLayout layout;
  row_ = layout.firstLine;
  // Two divisions run side by side: `section` is the group the summary totals a line under, `open`
  // the entry of the section list. They start and end by different rules.
  Section section = Section::None;
  SectionRows* open = nullptr;  // the section whose items are being written
  for (const EstimateItem& item : items) {
    // A section of the section list: its heading, then the lines that do not begin with a
    // space.
    if (open && item.description[0] == ' ') CloseSection(open);
    if (KindOf(item) == LineKind::CostedItem) {
      Line(item, GroupOf(section));
      if (open) {
        // Line has already stepped row_, so the item just written is one row up.
        open->last = row_ - 1;
        open->hours += item.totalHours;
        // Added without a test of the sign, as the product columns that the Sections sheet sums.
        open->material += Money::FromProduct(item.quantity, item.unitCost);
        open->labour += Money::FromProduct(item.totalHours, item.hourlyRate);
      }
      continue;
    }
    // While a PC or provisional group runs, the next line that is not a costed item ends it,
    // whatever its text. A " Provisional" heading straight after the items of a " PC Sum"
    // therefore ends that group without starting its own, and the items after it count as Main.
    section = section == Section::None ? SectionStartedBy(item) : Section::None;
    const std::string name = Utf8(item.description.view());
    if (KindOf(item) == LineKind::SectionHeading)
      worksheet_write_string(sheet_, row_, kDescription, name.c_str(), f_.bold);
    // One leading space opens a section and two do not: " Roof" does, "  Roof" and a line of
    // spaces do not.
    if (item.description[0] == ' ' && item.description[1] != ' ') {
      SectionRows rows;
      rows.name = name;
      // A heading in row 4 gives first = 5 and last = 4, which stands for no items; after two
      // items last is 6.
      rows.first = row_ + 1;
      rows.last = row_;
      layout.sections.push_back(rows);
      // push_back may move the sections, so the pointer is taken afterwards. No older pointer is
      // in use then, as a line that begins with a space has closed the section before it.
      open = &layout.sections.back();
    }
    ++row_;
  }
  // The last section has no following line to close it.
  if (open) CloseSection(open);
  // row_ is the next free row, so the last one written is one above: 8 gives 7.
  layout.lastRow = std::max(row_, layout.firstLine + 1) - 1;
  Sum("Total", layout.firstLine, layout.lastRow, all_, f_.boldAmount);
  return layout;
}

// The Summary sheet: the job, the named figures the formulas use, and the summary's amounts.
class SummarySheet {
 public:
  SummarySheet(lxw_workbook* wb, lxw_worksheet* sheet, const Formats& f)
      : wb_(wb), sheet_(sheet), f_(f) {}
  void Write(const JobDetails& job, const Summary& s, std::string_view taxDescription,
             const EstimateLayout& layout);

 private:
  // A label in column A and a figure in B; the row's cell B as the formulas name it.
  std::string Figure(lxw_row_t row, const char* label, const std::string& formula, double value,
                     lxw_format* format = nullptr);
  void Named(lxw_row_t row, std::string_view name, const char* label, double value,
             lxw_format* format);
  void Breakdown(lxw_row_t row, const char* label, const std::string& net, Money value,
                 const JobDetails& job, Money pf, Money x);

  lxw_workbook* wb_;
  lxw_worksheet* sheet_;
  const Formats& f_;
};

std::string SummarySheet::Figure(lxw_row_t row, const char* label, const std::string& formula,
                                 double value, lxw_format* format) {
  worksheet_write_string(sheet_, row, 0, label, nullptr);
  worksheet_write_formula_num(sheet_, row, 1, formula.c_str(), format ? format : f_.summary, value);
  // Row 19 gives "B20", which later formulas of this sheet use to refer to the figure.
  return Cell(1, row);
}

void SummarySheet::Named(lxw_row_t row, std::string_view name, const char* label, double value,
                         lxw_format* format) {
  worksheet_write_string(sheet_, row, 0, label, nullptr);
  worksheet_write_number(sheet_, row, 1, value, format);
  // A defined name needs the sheet and an absolute cell: row 7 gives "=Summary!$B$8".
  const std::string where = std::string("=") + kSummarySheet + "!" + Absolute(1, row);
  workbook_define_name(wb_, std::string(name).c_str(), where.c_str());
}

void SummarySheet::Breakdown(lxw_row_t row, const char* label, const std::string& net, Money value,
                             const JobDetails& job, Money pf, Money x) {
  // Column B holds the net sum, C the sum with profit, D the sum with tax and profit. The tax
  // factor is applied and rounded to four places before the profit factor, in the order of x *
  // value * pf: a net of 100 with factors 1.2 and 1.1 gives 120 and then 132.
  const std::string b = Figure(row, label, net, Value(value));
  const std::string profit = FourPlaces(b + "*" + std::string(kProfitFactorName));
  worksheet_write_formula_num(sheet_, row, 2, profit.c_str(), f_.summary, Value(value * pf));
  // The screen shows the tax column only from a rate above 0.1.
  const std::string withTax = "IF(" + std::string(kTaxRateName) + ">" + Threshold(kTaxShownAbove) +
                              "," +
                              FourPlaces(FourPlaces(std::string(kTaxFactorName) + "*" + b) + "*" +
                                         std::string(kProfitFactorName)) +
                              ",\"\")";
  // The stored result has to be of the kind the formula gives: a number when the tax is shown, an
  // empty text when it is not.
  if (job.taxRate > kTaxShownAbove)
    worksheet_write_formula_num(sheet_, row, 3, withTax.c_str(), f_.summary, Value(x * value * pf));
  else
    worksheet_write_formula_str(sheet_, row, 3, withTax.c_str(), f_.summary, "");
}

void SummarySheet::Write(const JobDetails& job, const Summary& s, std::string_view taxDescription,
                         const EstimateLayout& layout) {
  worksheet_set_column(sheet_, 0, 0, 28, nullptr);
  worksheet_set_column(sheet_, 1, 3, 18, nullptr);
  worksheet_write_string(sheet_, 0, 0, "Job Details", f_.bold);
  constexpr const char* kLabels[] = {"Job Ref", "Description", "Client", "Date", "Created by"};
  // Paired with kLabels by position; jobTexts[3] is not written.
  constexpr std::size_t kTexts[] = {0, 1, 2, 4, 5};
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    const auto row = static_cast<lxw_row_t>(i + 1);
    worksheet_write_string(sheet_, row, 0, kLabels[i], nullptr);
    worksheet_write_string(sheet_, row, 1, Utf8(job.jobTexts[kTexts[i]].view()).c_str(), nullptr);
  }

  const Money pf = ComputeProfitFactor(job.profitPercent);
  const Money x = Money::FromDouble(static_cast<double>(job.taxRate) / 100 + 1);
  const std::string percent(kProfitPercentName), rate(kTaxRateName), men(kNumberOfMenName);
  // These three cells are plain numbers, so changing one in the workbook recalculates the formulas
  // that use its name.
  Named(7, kProfitPercentName, "Profit %", job.profitPercent, f_.amount);
  Named(8, kTaxRateName, "Tax rate %", job.taxRate, f_.amount);
  Named(9, kNumberOfMenName, "Number of Men", job.numberOfMen, f_.integer);
  // 12.5 gives a factor of 1.125; a percentage of 0 or below gives 1, so it takes nothing off.
  const std::string pfFormula = "IF(" + percent + ">0," + FourPlaces(percent + "/100+1") + ",1)";
  Figure(10, "Profit factor", pfFormula, Value(pf), f_.places4);
  // The quote formulas of the Estimate sheet already use this name. That works because the library
  // stores formulas as text and the names are looked up when the workbook is opened.
  workbook_define_name(wb_, std::string(kProfitFactorName).c_str(),
                       (std::string("=") + kSummarySheet + "!" + Absolute(1, 10)).c_str());
  Figure(11, "Tax factor", FourPlaces(rate + "/100+1"), Value(x), f_.places4);
  workbook_define_name(wb_, std::string(kTaxFactorName).c_str(),
                       (std::string("=") + kSummarySheet + "!" + Absolute(1, 11)).c_str());

  const std::string taxName = taxDescription.empty() ? "" : Cp437ToUtf8(taxDescription);
  worksheet_write_string(sheet_, 13, 0, "Contractors Breakdown", f_.bold);
  worksheet_write_string(sheet_, 13, 1, "Net", f_.bold);
  worksheet_write_string(sheet_, 13, 2, "+Profit", f_.bold);
  worksheet_write_string(sheet_, 13, 3, taxName.empty() ? "+Tax" : taxName.c_str(), f_.bold);
  const lxw_row_t last = layout.lastRow;
  // SUMIF goes through this range and the summed one side by side, so both must have the same
  // rows. Subtotal rows have nothing in the "Totalled as" column and are therefore left out. With
  // last = 20 the materials formula is SUMIF(Estimate!$L$2:$L$21,"Main",Estimate!$O$2:$O$21).
  const std::string group = Range(kEstimateSheet, kTotalledAs, layout.firstLine, last);
  const auto sumIf = [&](const char* which, Column column) {
    return "SUMIF(" + group + ",\"" + which + "\"," +
           Range(kEstimateSheet, column, layout.firstLine, last) + ")";
  };
  // These cells are named ahead of the Breakdown calls that fill them, so the row numbers here and
  // there must agree.
  const std::string m = Cell(1, 14), l = Cell(1, 15), pv = Cell(1, 16), pc = Cell(1, 17);
  Breakdown(14, "Materials", sumIf(kMainGroup, kMaterialCents), s.materials, job, pf, x);
  Breakdown(15, "Labour", sumIf(kMainGroup, kLabourCents), s.labour, job, pf, x);
  // Provisional and PC sums are one figure for material and labour together, hence the column that
  // rounds both at once.
  Breakdown(16, "Provisional", sumIf(kProvisionalGroup, kBothCents), s.provisional, job, pf, x);
  Breakdown(17, "PC Sums", sumIf(kPrimeCostGroup, kBothCents), s.primeCost, job, pf, x);

  const std::string net = "(" + m + "+" + l + "+" + pc + "+" + pv + ")";
  const std::string pfName(kProfitFactorName), xName(kTaxFactorName);
  const std::string e =
      Figure(19, "Estimated", Cents(FourPlaces(net + "*" + pfName)), Value(s.estimated));
  const std::string a = Figure(
      20, "Actual Cost", "SUM(" + Range(kEstimateSheet, kActualExact, layout.firstLine, last) + ")",
      Value(s.actual));
  Figure(21, "Actual Profit", e + "-" + a, Value(s.estimated - s.actual));
  // This formula has no rounding step: 12.5 percent of 100.10 stays 12.5125 in the cell.
  Figure(22, "Total Profit", "IF(" + percent + ">0," + percent + "/100*" + net + ",0)",
         s.totalProfit);
  const std::string t =
      Figure(23, "Total Hours", sumIf(kMainGroup, kHours), static_cast<double>(s.hours));
  // 280 hours with 4 men give 280 / (35 * 4) = 2 weeks. One hour or less, or no men, leaves the
  // cell empty, which also keeps the division from meeting a zero.
  const std::string weeks = "IF(AND(" + t + ">1," + men + ">0)," + t + "/(35*" + men + "),\"\")";
  worksheet_write_string(sheet_, 24, 0, "Build time in weeks", nullptr);
  // The same test as in the formula, so that the stored result is a number or a text as the
  // formula's own would be.
  if (s.hours > 1 && job.numberOfMen > 0)
    worksheet_write_formula_num(sheet_, 24, 1, weeks.c_str(), f_.summary,
                                static_cast<double>(s.hours / (35.0f * job.numberOfMen)));
  else
    worksheet_write_formula_str(sheet_, 24, 1, weeks.c_str(), f_.summary, "");

  worksheet_write_string(sheet_, 26, 0, "Estimate Breakdown", f_.bold);
  // The three parts are rounded to four places on their own, but the total below comes from the
  // joint sum. With a factor of 1.125, 0.10 of main work and 0.10 of PC sums are 0.1125 each and
  // show as 0.11, while the total is 0.2250, rounded to 0.23.
  Figure(27, "Main Contract", FourPlaces("(" + m + "+" + l + ")*" + pfName),
         Value((s.materials + s.labour) * pf));
  Figure(28, "PC Sums", FourPlaces(pc + "*" + pfName), Value(s.primeCost * pf));
  Figure(29, "Provisional Sums", FourPlaces(pv + "*" + pfName), Value(s.provisional * pf));
  Figure(30, "Total Cost", e, Value(s.estimated));
  // The tax is in the total from a rate above 0.01.
  Figure(31, taxName.empty() ? "Total with tax" : taxName.c_str(),
         "IF(" + rate + ">" + Threshold(kTaxIncludedAbove) + "," +
             Cents(FourPlaces(xName + "*" + e)) + "," + e + ")",
         Value(s.withTax));
}

void WriteSections(lxw_workbook* wb, lxw_worksheet* sheet, const Formats& f,
                   const EstimateLayout& layout, Money pf) {
  constexpr const char* kHeads[] = {"Section", "Hours", "Labour", "Material", "Quote"};
  for (lxw_col_t c = 0; c < std::size(kHeads); ++c)
    worksheet_write_string(sheet, 0, c, kHeads[c], f.bold);
  worksheet_set_column(sheet, 0, 0, 32, nullptr);
  worksheet_set_column(sheet, 1, 4, 12, nullptr);
  lxw_row_t row = 1;
  for (const SectionRows& section : layout.sections) {
    worksheet_write_string(sheet, row, 0, section.name.c_str(), nullptr);
    // A section without items has its last row above its first. Excel would read such a range as
    // the heading's row and the one after it, which may belong to another section, so the formula
    // is a plain 0.
    const auto sum = [&](lxw_col_t column, Column from, double value) {
      const std::string formula =
          section.first <= section.last
              ? "SUM(" + Range(kEstimateSheet, from, section.first, section.last) + ")"
              : "0";
      worksheet_write_formula_num(sheet, row, column, formula.c_str(), f.whole, value);
    };
    sum(1, kHours, section.hours);
    // These sums take the four-place products where the Summary sheet adds cents. The format shows
    // whole figures, but the cells keep the fractions.
    sum(2, kLabourProduct, Value(section.labour));
    sum(3, kMaterialProduct, Value(section.material));
    const Money both = section.material + section.labour;
    const std::string c = Cell(2, row), d = Cell(3, row), pfName(kProfitFactorName);
    // With a profit factor of 0 or below the quote is the plain sum of labour and material; the
    // stored result makes the same choice.
    const std::string quote = "IF(" + pfName + ">0," +
                              FourPlaces("(" + c + "+" + d + ")*" + pfName) + "," + c + "+" + d +
                              ")";
    worksheet_write_formula_num(sheet, row, 4, quote.c_str(), f.whole,
                                Value(pf > Money() ? both * pf : both));
    ++row;
  }
  // Without sections `row` is still 1, and the chart's ranges would end above their start.
  if (layout.sections.empty()) return;
  lxw_chart* chart = workbook_add_chart(wb, LXW_CHART_BAR);
  // The series starts without ranges; the calls below set them from row numbers instead of formula
  // text. `row` has stepped past the last section, so three sections fill rows 1 to 3 and row - 1
  // is 3.
  lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
  chart_series_set_categories(series, kSectionsSheet, 1, 0, row - 1, 0);
  chart_series_set_values(series, kSectionsSheet, 1, 4, row - 1, 4);
  chart_series_set_name(series, "Quote");
  chart_title_set_name(chart, "Section quotes");
  chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
  // Placed at G2, clear of the table's columns A to E.
  worksheet_insert_chart(sheet, 1, 6, chart);
}

// Turns the library's codes into the program's error numbers; codes without a case of their own
// count as a device error.
int ErrorOf(lxw_error e) {
  switch (e) {
    case LXW_NO_ERROR:
      return 0;
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
      return err::kOutOfMemory;
    case LXW_ERROR_CREATING_TMPFILE:
      return err::kDiskFull;
    default:
      return err::kDeviceIOError;
  }
}

int WriteWorkbook(const std::string& path, const EstimateDoc& doc,
                  std::span<const EstimateItem> items, const Summary& summary,
                  std::string_view taxDescription, std::chrono::system_clock::time_point created) {
  lxw_workbook_options options{};
  std::unique_ptr<lxw_workbook, WorkbookDeleter> wb(workbook_new_opt(path.c_str(), &options));
  if (!wb) return err::kOutOfMemory;
  const Formats f = MakeFormats(wb.get());
  // properties.title points into this string, so it must live until workbook_set_properties has
  // run.
  std::string title = Utf8(doc.job.jobTexts[0].view());
  lxw_doc_properties properties{};
  properties.title = title.data();
  // 0 would stand for the time of the writing.
  properties.created = std::max<std::time_t>(std::chrono::system_clock::to_time_t(created), 1);
  workbook_set_properties(wb.get(), &properties);
  const Money pf = ComputeProfitFactor(doc.job.profitPercent);
  // The sheets appear as tabs in the order they are added.
  lxw_worksheet* estimate = workbook_add_worksheet(wb.get(), kEstimateSheet);
  lxw_worksheet* summarySheet = workbook_add_worksheet(wb.get(), kSummarySheet);
  lxw_worksheet* sections = workbook_add_worksheet(wb.get(), kSectionsSheet);
  const EstimateLayout layout = EstimateSheet(estimate, f, pf).Write(items);
  SummarySheet(wb.get(), summarySheet, f).Write(doc.job, summary, taxDescription, layout);
  WriteSections(wb.get(), sections, f, layout, pf);
  // The workbook is freed by its closing, whatever that returns.
  return ErrorOf(workbook_close(wb.release()));
}

}  // namespace

int EstimateWorkbook(FileLayer& files, const EstimateDoc& doc, std::string_view taxDescription,
                     std::chrono::system_clock::time_point created, std::string& bytes) {
  bytes.clear();
  // The lines start at element 1 of doc.items, so one element fewer than its size can be used. The
  // job's count is held to that: with 201 elements a count of 250 becomes 200, and a negative
  // count becomes 0.
  const auto count =
      std::clamp<std::size_t>(static_cast<std::size_t>(std::max<int>(doc.job.estimateItemCount, 0)),
                              0, doc.items.empty() ? 0 : doc.items.size() - 1);
  const auto items =
      std::span<const EstimateItem>(doc.items).subspan(doc.items.empty() ? 0 : 1, count);
  // The summary's own check of the tax's name does not concern the workbook.
  const Summary summary = BuildSummary(doc.job, items, '-', "");
  // Stops before any writing when the totals could not be completed, since they are stored as
  // results in the workbook.
  if (!summary.complete) return err::kOverflow;
  try {
    // CaptureWritten supplies the path that the workbook is written to and returns its contents in
    // `bytes`. Errors come back as a number in both ways, returned or thrown as KorvaError, so the
    // caller has one kind to handle.
    return files.CaptureWritten(
        [&](const std::string& path) {
          return WriteWorkbook(path, doc, items, summary, taxDescription, created);
        },
        bytes);
  } catch (const KorvaError& e) {
    bytes.clear();
    return e.number();
  }
}

bool ExportWorkbook(Dialogs& ui, FileLayer& files, const EstimateDoc& doc,
                    std::string_view taxDescription, std::chrono::system_clock::time_point created,
                    const std::string& path) {
  std::string bytes;
  // The workbook is built in full before the chosen path is written, so a failure here leaves an
  // existing file there as it was.
  if (!RetryFileAccess(ui, "save", path, [&] {
        return EstimateWorkbook(files, doc, taxDescription, created, bytes);
      }))
    return false;
  // A step of its own, so a retry writes the finished bytes again without building the workbook
  // anew.
  return RetryFileAccess(ui, "save", path, [&] { return files.WriteAtomic(path, bytes); });
}

}  // namespace korva
