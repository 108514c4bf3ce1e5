// The export command: an item view of the estimate as spreadsheet rows, one per costed line
// with its section, and a last row of totals whose quote is the reports' Quote Total.
#include <algorithm>

#include "batch/batch_commands.h"
#include "batch/batch_csv.h"
#include "batch/batch_support.h"
#include "core/errors.h"
#include "estimate/line_layout.h"
#include "estimate/summary.h"
#include "office/estimate_workbook.h"
#include "print/estimate_reports.h"
#include "records/record_file.h"

namespace korva {

namespace {

std::string Cents(Money value) {
  return PlainDecimal(value, 2);
}

// Headings carry no figures and are passed over; a table without costed lines gives zero.
Money SumOverItems(std::span<const EstimateItem> items, Money (*figure)(const EstimateItem&)) {
  Money sum;
  for (const EstimateItem& item : items)
    if (!IsHeading(item)) sum += figure(item);
  return sum;
}

// A column of the export: its title, its cell on a costed line (given the line's quote) and
// its cell in the row of totals, which only some columns fill.
struct Column {
  const char* title;
  // Plain function pointers keep the columns constexpr, so the lambdas given here cannot capture:
  // whatever a cell needs must come in as an argument.
  std::string (*cell)(const EstimateItem& item, Money quote);
  // Null leaves the column's cell in the last row empty.
  std::string (*total)(std::span<const EstimateItem> items, const ReportTotals& totals) = nullptr;
};

using Items = std::span<const EstimateItem>;

// The total is taken from the report's totals and not added up from the cells above it, so that it
// agrees with the printed report.
constexpr Column kQuote{
    "Quote", [](const EstimateItem&, Money quote) { return Cents(quote); },
    [](Items, const ReportTotals& t) { return Cents(Money::FromDouble(t.quote)); }};
constexpr Column kDescription{"Item Description", [](const EstimateItem& item, Money) {
                                return CsvText(item.description.view());
                              }};
constexpr Column kQuantity{
    "Quantity", [](const EstimateItem& item, Money) { return PlainNumber(item.quantity); }};
constexpr Column kUnits{"Units",
                        [](const EstimateItem& item, Money) { return CsvText(item.units.view()); }};
// A unit cost keeps up to four decimals, so 0.125 stays "0.125", where a quote is always written
// with two.
constexpr Column kUnitCost{
    "Cost 1 Unit", [](const EstimateItem& item, Money) { return PlainNumber(item.unitCost); }};
constexpr Column kTotalHours{
    "Total Hours", [](const EstimateItem& item, Money) { return PlainNumber(item.totalHours); }};
constexpr Column kHourlyRate{
    "Cost Hour", [](const EstimateItem& item, Money) { return PlainNumber(item.hourlyRate); }};
// ReportTotals is not used for this total or the labour one: the same function that fills the
// cells is added up over the items.
constexpr Column kMaterial{
    "Material Totals", [](const EstimateItem& item, Money) { return Cents(MaterialTotal(item)); },
    [](Items items, const ReportTotals&) { return Cents(SumOverItems(items, MaterialTotal)); }};
constexpr Column kLabour{
    "Labour Totals", [](const EstimateItem& item, Money) { return Cents(LabourTotal(item)); },
    [](Items items, const ReportTotals&) { return Cents(SumOverItems(items, LabourTotal)); }};
// The line's quote is passed in, so the unit cost follows from the figure in the Quote column.
// There is no total, as costs of different units do not add up to anything.
constexpr Column kCostPerUnit{"Cost per 1 unit", [](const EstimateItem& item, Money quote) {
                                return Cents(CostOfOneUnitFor(item, quote));
                              }};
constexpr Column kActual{
    "Actual Cost",
    [](const EstimateItem& item, Money) { return Cents(Money::FromSingle(item.actualCost)); },
    [](Items, const ReportTotals& t) { return Cents(Money::FromDouble(t.actual)); }};
// A loss comes out negative: a quote of 120.00 against an actual cost of 150.00 gives "-30.00".
constexpr Column kProfit{"Profit or Loss",
                         [](const EstimateItem& item, Money quote) {
                           return Cents(quote - Money::FromSingle(item.actualCost));
                         },
                         [](Items, const ReportTotals& t) {
                           // The difference goes through single precision before it becomes money.
                           // A single holds about seven digits, so taking the cast away may change
                           // the cents of a large total.
                           return Cents(Money::FromDouble(static_cast<float>(t.quote - t.actual)));
                         }};

// One row layout under the name the command line gives. The columns are pointers to the constants
// above, which last for the whole run.
struct ExportView {
  std::string name;
  ViewMode viewMode;
  std::vector<const Column*> columns;
};

// The table is built on first use and then shared; its order is also the order of ExportViewNames.
// Adding an entry here is enough for both the names and the export to know a new view.
const std::vector<ExportView>& ExportViews() {
  static const std::vector<ExportView> views{
      {"estimate",
       ViewMode::kEstimateScheduleView,
       {&kQuote, &kDescription, &kQuantity, &kUnits, &kUnitCost, &kTotalHours, &kHourlyRate}},
      {"enhanced",
       ViewMode::kEnhancedEstimateView,
       {&kQuote, &kDescription, &kQuantity, &kUnits, &kUnitCost, &kTotalHours, &kHourlyRate,
        &kMaterial, &kLabour}},
      {"cost-per-unit",
       ViewMode::kCostPerUnitView,
       {&kQuote, &kDescription, &kUnits, &kCostPerUnit}},
      {"clients-copy", ViewMode::kClientsCopyView, {&kQuote, &kDescription, &kUnits}},
      {"tender", ViewMode::kTenderScheduleView, {&kDescription, &kQuantity, &kUnits}},
      {"profit-loss",
       ViewMode::kProfitLossView,
       {&kQuote, &kDescription, &kQuantity, &kUnits, &kActual, &kProfit}},
  };
  return views;
}

}  // namespace

const std::vector<std::string>& ExportViewNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const ExportView& view : ExportViews()) all.push_back(view.name);
    return all;
  }();
  return names;
}

