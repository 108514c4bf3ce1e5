// The transfer of the current database item into the estimate's current line: its
// description, units and rates, and its hours for the line's quantity.
#pragma once

#include "core/dialogs.h"
#include "estimate/estimate_doc.h"
#include "materials/material_item.h"

namespace korva {

// The quantity asked for a line that has none must lie between these, exclusive.
inline constexpr double kTransferQuantityAbove = 0;
inline constexpr double kTransferQuantityBelow = 1000000;

// Without an estimate: the no-file message, and false. A line whose units are not blank and
// differ from the item's asks first whether to transfer at all; No leaves it as it was and
// gives false. A line without a quantity (below
// .001) is asked for one first; an answer out of range leaves it as it is. The line takes the
// item's description, units, cost of one unit and hourly rate, and the item's hours to fix one
// unit times its quantity; its actual cost stays. The estimate is marked modified and its
// summary stale. True when the line was filled.
bool TransferToEstimate(EstimateDoc& estimate, const MaterialItem& item, Dialogs& ui,
                        bool& summaryStale);

}  // namespace korva
