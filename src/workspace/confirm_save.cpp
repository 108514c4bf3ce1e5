/*
 * Asks about one document, saves it on Yes, and folds a failed save into Cancel so that callers
 * have one value to test before they discard anything.
 */
#include "workspace/confirm_save.h"

#include <string>

#include "estimate/estimate_file.h"
#include "materials/dbase_file.h"

namespace korva {

std::int16_t ConfirmSaveChanges(Workspace& ws, DocKind kind) {
  const bool estimate = kind == DocKind::kEstimate;
  const DocState state = estimate ? ws.estimate.estimateState : ws.dbase.dbaseState;
  // A document that was never loaded passes here too, without a question.
  if (state != DocState::kModified) return kNothingToSave;
  const std::string text = std::string("Modified ") + (estimate ? "Estimate" : "Materials Dbase") +
                           " has NOT been saved" + std::string(lineBreak) +
                           "Do you want to Save this file";
  const int answer = ws.ui.MsgBox(text, vbYesNoCancel, "Data not Saved");
  if (answer == vbYes) {
    const bool saved = estimate ? SaveEstimate(ws.ui, ws.files, ws.estimate)
                                : SaveDbase(ws.ui, ws.files, ws.dbase);
    if (!saved) return vbCancel;
  }
  // Whatever is neither Yes nor No counts as Cancel, the answer that discards nothing.
  return static_cast<std::int16_t>(answer == vbYes || answer == vbNo ? answer : vbCancel);
}

}  // namespace korva
