// The export command: an item view of the estimate as spreadsheet rows, one per costed line
// with its section, and a last row of totals whose quote is the reports' Quote Total.
#include <algorithm>

#include "batch/batch_commands.h"
#include "batch/batch_csv.h"
#include "batch/batch_support.h"
#include "estimate/line_layout.h"
#include "print/estimate_reports.h"
#include "records/record_file.h"

namespace korva {

namespace {

enum class Column {
  Quote,
  Description,
  Quantity,
  Units,
  UnitCost,
  TotalHours,
  HourlyRate,
  Material,
  Labour,
  CostPerUnit,
  Actual,
  Profit
};

struct ExportView {
  std::string name;
  ViewMode viewMode;
  std::vector<Column> columns;
};

const std::vector<ExportView>& ExportViews() {
  using C = Column;
  static const std::vector<ExportView> views{
      {"estimate",
       ViewMode::kEstimateScheduleView,
       {C::Quote, C::Description, C::Quantity, C::Units, C::UnitCost, C::TotalHours,
        C::HourlyRate}},
      {"enhanced",
       ViewMode::kEnhancedEstimateView,
       {C::Quote, C::Description, C::Quantity, C::Units, C::UnitCost, C::TotalHours, C::HourlyRate,
        C::Material, C::Labour}},
      {"cost-per-unit",
       ViewMode::kCostPerUnitView,
       {C::Quote, C::Description, C::Units, C::CostPerUnit}},
      {"clients-copy", ViewMode::kClientsCopyView, {C::Quote, C::Description, C::Units}},
      {"tender", ViewMode::kTenderScheduleView, {C::Description, C::Quantity, C::Units}},
      {"profit-loss",
       ViewMode::kProfitLossView,
       {C::Quote, C::Description, C::Quantity, C::Units, C::Actual, C::Profit}},
  };
  return views;
}

std::string Title(Column column) {
  switch (column) {
    case Column::Quote:
      return "Quote";
    case Column::Description:
      return "Item Description";
    case Column::Quantity:
      return "Quantity";
    case Column::Units:
      return "Units";
    case Column::UnitCost:
      return "Cost 1 Unit";
    case Column::TotalHours:
      return "Total Hours";
    case Column::HourlyRate:
      return "Cost Hour";
    case Column::Material:
      return "Material Totals";
    case Column::Labour:
      return "Labour Totals";
    case Column::CostPerUnit:
      return "Cost per 1 unit";
    case Column::Actual:
      return "Actual Cost";
    case Column::Profit:
      return "Profit or Loss";
  }
  return "";
}

std::string Cents(Money value) {
  return PlainDecimal(value, 2);
}

std::string Cell(Column column, const EstimateItem& item, Money factor) {
  const Money quote = ItemQuote(item, factor);
  switch (column) {
    case Column::Quote:
      return Cents(quote);
    case Column::Description:
      return CsvText(item.description.view());
    case Column::Quantity:
      return PlainNumber(item.quantity);
    case Column::Units:
      return CsvText(item.units.view());
    case Column::UnitCost:
      return PlainNumber(item.unitCost);
    case Column::TotalHours:
      return PlainNumber(item.totalHours);
    case Column::HourlyRate:
      return PlainNumber(item.hourlyRate);
    case Column::Material:
      return Cents(MaterialTotal(item));
    case Column::Labour:
      return Cents(LabourTotal(item));
    case Column::CostPerUnit:
      return Cents(CostOfOneUnitFor(item, quote));
    case Column::Actual:
      return Cents(Money::FromSingle(item.actualCost));
    case Column::Profit:
      return Cents(quote - Money::FromSingle(item.actualCost));
  }
  return "";
}

std::string TotalCell(Column column, std::span<const EstimateItem> items,
                      const ReportTotals& totals) {
  Money sum;
  switch (column) {
    case Column::Quote:
      return Cents(Money::FromDouble(totals.quote));
    case Column::Actual:
      return Cents(Money::FromDouble(totals.actual));
    case Column::Profit:
      return Cents(Money::FromDouble(static_cast<float>(totals.quote - totals.actual)));
    case Column::Material:
    case Column::Labour:
      for (const EstimateItem& item : items)
        if (!IsHeading(item))
          sum += column == Column::Material ? MaterialTotal(item) : LabourTotal(item);
      return Cents(sum);
    default:
      return "";
  }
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

std::string ExportText(const EstimateDoc& doc, const std::string& viewName) {
  const auto& views = ExportViews();
  const auto view = std::find_if(views.begin(), views.end(),
                                 [&](const ExportView& v) { return v.name == viewName; });
  const Money factor = ComputeProfitFactor(doc.job.profitPercent);
  const auto items = TableItems(doc.items, doc.job.estimateItemCount);

  std::vector<std::string> titles{"Section"};
  for (const Column column : view->columns) titles.push_back(Title(column));
  std::string text = CsvRow(titles);
  std::string section;
  for (const EstimateItem& item : items) {
    if (KindOf(item) == LineKind::SectionHeading) section = CsvText(item.description.view());
    if (IsHeading(item)) continue;
    std::vector<std::string> row{section};
    for (const Column column : view->columns) row.push_back(Cell(column, item, factor));
    text += CsvRow(row);
  }
  const ReportTotals totals = ItemReportTotals(items, factor);
  std::vector<std::string> last{"Total"};
  for (const Column column : view->columns)
    last.push_back(
        view->viewMode == ViewMode::kTenderScheduleView ? "" : TotalCell(column, items, totals));
  text += CsvRow(last);
  return text;
}

void RunExportCommand(const ExportCommand& c, BatchIo& io) {
  BatchDialogs ui;
  SetPasswordSource(ui, io, c.passwordFile);
  EstimateDoc doc;
  LoadEstimateFile(ui, io, c.file, doc);
  WriteResult(ui, io, c.out, ExportText(doc, c.view));
}

}  // namespace korva
