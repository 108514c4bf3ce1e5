#include "estimate/ui/frm_estimate.h"

#include <algorithm>

#include "core/messages.h"
#include "itemgrid/ui/grid_controls.h"
#include "tk/keys.h"
#include "workspace/confirm_save.h"

namespace korva {

namespace {

// How large the window is in its smaller place, where it starts.
constexpr int kMinimisedWidth = 60;
constexpr int kMinimisedHeight = 18;

// The buttons and the Utilities entries after the list's commands (EditCommand).
constexpr const char* kOwnButtons[] = {"&ZeroCost", "Zero&Hour"};
constexpr const char* kOwnEntries[] = {"Next item with &Zero Cost", "Next item with Zero &Hours"};

// The Window menu's entries are the windows' numbers.
static_assert(+GridWindow::kWindowHelp == kHelpWindow &&
              +GridWindow::kWindowMaterials == kMaterialsWindow);

}  // namespace

frmEstimate::frmEstimate(tk::Application& app, Workspace& ws)
    : ItemWindow(app, "frmEstimate", "Estimate", kEstimateGrid,
                 tk::Rect{kWindowTop, 0, kMinimisedHeight, kMinimisedWidth},
                 GridList::kInGridsPlace),
      List1(*gridList()),
      ws_(ws),
      schedule_(app, ws) {
  AddControls();
  AddMenus();
  ws_.estimatePlace = [this] { return PlaceNow(); };
}

frmEstimate::~frmEstimate() {
  ws_.estimatePlace = nullptr;
}

void frmEstimate::AddControls() {
  AddCommandButtons(kOwnButtons, [this](int i) { Command1_Click(i); });
  Picture1.onLostFocus = [this] { Picture1_LostFocus(); };
  List1.onKeyDown = [this](int& keyCode, int shift) { List1_KeyDown(keyCode, shift); };
  List1.onDblClick = [this] { List1_DblClick(); };
  List1.tabStop = false;  // the list only by the mouse
}

void frmEstimate::AddMenus() {
  AddMenuBar(TopKind::kMenu, [this](int i) { mnuTop_Click(i); });
  tk::AddEntries(*mnuTop[kFileMenu], mnuFile,
                 {"&Load", "&Save", "Save &As", "&Create New", "&Import CSV File", "P&assowrd",
                  "E&xit", "Export to Spreads&heet"},
                 [this](int i) { mnuFile_Click(i); });
  // "&&" shows a plain "&": "Profit & Loss".
  tk::AddEntries(*mnuTop[kPrintMenu], mnuPrint,
                 {"&Job Details", "&Summary", "&Estimate", "E&nhanced estimate", "C&ost per 1 unit",
                  "&Clients copy", "&Tender schedule", "&Profit && Loss", "Section &Headings"},
                 [this](int i) { mnuPrint_Click(i); });
  tk::AddEntries(*mnuTop[kPrintMenu], mnuPrint, {"&Quotation (PDF)"},
                 [this](int) { PrintQuotation(); });
  // The Edit entries carry the numbers of the views they show; there is no entry 1.
  tk::AddEntries(*mnuTop[kEditMenu], mnuEdit, {"&Job Details"},
                 [this](int i) { mnuEdit_Click(i); });
  mnuEdit.push_back(nullptr);
  tk::AddEntries(*mnuTop[kEditMenu], mnuEdit,
                 {"&Estimate schedule", "E&nhanced estimate", "C&ost per 1 unit", "&Clients copy",
                  "&Tender schedule", "&Profit && Loss"},
                 [this](int i) { mnuEdit_Click(i); });
  tk::AddEntries(
      *mnuTop[kViewMenu], mnuView,
      {"&Job Details", "&Summary", "Section Headings by &Value", "Section &Totals Graphically",
       "Section &Materials Graphically", "Section &Labour Graphically", "-", "T&ime Schedule"},
      [this](int i) { mnuView_Click(i); });
  AddUtilities(kOwnEntries, [this](int i) { mnuUtils_Click(i); });
  AddStepEntries("&Undo", "Re&do", [this](int i) { mnuUtils_Click(i); });
}

// --- life cycle ---

void frmEstimate::Form_Load() {
  ScrollBar.visible = false;
  List1.visible = false;
  ClearEstimate(ws_.estimate, view_);
  ws_.summaryStale = true;
  // Read after ClearEstimate has been given view_, so the scroll bar shows the offset now in
  // force.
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
  PlaceGrid(0, kGridTop, gridRows, gridCols);
  List1.Move(0, kGridTop, gridCols, gridRows);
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

void frmEstimate::OpenWindow(int number) {
  ws_.windows->OpenWindow(static_cast<WindowNumber>(number));
}

bool frmEstimate::RequireEstimate() {
  if (ws_.estimate.estimateState != DocState::kNone) return true;
  ShowNoFileLoaded(ws_.ui, NoFileKind::kEstimate);
  return false;
}

// Only an item view leaves the print row on the bar's row; the job details leave it below
// their last line.
void frmEstimate::Picture1_LostFocus() {
  if (IsItemView(view_.viewMode)) view_.cursor.barRow = Picture1.currentY;
  SyncCurrentItem();
}

}  // namespace korva
