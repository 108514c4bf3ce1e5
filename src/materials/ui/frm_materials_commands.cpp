// The materials window's commands: the buttons, the Utilities menu, the grid's keys and the
// top-level Print, Copy and Move; the transfer of an item into the estimate.
#include <algorithm>

#include "core/messages.h"
#include "core/screen_control.h"
#include "estimate/ui/replicate.h"
#include "itemgrid/ui/list_commands.h"
#include "materials/transfer.h"
#include "materials/ui/frm_materials.h"
#include "print/dbase_report.h"
#include "print/ui/print_to.h"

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
    &frmMaterials::SortFromMenuOnDescription, &frmMaterials::SortFromMenuOnCode,
    &frmMaterials::TransferFromMenu, &frmMaterials::FindDuplicateItems};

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
    RunEntry(*this, kCommands, index);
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
    static_assert(std::size(kOwnUtilities) == kFindDuplicateItems - kSortOnDescription + 1);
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
  (index == kDbaseCopy ? CopyStep : MoveStep)(ws_.dbase, view_, ws_.ui, hint);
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
  SortItems(ws_.dbase, key);
  AfterGridKey();
}

void frmMaterials::FindDuplicateItems() {
  DropMarks();
  FindDuplicates(ws_.dbase, view_, ws_.ui);
  AfterGridKey();
}

void frmMaterials::PrintDatabase() {
  ShowModal<PrintTo>(ws_);
  if (!ws_.printChannel.isOpen()) return;  // cancelled, or the destination failed
  PrintDbaseListing(ws_.dbase, ws_.settings, {ws_.printChannel, ws_.ui, ws_.system.Now()});
}

// --- the transfer ---

void frmMaterials::Transfer() {
  const auto& item = ws_.dbase.items[static_cast<std::size_t>(ws_.dbase.currentDbaseItem)];
  if (!TransferToEstimate(ws_.estimate, item, ws_.ui, ws_.summaryStale)) return;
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
