// The materials database's history of steps: what its commands record, and the steps undo and
// redo take back and again. A step keeps only the items and details it changed
// (records/record_history.h).
#pragma once

#include <optional>
#include <string_view>

#include "materials/dbase_doc.h"

namespace korva {

// The history emptied (a load, a new database, a closed one): the database as it stands is the
// state saved when it is unchanged.
void ResetHistory(DbaseDoc& doc);
// The change a command has just made, as one step named `name` (its menu entry) and made at
// `where`; false when the database did not change, or there is none. A sort keeps the state.
bool RecordStep(DbaseDoc& doc, std::string_view name, const StepPlace& where,
                StepEffect effect = StepEffect::kModifies);
// Just saved: the state as it stands is the one saved.
void MarkHistorySaved(DbaseDoc& doc);
// The last step undone, or the next one redone: the items and details it changed become what
// they were, and the state follows the history (unchanged back at the state saved). The place
// where the step was made; nothing when there is no step to take.
std::optional<StepPlace> UndoStep(DbaseDoc& doc);
std::optional<StepPlace> RedoStep(DbaseDoc& doc);

}  // namespace korva
