// The estimate window's editing commands: the buttons, the Utilities menu, the grid's keys
// and the top-level Copy and Move; the item dialog on a line or on the job details.
#include "estimate/edit_operations.h"
#include "estimate/estimate_history.h"
#include "estimate/ui/estiedit.h"
#include "estimate/ui/frm_estimate.h"
#include "estimate/ui/replicate.h"
#include "itemgrid/ui/list_commands.h"

namespace korva {

namespace {

// The hot keys after the list's (EditCommand); T opens the materials window.
constexpr int kTransferKey = 'T';
constexpr KeyCommand kOwnKeys[] = {{'Z', kEditZeroCost}, {'H', kEditZeroHours}};

// The buttons, entries and keys of the list's commands run the estimate's of the same number.
// Undo and Redo follow the editing commands' entries.
static_assert(frmEstimate::kUndoEntry == kEditCommandCount);
static_assert(+kEditAddOne == kListAddOne && +kEditCopy == kListCopy && +kEditMove == kListMove &&
              +kEditReplicate == kListReplicate);

}  // namespace

const Command<frmEstimate, bool> frmEstimate::kEditCommands[] = {&frmEstimate::AddOne,
                                                                 &frmEstimate::AddSeveral,
                                                                 &frmEstimate::Erase,
                                                                 nullptr,
                                                                 nullptr,
                                                                 &frmEstimate::Find,
                                                                 &frmEstimate::Replicate,
                                                                 &frmEstimate::NextZeroCost,
                                                                 &frmEstimate::NextZeroHours};

// --- the grid's keys ---

std::optional<bool> frmEstimate::RunGridKey(int keyCode) {
  if (keyCode == kTransferKey) {
    if (IsItemView(view_.viewMode)) OpenWindow(kMaterialsWindow);
    return false;
  }
  const std::optional<int> command = ListCommandOfKey(kOwnKeys, keyCode);
  if (!command) return std::nullopt;
  // C and M take their step at once, without the button's checks.
  if (*command == kEditCopy || *command == kEditMove) {
    TakeStep(*command, StepHint::kNone);
  } else {
    RunEditCommand(*command);
  }
  return true;
}

bool frmEstimate::EditAtBar() {
  SyncCurrentItem();
  if (IsItemView(view_.viewMode)) {
    EditItem(EditTarget::kEstimateItem);
    MoveBar(kGridDown);
  }
  return true;
}

void frmEstimate::EditDetails() {
  if (RequireEstimate()) EditJobDetails();
}

void frmEstimate::SyncCurrentItem() {
  ws_.estimate.currentItem =
      static_cast<std::int16_t>(CurrentItem(view_.cursor, ws_.estimate.job.estimateItemCount));
}

// --- the buttons and the menu bar ---

void frmEstimate::Command1_Click(int index) {
  RunEditCommand(index);
}

void frmEstimate::mnuUtils_Click(int index) {
  // Undo and Redo are no editing commands: they act in every view.
  if (index == kUndoEntry || index == kRedoEntry) {
    TakeHistoryStep(index == kUndoEntry ? HistoryMove::kUndo : HistoryMove::kRedo);
    return;
  }
  RunEditCommand(index);
}

void frmEstimate::RunEditCommand(int index) {
  if (!RequireEstimate() || !IsItemView(view_.viewMode)) return;
  SyncCurrentItem();
  if (index == kEditCopy || index == kEditMove) {
    TakeStep(index, StepHint::kShow);
  } else {
    // The menu bar's marks change only with the next Copy or Move step.
    view_.copySource = 0;
    view_.moveSource = 0;
    static_assert(std::size(kEditCommands) == kEditCommandCount);
    const StepPlace where = PlaceNow();
    const bool redraws = RunEntry(*this, kEditCommands, index);
    RecordEditStep(index, where);
    if (!redraws) return;
  }
  SyncScrollRange();
  RefreshEstimateView();
}

void frmEstimate::RecordEditStep(int index, const StepPlace& where) {
  RecordStep(ws_.estimate, mnuUtils[static_cast<std::size_t>(index)]->Text(), where);
}

void frmEstimate::mnuTop_Click(int index) {
  TakeStep(index == kCopyCommand ? kEditCopy : kEditMove, StepHint::kNone);
  RefreshEstimateView();
}

void frmEstimate::ShowCopyMoveMarks() {
  ShowMarks(CopyCommandCaption(view_), MoveCommandCaption(view_));
}

// --- the commands ---

bool frmEstimate::AddOne() {
  AddOneItem(ws_.estimate, ws_.ui);
  return true;
}

bool frmEstimate::AddSeveral() {
  return RedrawsAfter(AddSeveralItems(ws_.estimate, ws_.ui));
}

bool frmEstimate::Erase() {
  EraseItem(ws_.estimate, ws_.ui, ws_.summaryStale);
  return true;
}

void frmEstimate::TakeStep(int index, StepHint hint) {
  const StepPlace where = PlaceNow();
  (index == kEditCopy ? CopyStep : MoveStep)(ws_.estimate, view_, ws_.ui, ws_.summaryStale, hint);
  RecordEditStep(index, where);
  ShowCopyMoveMarks();
}

bool frmEstimate::Find() {
  if (FindText(ws_.estimate, view_, ws_.ui, ws_.findText)) FollowTopItem();
  return true;
}

bool frmEstimate::Replicate() {
  ClearItem(ws_.estimate, 0);
  ws_.EditMode = EditTarget::kEstimateItem;
  ShowModal<korva::Replicate>(ws_);
  ClearItem(ws_.estimate, 0);
  ws_.summaryStale = true;
  return true;
}

bool frmEstimate::NextZeroCost() {
  FindZeroValue(ws_.estimate, view_, ZeroValue::kCost);
  FollowTopItem();
  return true;
}

bool frmEstimate::NextZeroHours() {
  FindZeroValue(ws_.estimate, view_, ZeroValue::kHours);
  FollowTopItem();
  return true;
}

// --- undo and redo ---

StepPlace frmEstimate::PlaceNow() const {
  ViewMode view = view_.viewMode;
  if (view > ViewMode::kProfitLossView)
    view = IsItemView(view_.savedViewMode) ? view_.savedViewMode : ViewMode::kEstimateScheduleView;
  return StepPlace{static_cast<int>(view), view_.cursor};
}

void frmEstimate::ShowStepEntries() {
  NameStepEntries(ws_.estimate.history.UndoName(), ws_.estimate.history.RedoName());
}

void frmEstimate::TakeHistoryStep(HistoryMove move) {
  if (ws_.stopAutoCostRun) {
    ws_.stopAutoCostRun();
    return;
  }
  const std::optional<StepPlace> where =
      move == HistoryMove::kUndo ? UndoStep(ws_.estimate) : RedoStep(ws_.estimate);
  if (!where) return;
  ws_.summaryStale = true;
  ws_.profitFactor = ComputeProfitFactor(ws_.estimate.job.profitPercent);
  // A mark would name a line that may have moved.
  view_.copySource = 0;
  view_.moveSource = 0;
  ShowCopyMoveMarks();
  GoToPlace(*where);
}

void frmEstimate::GoToPlace(const StepPlace& place) {
  HideSectionList();
  view_.viewMode = static_cast<ViewMode>(place.view);
  view_.cursor.topItem = place.cursor.topItem;
  view_.cursor.barRow = place.cursor.barRow;
  if (view_.viewMode == ViewMode::kJobDetailsView) {
    ShowJobDetailsView();
    return;
  }
  KeepBarOnGrid(view_.cursor, GridRows());
  ShowItemView();
  SyncCurrentItem();
  if (IsItemView(view_.viewMode)) FollowTopItem();
}

// --- the item dialog ---

void frmEstimate::EditItem(EditTarget target) {
  ws_.EditMode = target;
  ShowModal<Estiedit>(ws_);
}

void frmEstimate::EditJobDetails() {
  ShowJobDetailsView();
  EditItem(EditTarget::kJobDetails);
  ws_.profitFactor = ComputeProfitFactor(ws_.estimate.job.profitPercent);
  ws_.summaryStale = true;
  ShowJobDetailsView();
}

}  // namespace korva
