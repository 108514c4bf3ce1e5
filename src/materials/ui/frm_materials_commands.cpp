// The materials window's commands: the buttons, the Utilities menu, the grid's keys and the
// top-level Print, Copy and Move; the transfer of an item into the estimate.
#include <algorithm>

#include "core/messages.h"
#include "core/screen_control.h"
#include "estimate/ui/replicate.h"
#include "itemgrid/ui/list_commands.h"
#include "materials/dbase_history.h"
#include "materials/transfer.h"
#include "materials/ui/frm_materials.h"
#include "print/dbase_report.h"
#include "print/ui/print_to.h"
#include "workspace/doc_steps.h"

namespace korva {

namespace {

// The hot keys after the list's (DbaseCommand).
constexpr KeyCommand kOwnKeys[] = {{'S', kDbaseSort}, {'T', kDbaseTransfer}};

// The buttons, entries and keys of the list's commands run the database's of the same number.
static_assert(+kDbaseAddOne == kListAddOne && +kDbaseCopy == kListCopy &&
              +kDbaseMove == kListMove && +kDbaseReplicate == kListReplicate);

}  // namespace

const Command<frmMaterials> frmMaterials::kCommands[] = {&frmMaterials::AddOne,
                                                         &frmMaterials::AddSeveral,
                                                         &frmMaterials::Erase,
                                                         nullptr,
                                                         nullptr,
                                                         &frmMaterials::Find,
                                                         &frmMaterials::Replicate,
                                                         &frmMaterials::Sort,
                                                         &frmMaterials::Transfer};
const Command<frmMaterials> frmMaterials::kOwnUtilities[] = {
    &frmMaterials::SortFromMenuOnDescription,
    &frmMaterials::SortFromMenuOnCode,
    &frmMaterials::TransferFromMenu,
    &frmMaterials::FindDuplicateItems,
    &frmMaterials::UndoFromMenu,
    &frmMaterials::RedoFromMenu};

// --- the grid's keys ---

std::optional<bool> frmMaterials::RunGridKey(int keyCode) {
  const std::optional<int> command = ListCommandOfKey(kOwnKeys, keyCode);
  if (!command) return std::nullopt;
  RunCommand(*command, StepHint::kNone);
  return true;  // redrawn after the key
}

bool frmMaterials::EditAtBar() {
  SyncCurrentItem();
  EditItem(EditTarget::kMaterialItem);
  MoveBar(kGridDown);
  return true;
}

void frmMaterials::AfterGridKey() {
  NormaliseBar(view_.cursor, GridRows());
  SyncCurrentItem();
  RefreshMaterialsView();
}

// --- the buttons and the menu bar ---

void frmMaterials::Command1_Click(int index) {
  if (RunCommand(index, StepHint::kShow)) AfterGridKey();
}

bool frmMaterials::RunCommand(int index, StepHint hint) {
  if (!RequireDatabase() || view_.viewMode == MaterialsViewMode::kFileDetailsView) return false;
  if (index < 0 || index >= kDbaseCommandCount) return false;
  static_assert(std::size(kCommands) == kDbaseCommandCount);
  SyncCurrentItem();
  if (index == kDbaseCopy || index == kDbaseMove) {
    TakeStep(index, hint);
  } else {
    DropMarks();
    const StepPlace where = PlaceNow();
    RunEntry(*this, kCommands, index);
    // The Sort button sorts on the description; the transfer is a step of the estimate.
    if (index == kDbaseSort) RecordCommandStep(kSortOnDescription, where);
    if (index < kListCommandCount) RecordCommandStep(index, where);
  }
  return true;
}

void frmMaterials::mnuTop_Click(int index) {
  if (index == kPrintCommand) {
    if (!RequireDatabase()) return;
    PrintDatabase();
    Show();
  } else if (RunCommand(index == kCopyCommand ? kDbaseCopy : kDbaseMove, StepHint::kNone)) {
    AfterGridKey();
  }
}

void frmMaterials::mnuUtils_Click(int index) {
  if (index < kListCommandCount) {
    Command1_Click(index);
  } else {
    static_assert(std::size(kOwnUtilities) == kRedo - kSortOnDescription + 1);
    RunEntry(*this, kOwnUtilities, index - kSortOnDescription);
  }
}

// --- the commands ---

void frmMaterials::AddOne() {
  AddDbaseItems(ws_.dbase, ws_.ui, 1);
}

void frmMaterials::AddSeveral() {
  AddSeveralDbaseItems(ws_.dbase, ws_.ui);
}

void frmMaterials::Erase() {
  EraseDbaseItem(ws_.dbase, view_, ws_.ui);
}

void frmMaterials::TakeStep(int index, StepHint hint) {
  const StepPlace where = PlaceNow();
  (index == kDbaseCopy ? CopyStep : MoveStep)(ws_.dbase, view_, ws_.ui, hint);
  RecordCommandStep(index, where);
  ShowCopyMoveMarks();
}

void frmMaterials::Find() {
  if (FindText(ws_.dbase, view_, ws_.ui, ws_.findText)) FollowTopItem();
}

void frmMaterials::Replicate() {
  ClearDbaseItem(ws_.dbase, 0);
  ws_.EditMode = EditTarget::kMaterialItem;
  ShowModal<korva::Replicate>(ws_);
  ClearDbaseItem(ws_.dbase, 0);
}

void frmMaterials::Sort() {
  SortItems(ws_.dbase, SortKey::kDescription);
}

void frmMaterials::DropMarks() {
  korva::DropMarks(view_);
  ShowCopyMoveMarks();
}

void frmMaterials::ShowCopyMoveMarks() {
  ShowMarks(CopyCommandCaption(view_), MoveCommandCaption(view_));
}

void frmMaterials::SortFromMenu(SortKey key) {
  if (!RequireDatabase()) return;
  DropMarks();
  const StepPlace where = PlaceNow();
  SortItems(ws_.dbase, key);
  RecordCommandStep(key == SortKey::kDescription ? kSortOnDescription : kSortOnCode, where);
  AfterGridKey();
}

void frmMaterials::FindDuplicateItems() {
  DropMarks();
  // Each item erased is a step of its own, made with the bar on it.
  FindDuplicates(ws_.dbase, view_, ws_.ui, [this](int item) {
    RecordCommandStep(kFindDuplicateItems, OnItem(PlaceNow(), item));
  });
  AfterGridKey();
}

// --- undo and redo ---

StepPlace frmMaterials::PlaceNow() const {
  return StepPlace{static_cast<int>(view_.viewMode), view_.cursor};
}

void frmMaterials::RecordCommandStep(int entry, const StepPlace& where) {
  const bool sorts = entry == kSortOnDescription || entry == kSortOnCode;
  RecordStep(ws_.dbase, mnuUtils[static_cast<std::size_t>(entry)]->Text(), where,
             sorts ? StepEffect::kKeepsState : StepEffect::kModifies);
}

void frmMaterials::ShowStepEntries() {
  NameStepEntries(ws_.dbase.history.UndoName(), ws_.dbase.history.RedoName());
}

void frmMaterials::TakeHistoryStep(HistoryMove move) {
  if (ws_.stopAutoCostRun) {
    ws_.stopAutoCostRun();
    return;
  }
  const std::optional<StepPlace> where =
      move == HistoryMove::kUndo ? UndoStep(ws_.dbase) : RedoStep(ws_.dbase);
  if (!where) return;
  DropMarks();  // a mark would name an item that may have moved
  GoToPlace(*where);
}

void frmMaterials::GoToPlace(const StepPlace& place) {
  view_.viewMode = static_cast<MaterialsViewMode>(place.view);
  view_.cursor.topItem = place.cursor.topItem;
  view_.cursor.barRow = place.cursor.barRow;
  const bool items = view_.viewMode == MaterialsViewMode::kItemListView;
  ScrollBar.visible = items;
  if (items) {
    WidenForGrid(ws_.settings.windowsResized != 0);
    KeepBarOnGrid(view_.cursor, GridRows());
  }
  SyncCurrentItem();
  FollowTopItem();
  SetColumnHeadings();
}

void frmMaterials::PrintDatabase() {
  ShowModal<PrintTo>(ws_);
  if (!ws_.printChannel.isOpen()) return;  // cancelled, or the destination failed
  PrintDbaseListing(ws_.dbase, ws_.settings, {ws_.printChannel, ws_.ui, ws_.system.Now()});
}

// --- the transfer ---

void frmMaterials::Transfer() {
  const auto& item = ws_.dbase.items[static_cast<std::size_t>(ws_.dbase.currentDbaseItem)];
  // A step of the estimate, undone from the estimate window, on the line filled.
  const StepPlace where = EstimateLinePlace(ws_, ws_.estimate.currentItem);
  if (!TransferToEstimate(ws_.estimate, item, ws_.ui, ws_.summaryStale)) return;
  RecordEstimateStep(ws_, kTransferStep, where);
  HandOverToEstimate();
  ws_.transferSignal = TransferSignal::kNone;
}

void frmMaterials::HandOverToEstimate() {
  const int lines = ws_.screen.TextRows();
  const int height = lines / 2 + 1;
  const bool placed = ws_.settings.windowsResized != 0;
  tk::Form& estimate = estimateWindow_;
  if (estimate.windowState() == tk::WindowState::Normal) {
    if (placed && estimate.height() != height) estimate.Move(0, kWindowTop, kScreenColumns, height);
    // The resize tells the estimate window to move its bar on from the line just filled.
    ws_.transferSignal = TransferSignal::kItemTransferred;
    // One column narrower and wider by turns, but never wider than the screen: a window put
    // back to full width between transfers is narrowed next.
    const bool narrow = narrowEstimateNext_ || estimate.width() >= kScreenColumns;
    estimate.SetWidth(estimate.width() + (narrow ? -1 : 1));
    narrowEstimateNext_ = !narrow;
  }
  if (windowState() == tk::WindowState::Normal) {
    // Half-way down, but never past the screen's last row (50 rows would put it one below).
    const int top = std::min(lines / 2, lines - height);
    if (placed && this->height() != height) Move(left(), top, width(), height);
    SetWidth(estimate.width());
  }
}

}  // namespace korva