// The name must be one of ExportViewNames, since the view found is used straight away. Titles,
// rows and totals all run over that view's columns, which keeps them equally wide.
std::string ExportText(const EstimateDoc& doc, const std::string& viewName) {
  const auto& views = ExportViews();
  const auto view = std::find_if(views.begin(), views.end(),
                                 [&](const ExportView& v) { return v.name == viewName; });
  const Money factor = ComputeProfitFactor(doc.job.profitPercent);
  const auto items = TableItems(doc.items, doc.job.estimateItemCount);

  // The section column stands before the view's own columns in each row; the last row uses it for
  // the word "Total".
  std::vector<std::string> titles{"Section"};
  for (const Column* column : view->columns) titles.push_back(column->title);
  std::string text = CsvRow(titles);
  std::string section;
  for (const EstimateItem& item : items) {
    // The section has to be noted before headings are skipped, as they write no row themselves.
    // Costed lines above the first section heading get an empty section, and other headings leave
    // the current one standing.
    if (KindOf(item) == LineKind::SectionHeading) section = CsvText(item.description.view());
    if (IsHeading(item)) continue;
    const Money quote = ItemQuote(item, factor);
    std::vector<std::string> row{section};
    for (const Column* column : view->columns) row.push_back(column->cell(item, quote));
    text += CsvRow(row);
  }
  const ReportTotals totals = ItemReportTotals(items, factor);
  std::vector<std::string> last{"Total"};
  // Columns without a total still get an empty cell to keep the row's width, as in
  // "Total,1250.00,,,,,," for the estimate view. The tender view shows no figures here whatever
  // its columns are.
  for (const Column* column : view->columns)
    last.push_back(view->viewMode == ViewMode::kTenderScheduleView || !column->total
                       ? ""
                       : column->total(items, totals));
  text += CsvRow(last);
  return text;
}

std::string ExportTotalsRows(const EstimateDoc& doc) {
  const auto items = TableItems(doc.items, doc.job.estimateItemCount);
  const Summary summary = BuildSummary(doc.job, items, '-', "");
  // An incomplete summary stops the export here, before RunExportCommand has written anything.
  if (!summary.complete) throw BatchError{"the totals are too large to export"};
  const std::string rate = PlainDecimal(Money::FromSingle(doc.job.taxRate), 2);
  // These rows have two fields whatever the view's width. The tax is the total with tax less the
  // estimated total, so 1200.00 less 1000.00 gives 200.00, and the row always fits the total below
  // it.
  return CsvRow({"Profit", Cents(Money::FromDouble(summary.totalProfit))}) +
         CsvRow({CsvText("Tax at " + rate + " %"), Cents(summary.withTax - summary.estimated)}) +
         CsvRow({"Total with tax", Cents(summary.withTax)}) +
         CsvRow({"Job reference", CsvText(doc.job.jobTexts[0].view())});
}

void RunExportCommand(const ExportCommand& c, BatchIo& io) {
  BatchDialogs ui;
  SetPasswordSource(ui, io, c.passwordFile);
  EstimateDoc doc;
  LoadEstimateFile(ui, io, c.file, doc);
  // A workbook takes the place of the CSV: this branch returns before the view, the totals option
  // and the CSV's output name are looked at.
  if (!c.xlsx.empty()) {
    std::string workbook;
    // The workbook is made whole in memory and a nonzero result is an error number, so a failure
    // here comes before the output file is touched.
    if (const int e = EstimateWorkbook(io.files, doc, HomeSettings(io).taxDescription,
                                       io.system.Now(), workbook))
      throw BatchError{"unable to make the workbook " + c.xlsx + ": " + ErrorDescription(e)};
    return WriteResult(ui, io, c.xlsx, workbook);
  }
  std::string text = ExportText(doc, c.view);
  if (c.withTotals) text += ExportTotalsRows(doc);
  WriteResult(ui, io, c.out, text);
}

}  // namespace korva
