#include "estimate/ui/frm_estimate.h"

#include <algorithm>
#include <span>

#include "core/errors.h"
#include "core/messages.h"
#include "core/retry.h"
#include "estimate/csv_import.h"
#include "estimate/edit_operations.h"
#include "estimate/estimate_file.h"
#include "estimate/section_list.h"
#include "estimate/summary.h"
#include "estimate/ui/estiedit.h"
#include "estimate/ui/replicate.h"
#include "filemgr/file_operations.h"
#include "filemgr/new_file_name.h"
#include "itemgrid/grid_cursor.h"
#include "itemgrid/ui/grid_controls.h"
#include "print/estimate_reports.h"
#include "print/ui/print_to.h"
#include "records/record_file.h"
#include "shell/program_error.h"
#include "shell/system_utils.h"
#include "tk/colors.h"
#include "tk/keys.h"
#include "workspace/confirm_save.h"

namespace korva {

namespace {

// Where the window sits and how large it is, normal, minimised and maximised.
constexpr int kWindowTop = 1;  // below the main window's strip
constexpr int kMinimisedWidth = 60;
constexpr int kMinimisedHeight = 18;
constexpr int kGridTop = 2;  // below the two heading lines

constexpr const char* kButtonCaptions[] = {"Add",   "&Add>1",     "Erase",     "&Copy",    "&Move",
                                           "&Find", "&Replicate", "&ZeroCost", "Zero&Hour"};

// The codes of the letter keys of the keyboard table.
constexpr int kTransferKey = 'T';
constexpr int kAddSeveralKey = 'A';
constexpr int kCopyKey = 'C';
constexpr int kMoveKey = 'M';
constexpr int kFindKey = 'F';
constexpr int kReplicateKey = 'R';
constexpr int kZeroCostKey = 'Z';
constexpr int kZeroHoursKey = 'H';

// The editing command of a hot key, -1 for another key. C and M run their steps directly.
int EditCommandOf(int keyCode) {
  switch (keyCode) {
    case tk::key::kInsert:
      return kEditAddOne;
    case kAddSeveralKey:
      return kEditAddSeveral;
    case tk::key::kDelete:
      return kEditErase;
    case kCopyKey:
      return kEditCopy;
    case kMoveKey:
      return kEditMove;
    case kFindKey:
      return kEditFind;
    case kReplicateKey:
      return kEditReplicate;
    case kZeroCostKey:
      return kEditZeroCost;
    case kZeroHoursKey:
      return kEditZeroHours;
    default:
      return -1;
  }
}

// The Edit and Print entries carry the numbers of the views they show and print, the section
// entries of the View menu those of their list kinds.
ViewMode ViewOfEntry(int index) {
  return static_cast<ViewMode>(index);
}
static_assert(frmEstimate::kEditJobDetails == static_cast<int>(ViewMode::kJobDetailsView));
static_assert(frmEstimate::kEditEstimateSchedule ==
              static_cast<int>(ViewMode::kEstimateScheduleView));
static_assert(frmEstimate::kEditProfitLoss == static_cast<int>(ViewMode::kProfitLossView));
static_assert(frmEstimate::kPrintJobDetails == static_cast<int>(ViewMode::kJobDetailsView));
static_assert(frmEstimate::kPrintSectionHeadings == static_cast<int>(ViewMode::kSectionValueView));
SectionListKind SectionListOfEntry(int index) {
  return static_cast<SectionListKind>(index);
}
static_assert(frmEstimate::kViewSectionsByValue ==
              static_cast<int>(SectionListKind::kSectionsByValue));
static_assert(frmEstimate::kViewSectionLabour == static_cast<int>(SectionListKind::kSectionLabour));

constexpr const char* kSummaryError = "Error calculating Summary !";
constexpr const char* kSectionsCut = "Not enough memory to show all Sections";
// The feature memory the time schedule window asks for.
constexpr std::int32_t kScheduleMemory = 400;

}  // namespace

frmEstimate::frmEstimate(tk::Application& app, Workspace& ws)
    : Form(app, "frmEstimate"),
      Label1(Add<tk::Label>("Label1")),
      Label2(Add<tk::Label>("Label2")),
      List1(Add<tk::ListBox>("List1")),
      Picture1(Add<tk::PictureBox>("Picture1")),
      ScrollBar(Add<tk::Label>("ScrollBar")),
      HScroll1(Add<tk::HScrollBar>("HScroll1")),
      VScroll1(Add<tk::VScrollBar>("VScroll1")),
      ws_(ws),
      schedule_(app, ws) {
  caption = "Estimate";
  Move(0, kWindowTop, kMinimisedWidth, kMinimisedHeight);
  AddControls();
  AddMenus();
}

void frmEstimate::AddControls() {
  for (int i = 0; i < 9; ++i) {
    auto& button = Add<tk::CommandButton>("Command1", i);
    button.caption = kButtonCaptions[i];
    button.onClick = [this, i] { Command1_Click(i); };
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
  ScrollBar.textEntry = kHighlightText;
  ScrollBar.backEntry = kHighlightBack;
  ScrollBar.onClick = [this] { ScrollBar_Click(); };
  ScrollBar.onDblClick = [this] { ScrollBar_DblClick(); };
  HScroll1.SetRange(kFirstColumn, kLastFirstColumn);
  HScroll1.smallChange = 1;
  HScroll1.largeChange = 10;
  HScroll1.onChange = [this] { HScroll1_Change(); };
  List1.onKeyDown = [this](int& keyCode, int shift) { List1_KeyDown(keyCode, shift); };
  List1.onDblClick = [this] { List1_DblClick(); };
  VScroll1.SetRange(1, 0);
  VScroll1.smallChange = 1;
  VScroll1.largeChange = 10;
  VScroll1.onChange = [this] { VScroll1_Change(); };
  // The grid takes Tab first; the scroll bars and the list only by the mouse.
  Picture1.tabIndex = 0;
  for (int i = 0; i < 9; ++i) Command1[static_cast<std::size_t>(i)]->tabIndex = 1 + i;
  HScroll1.tabStop = VScroll1.tabStop = List1.tabStop = false;
}

void frmEstimate::AddMenus() {
  for (const char* caption :
       {"&File", "&Print", "&Edit", "&View", "&Utilities", "&Window", "Copy", "Move"}) {
    const int index = static_cast<int>(mnuTop.size());
    // Copy and Move act at once; the others open their menus.
    mnuTop.push_back(index >= kCopyCommand
                         ? &menuBar.Add(caption, [this, index] { mnuTop_Click(index); })
                         : &menuBar.Add(caption));
  }
  tk::AddEntries(
      *mnuTop[kFileMenu], mnuFile,
      {"&Load", "&Save", "Save &As", "&Create New", "&Import CSV File", "P&assowrd", "E&xit"},
      [this](int i) { mnuFile_Click(i); });
  // "&&" shows a plain "&": "Profit & Loss".
  tk::AddEntries(*mnuTop[kPrintMenu], mnuPrint,
                 {"&Job Details", "&Summary", "&Estimate", "E&nhanced estimate", "C&ost per 1 unit",
                  "&Clients copy", "&Tender schedule", "&Profit && Loss", "Section &Headings"},
                 [this](int i) { mnuPrint_Click(i); });
  // The Edit entries carry the numbers of the views they show; there is no entry 1.
  tk::AddEntries(*mnuTop[kEditMenu], mnuEdit, {"&Job Details"},
                 [this](int i) { mnuEdit_Click(i); });
  mnuEdit.push_back(nullptr);
  for (const char* caption : {"&Estimate schedule", "E&nhanced estimate", "C&ost per 1 unit",
                              "&Clients copy", "&Tender schedule", "&Profit && Loss"}) {
    const int index = static_cast<int>(mnuEdit.size());
    mnuEdit.push_back(&mnuTop[kEditMenu]->Add(caption, [this, index] { mnuEdit_Click(index); }));
  }
  tk::AddEntries(
      *mnuTop[kViewMenu], mnuView,
      {"&Job Details", "&Summary", "Section Headings by &Value", "Section &Totals Graphically",
       "Section &Materials Graphically", "Section &Labour Graphically", "-", "T&ime Schedule"},
      [this](int i) { mnuView_Click(i); });
  tk::AddEntries(*mnuTop[kUtilsMenu], mnuUtils,
                 {"&Add 1 Item", "Add &Several", "&Erase", "&Copy", "&Move", "&Find", "&Replicate",
                  "Next item with &Zero Cost", "Next item with Zero &Hours"},
                 [this](int i) { mnuUtils_Click(i); });
  tk::AddEntries(*mnuTop[kWindowMenu], mnuWindow,
                 {"&Main Menu", "&Estimate", "Material &Dbase", "&Auto Cost", "&Help",
                  "Max&imise Window", "Mi&nimise Window"},
                 [this](int i) { mnuWindow_Click(i); });
}

// --- life cycle ---

void frmEstimate::Form_Load() {
  ScrollBar.visible = false;
  List1.visible = false;
  ClearEstimate(ws_.estimate, view_);
  ws_.summaryStale = true;
  HScroll1.SetValue(view_.cursor.hOffset);
}

void frmEstimate::Layout() {
  // The views that scroll through lines give a column to the vertical scroll bar; the job
  // details take the whole width.
  const bool scrolls = view_.viewMode != ViewMode::kJobDetailsView;
  VScroll1.visible = scrolls;
  // The section views show their list in the grid's place.
  Picture1.visible = view_.viewMode <= ViewMode::kProfitLossView;
  const int gridCols = std::max(1, ClientWidth() - (scrolls ? 1 : 0));
  const int gridRows = GridRowsIn(*this, kGridTop);
  Label1.Move(0, 0, gridCols, 1);
  Label2.Move(0, 1, gridCols, 1);
  Picture1.Move(0, kGridTop, gridCols, gridRows);
  List1.Move(0, kGridTop, gridCols, gridRows);
  ScrollBar.Move(0, kGridTop + std::clamp(view_.cursor.barRow, 0, gridRows - 1), gridCols, 1);
  VScroll1.Move(gridCols, kGridTop, 1, gridRows);
  HScroll1.Move(0, kGridTop + gridRows, gridCols, 1);
  // The buttons on the row below the scroll bar's spacing row; a window too narrow for them
  // all takes that row too.
  const int lastRow = ClientHeight() - 1;
  const int row = ButtonRowWidth(Command1) <= ClientWidth()
                      ? std::min(kGridTop + gridRows + 2, lastRow)
                      : std::min(kGridTop + gridRows + 1, lastRow - 1);
  LayOutButtonRows(Command1, row, ClientWidth());
}

void frmEstimate::Form_Resize() {
  Layout();
  if (ws_.transferSignal == TransferSignal::kItemTransferred) {
    // The materials window has just filled currentItem: the bar goes to the line after it.
    if (view_.viewMode < ViewMode::kEstimateScheduleView) {
      view_.viewMode = ViewMode::kEstimateScheduleView;
      SetColumnHeadings();
    }
    view_.cursor.topItem = ws_.estimate.currentItem;
    view_.cursor.barRow = 0;
    int down = tk::key::kDown;
    Picture1_KeyDown(down, 0);
    // The next transfer fills the line the bar now stands on: this window, behind the
    // materials window, has no focus to lose that would tell it.
    SyncCurrentItem();
    return;
  }
  RefreshEstimateView();
}

void frmEstimate::Form_Unload(int& cancel) {
  if (ConfirmSaveChanges(ws_, DocKind::kEstimate) == vbCancel) {
    cancel = 1;
    return;
  }
  schedule_.Unload();
  ClearEstimate(ws_.estimate, view_);
  ws_.summaryStale = true;
}

// --- drawing ---

LineContext frmEstimate::Lines() const {
  const auto& doc = ws_.estimate;
  return LineContext{std::span<const EstimateItem>(doc.items), doc.job.estimateItemCount,
                     view_.viewMode, ws_.profitFactor,
                     static_cast<char>(ws_.settings.separatorChar)};
}

void frmEstimate::RefreshEstimateView() {
  // A failing step offers Retry, which draws it again, or Cancel, which ends the redraw.
  const auto retry = [this](const std::exception& e) {
    return ShowProgramError(ws_.ui, ws_.screen, e) == vbRetry;
  };
  RunWithRetry(
      [this] {
        Layout();
        Picture1.SetFocus();
        Picture1.currentX = Picture1.currentY = 0;
        if (view_.viewMode == ViewMode::kJobDetailsView) {
          DrawJobDetails();
        } else if (view_.viewMode == ViewMode::kSummaryView) {
          BuildSummary();
        } else if (IsItemView(view_.viewMode)) {
          DrawItemView();
        } else {
          ShowSectionList();
        }
      },
      retry);
}

void frmEstimate::DrawJobDetails() {
  Label1.caption = " Job Details";
  Label2.caption = "";
  ScrollBar.visible = false;
  Picture1.Cls();
  for (const std::string& line : JobDetailsLines(ws_.estimate)) Picture1.PrintLine(line);
  if (ws_.settings.windowsResized != 0 && width() > kMinimisedWidth) MinimiseWindow();
}

void frmEstimate::DrawItemView() {
  ScrollBar.visible = true;
  DrawGridPage(Picture1, ScrollBar, ItemPage(view_, Lines(), GridRows(), GridCols()));
}

void frmEstimate::SetColumnHeadings() {
  const auto [first, second] = Headings(view_, GridCols());
  Label1.caption = first;
  Label2.caption = second;
}

void frmEstimate::SyncCurrentItem() {
  ws_.estimate.currentItem =
      static_cast<std::int16_t>(CurrentItem(view_.cursor, ws_.estimate.job.estimateItemCount));
}

void frmEstimate::ShowJobDetailsView() {
  ScrollBar.visible = false;
  view_.viewMode = ViewMode::kJobDetailsView;
  RefreshEstimateView();
}

void frmEstimate::ShowItemView() {
  if (ws_.settings.windowsResized != 0 && width() < kScreenColumns) MaximiseWindow();
  SetColumnHeadings();
  if (IsItemView(view_.viewMode)) SyncScrollRange();
  RefreshEstimateView();
}

void frmEstimate::MaximiseWindow() {
  PlaceIfNormal(*this, tk::Rect{kWindowTop, 0, ws_.settings.screenLines - 1, kScreenColumns});
}

void frmEstimate::MinimiseWindow() {
  PlaceIfNormal(*this, tk::Rect{kWindowTop, 0, kMinimisedHeight, kMinimisedWidth});
}

bool frmEstimate::RequireEstimate() {
  if (ws_.estimate.estimateState != DocState::kNone) return true;
  ShowNoFileLoaded(ws_.ui, NoFileKind::kEstimate);
  return false;
}

// --- keys, mouse and scroll bars ---

// The key is left to go on: the grid itself takes none, and its KeyUp follows.
void frmEstimate::Picture1_KeyDown(int& keyCode, int /*shift*/) {
  if (view_.viewMode == ViewMode::kJobDetailsView) return;  // every key is ignored there
  const int key = keyCode;
  bool editsOrMoves = true;
  if (key == tk::key::kF1) {
    ws_.windows->OpenWindow(kHelpWindow);
    editsOrMoves = false;
  } else if (key == kTransferKey) {
    if (IsItemView(view_.viewMode)) ws_.windows->OpenWindow(kMaterialsWindow);
    editsOrMoves = false;
  } else if (key == kCopyKey || key == kMoveKey) {
    auto step = key == kCopyKey ? CopyStep : MoveStep;
    step(ws_.estimate, view_, ws_.ui, ws_.summaryStale, StepHint::kNone);
    ShowCopyMoveMarks();
  } else if (EditCommandOf(key) >= 0) {
    RunEditCommand(EditCommandOf(key));
  } else if (MoveInView(view_, key, ws_.estimate.job.estimateItemCount, GridRows())) {
    // the bar moved; it is normalised below
  } else if (key == tk::key::kReturn) {
    SyncCurrentItem();
    if (IsItemView(view_.viewMode)) {
      EditItem(EditTarget::kEstimateItem);
      MoveInView(view_, kGridDown, ws_.estimate.job.estimateItemCount, GridRows());
    }
  } else {
    ScrollSideways(HScroll1, key);
    editsOrMoves = false;
  }
  if (NormalisesAfter(key, editsOrMoves, kEstimateGrid)) AfterCursorKey();
}

void frmEstimate::AfterCursorKey() {
  NormaliseBar(view_.cursor, GridRows());
  RefreshEstimateView();
}

void frmEstimate::Picture1_KeyUp(int& /*keyCode*/, int /*shift*/) {
  const int count = ws_.estimate.job.estimateItemCount;
  const int top = view_.cursor.topItem;
  if (view_.viewMode == ViewMode::kSummaryView) {
    if (top >= 1 && top <= kSummaryLines) VScroll1.SetValue(top);
    return;
  }
  FollowFirstRow(VScroll1, view_.cursor, count, kEstimateGrid);
}

void frmEstimate::Picture1_MouseDown(int /*button*/, int /*shift*/, int row, int /*col*/) {
  if (!kEstimateGrid.clicksAndSidewaysInEveryView && view_.viewMode <= ViewMode::kSummaryView)
    return;
  view_.cursor.barRow = row;
  RefreshEstimateView();
}

// As clicks on the vertical scroll bar's arrows: the bar keeps its row. Nothing in the job
// details, where the scroll bar is hidden.
void frmEstimate::Picture1_MouseWheel(int lines) {
  VScroll1.ClickArrows(lines);
}

void frmEstimate::Picture1_DblClick() {
  if (view_.viewMode == ViewMode::kJobDetailsView) {
    if (RequireEstimate()) EditJobDetails();
    return;
  }
  view_.cursor.barRow = Picture1.currentY;
  int enter = tk::key::kReturn;
  Picture1_KeyDown(enter, 0);
}

void frmEstimate::ScrollBar_Click() {
  Picture1_DblClick();
}

void frmEstimate::ScrollBar_DblClick() {
  Picture1_DblClick();
}

// Only an item view leaves the print row on the bar's row; the job details leave it below
// their last line.
void frmEstimate::Picture1_LostFocus() {
  if (IsItemView(view_.viewMode)) view_.cursor.barRow = Picture1.currentY;
  SyncCurrentItem();
}

void frmEstimate::HScroll1_Change() {
  view_.cursor.hOffset = HScroll1.value();
  const bool linesShown =
      view_.viewMode >= ViewMode::kSummaryView && view_.viewMode <= ViewMode::kProfitLossView;
  if (!kEstimateGrid.clicksAndSidewaysInEveryView && !linesShown) return;
  SetColumnHeadings();
  RefreshEstimateView();
}

void frmEstimate::VScroll1_Change() {
  if (view_.viewMode > ViewMode::kProfitLossView || VScroll1.value() == view_.cursor.topItem)
    return;
  view_.cursor.topItem = VScroll1.value();
  RefreshEstimateView();
}

// --- buttons and menus ---

void frmEstimate::Command1_Click(int index) {
  RunEditCommand(index);
}

void frmEstimate::mnuUtils_Click(int index) {
  RunEditCommand(index);
}

void frmEstimate::RunEditCommand(int index) {
  if (!RequireEstimate() || !IsItemView(view_.viewMode)) return;
  SyncCurrentItem();
  if (index != kEditCopy && index != kEditMove) {
    // The menu bar's marks change only with the next Copy or Move step.
    view_.copySource = 0;
    view_.moveSource = 0;
  }
  EstimateDoc& doc = ws_.estimate;
  switch (index) {
    case kEditAddOne:
      AddOneItem(doc, ws_.ui);
      break;
    case kEditAddSeveral:
      if (!RedrawsAfter(AddSeveralItems(doc, ws_.ui))) return;
      break;
    case kEditErase:
      EraseItem(doc, ws_.ui, ws_.summaryStale);
      break;
    case kEditCopy:
      CopyStep(doc, view_, ws_.ui, ws_.summaryStale, StepHint::kShow);
      ShowCopyMoveMarks();
      break;
    case kEditMove:
      MoveStep(doc, view_, ws_.ui, ws_.summaryStale, StepHint::kShow);
      ShowCopyMoveMarks();
      break;
    case kEditFind:
      if (FindText(doc, view_, ws_.ui, ws_.findText)) FollowTopItem();
      break;
    case kEditReplicate:
      Replicate();
      break;
    case kEditZeroCost:
    case kEditZeroHours:
      FindZeroValue(doc, view_, index == kEditZeroCost ? ZeroValue::kCost : ZeroValue::kHours);
      FollowTopItem();
      break;
    default:
      return;
  }
  SyncScrollRange();
  RefreshEstimateView();
}

void frmEstimate::EditItem(EditTarget target) {
  ws_.EditMode = target;
  Estiedit dialog(app(), ws_);
  dialog.Show(tk::ShowMode::Modal);
}

void frmEstimate::EditJobDetails() {
  ShowJobDetailsView();
  EditItem(EditTarget::kJobDetails);
  ws_.profitFactor = ComputeProfitFactor(ws_.estimate.job.profitPercent);
  ws_.summaryStale = true;
  ShowJobDetailsView();
}

void frmEstimate::FollowTopItem() {
  SyncScrollRange();
  VScroll1.SetValue(view_.cursor.topItem);
}

// The scroll bar reaches every line of the view shown, whatever changed the count or the view
// since a key last set it.
void frmEstimate::SyncScrollRange() {
  const int max =
      view_.viewMode == ViewMode::kSummaryView ? kSummaryLines : ws_.estimate.job.estimateItemCount;
  SetScrollMax(VScroll1, max);
}

void frmEstimate::Replicate() {
  ClearItem(ws_.estimate, 0);
  ws_.EditMode = EditTarget::kEstimateItem;
  korva::Replicate dialog(app(), ws_);
  dialog.Show(tk::ShowMode::Modal);
  ClearItem(ws_.estimate, 0);
  ws_.summaryStale = true;
}

void frmEstimate::ShowCopyMoveMarks() {
  mnuTop[kCopyCommand]->caption = CopyCommandCaption(view_);
  mnuTop[kMoveCommand]->caption = MoveCommandCaption(view_);
}

void frmEstimate::mnuTop_Click(int index) {
  auto step = index == kCopyCommand ? CopyStep : MoveStep;
  step(ws_.estimate, view_, ws_.ui, ws_.summaryStale, StepHint::kNone);
  ShowCopyMoveMarks();
  RefreshEstimateView();
}

void frmEstimate::mnuPrint_Click(int index) {
  if (!RequireEstimate()) return;
  HideSectionList();
  PrintTo destination(app(), ws_);
  destination.Show(tk::ShowMode::Modal);
  Show();
  if (!ws_.printChannel.isOpen()) return;
  // The report takes its layout from `index`: the window's own view stays as it is.
  EstimateReportData data{ws_.estimate,     ws_.settings,     ws_.system.FreeMemory(),
                          ws_.summaryLines, ws_.summaryStale, ws_.profitFactor};
  PrintEstimateReport(ViewOfEntry(index), data, {ws_.printChannel, ws_.ui, ws_.system.Now()});
  Show();
  SetColumnHeadings();
  RefreshEstimateView();
}

void frmEstimate::mnuFile_Click(int index) {
  HideSectionList();
  ws_.fileFilterList = "*.* *.EST ";
  switch (index) {
    case kLoad:
      LoadFromFile();
      break;
    case kSave:
      if (RequireEstimate()) SaveEstimate(ws_.ui, ws_.files, ws_.estimate);
      break;
    case kSaveAs:
      SaveAs();
      break;
    case kCreateNew:
      CreateNew();
      break;
    case kImportCsv:
      ImportCsv();
      break;
    case kPassword:
      SetPassword();
      break;
    case kExit:
      Unload();
      break;
    default:
      break;
  }
}

void frmEstimate::LoadFromFile() {
  if (ConfirmSaveChanges(ws_, DocKind::kEstimate) == vbCancel) return;
  ws_.selectedFileName = ".EST";
  ws_.fileDialogMode = FileDialogMode::kLoad;
  ws_.windows->ShowFileDialog();
  if (ws_.fileDialogMode == FileDialogMode::kLoad) {
    ClearEstimate(ws_.estimate, view_);
    ws_.summaryStale = true;
    LoadEstimate(ws_.ui, ws_.files, ws_.estimate, ws_.selectedFileName);
    ShowJobDetailsView();
  }
  ws_.profitFactor = ComputeProfitFactor(ws_.estimate.job.profitPercent);
  VScroll1.SetMax(ws_.estimate.job.estimateItemCount);
  VScroll1.SetValue(1);
}

void frmEstimate::SaveAs() {
  if (!RequireEstimate()) return;
  ws_.selectedFileName = ws_.estimate.estimateFileName;
  ws_.fileDialogMode = FileDialogMode::kSave;
  ws_.windows->ShowFileDialog();
  if (ws_.fileDialogMode == FileDialogMode::kSave) {
    ws_.estimate.estimateFileName = ws_.selectedFileName;
    ws_.estimate.nameUnconfirmed = false;  // the dialog has asked
    SaveEstimate(ws_.ui, ws_.files, ws_.estimate);
  }
  Show();
  RefreshEstimateView();
}

void frmEstimate::CreateNew() {
  if (ConfirmSaveChanges(ws_, DocKind::kEstimate) == vbCancel) return;
  const std::string kept = ws_.selectedFileName;
  ws_.selectedFileName = ".EST";
  if (PromptNewFileName(ws_.ui, ws_.files, ws_.selectedFileName) != -1) {
    ws_.selectedFileName = kept;
    return;
  }
  ClearEstimate(ws_.estimate, view_);
  ws_.summaryStale = true;
  ws_.estimate.estimateFileName = ws_.selectedFileName;
  ws_.estimate.job.estimateItemCount = kNewEstimateLines;
  ws_.estimate.estimateState = DocState::kModified;
  ShowJobDetailsView();
  ws_.profitFactor = ComputeProfitFactor(ws_.estimate.job.profitPercent);
  // As after a load: the scroll bar may still stand where a longer view left it.
  VScroll1.SetMax(ws_.estimate.job.estimateItemCount);
  VScroll1.SetValue(1);
}

void frmEstimate::ImportCsv() {
  if (ConfirmSaveChanges(ws_, DocKind::kEstimate) == vbCancel) return;
  ws_.fileFilterList = "*.* *.CSV ";
  ws_.selectedFileName.clear();
  ws_.fileDialogMode = FileDialogMode::kLoad;
  ws_.windows->ShowFileDialog();
  if (ws_.fileDialogMode != FileDialogMode::kLoad) return;
  ClearEstimate(ws_.estimate, view_);
  ws_.summaryStale = true;

  const CsvImportResult result =
      ImportCsvFile(ws_.ui, ws_.files, ws_.selectedFileName, ws_.estimate);
  // Also after an error: the old estimate's profit must not price the new one's lines.
  ws_.profitFactor = ComputeProfitFactor(ws_.estimate.job.profitPercent);
  ShowJobDetailsView();  // the result box stands over the new estimate, not the old lines
  if (result.complete) {
    ws_.ui.MsgBox(CsvImportedMessage(result.itemCount), vbOKOnly, "CSV Import");
  } else {
    ws_.ui.MsgBox(CsvImportErrorMessage(result.itemCount), vbOKOnly, "CSV Import");
  }
  VScroll1.SetMax(ws_.estimate.job.estimateItemCount);
  VScroll1.SetValue(1);
}

void frmEstimate::SetPassword() {
  // Cancel keeps the password there is; only an empty answer removes it.
  const auto answer = ws_.ui.PasswordBox(
      "Enter password used to protect and encrypt the estimate file.", "Password");
  if (answer) ws_.estimate.job.password = PasswordFromAnswer(*answer);
}

void frmEstimate::mnuEdit_Click(int index) {
  if (!RequireEstimate()) return;
  view_.viewMode = ViewOfEntry(index);
  HideSectionList();
  if (index == kEditJobDetails) {
    EditJobDetails();
  } else {
    ShowItemView();
  }
}

void frmEstimate::mnuView_Click(int index) {
  try {
    ShowViewEntry(index);
  } catch (const KorvaError&) {
    // A figure too large for a view ends the command quietly; the estimate is untouched.
  }
}

void frmEstimate::ShowViewEntry(int index) {
  if (!RequireEstimate()) return;
  HideSectionList();
  if (index <= kViewSectionsByValue) ScrollBar.visible = false;
  switch (index) {
    case kViewJobDetails:
      ShowJobDetailsView();
      break;
    case kViewSummary:
      view_.cursor.topItem = 1;
      view_.viewMode = ViewMode::kSummaryView;
      VScroll1.SetValue(1);
      ShowItemView();
      break;
    case kViewSectionsByValue:
    case kViewSectionTotals:
    case kViewSectionMaterials:
    case kViewSectionLabour:
      BuildSectionList(SectionListOfEntry(index));
      if (view_.viewMode > ViewMode::kProfitLossView) {
        ShowSectionList();
        ShowItemView();
      }
      break;
    case kViewTimeSchedule:
      if (CheckFeatureMemory(ws_.ui, ws_.system, kScheduleMemory) == 0) schedule_.Show();
      break;
    default:
      break;
  }
}

void frmEstimate::mnuWindow_Click(int index) {
  if (index == kMaximise) {
    MaximiseWindow();
  } else if (index == kMinimise) {
    MinimiseWindow();
  } else {
    ws_.windows->OpenWindow(static_cast<WindowNumber>(index));
  }
}

// --- the summary and the section views ---

void frmEstimate::BuildSummary() {
  const auto& doc = ws_.estimate;
  if (ws_.summaryStale) {
    ws_.summaryStale = false;
    view_.cursor.topItem = 1;
    ws_.profitFactor = ComputeProfitFactor(doc.job.profitPercent);
    const Summary summary = korva::BuildSummary(
        doc.job, TableItems(doc.items, doc.job.estimateItemCount),
        static_cast<char>(ws_.settings.separatorChar), ws_.settings.taxDescription);
    ws_.summaryLines = summary.lines;
    if (!summary.complete) ws_.ui.MsgBox(kSummaryError, vbOKOnly, "Error");
  }
  DrawSummary();
}

void frmEstimate::DrawSummary() {
  ScrollBar.visible = false;
  SetColumnHeadings();
  VScroll1.SetMax(kSummaryLines);
  const SummaryPage page = SummaryRows(ws_.summaryLines, view_.cursor.topItem, view_.cursor.hOffset,
                                       GridRows(), GridCols());
  view_.cursor.topItem = page.topLine;
  Picture1.Cls();
  for (const std::string& row : page.rows) Picture1.PrintLine(row);
  Picture1.currentX = Picture1.currentY = 0;
}

void frmEstimate::BuildSectionList(SectionListKind kind) {
  const auto& doc = ws_.estimate;
  const SectionList list = korva::BuildSectionList(
      kind, TableItems(doc.items, doc.job.estimateItemCount), ws_.profitFactor,
      static_cast<char>(ws_.settings.separatorChar), ws_.system.FreeMemory());
  if (list.noHeadings) {
    ShowNoSectionHeadings(ws_.ui);
    view_.viewMode = ViewMode::kJobDetailsView;
    RefreshEstimateView();
    return;
  }
  view_.savedViewMode = view_.viewMode;
  view_.viewMode = list.viewMode;
  List1.Clear();
  for (const std::string& line : list.lines) List1.AddItem(line);
  if (list.cutForMemory) ws_.ui.MsgBox(kSectionsCut, vbOKOnly, "Low memory");
}

void frmEstimate::ShowSectionList() {
  HScroll1.SetValue(kFirstColumn);
  List1.Move(0, kGridTop, width() > 2 ? width() - 2 : List1.width,
             height() > 9 ? height() - kRowsBesideGrid : List1.height);
  List1.visible = true;
  Picture1.visible = false;
  ScrollBar.visible = false;
  List1.SetFocus();
}

void frmEstimate::HideSectionList() {
  List1.Clear();
  if (!List1.visible) return;
  List1.visible = false;
  Picture1.visible = true;
  if (view_.viewMode > ViewMode::kProfitLossView)
    view_.viewMode =
        IsItemView(view_.savedViewMode) ? view_.savedViewMode : ViewMode::kEstimateScheduleView;
  SetColumnHeadings();
  RefreshEstimateView();
}

void frmEstimate::List1_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != tk::key::kReturn && keyCode != tk::key::kEscape) return;
  keyCode = 0;
  const auto& doc = ws_.estimate;
  const int item = SectionLineItem(TableItems(doc.items, doc.job.estimateItemCount), List1.Text());
  if (item > 0) view_.cursor.topItem = item;
  view_.cursor.barRow = 0;
  HideSectionList();
  RefreshEstimateView();
}

void frmEstimate::List1_DblClick() {
  int enter = tk::key::kReturn;
  List1_KeyDown(enter, 0);
}

}  // namespace korva
