#include "materials/ui/frm_materials.h"

#include <algorithm>

#include "core/messages.h"
#include "core/retry.h"
#include "estimate/ui/estiedit.h"
#include "estimate/ui/replicate.h"
#include "filemgr/file_operations.h"
#include "filemgr/new_file_name.h"
#include "itemgrid/ui/grid_controls.h"
#include "materials/dbase_file.h"
#include "materials/dbase_operations.h"
#include "materials/transfer.h"
#include "print/dbase_report.h"
#include "print/ui/print_to.h"
#include "shell/program_error.h"
#include "tk/colors.h"
#include "tk/keys.h"
#include "workspace/confirm_save.h"

namespace korva {

namespace {

// Where the window sits, maximised and minimised, and how large it is.
constexpr int kWindowTop = 1;  // below the main window's strip
constexpr int kMinimisedTop = 10;
constexpr int kMinimisedWidth = 61;
constexpr int kMinimisedHeight = 15;
// The buttons take the first rows (the second one only in a narrow window), the headings the
// two rows above the grid.
constexpr int kHeadingTop = 2;
constexpr int kGridTop = 4;

constexpr const char* kButtonCaptions[] = {"Add",   "&Add>1",     "Erase", "&Copy",    "&Move",
                                           "&Find", "&Replicate", "&Sort", "&Transfer"};

constexpr const char* kDbaseFilter = "*.* *.DBE ";
constexpr const char* kDbaseExtension = ".DBE";

// The command of a grid key, -1 for another key.
int CommandOfKey(int keyCode) {
  switch (keyCode) {
    case tk::key::kInsert:
      return kDbaseAddOne;
    case 'A':
      return kDbaseAddSeveral;
    case tk::key::kDelete:
      return kDbaseErase;
    case 'C':
      return kDbaseCopy;
    case 'M':
      return kDbaseMove;
    case 'F':
      return kDbaseFind;
    case 'R':
      return kDbaseReplicate;
    case 'S':
      return kDbaseSort;
    case 'T':
      return kDbaseTransfer;
    default:
      return -1;
  }
}

}  // namespace

frmMaterials::frmMaterials(tk::Application& app, Workspace& ws, tk::Form& estimateWindow)
    : Form(app, "frmMaterials"),
      Label1(Add<tk::Label>("Label1")),
      Label2(Add<tk::Label>("Label2")),
      Picture1(Add<tk::PictureBox>("Picture1")),
      ScrollBar(Add<tk::Label>("ScrollBar")),
      HScroll1(Add<tk::HScrollBar>("HScroll1")),
      VScroll1(Add<tk::VScrollBar>("VScroll1")),
      ws_(ws),
      estimateWindow_(estimateWindow) {
  caption = "Materials Data Base";
  Move(0, kMinimisedTop, kMinimisedWidth, kMinimisedHeight);
  AddControls();
  AddMenus();
}

void frmMaterials::AddControls() {
  for (int i = 0; i < kDbaseCommandCount; ++i) {
    auto& button = Add<tk::CommandButton>("Command1", i);
    button.caption = kButtonCaptions[i];
    button.onClick = [this, i] { Command1_Click(i); };
    button.tabIndex = 1 + i;
    Command1.push_back(&button);
  }
  Picture1.onKeyDown = [this](int& keyCode, int shift) { Picture1_KeyDown(keyCode, shift); };
  Picture1.onKeyUp = [this](int& keyCode, int shift) { Picture1_KeyUp(keyCode, shift); };
  Picture1.onMouseDown = [this](int button, int shift, int row, int col) {
    Picture1_MouseDown(button, shift, row, col);
  };
  Picture1.onDblClick = [this] { Picture1_DblClick(); };
  Picture1.onLostFocus = [this] { Picture1_LostFocus(); };
  // The wheel over the grid, or over the bar laid on it, scrolls the grid.
  Picture1.onMouseWheel = [this](int lines) { Picture1_MouseWheel(lines); };
  ScrollBar.onMouseWheel = Picture1.onMouseWheel;
  Picture1.tabIndex = 0;
  ScrollBar.textEntry = kHighlightText;
  ScrollBar.backEntry = kHighlightBack;
  ScrollBar.onClick = [this] { ScrollBar_Click(); };
  ScrollBar.onDblClick = [this] { ScrollBar_DblClick(); };
  HScroll1.SetRange(kFirstColumn, kLastFirstColumn);
  HScroll1.smallChange = 1;
  HScroll1.largeChange = 10;
  HScroll1.onChange = [this] { HScroll1_Change(); };
  VScroll1.SetRange(1, 0);
  VScroll1.smallChange = 1;
  VScroll1.largeChange = 10;
  VScroll1.onChange = [this] { VScroll1_Change(); };
  HScroll1.tabStop = VScroll1.tabStop = false;  // the scroll bars only by the mouse
}

void frmMaterials::AddMenus() {
  for (const char* caption :
       {"&File", "&Print", "&Edit", "&View", "&Utilities", "&Window", "Copy", "Move"}) {
    const int index = static_cast<int>(mnuTop.size());
    // Print, Copy and Move act at once; the others open their menus.
    const bool command = index == kPrintCommand || index >= kCopyCommand;
    mnuTop.push_back(command ? &menuBar.Add(caption, [this, index] { mnuTop_Click(index); })
                             : &menuBar.Add(caption));
  }
  tk::AddEntries(*mnuTop[kFileMenu], mnuFile,
                 {"&Load", "&Save", "Save &As", "&Create New", "E&xit"},
                 [this](int i) { mnuFile_Click(i); });
  tk::AddEntries(*mnuTop[kEditMenu], mnuEdit, {"&Data Base Details", "&Materials"},
                 [this](int i) { mnuEdit_Click(i); });
  tk::AddEntries(*mnuTop[kViewMenu], mnuView, {"&Data Base Details"},
                 [this](int i) { mnuView_Click(i); });
  tk::AddEntries(
      *mnuTop[kUtilsMenu], mnuUtils,
      {"&Add 1 Item", "Add &Several", "&Erase", "&Copy", "&Move", "&Find", "&Replicate",
       "Sort on &Description", "Sort on C&ode", "&Transfer to Estimate", "Find D&uplicate Items"},
      [this](int i) { mnuUtils_Click(i); });
  tk::AddEntries(*mnuTop[kWindowMenu], mnuWindow,
                 {"&Main Menu", "&Estimate", "Material &Dbase", "&Auto Cost", "&Help",
                  "Max&imise Window", "Mi&nimise Window"},
                 [this](int i) { mnuWindow_Click(i); });
}

// --- life cycle ---

void frmMaterials::Form_Load() {
  ScrollBar.visible = false;
  ClearDatabase(ws_.dbase, view_);
  ShowCopyMoveMarks();
  HScroll1.SetValue(view_.cursor.hOffset);
}

void frmMaterials::Layout() {
  const int gridCols = std::max(1, ClientWidth() - 1);  // the last column is the scroll bar's
  // The file details take the empty second heading row too, so that all their lines fit the
  // smaller window.
  const int details = view_.viewMode == MaterialsViewMode::kFileDetailsView ? 1 : 0;
  const int gridTop = kGridTop - details;
  const int gridRows = GridRowsIn(*this, kGridTop) + details;
  LayOutButtonRows(Command1, 0, ClientWidth());
  Label1.Move(0, kHeadingTop, gridCols, 1);
  Label2.Move(0, kHeadingTop + 1, gridCols, 1);
  Label2.visible = details == 0;
  Picture1.Move(0, gridTop, gridCols, gridRows);
  ScrollBar.Move(0, gridTop + std::clamp(view_.cursor.barRow, 0, gridRows - 1), gridCols, 1);
  VScroll1.Move(gridCols, gridTop, 1, gridRows);
  HScroll1.Move(0, gridTop + gridRows, gridCols, 1);
}

void frmMaterials::Form_Resize() {
  Layout();
  if (ws_.AutoCostState == AutoCostPhase::kHandingOver) {
    LoadDbaseAfresh(ws_.ui, ws_.files, ws_.dbase, view_, ws_.selectedFileName);
    ShowCopyMoveMarks();
    SetScrollMax(VScroll1, ws_.dbase.details.dbaseItemCount);
    ws_.AutoCostState = AutoCostPhase::kIdle;
  }
  SetColumnHeadings();
}

void frmMaterials::Form_Unload(int& cancel) {
  if (ConfirmSaveChanges(ws_, DocKind::kDbase) == vbCancel) {
    cancel = 1;
    return;
  }
  ws_.dbase.dbaseState = DocState::kNone;
}

// --- drawing ---

void frmMaterials::RefreshMaterialsView() {
  // A failing step offers Retry, which draws it again, or Cancel, which ends the redraw.
  const auto retry = [this](const std::exception& e) {
    return ShowProgramError(ws_.ui, ws_.screen, e) == vbRetry;
  };
  RunWithRetry(
      [this] {
        Layout();
        Picture1.SetFocus();
        Picture1.currentX = Picture1.currentY = 0;
        if (view_.viewMode == MaterialsViewMode::kFileDetailsView) {
          DrawFileDetails();
        } else {
          DrawItemList();
        }
      },
      retry);
}

void frmMaterials::DrawFileDetails() {
  ScrollBar.visible = false;
  Label1.caption = " File Details";
  Label2.caption = "";
  Picture1.Cls();
  for (const std::string& line : FileDetailsLines(ws_.dbase)) Picture1.PrintLine(line);
  // The bar keeps its row for the item list: the print row is what a lost focus takes.
  Picture1.currentX = 0;
  Picture1.currentY = std::clamp(view_.cursor.barRow, 0, GridRows() - 1);
  if (ws_.settings.windowsResized != 0 && width() > kMinimisedWidth) MinimiseWindow();
}

void frmMaterials::DrawItemList() {
  ScrollBar.visible = true;
  DrawGridPage(Picture1, ScrollBar, MaterialsPage(view_, ws_.dbase, GridRows(), GridCols()));
}

void frmMaterials::SetColumnHeadings() {
  const auto [first, second] = MaterialsHeadings(view_, GridCols());
  Label1.caption = first;
  Label2.caption = second;
  RefreshMaterialsView();
}

void frmMaterials::SyncCurrentItem() {
  SyncCurrentDbaseItem(ws_.dbase, view_);
}

bool frmMaterials::RequireDatabase() {
  if (ws_.dbase.dbaseState != DocState::kNone) return true;
  ShowNoFileLoaded(ws_.ui, NoFileKind::kDbase);
  return false;
}

void frmMaterials::MaximiseWindow() {
  PlaceIfNormal(*this, tk::Rect{kWindowTop, 0, ws_.settings.screenLines - 1, kScreenColumns});
}

void frmMaterials::MinimiseWindow() {
  PlaceIfNormal(*this, tk::Rect{kMinimisedTop, 0, kMinimisedHeight, kMinimisedWidth});
}

void frmMaterials::PrintDatabase() {
  PrintTo destination(app(), ws_);
  destination.Show(tk::ShowMode::Modal);
  if (!ws_.printChannel.isOpen()) return;  // cancelled, or the destination failed
  PrintDbaseListing(ws_.dbase, ws_.settings, {ws_.printChannel, ws_.ui, ws_.system.Now()});
}

// --- keys, mouse and scroll bars ---

// The key is left to go on: the grid itself takes none, and its KeyUp follows.
void frmMaterials::Picture1_KeyDown(int& keyCode, int /*shift*/) {
  if (view_.viewMode == MaterialsViewMode::kFileDetailsView) return;
  const int key = keyCode;
  const int count = ws_.dbase.details.dbaseItemCount;
  if (key == tk::key::kF1) {
    ws_.windows->OpenWindow(kHelpWindow);
  } else if (ScrollSideways(HScroll1, key)) {
    // the scroll bar's change redraws
  } else if (CommandOfKey(key) >= 0) {
    RunCommand(CommandOfKey(key), StepHint::kNone);  // redrawn below
  } else if (MoveCursor(view_.cursor, key, count, GridRows(), kMaterialsGrid)) {
    // the bar moved; it is normalised below
  } else if (key == tk::key::kReturn) {
    SyncCurrentItem();
    EditItem(EditTarget::kMaterialItem);
    MoveCursor(view_.cursor, kGridDown, count, GridRows(), kMaterialsGrid);
  }
  if (NormalisesAfter(key, true, kMaterialsGrid)) AfterCommand();
}

void frmMaterials::AfterCommand() {
  NormaliseBar(view_.cursor, GridRows());
  SyncCurrentItem();
  RefreshMaterialsView();
}

void frmMaterials::Picture1_KeyUp(int& /*keyCode*/, int /*shift*/) {
  FollowFirstRow(VScroll1, view_.cursor, ws_.dbase.details.dbaseItemCount, kMaterialsGrid);
}

void frmMaterials::Picture1_MouseDown(int /*button*/, int /*shift*/, int row, int /*col*/) {
  view_.cursor.barRow = row;
  RefreshMaterialsView();
}

// As clicks on the vertical scroll bar's arrows: the bar keeps its row.
void frmMaterials::Picture1_MouseWheel(int lines) {
  VScroll1.ClickArrows(lines);
}

void frmMaterials::Picture1_DblClick() {
  if (view_.viewMode == MaterialsViewMode::kFileDetailsView) {
    mnuEdit_Click(kEditDbaseDetails);
    return;
  }
  view_.cursor.barRow = Picture1.currentY;
  int enter = tk::key::kReturn;
  Picture1_KeyDown(enter, 0);
}

void frmMaterials::ScrollBar_Click() {
  Picture1_DblClick();
}

void frmMaterials::ScrollBar_DblClick() {
  Picture1_DblClick();
}

void frmMaterials::Picture1_LostFocus() {
  view_.cursor.barRow = Picture1.currentY;
  SyncCurrentItem();
}

void frmMaterials::VScroll1_Change() {
  if (VScroll1.value() == view_.cursor.topItem) return;
  view_.cursor.topItem = VScroll1.value();
  RefreshMaterialsView();
}

void frmMaterials::HScroll1_Change() {
  view_.cursor.hOffset = HScroll1.value();
  SetColumnHeadings();
}

// --- the commands ---

void frmMaterials::Command1_Click(int index) {
  if (RunCommand(index, StepHint::kShow)) AfterCommand();
}

bool frmMaterials::RunCommand(int index, StepHint hint) {
  if (!RequireDatabase() || view_.viewMode == MaterialsViewMode::kFileDetailsView) return false;
  SyncCurrentItem();
  if (index != kDbaseCopy && index != kDbaseMove) DropMarks();
  DbaseDoc& doc = ws_.dbase;
  switch (index) {
    case kDbaseAddOne:
      AddDbaseItems(doc, ws_.ui, 1);
      break;
    case kDbaseAddSeveral:
      AddSeveralDbaseItems(doc, ws_.ui);
      break;
    case kDbaseErase:
      EraseDbaseItem(doc, view_, ws_.ui);
      break;
    case kDbaseCopy:
      CopyStep(doc, view_, ws_.ui, hint);
      ShowCopyMoveMarks();
      break;
    case kDbaseMove:
      MoveStep(doc, view_, ws_.ui, hint);
      ShowCopyMoveMarks();
      break;
    case kDbaseFind:
      if (FindText(doc, view_, ws_.ui, ws_.findText)) FollowTopItem();
      break;
    case kDbaseReplicate:
      Replicate();
      break;
    case kDbaseSort:
      SortItems(doc, SortKey::kDescription);
      break;
    case kDbaseTransfer:
      Transfer();
      break;
    default:
      return false;
  }
  return true;
}

void frmMaterials::DropMarks() {
  korva::DropMarks(view_);
  ShowCopyMoveMarks();
}

void frmMaterials::ShowCopyMoveMarks() {
  mnuTop[kCopyCommand]->caption = CopyCommandCaption(view_);
  mnuTop[kMoveCommand]->caption = MoveCommandCaption(view_);
}

// The scroll bar reaches the item found, whatever the count was when a key last set it.
void frmMaterials::FollowTopItem() {
  SetScrollMax(VScroll1, ws_.dbase.details.dbaseItemCount);
  VScroll1.SetValue(view_.cursor.topItem);
}

void frmMaterials::EditItem(EditTarget target) {
  ws_.EditMode = target;
  Estiedit dialog(app(), ws_);
  dialog.Show(tk::ShowMode::Modal);
}

void frmMaterials::Replicate() {
  ClearDbaseItem(ws_.dbase, 0);
  ws_.EditMode = EditTarget::kMaterialItem;
  korva::Replicate dialog(app(), ws_);
  dialog.Show(tk::ShowMode::Modal);
  ClearDbaseItem(ws_.dbase, 0);
}

void frmMaterials::Transfer() {
  const auto& item = ws_.dbase.items[static_cast<std::size_t>(ws_.dbase.currentDbaseItem)];
  if (!TransferToEstimate(ws_.estimate, item, ws_.ui, ws_.summaryStale)) return;
  HandOverToEstimate();
  ws_.transferSignal = TransferSignal::kNone;
}

void frmMaterials::HandOverToEstimate() {
  const int lines = ws_.settings.screenLines;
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

// --- the menus ---

void frmMaterials::mnuFile_Click(int index) {
  switch (index) {
    case kLoad:
      LoadFromFile();
      break;
    case kSave:
      if (RequireDatabase()) SaveDbase(ws_.ui, ws_.files, ws_.dbase);
      break;
    case kSaveAs:
      SaveAs();
      break;
    case kCreateNew:
      CreateNew();
      break;
    case kExit:
      Unload();
      break;
    default:
      break;
  }
}

void frmMaterials::LoadFromFile() {
  if (ConfirmSaveChanges(ws_, DocKind::kDbase) == vbCancel) return;
  ws_.fileFilterList = kDbaseFilter;
  ws_.selectedFileName = kDbaseExtension;
  ws_.fileDialogMode = FileDialogMode::kLoad;
  ws_.windows->ShowFileDialog();
  if (ws_.fileDialogMode == FileDialogMode::kLoad) {
    LoadDbaseAfresh(ws_.ui, ws_.files, ws_.dbase, view_, ws_.selectedFileName);
    ShowCopyMoveMarks();
  }
  SetScrollMax(VScroll1, ws_.dbase.details.dbaseItemCount);
  VScroll1.SetValue(1);
  RefreshMaterialsView();
}

void frmMaterials::SaveAs() {
  if (!RequireDatabase()) return;
  ws_.fileFilterList = kDbaseFilter;
  ws_.selectedFileName = ws_.dbase.details.dbaseFileName;
  ws_.fileDialogMode = FileDialogMode::kSave;
  ws_.windows->ShowFileDialog();
  if (ws_.fileDialogMode == FileDialogMode::kSave) {
    ws_.dbase.details.dbaseFileName = ws_.selectedFileName;
    SaveDbase(ws_.ui, ws_.files, ws_.dbase);
  }
  RefreshMaterialsView();
  Show();
}

void frmMaterials::CreateNew() {
  if (ConfirmSaveChanges(ws_, DocKind::kDbase) == vbCancel) return;
  const std::string kept = ws_.selectedFileName;
  ws_.selectedFileName = kDbaseExtension;
  if (PromptNewFileName(ws_.ui, ws_.files, ws_.selectedFileName) != -1) {
    ws_.selectedFileName = kept;
    return;
  }
  StartNewDatabase(ws_.dbase, view_, ws_.selectedFileName);
  ShowCopyMoveMarks();
  Form_Resize();
}

void frmMaterials::mnuTop_Click(int index) {
  if (index == kPrintCommand) {
    if (!RequireDatabase()) return;
    PrintDatabase();
    Show();
  } else if (RunCommand(index == kCopyCommand ? kDbaseCopy : kDbaseMove, StepHint::kNone)) {
    AfterCommand();
  }
}

void frmMaterials::mnuEdit_Click(int index) {
  if (!RequireDatabase()) return;
  view_.viewMode = index == kEditDbaseDetails ? MaterialsViewMode::kFileDetailsView
                                              : MaterialsViewMode::kItemListView;
  if (index == kEditDbaseDetails) {
    RefreshMaterialsView();
    EditItem(EditTarget::kDbaseDetails);
    RefreshMaterialsView();
    return;
  }
  ScrollBar.visible = true;
  if (ws_.settings.windowsResized != 0 && width() < kScreenColumns) MaximiseWindow();
  SetColumnHeadings();
}

void frmMaterials::mnuView_Click(int /*index*/) {
  ScrollBar.visible = false;
  MinimiseWindow();
  view_.viewMode = MaterialsViewMode::kFileDetailsView;
  RefreshMaterialsView();
}

void frmMaterials::mnuUtils_Click(int index) {
  switch (index) {
    case kSortOnDescription:
    case kSortOnCode:
      if (!RequireDatabase()) return;
      DropMarks();
      SortItems(ws_.dbase, index == kSortOnCode ? SortKey::kCode : SortKey::kDescription);
      AfterCommand();
      break;
    case kTransferToEstimate:
      Command1_Click(kDbaseTransfer);
      break;
    case kFindDuplicateItems:
      DropMarks();
      FindDuplicates(ws_.dbase, view_, ws_.ui);
      AfterCommand();
      break;
    default:
      Command1_Click(index);
      break;
  }
}

void frmMaterials::mnuWindow_Click(int index) {
  if (index == kMaximise) {
    MaximiseWindow();
  } else if (index == kMinimise) {
    MinimiseWindow();
  } else {
    ws_.windows->OpenWindow(static_cast<WindowNumber>(index));
  }
}

}  // namespace korva
