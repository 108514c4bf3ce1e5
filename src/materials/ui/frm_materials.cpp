#include "materials/ui/frm_materials.h"

#include <algorithm>

#include "core/messages.h"
#include "estimate/ui/estiedit.h"
#include "itemgrid/ui/grid_controls.h"
#include "materials/dbase_file.h"
#include "materials/dbase_history.h"
#include "shell/program_error.h"
#include "workspace/confirm_save.h"

namespace korva {

namespace {

// The window's smaller place, where it starts.
constexpr int kMinimisedTop = 10;
constexpr int kMinimisedWidth = 61;
constexpr int kMinimisedHeight = 15;
// The buttons take the first rows (the second one only in a narrow window), the headings the
// two rows above the grid.
constexpr int kHeadingTop = 2;
constexpr int kGridTop = 4;

// The buttons after the list's commands (DbaseCommand).
constexpr const char* kOwnButtons[] = {"&Sort", "&Transfer"};
constexpr const char* kOwnEntries[] = {"Sort on &Description", "Sort on C&ode",
                                       "&Transfer to Estimate", "Find D&uplicate Items"};

}  // namespace

frmMaterials::frmMaterials(tk::Application& app, Workspace& ws, tk::Form& estimateWindow)
    : ItemWindow(app, "frmMaterials", "Materials Data Base", kMaterialsGrid,
                 tk::Rect{kMinimisedTop, 0, kMinimisedHeight, kMinimisedWidth}),
      ws_(ws),
      estimateWindow_(estimateWindow) {
  AddControls();
  AddMenus();
  ws_.dbasePlace = [this] { return PlaceNow(); };
}

frmMaterials::~frmMaterials() {
  ws_.dbasePlace = nullptr;
}

void frmMaterials::AddControls() {
  AddCommandButtons(kOwnButtons, [this](int i) { Command1_Click(i); });
  Picture1.onLostFocus = [this] { Picture1_LostFocus(); };
}

void frmMaterials::AddMenus() {
  AddMenuBar(TopKind::kCommand, [this](int i) { mnuTop_Click(i); });
  tk::AddEntries(*mnuTop[kFileMenu], mnuFile,
                 {"&Load", "&Save", "Save &As", "&Create New", "E&xit"},
                 [this](int i) { mnuFile_Click(i); });
  tk::AddEntries(*mnuTop[kEditMenu], mnuEdit, {"&Data Base Details", "&Materials"},
                 [this](int i) { mnuEdit_Click(i); });
  tk::AddEntries(*mnuTop[kViewMenu], mnuView, {"&Data Base Details"},
                 [this](int i) { mnuView_Click(i); });
  AddUtilities(kOwnEntries, [this](int i) { mnuUtils_Click(i); });
  // No access letters: U, R, E, D and O are the entries' before them.
  AddStepEntries("Undo", "Redo", [this](int i) { mnuUtils_Click(i); });
}

// --- life cycle ---

void frmMaterials::Form_Load() {
  ScrollBar.visible = false;
  ClearDatabase(ws_.dbase, view_);
  // ClearDatabase has just dropped the marks, so the two menu captions must be worked out again.
  ShowCopyMoveMarks();
  // The column offset survives ClearDatabase, so the scroll bar is set from the view here.
  HScroll1.SetValue(view_.cursor.hOffset);
}

void frmMaterials::Layout() {
  const int gridCols = std::max(1, ClientWidth() - 1);  // the last column is the scroll bar's
  // The file details take the empty second heading row too, so that all their lines fit the
  // smaller window.
  const int details = view_.viewMode == MaterialsViewMode::kFileDetailsView ? 1 : 0;
  const int gridRows = GridRowsIn(*this, kGridTop) + details;
  LayOutButtonRows(Command1, 0, ClientWidth());
  PlaceGrid(kHeadingTop, kGridTop - details, gridRows, gridCols);
  Label2.visible = details == 0;
}

void frmMaterials::Form_Resize() {
  Layout();
  if (ws_.AutoCostState == AutoCostPhase::kHandingOver) {
    LoadDbaseAfresh(ws_.ui, ws_.files, ws_.dbase, view_, ws_.selectedFileName);
    ShowCopyMoveMarks();
    SyncScrollRange();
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
  ResetHistory(ws_.dbase);
}

void frmMaterials::OpenWindow(int number) {
  ws_.windows->OpenWindow(static_cast<WindowNumber>(number));
}

// --- drawing ---

void frmMaterials::RefreshMaterialsView() {
  ShowStepEntries();  // every command ends with a redraw
  Redraw([this] {
    if (view_.viewMode == MaterialsViewMode::kFileDetailsView) {
      DrawFileDetails();
    } else {
      DrawItemList();
    }
  });
}

// A failing step offers Retry, which draws it again, or Cancel, which ends the redraw.
bool frmMaterials::RetryAfter(const std::exception& error) {
  return ShowProgramError(ws_.ui, ws_.screen, error) == vbRetry;
}

GridShows frmMaterials::Shows() const {
  return view_.viewMode == MaterialsViewMode::kFileDetailsView ? GridShows::kDetails
                                                               : GridShows::kItems;
}

void frmMaterials::DrawFileDetails() {
  ShowDetails(" File Details", FileDetailsLines(ws_.dbase));
  // The bar keeps its row for the item list: the print row is what a lost focus takes.
  Picture1.currentX = 0;
  Picture1.currentY = std::clamp(view_.cursor.barRow, 0, GridRows() - 1);
  NarrowForDetails(ws_.settings.windowsResized != 0);
}

void frmMaterials::DrawItemList() {
  ShowPage(MaterialsPage(view_, ws_.dbase, GridRows(), GridCols(), rowCache_));
}

// Callers need not test the view: in the file details the redraw at the end replaces both captions
// again.
void frmMaterials::SetColumnHeadings() {
  const auto [first, second] = MaterialsHeadings(view_, GridCols());
  Label1.caption = first;
  Label2.caption = second;
  RefreshMaterialsView();
}

// The bar leads and the current item follows. Commands read the current item, so this must run
// after the bar has moved and before they start.
void frmMaterials::SyncCurrentItem() {
  SyncCurrentDbaseItem(ws_.dbase, view_);
}

bool frmMaterials::RequireDatabase() {
  if (ws_.dbase.dbaseState != DocState::kNone) return true;
  ShowNoFileLoaded(ws_.ui, NoFileKind::kDbase);
  return false;
}

void frmMaterials::Picture1_LostFocus() {
  // The bar's row is read back from the print position, so a button or dialog that takes the focus
  // finds the item under the bar.
  view_.cursor.barRow = Picture1.currentY;
  SyncCurrentItem();
}

void frmMaterials::EditItem(EditTarget target) {
  ws_.EditMode = target;
  ShowModal<Estiedit>(ws_);
}

// --- the views ---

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
  WidenForGrid(ws_.settings.windowsResized != 0);
  SetColumnHeadings();
}

void frmMaterials::mnuView_Click(int /*index*/) {
  ScrollBar.visible = false;
  MinimiseWindow();
  view_.viewMode = MaterialsViewMode::kFileDetailsView;
  RefreshMaterialsView();
}

}  // namespace korva
