// The estimate's history of steps: what its commands record, and the steps undo and redo take
// back and again. A step keeps only the lines and details it changed (records/record_history.h).
#pragma once

#include <optional>
#include <string_view>

#include "estimate/estimate_doc.h"

namespace korva {

// The history emptied (a load, a new or imported estimate, a closed one): the estimate as it
// stands is the state saved when it is unchanged.
void ResetHistory(EstimateDoc& doc);
// The change a command has just made, as one step named `name` (its menu entry) and made at
// `where`; false when the estimate did not change, or there is none.
bool RecordStep(EstimateDoc& doc, std::string_view name, const StepPlace& where,
                StepEffect effect = StepEffect::kModifies);
// Just saved: the state as it stands is the one saved.
void MarkHistorySaved(EstimateDoc& doc);
// The last step undone, or the next one redone: the lines and job details it changed become
// what they were, and the state follows the history (unchanged back at the state saved). The
// place where the step was made; nothing when there is no step to take.
std::optional<StepPlace> UndoStep(EstimateDoc& doc);
std::optional<StepPlace> RedoStep(EstimateDoc& doc);

}  // namespace korva
