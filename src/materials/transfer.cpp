/*
 * Fills the estimate's current line from a materials item. The loaded estimate, the line's number
 * and the units are checked first, and a failed check returns false with the line untouched. Only
 * then is a missing quantity asked for, because the line's hours are computed from it.
 */
#include "materials/transfer.h"

#include <string>

#include "core/messages.h"
#include "core/numtext.h"
#include "materials/units.h"

namespace korva {

namespace {

constexpr float kNoQuantity = 0.001f;
constexpr std::size_t kQuantityChars = 7;  // the answer is read from its first characters

void AskQuantity(EstimateItem& line, Dialogs& ui) {
  const std::string answer =
      ui.InputBox("Enter total Quantity for Estimate Item", "Edit Quantity", "");
  const double quantity = LeadingNumber(answer, kQuantityChars);
  // Both limits are exclusive. With seven characters read, 12345678 counts as 1234567, which is
  // out of range, so the line keeps its old quantity.
  if (quantity > kTransferQuantityAbove && quantity < kTransferQuantityBelow)
    line.quantity = static_cast<float>(quantity);
}

// Whether the user still wants an item whose units are not the line's.
bool AcceptUnits(const EstimateItem& line, const MaterialItem& item, Dialogs& ui) {
  if (!UnitsDiffer(line.units.view(), item.units.view())) return true;
  const std::string text = "Units differ: line " + Trim(line.units.view()) + ", item " +
                           Trim(item.units.view()) + "." + std::string(lineBreak) +
                           "Transfer anyway?";
  // The second button is the default, so pressing Enter at once means No.
  return ui.MsgBox(text, vbYesNo + vbQuestion + vbDefaultButton2, "Transfer") == vbYes;
}

}  // namespace

bool TransferToEstimate(EstimateDoc& estimate, const MaterialItem& item, Dialogs& ui,
                        bool& summaryStale) {
  if (estimate.estimateState == DocState::kNone) {
    ShowNoFileLoaded(ui, NoFileKind::kEstimate);
    return false;
  }
  const int at = estimate.currentItem;
  // An estimate without lines has none to fill (the work record is not one).
  if (at < 1 || at > estimate.job.estimateItemCount ||
      static_cast<std::size_t>(at) >= estimate.items.size())
    return false;
  EstimateItem& line = estimate.items[static_cast<std::size_t>(at)];
  if (!AcceptUnits(line, item, ui)) return false;
  if (line.quantity < kNoQuantity) AskQuantity(line, ui);
  line.description = item.description;
  line.units = item.units;
  line.unitCost = item.unitCost;
  // An item of 0.5 hours per unit on a line of 20 gives 10 hours; a line left at quantity 0 gets 0
  // hours.
  line.totalHours = item.hoursPerUnit * line.quantity;
  line.hourlyRate = item.hourlyRate;
  estimate.estimateState = DocState::kModified;
  summaryStale = true;
  return true;
}

}  // namespace korva
