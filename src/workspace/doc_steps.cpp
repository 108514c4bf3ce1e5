/*
 * Records undo steps for changes made outside a document's own window, each with the place to
 * return to. The place starts from what the window reports through the workspace's callbacks, and
 * is then moved to the line and view in which the change can be seen.
 */
#include "workspace/doc_steps.h"

#include "estimate/estimate_history.h"
#include "estimate/line_layout.h"
#include "materials/dbase_history.h"
#include "materials/materials_view.h"

namespace korva {

StepPlace EstimatePlace(const Workspace& ws) {
  // The callback is empty until a window sets it, and calling it then would throw.
  return ws.estimatePlace ? ws.estimatePlace() : StepPlace{};
}

StepPlace DbasePlace(const Workspace& ws) {
  return ws.dbasePlace ? ws.dbasePlace() : StepPlace{};
}

StepPlace EstimateLinePlace(const Workspace& ws, int line) {
  StepPlace place = OnItem(EstimatePlace(ws), line);
  // An item view already showing is kept; only a view without items is replaced.
  if (!IsItemView(static_cast<ViewMode>(place.view)))
    place.view = static_cast<int>(ViewMode::kEstimateScheduleView);
  return place;
}

void RecordEstimateStep(Workspace& ws, std::string_view name, const StepPlace& where) {
  RecordStep(ws.estimate, name, where);
}

void RecordDialogStep(Workspace& ws, EditTarget target) {
  switch (target) {
    case EditTarget::kEstimateItem:
      RecordStep(ws.estimate, kEditItemStep, EstimateLinePlace(ws, ws.estimate.currentItem));
      break;
    case EditTarget::kMaterialItem: {
      StepPlace place = OnItem(DbasePlace(ws), ws.dbase.currentDbaseItem);
      // Forced whatever the window shows, so that undo reveals the changed item.
      place.view = static_cast<int>(MaterialsViewMode::kItemListView);
      RecordStep(ws.dbase, kEditItemStep, place);
      break;
    }
    case EditTarget::kJobDetails: {
      StepPlace place = EstimatePlace(ws);
      place.view = static_cast<int>(ViewMode::kJobDetailsView);
      RecordStep(ws.estimate, kJobDetailsStep, place);
      break;
    }
    case EditTarget::kDbaseDetails: {
      StepPlace place = DbasePlace(ws);
      place.view = static_cast<int>(MaterialsViewMode::kFileDetailsView);
      RecordStep(ws.dbase, kDbaseDetailsStep, place);
      break;
    }
    // A closed dialog edits no document, so there is no step.
    default:
      break;
  }
}

}  // namespace korva
