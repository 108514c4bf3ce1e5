// What Picture1 shows: the information panel with QuickCost's figures, which the QuickCost
// menu sets, and the progress of a run.
#include <algorithm>

#include "autocost/ui/frm_autocost.h"
#include "core/messages.h"
#include "core/numtext.h"

namespace korva {

namespace {

constexpr const char* kNumberPicture = "#,###,##0.00";
// The field is as wide as the picture: 1,234,567.89 takes all twelve characters.
constexpr std::size_t kNumberField = 12;
// These rows, counted from 0, must match the places of "Material Item" and "Estimate Item" in
// ShowCostingDatabase. Their labels end before column 26, so column 30 is clear of them.
constexpr int kItemRow = 6;
constexpr int kLineRow = 7;
constexpr int kNumberColumn = 30;

// The cut at twelve characters keeps a wider result from running past its field.
std::string Number(float value) {
  return FormatField(value, kNumberPicture, kNumberField).substr(0, kNumberField);
}

// An integer printed with a leading space for the sign and a trailing space.
std::string Printed(int value) {
  return DecimalText(value) + " ";
}

}  // namespace

// --- the information panel ---

void frmAutoCost::DrawInfoPanel() {
  // The panel is printed afresh from the current state each time, so whoever changes a figure has
  // to call this method to show it.
  Picture1.visible = true;
  Picture1.Cls();
  // Type 1 is element 0. The clamp keeps a type outside 1 to 4 from indexing past the rates and
  // the names.
  const auto type = static_cast<std::size_t>(std::clamp(buildingType_, 1, kBuildingTypes) - 1);
  const float rate = rates_[type];
  // The cost is never stored: a rate of 12.5 and an area of 200 give 2500 at each drawing.
  const float cost = rate * totalArea_;
  const std::string lines[] = {
      " Auto Cost Info",
      "  Minimum Word Matches  :" + Printed(ws_.settings.minWordMatches),
      "  Loaded Estimate File  : " + ShownFileName(ws_.estimate.estimateFileName),
      "  Estimate Reference    : " + ws_.estimate.job.jobTexts[0].str(),
      "  Loaded Dbase File     : " + ShownFileName(ws_.dbase.details.dbaseFileName),
      "  Data Base Description : " + ws_.dbase.details.description.str(),
      "",
      " Quick Cost Info",
      "  Current Building Type : " + std::string(kBuildingTypeNames[type]),
      "  Total area for Works  : " + Number(totalArea_),
      "  Cost per 1 Unit\xFD      : " + Number(rate),
      "  Approx Project Cost   : " + Number(cost),
  };
  for (const auto& line : lines) Picture1.PrintLine(line);
}

// --- QuickCost ---

void frmAutoCost::EditArea() {
  // The prompt changes totalArea_ itself through the reference, so the panel already sees the new
  // area.
  if (EditTotalArea(ws_.ui, totalArea_)) DrawInfoPanel();
}

void frmAutoCost::EditRates() {
  const int type = buildingType_;
  // The prompts write straight into rates_, in memory; the file changes when SaveRates is called.
  if (EditBuildingRates(ws_.ui, rates_)) {
    buildingType_ = type;
    DrawInfoPanel();
  }
}

// Works without an open list and reports success only after the write went through.
void frmAutoCost::SaveRates() {
  if (SaveBuildingRates(ws_.ui, ws_.files, ws_.system.CurrentDirectory(), rates_))
    ShowFileSaved(ws_.ui);
}

// --- the progress of a run ---

void frmAutoCost::ShowCostingDatabase(std::string_view fileName, std::string_view description) {
  // Clears the picture and prints the fixed text once for each database; ShowCostingReached then
  // overwrites just the two numbers. Adding or removing a row above them means changing kItemRow
  // and kLineRow as well.
  Picture1.Cls();
  const std::string rows[] = {
      "",
      std::string(6, ' ') + "Costing the Estimate - please wait",
      "",
      std::string(7, ' ') + "Current Data Base : " + ShownFileName(fileName),
      std::string(7, ' ') + "Dbase Description : " + std::string(description),
      "",
      std::string(7, ' ') + "Material Item     :",
      std::string(7, ' ') + "Estimate Item     :",
      "",
      std::string(6, ' ') + "Click on this window or press Return key to STOP",
  };
  for (const auto& row : rows) Picture1.PrintLine(row);
}

void frmAutoCost::ShowCostingReached(int item, int line) {
  Picture1.currentY = kItemRow;
  Picture1.currentX = kNumberColumn;
  // The extra blanks wipe out the digits of a longer number printed before, as when 1200 is
  // followed by 3.
  Picture1.Print(Printed(item) + "     ");
  Picture1.currentY = kLineRow;
  Picture1.currentX = kNumberColumn;
  Picture1.Print(Printed(line) + "     ");
}

}  // namespace korva
