// The documents' steps made away from their own windows' commands: the item dialog's stores, a
// transfer and an AutoCost run; and where the windows stood when each was made, for undo and
// redo to bring them back there.
#pragma once

#include <string_view>

#include "workspace/workspace.h"

namespace korva {

// Where the estimate window and the materials window stand (the start of the grid without
// them).
StepPlace EstimatePlace(const Workspace& ws);
StepPlace DbasePlace(const Workspace& ws);
// The estimate window's item view (the estimate schedule when it shows another) with the bar
// on `line`: where a transfer or the item dialog changes a line.
StepPlace EstimateLinePlace(const Workspace& ws, int line);

// A step of the estimate made at `where` (where its window stood as the command began).
void RecordEstimateStep(Workspace& ws, std::string_view name, const StepPlace& where);

// The item dialog has stored what it shows, in `target`: one step of the document it edits,
// named for what it edits, when the store changed it.
void RecordDialogStep(Workspace& ws, EditTarget target);

// The names of the steps made away from the windows' menus.
inline constexpr std::string_view kEditItemStep = "Edit Item";
inline constexpr std::string_view kJobDetailsStep = "Job Details";
inline constexpr std::string_view kDbaseDetailsStep = "Data Base Details";
inline constexpr std::string_view kTransferStep = "Transfer to Estimate";
inline constexpr std::string_view kAutoCostStep = "AutoCost";
inline constexpr std::string_view kScheduleStep = "Time Schedule";

}  // namespace korva
